/*
 * Drives tasks from a frame loop on one main thread. RunFrame sets the frame number and the clock,
 * runs the posted work, then resumes the frame waits, which read that number and clock through the
 * detail functions. BeginFrame may open a frame earlier, and the next RunFrame then keeps its
 * number. Posting is guarded by a mutex; the frame, clock and handler have no lock.
 */
#include "platform/tasks/Scheduler.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/IoWait.h"
#include "platform/tasks/detail/Runtime.h"

namespace tasks {
namespace {

struct State {
    std::atomic<std::thread::id> mainThread{};

    std::mutex postMutex;
    std::vector<std::function<void()>> posted;
    // Set under the lock by each post, so that a frame with nothing posted takes no lock.
    std::atomic<bool> anyPosted{false};
    // The batch being run. Swapping it with `posted` reuses both buffers and leaves work posted by
    // a running item for the next frame.
    std::vector<std::function<void()>> running;

    uint64_t frame = 0;
    bool frameBegun = false;
    bool inRunFrame = false;
    double time = 0;
    double unscaledTime = 0;

    std::function<void(std::exception_ptr)> handler;
};

State& Instance() {
    static auto* state = new State;  // lives for the process; never destroyed at exit
    return *state;
}

void DefaultHandler(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "unhandled task exception: %s\n", e.what());
    } catch (...) {
        std::fprintf(stderr, "unhandled task exception of unknown type\n");
    }
}

// The first caller becomes the main thread when none is claimed yet. A claim does nothing when
// another thread already has it, so the second check decides.
void CheckMainThread(const char* what) {
    if (detail::OnMainThread()) return;
    detail::ClaimMainThread();
    if (!detail::OnMainThread()) throw std::logic_error(std::string(what) + " runs on the main thread only");
}

void SetClock(State& s, float time, float unscaledTime) {
    s.time = time;
    s.unscaledTime = unscaledTime;
}

void RunPosted(State& s) {
    // A post that comes after this read runs at the next frame, as one after the swap does.
    if (!s.anyPosted.load(std::memory_order_acquire)) return;
    {
        std::lock_guard lock(s.postMutex);
        s.running.swap(s.posted);
        // Cleared under the lock that posts hold to set it, so the mark of a post that missed the
        // swap is not wiped out.
        s.anyPosted.store(false, std::memory_order_relaxed);
    }
    for (auto& work : s.running) {
        try {
            work();
        } catch (...) {
            // A failing item is reported here, so the rest of the batch still runs.
            detail::ReportUnhandled(std::current_exception());
        }
    }
    s.running.clear();
}

}  // namespace

void BeginFrame(float time, float unscaledTime) {
    CheckMainThread("BeginFrame");
    State& s = Instance();
    // A wait registered between here and RunFrame carries the new number, so that RunFrame does
    // not resume it yet.
    ++s.frame;
    s.frameBegun = true;
    SetClock(s, time, unscaledTime);
}

void RunFrame(float time, float unscaledTime) {
    CheckMainThread("RunFrame");
    State& s = Instance();
    if (s.inRunFrame) throw std::logic_error("RunFrame is not re-entrant");
    // From frame 4, BeginFrame moves to 5 and RunFrame stays at 5; RunFrame alone moves to 5
    // itself.
    if (!s.frameBegun) ++s.frame;
    s.frameBegun = false;
    SetClock(s, time, unscaledTime);

    s.inRunFrame = true;
    // Clears the flag on every way out; otherwise an exception leaving the frame would make each
    // later RunFrame throw.
    struct Leave {
        State& s;
        ~Leave() { s.inRunFrame = false; }
    } leave{s};
    RunPosted(s);
    detail::ResumeFrameWaits();
}

void Post(std::function<void()> work) {
    if (!work) return;
    State& s = Instance();
    {
        std::lock_guard lock(s.postMutex);
        s.posted.push_back(std::move(work));
        s.anyPosted.store(true, std::memory_order_release);
    }
    // Called once the work is stored and the lock is free, so a loop that wakes finds the work.
    WakeForIo();
}

void SetUnhandledExceptionHandler(std::function<void(std::exception_ptr)> handler) {
    Instance().handler = std::move(handler);
}

void ResetForTests() {
    State& s = Instance();
    if (s.inRunFrame) throw std::logic_error("ResetForTests inside RunFrame");
    // Goes before the clearing below, since continuations resumed by the cancellation may still
    // post work or report an exception. The main thread claim is kept.
    detail::CancelFrameWaits();
    {
        std::lock_guard lock(s.postMutex);
        s.posted.clear();
        s.anyPosted.store(false, std::memory_order_relaxed);
    }
    s.frame = 0;
    s.frameBegun = false;
    SetClock(s, 0, 0);
    s.handler = nullptr;
}

namespace detail {

void ReportUnhandled(std::exception_ptr error) noexcept {
    // The null test has to come first, because IsCancellation rethrows the pointer and a null one
    // must not be rethrown.
    if (!error || IsCancellation(error)) return;
    auto handler = Instance().handler;  // a handler may replace itself
    try {
        if (handler) {
            handler(error);
        } else {
            DefaultHandler(error);
        }
    } catch (...) {
        std::fprintf(stderr, "the unhandled task exception handler threw\n");
    }
}

bool IsCancellation(const std::exception_ptr& error) noexcept {
    try {
        std::rethrow_exception(error);
    } catch (const OperationCanceledException&) {
        return true;
    } catch (...) {
        return false;
    }
}

void ClaimMainThread() {
    // Only the default id, which no running thread has, is replaced: the first claim stands and
    // later ones change nothing.
    std::thread::id none{};
    Instance().mainThread.compare_exchange_strong(none, std::this_thread::get_id());
}

bool OnMainThread() noexcept { return Instance().mainThread.load() == std::this_thread::get_id(); }

uint64_t CurrentFrame() noexcept { return Instance().frame; }

double CurrentTime(bool unscaled) noexcept {
    const State& s = Instance();
    return unscaled ? s.unscaledTime : s.time;
}

}  // namespace detail
}  // namespace tasks
