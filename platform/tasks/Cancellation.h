#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>

namespace tasks {

// Ends a task that was cancelled. Fire-and-forget tasks that end with it are not
// reported to the unhandled exception handler.
class OperationCanceledException : public std::runtime_error {
public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {
struct CancellationState;
}

// Keeps a callback registered on a token; unregisters it when destroyed or disposed.
class [[nodiscard]] CancellationRegistration {
public:
    CancellationRegistration() = default;
    CancellationRegistration(CancellationRegistration&& other) noexcept;
    CancellationRegistration& operator=(CancellationRegistration&& other) noexcept;
    ~CancellationRegistration();

    void Dispose() noexcept;

private:
    friend class CancellationToken;
    CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id);

    std::weak_ptr<detail::CancellationState> state_;
    uint64_t id_ = 0;
};

// A copyable view of a source's cancellation. A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;
    static CancellationToken None() { return {}; }

    bool CanBeCanceled() const noexcept { return state_ != nullptr; }
    bool IsCancellationRequested() const noexcept;
    void ThrowIfCancellationRequested() const;

    // Runs `callback` inside Cancel(), on the cancelling thread; at once when the token
    // is already cancelled. A token that cannot be cancelled never runs it.
    CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : state_(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> state_;
};

// Owns one cancellation. Replace it with a fresh source to start over; tokens taken
// from the old source keep their state.
class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&&) noexcept = default;
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    ~CancellationTokenSource() = default;

    // Cancels once and runs the registered callbacks in registration order; the first
    // exception of a callback is rethrown after all have run.
    void Cancel();
    CancellationToken Token() const;
    bool IsCancellationRequested() const noexcept;
    // Drops the registered callbacks; Cancel() and Token() are misuse afterwards.
    void Dispose() noexcept;

private:
    detail::CancellationState& Live() const;

    std::shared_ptr<detail::CancellationState> state_;
    bool disposed_ = false;
};

}  // namespace tasks
