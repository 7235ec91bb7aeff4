/*
 * Shares one cancelled flag and one map of callbacks between a source, its tokens and their
 * registrations. Sources and tokens own that state, while registrations hold it weakly and have
 * nothing to undo once it is gone. Register and Cancel both decide under the mutex, so a callback
 * is either in the map that Cancel takes or run at once by Register. Callbacks run with the mutex
 * free, so they may register or dispose on the same state.
 */
#include "platform/tasks/Cancellation.h"

#include <atomic>
#include <map>
#include <mutex>
#include <utility>

namespace tasks {
namespace detail {

struct CancellationState {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    uint64_t nextId = 1;
    std::map<uint64_t, std::function<void()>> callbacks;  // ids rise: map order is registration order
};

}  // namespace detail

CancellationRegistration::CancellationRegistration(std::weak_ptr<detail::CancellationState> state, uint64_t id)
    : state_(std::move(state)), id_(id) {}

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : state_(std::move(other.state_)), id_(std::exchange(other.id_, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // Unregisters the callback held so far; overwriting its id first would leave it in the map
        // with no handle to remove it.
        Dispose();
        state_ = std::move(other.state_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

CancellationRegistration::~CancellationRegistration() { Dispose(); }

void CancellationRegistration::Dispose() noexcept {
    if (auto state = state_.lock()) {
        std::lock_guard lock(state->mutex);
        // An id that Cancel or the source's Dispose already removed is simply not found, and 0
        // matches nothing because ids start at 1. Once Cancel has taken the map, this no longer
        // stops the callback.
        state->callbacks.erase(id_);
    }
    state_.reset();
    id_ = 0;
}

bool CancellationToken::IsCancellationRequested() const noexcept {
    return state_ && state_->cancelled.load(std::memory_order_acquire);
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) throw OperationCanceledException();
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (!state_ || !callback) return {};
    {
        std::lock_guard lock(state_->mutex);
        // Checked under the lock because Cancel sets the flag under it: no callback can enter the
        // map after Cancel has emptied it.
        if (!state_->cancelled.load(std::memory_order_acquire)) {
            uint64_t id = state_->nextId++;
            state_->callbacks.emplace(id, std::move(callback));
            return CancellationRegistration(state_, id);
        }
    }
    callback();
    return {};
}

CancellationTokenSource::CancellationTokenSource() : state_(std::make_shared<detail::CancellationState>()) {}

// A moved-from source has no state and throws here like a disposed one.
detail::CancellationState& CancellationTokenSource::Live() const {
    if (!state_ || disposed_) throw std::logic_error("the cancellation source is disposed");
    return *state_;
}

void CancellationTokenSource::Cancel() {
    detail::CancellationState& state = Live();
    std::map<uint64_t, std::function<void()>> callbacks;
    {
        std::lock_guard lock(state.mutex);
        // The exchange answers false to the first call only; later calls run nothing.
        if (state.cancelled.exchange(true, std::memory_order_acq_rel)) return;
        callbacks.swap(state.callbacks);
    }
    std::exception_ptr first;
    for (auto& [id, callback] : callbacks) {
        try {
            callback();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

CancellationToken CancellationTokenSource::Token() const {
    Live();
    return CancellationToken(state_);
}

bool CancellationTokenSource::IsCancellationRequested() const noexcept {
    return state_ && state_->cancelled.load(std::memory_order_acquire);
}

void CancellationTokenSource::Dispose() noexcept {
    if (state_ && !disposed_) {
        std::lock_guard lock(state_->mutex);
        state_->callbacks.clear();
    }
    disposed_ = true;
}

}  // namespace tasks
