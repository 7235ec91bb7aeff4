/*
 * Reads the local time, from an installed source or else the system clock, and formats it. The
 * source is an atomic function pointer, so it can be swapped while other threads ask for the time.
 */
#include "core/util/DateTime.h"

#include <chrono>
#include <ctime>

#include <fmt/format.h>

namespace game {

std::atomic<LocalClock::Source> LocalClock::s_Source{nullptr};

LocalDateTime LocalClock::Now() {
    if (Source source = s_Source.load(std::memory_order_acquire)) {
        return source();
    }
    auto now = std::chrono::system_clock::now();
    std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    auto sinceSecond = now - std::chrono::system_clock::from_time_t(seconds);
    std::tm local{};
    // Fills the caller's own struct, where localtime would share one buffer between threads.
    localtime_r(&seconds, &local);
    LocalDateTime time;
    // tm counts years from 1900 and months from 0: 124 and 0 mean January 2024.
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    time.millisecond = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count());
    return time;
}

void LocalClock::SetSource(Source source) { s_Source.store(source, std::memory_order_release); }

std::string FormatTimeOfDay(const LocalDateTime& time) {
    return fmt::format("{:02}:{:02}:{:02}.{:03}", time.hour, time.minute, time.second, time.millisecond);
}

std::string FormatGeneralDateTime(const LocalDateTime& time) {
    return fmt::format("{}/{}/{} {}:{:02}:{:02}", time.year, time.month, time.day, time.hour, time.minute, time.second);
}

}  // namespace game
