#include "platform/tasks/FrameWaits.h"

#include <cstddef>
#include <stdexcept>
#include <vector>

#include "platform/tasks/CompletionSource.h"

namespace tasks {
namespace {

struct FrameWait {
    enum class Kind : uint8_t { NextFrame, Time, Condition };

    Kind kind{};
    CompletionSource<> source{};
    CancellationToken token{};
    uint64_t frame = 0;
    bool unscaled = false;
    double dueTime = 0;
    std::function<bool()> predicate{};
};

struct WaitList {
    std::vector<FrameWait> waiting;  // in registration order
    std::vector<FrameWait> polling;
};

WaitList& Waits() {
    static auto* waits = new WaitList;  // lives for the process; never destroyed at exit
    return *waits;
}

Task<> Register(FrameWait wait) {
    wait.source = CompletionSource<>::Rent();
    wait.frame = detail::CurrentFrame();
    Task<> task = wait.source.Task();
    Waits().waiting.push_back(std::move(wait));
    return task;
}

// Completes the wait when it is due; false keeps it waiting.
bool Poll(FrameWait& wait, uint64_t frame) {
    if (wait.frame >= frame) return false;
    if (wait.token.IsCancellationRequested()) return wait.source.TrySetCanceled(), true;
    switch (wait.kind) {
        case FrameWait::Kind::NextFrame: break;
        case FrameWait::Kind::Time:
            if (detail::CurrentTime(wait.unscaled) < wait.dueTime) return false;
            break;
        case FrameWait::Kind::Condition:
            try {
                if (!wait.predicate()) return false;
            } catch (...) {
                wait.source.TrySetException(std::current_exception());
                return true;
            }
            break;
    }
    wait.source.TrySetResult();
    return true;
}

}  // namespace

Task<> Yield(CancellationToken token) {
    if (token.IsCancellationRequested()) return FromCanceled();
    return Register({.kind = FrameWait::Kind::NextFrame, .token = std::move(token)});
}

Task<> Delay(int milliseconds, bool ignoreTimeScale, CancellationToken token) {
    if (token.IsCancellationRequested()) return FromCanceled();
    double seconds = milliseconds > 0 ? milliseconds / 1000.0 : 0.0;
    return Register({.kind = FrameWait::Kind::Time,
                     .token = std::move(token),
                     .unscaled = ignoreTimeScale,
                     .dueTime = detail::CurrentTime(ignoreTimeScale) + seconds});
}

Task<> WaitUntil(std::function<bool()> predicate, CancellationToken token) {
    if (!predicate) throw std::invalid_argument("WaitUntil needs a predicate");
    if (token.IsCancellationRequested()) return FromCanceled();
    try {
        if (predicate()) return CompletedTask();
    } catch (...) {
        return FromException(std::current_exception());
    }
    return Register({.kind = FrameWait::Kind::Condition, .token = std::move(token), .predicate = std::move(predicate)});
}

namespace detail {

// Waits registered while polling (by resumed continuations) go behind the ones kept.
// The kept ones close up in place: most frames complete none or a few of them.
void ResumeFrameWaits() {
    WaitList& waits = Waits();
    if (waits.waiting.empty()) return;
    const uint64_t frame = CurrentFrame();
    std::vector<FrameWait>& polled = waits.polling;
    polled.swap(waits.waiting);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < polled.size(); ++i) {
        if (Poll(polled[i], frame)) continue;
        if (kept != i) polled[kept] = std::move(polled[i]);
        ++kept;
    }
    polled.erase(polled.begin() + static_cast<std::ptrdiff_t>(kept), polled.end());
    for (FrameWait& wait : waits.waiting) polled.push_back(std::move(wait));
    waits.waiting.clear();
    waits.waiting.swap(polled);
}

// Continuations that catch the cancellation may wait again; a few rounds end those too,
// and whatever still waits after them is dropped.
void CancelFrameWaits() {
    constexpr int kRounds = 8;
    WaitList& waits = Waits();
    for (int round = 0; round < kRounds && !waits.waiting.empty(); ++round) {
        waits.polling.swap(waits.waiting);
        for (FrameWait& wait : waits.polling) wait.source.TrySetCanceled();
        waits.polling.clear();
    }
    waits.waiting.clear();
}

}  // namespace detail
}  // namespace tasks
