/*
 * Runs a function once after a delay by letting the io context wait for a Linux timer descriptor
 * to become readable. Arm stores the function and sets the timer; OnReadable takes the function
 * out and runs it. Whether a function is stored decides if an expiry does anything, and the lock
 * guards it together with the waiting flag. A wait can outlive Disarm and serve the next Arm, so
 * no more than one is pending at a time.
 */
#include "network/DisarmableTimer.h"

#include <cerrno>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <utility>

#include <sys/timerfd.h>
#include <unistd.h>

#include <asio/posix/stream_descriptor.hpp>

#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

struct DisarmableTimer::Shared {
    explicit Shared(asio::io_context& context) : descriptor(context) {}

    std::mutex lock;
    asio::posix::stream_descriptor descriptor;
    std::function<void()> onExpiry;
    bool waiting = false;
};

namespace {

// A zero delay disarms.
void SetTimer(int descriptor, std::chrono::microseconds delay) {
    // The interval stays zero, so the timer fires once. 1,500,000 microseconds become 1 second and
    // 500,000,000 nanoseconds.
    itimerspec expiry{};
    expiry.it_value.tv_sec = static_cast<time_t>(delay.count() / 1'000'000);
    expiry.it_value.tv_nsec = static_cast<long>(delay.count() % 1'000'000) * 1000;
    ::timerfd_settime(descriptor, 0, &expiry, nullptr);
}

void WaitForExpiry(const std::shared_ptr<DisarmableTimer::Shared>& shared);

// A wait may end without an expiry: the timer was disarmed or armed again after the
// poller saw it readable. Reading its count tells; the wait then goes on for a function
// still to run.
void OnReadable(const std::shared_ptr<DisarmableTimer::Shared>& shared, const std::error_code& error) {
    // Declared outside the locked block: the function runs after the lock is released and may
    // itself call Arm or Disarm, which take the same lock.
    std::function<void()> expired;
    {
        std::lock_guard lock(shared->lock);
        shared->waiting = false;
        if (error) return;
        uint64_t expirations = 0;
        // The descriptor is non-blocking, so without an expiry this fails at once instead of
        // holding up the io thread.
        if (::read(shared->descriptor.native_handle(), &expirations, sizeof expirations) < 0) {
            if (shared->onExpiry) WaitForExpiry(shared);
            return;
        }
        expired = std::exchange(shared->onExpiry, nullptr);
    }
    if (expired) expired();
}

// Called with the lock held.
void WaitForExpiry(const std::shared_ptr<DisarmableTimer::Shared>& shared) {
    shared->waiting = true;
    shared->descriptor.async_wait(asio::posix::stream_descriptor::wait_read,
                                  [shared](const std::error_code& error) { OnReadable(shared, error); });
}

}  // namespace

DisarmableTimer::DisarmableTimer(asio::io_context& context, std::chrono::microseconds delay)
    : m_Shared(std::make_shared<Shared>(context)), m_Delay(delay) {
    const int descriptor = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    if (descriptor < 0) throw std::system_error(errno, std::system_category(), "timerfd_create");
    m_Shared->descriptor.assign(descriptor);
}

DisarmableTimer::~DisarmableTimer() {
    // Declared before the guard and so destroyed after it: what the function holds is released
    // with the lock free.
    std::function<void()> dropped;
    std::lock_guard lock(m_Shared->lock);
    dropped = std::exchange(m_Shared->onExpiry, nullptr);
    std::error_code ignored;
    // Closing ends a pending wait with an error, on which OnReadable returns; the handler's shared
    // pointer keeps the state alive until then.
    m_Shared->descriptor.close(ignored);
}

void DisarmableTimer::Arm(std::function<void()> onExpiry) {
    HOTFIX_HOOK(methods::DisarmableTimer::Arm, void, this, hotfix::Opaque(&onExpiry));
    std::function<void()> replaced;
    std::lock_guard lock(m_Shared->lock);
    replaced = std::exchange(m_Shared->onExpiry, std::move(onExpiry));
    SetTimer(m_Shared->descriptor.native_handle(), m_Delay);
    if (!m_Shared->waiting) WaitForExpiry(m_Shared);
}

void DisarmableTimer::Disarm() {
    HOTFIX_HOOK(methods::DisarmableTimer::Disarm, void, this);
    std::function<void()> dropped;
    std::lock_guard lock(m_Shared->lock);
    // The pending wait is left alone, as cancelling it would wake the io thread.
    dropped = std::exchange(m_Shared->onExpiry, nullptr);
    SetTimer(m_Shared->descriptor.native_handle(), std::chrono::microseconds(0));
}

}  // namespace game
