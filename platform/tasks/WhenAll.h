#pragma once

#include <stdexcept>
#include <tuple>
#include <vector>

#include "platform/tasks/CompletionSource.h"

namespace tasks {
namespace detail {

// The failure a combinator rethrows: the first fault in argument order, or, when every
// failure is a cancellation, the first cancellation.
class FirstFailure {
public:
    void Keep(std::exception_ptr error) noexcept {
        bool canceled = IsCancellation(error);
        if (!error_ || (canceled_ && !canceled)) {
            error_ = std::move(error);
            canceled_ = canceled;
        }
    }
    void RethrowIfAny() const {
        if (error_) std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
    bool canceled_ = false;
};

template <class T>
Task<> Settle(Task<T>& task, FirstFailure& failure) {
    try {
        co_await task;
    } catch (...) {
        failure.Keep(std::current_exception());
    }
}

template <class T>
Stored<T> TakeResult(Task<T>& task) {
    if constexpr (std::is_void_v<T>) {
        return {};
    } else {
        return std::move(task.Result());
    }
}

// Reports the first completion of its task through `winner`; a fault that comes after
// the winner is this watcher's own, and so reaches the unhandled exception handler.
template <class T>
Task<> WatchAny(Task<T> task, CompletionSource<int> winner, int index) {
    try {
        co_await task;
    } catch (...) {
        if (!winner.TrySetException(std::current_exception())) throw;
        co_return;
    }
    winner.TrySetResult(index);
}

}  // namespace detail

// Completes when every task has completed, with the results in argument order. It
// waits for all of them even when some fail, then rethrows the first fault (or, when
// only cancellations happened, the first cancellation).
inline Task<> WhenAll(std::vector<Task<>> tasks) {
    detail::FirstFailure failure;
    for (auto& task : tasks) co_await detail::Settle(task, failure);
    failure.RethrowIfAny();
}

template <class T>
    requires(!std::is_void_v<T>)
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    detail::FirstFailure failure;
    for (auto& task : tasks) co_await detail::Settle(task, failure);
    failure.RethrowIfAny();
    std::vector<T> results;
    results.reserve(tasks.size());
    for (auto& task : tasks) results.push_back(detail::TakeResult(task));
    co_return results;
}

template <class... T>
    requires(sizeof...(T) > 0 && (std::is_void_v<T> && ...))
Task<> WhenAll(Task<T>... tasks) {
    detail::FirstFailure failure;
    ((co_await detail::Settle(tasks, failure)), ...);
    failure.RethrowIfAny();
}

// Mixed results: a task without a result contributes std::monostate.
template <class... T>
    requires(!(std::is_void_v<T> && ...))
Task<std::tuple<detail::Stored<T>...>> WhenAll(Task<T>... tasks) {
    detail::FirstFailure failure;
    ((co_await detail::Settle(tasks, failure)), ...);
    failure.RethrowIfAny();
    co_return std::tuple<detail::Stored<T>...>(detail::TakeResult(tasks)...);
}

// Completes with the index of the first task to complete, or with its exception. The
// others run on by themselves; their later faults go to the unhandled exception handler.
template <class T>
Task<int> WhenAny(std::vector<Task<T>> tasks) {
    if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
    auto winner = CompletionSource<int>::Rent();
    Task<int> first = winner.Task();
    for (size_t i = 0; i < tasks.size(); ++i)
        Forget(detail::WatchAny(std::move(tasks[i]), winner, static_cast<int>(i)));
    return first;
}

template <class... T>
    requires(sizeof...(T) > 0)
Task<int> WhenAny(Task<T>... tasks) {
    auto winner = CompletionSource<int>::Rent();
    Task<int> first = winner.Task();
    int index = 0;
    (Forget(detail::WatchAny(std::move(tasks), winner, index++)), ...);
    return first;
}

}  // namespace tasks
