#pragma once

// Local wall-clock time for log stamps and file names, and its text forms.

#include <atomic>
#include <string>

namespace game {

struct LocalDateTime {
    int year = 1;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};

class LocalClock {
public:
    using Source = LocalDateTime (*)();

    static LocalDateTime Now();
    // Replaces the system clock (tests); nullptr restores it.
    static void SetSource(Source source);

private:
    static std::atomic<Source> s_Source;
};

// "HH:mm:ss.fff": 24-hour, zero-padded, milliseconds in three digits.
std::string FormatTimeOfDay(const LocalDateTime& time);
// The general date and time form of the game's culture: "yyyy/M/d H:mm:ss".
std::string FormatGeneralDateTime(const LocalDateTime& time);

}  // namespace game
