#include "platform/tasks/IoWait.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <utility>

namespace tasks {
namespace {

struct IoState {
    std::atomic<int> awaited{0};
    std::mutex mutex;
    std::condition_variable woken;
    bool wake = false;
};

IoState& State() {
    static auto* state = new IoState;  // lives for the process: other threads may wake it at exit
    return *state;
}

}  // namespace

AwaitedIo::AwaitedIo() { ++State().awaited; }

AwaitedIo::~AwaitedIo() {
    if (m_Held) --State().awaited;
}

AwaitedIo::AwaitedIo(AwaitedIo&& other) noexcept : m_Held(std::exchange(other.m_Held, false)) {}

AwaitedIo& AwaitedIo::operator=(AwaitedIo&& other) noexcept {
    if (this != &other) {
        if (m_Held) --State().awaited;
        m_Held = std::exchange(other.m_Held, false);
    }
    return *this;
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

void WaitForIo(std::chrono::steady_clock::duration timeout) {
    IoState& state = State();
    std::unique_lock lock(state.mutex);
    state.woken.wait_for(lock, timeout, [&] { return state.wake; });
    state.wake = false;
}

}  // namespace tasks
