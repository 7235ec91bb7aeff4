#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <variant>

#include "platform/tasks/detail/Runtime.h"

namespace tasks {

enum class TaskStatus : uint8_t { Pending, Succeeded, Faulted, Canceled };

template <class T>
class Task;
template <class T>
class CompletionSource;

namespace detail {

// The completion state behind a Task: a coroutine's promise or a pooled completion
// source. It has two holders, the producer (the running coroutine, or the source until
// it completes) and the consumer (the Task handle); it is recycled once both let go.
class CoreBase {
public:
    TaskStatus Status() const noexcept { return status_; }
    bool IsCompleted() const noexcept { return status_ != TaskStatus::Pending; }

    void SetContinuation(std::coroutine_handle<> awaiter) {
        if (continuation_) throw std::logic_error("a task is already awaited by another awaiter");
        continuation_ = awaiter;
    }

    void RethrowIfFaulted() {
        observed_ = true;
        if (error_) std::rethrow_exception(error_);
    }

    void ReleaseConsumer() noexcept {
        if (producerDone_) {
            ReportIfUnobserved();
            Recycle();
        } else {
            consumerReleased_ = true;
        }
    }

protected:
    CoreBase() = default;
    CoreBase(const CoreBase&) = delete;
    CoreBase& operator=(const CoreBase&) = delete;
    virtual ~CoreBase() = default;

    void MarkSucceeded() noexcept { status_ = TaskStatus::Succeeded; }
    void MarkFaulted(std::exception_ptr error) noexcept {
        error_ = std::move(error);
        status_ = IsCancellation(error_) ? TaskStatus::Canceled : TaskStatus::Faulted;
    }

    // The producer is done: returns the awaiter to resume, or recycles the state when the
    // consumer has already let go (reporting a fault nobody will see).
    std::coroutine_handle<> FinishProducer() noexcept {
        producerDone_ = true;
        if (consumerReleased_) {
            ReportIfUnobserved();
            Recycle();
            return std::noop_coroutine();
        }
        if (continuation_) return std::exchange(continuation_, {});
        return std::noop_coroutine();
    }

    void ResetBase() noexcept {
        continuation_ = {};
        error_ = nullptr;
        status_ = TaskStatus::Pending;
        producerDone_ = consumerReleased_ = observed_ = false;
    }

    virtual void Recycle() noexcept = 0;

private:
    void ReportIfUnobserved() noexcept {
        if (status_ == TaskStatus::Faulted && !observed_) {
            observed_ = true;
            ReportUnhandled(error_);
        }
    }

    std::coroutine_handle<> continuation_;
    std::exception_ptr error_;
    TaskStatus status_ = TaskStatus::Pending;
    bool producerDone_ = false;
    bool consumerReleased_ = false;
    bool observed_ = false;
};

template <class T>
using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <class T>
class Core : public CoreBase {
public:
    static_assert(!std::is_reference_v<T>, "a task's result is a value");

    Stored<T>& Value() {
        RethrowIfFaulted();
        return *value_;
    }

protected:
    template <class... Args>
    void StoreValue(Args&&... args) {
        value_.emplace(std::forward<Args>(args)...);
        MarkSucceeded();
    }
    void ResetValue() noexcept { value_.reset(); }

private:
    std::optional<Stored<T>> value_;
};

template <class T>
class PromiseReturn : public Core<T> {
public:
    template <class U = T>
    void return_value(U&& value) {
        this->StoreValue(std::forward<U>(value));
    }
};

template <>
class PromiseReturn<void> : public Core<void> {
public:
    void return_void() { StoreValue(); }
};

// Eager: the body runs inside the call until its first suspension; on completion the
// awaiter is resumed at once by symmetric transfer.
template <class T>
class Promise final : public PromiseReturn<T> {
public:
    Task<T> get_return_object() noexcept { return Task<T>(this); }
    std::suspend_never initial_suspend() noexcept { return {}; }

    auto final_suspend() noexcept {
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) noexcept {
                return self.promise().FinishProducer();
            }
            void await_resume() noexcept {}
        };
        return FinalAwaiter{};
    }

    void unhandled_exception() noexcept { this->MarkFaulted(std::current_exception()); }

private:
    void Recycle() noexcept override { std::coroutine_handle<Promise>::from_promise(*this).destroy(); }
};

template <class T, bool MoveResult>
struct TaskAwaiter {
    Core<T>* core;

    bool await_ready() const noexcept { return core->IsCompleted(); }
    void await_suspend(std::coroutine_handle<> awaiter) { core->SetContinuation(awaiter); }
    decltype(auto) await_resume() {
        if constexpr (std::is_void_v<T>) {
            core->RethrowIfFaulted();
        } else if constexpr (MoveResult) {
            return T(std::move(core->Value()));
        } else {
            return static_cast<T&>(core->Value());
        }
    }
};

}  // namespace detail

// A move-only handle to an eagerly started asynchronous operation. Awaiting a completed
// task does not suspend. Dropping a pending task detaches it: it runs on and frees
// itself when done. An exception nobody observed (the task was forgotten or dropped)
// goes to the unhandled exception handler, cancellation excepted.
template <class T = void>
class [[nodiscard]] Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    Task(Task&& other) noexcept : core_(std::exchange(other.core_, nullptr)) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            core_ = std::exchange(other.core_, nullptr);
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    // False for a default-constructed or moved-from task, which cannot be used.
    bool IsValid() const noexcept { return core_ != nullptr; }
    TaskStatus Status() const { return Checked().Status(); }
    bool IsCompleted() const { return Checked().IsCompleted(); }

    // The result of a completed task (rethrows its exception).
    decltype(auto) Result() {
        if (!Checked().IsCompleted()) throw std::logic_error("the task has not completed");
        if constexpr (std::is_void_v<T>) {
            core_->RethrowIfFaulted();
        } else {
            return static_cast<T&>(core_->Value());
        }
    }

    // An awaited lvalue task gives a reference to its result; a temporary gives the value.
    auto operator co_await() & { return detail::TaskAwaiter<T, false>{&Checked()}; }
    auto operator co_await() && { return detail::TaskAwaiter<T, true>{&Checked()}; }

private:
    friend class detail::Promise<T>;
    friend class CompletionSource<T>;
    explicit Task(detail::Core<T>* core) noexcept : core_(core) {}

    detail::Core<T>& Checked() const {
        if (!core_) throw std::logic_error("the task is empty");
        return *core_;
    }
    void Release() noexcept {
        if (core_) std::exchange(core_, nullptr)->ReleaseConsumer();
    }

    detail::Core<T>* core_ = nullptr;
};

// Lets a task run without awaiting it; an exception escaping it (other than
// cancellation) reaches the unhandled exception handler exactly once.
template <class T>
void Forget(Task<T> task) noexcept {
    (void)task;
}

}  // namespace tasks
