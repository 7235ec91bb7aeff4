/*
 * Lets a loop sleep until another thread has something for it. AwaitedIo objects count themselves
 * in the shared state and may list an arm function; WaitForIo calls the listed functions, then
 * sleeps until WakeForIo sets the flag or the time runs out. The flag outlasts the notification,
 * so a wake that comes before the sleep, even from an arm function, is not lost.
 */
#include "platform/tasks/IoWait.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>
#include <vector>

namespace tasks {
namespace {

using ArmWait = std::shared_ptr<const std::function<void()>>;

struct IoState {
    std::atomic<int> awaited{0};
    std::mutex mutex;
    std::condition_variable woken;
    bool wake = false;
    std::vector<ArmWait> armWaits;
};

IoState& State() {
    static auto* state = new IoState;  // lives for the process: other threads may wake it at exit
    return *state;
}

}  // namespace

AwaitedIo::AwaitedIo() { ++State().awaited; }

AwaitedIo::AwaitedIo(std::function<void()> armWait)
    : m_ArmWait(std::make_shared<const std::function<void()>>(std::move(armWait))) {
    IoState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.armWaits.push_back(m_ArmWait);
    }
    ++state.awaited;
}

AwaitedIo::~AwaitedIo() { Release(); }

// The moved-from object is no longer held, so the count drops once for the pair.
AwaitedIo::AwaitedIo(AwaitedIo&& other) noexcept
    : m_Held(std::exchange(other.m_Held, false)), m_ArmWait(std::move(other.m_ArmWait)) {}

AwaitedIo& AwaitedIo::operator=(AwaitedIo&& other) noexcept {
    if (this != &other) {
        Release();
        m_Held = std::exchange(other.m_Held, false);
        m_ArmWait = std::move(other.m_ArmWait);
    }
    return *this;
}

void AwaitedIo::Release() {
    if (!m_Held) return;
    IoState& state = State();
    if (m_ArmWait) {
        std::lock_guard lock(state.mutex);
        // Compares pointers, and each AwaitedIo made its own shared function, so no other holder's
        // entry is removed.
        std::erase(state.armWaits, m_ArmWait);
    }
    --state.awaited;
}

bool AnyAwaitedIo() { return State().awaited.load() > 0; }

void WakeForIo() {
    IoState& state = State();
    {
        std::lock_guard lock(state.mutex);
        state.wake = true;
    }
    state.woken.notify_all();
}

// The arm functions run without the state's lock: they take their sources' own locks,
// under which those sources may drop their AwaitedIo or call WakeForIo.
void WaitForIo(std::chrono::steady_clock::duration timeout) {
    IoState& state = State();
    std::vector<ArmWait> armWaits;
    {
        std::lock_guard lock(state.mutex);
        // The copies share ownership: a function stays alive through the calls below even when its
        // AwaitedIo is released meanwhile.
        armWaits = state.armWaits;
    }
    for (const ArmWait& armWait : armWaits) (*armWait)();
    std::unique_lock lock(state.mutex);
    state.woken.wait_for(lock, timeout, [&] { return state.wake; });
    // Several wakes before this point end one wait, not several.
    state.wake = false;
}

}  // namespace tasks
