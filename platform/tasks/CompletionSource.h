#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/TaskCore.h"

namespace tasks {
namespace detail {

template <class T>
class SourcePool;

template <class T>
class SourceCore final : public Core<T> {
public:
    uint32_t Version() const noexcept { return version_; }
    bool TaskTaken() const noexcept { return taskTaken_; }
    void TakeTask() noexcept { taskTaken_ = true; }

    template <class... Args>
    void Succeed(Args&&... args) {
        this->StoreValue(std::forward<Args>(args)...);
        this->FinishProducer().resume();
    }
    void Fail(std::exception_ptr error) {
        this->MarkFaulted(std::move(error));
        this->FinishProducer().resume();
    }

private:
    void Recycle() noexcept override {
        this->ResetValue();
        this->ResetBase();
        taskTaken_ = false;
        ++version_;
        SourcePool<T>::Instance().Return(this);
    }

    uint32_t version_ = 0;
    bool taskTaken_ = false;
};

// Completion states are reused: a source goes back to its pool once it has completed
// and its task is released. The pool keeps every state it made for the whole process.
template <class T>
class SourcePool {
public:
    static SourcePool& Instance() {
        static auto* pool = new SourcePool;  // never destroyed: cores may be in use at exit
        return *pool;
    }

    SourceCore<T>* Rent() {
        if (free_.empty()) {
            all_.push_back(std::make_unique<SourceCore<T>>());
            return all_.back().get();
        }
        SourceCore<T>* core = free_.back();
        free_.pop_back();
        return core;
    }
    void Return(SourceCore<T>* core) { free_.push_back(core); }

private:
    std::vector<std::unique_ptr<SourceCore<T>>> all_;
    std::vector<SourceCore<T>*> free_;
};

}  // namespace detail

// A task completed by hand. The handle is copyable and cheap; once the completion has
// been consumed and the state recycled, old handles do nothing (every TrySet* returns
// false). Rent and Task() on the main thread. TrySet* may be called from any thread:
// off the main thread the completion is posted to the next RunFrame and the call
// returns true; there a completion that comes too late is dropped.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;

    static CompletionSource Rent() {
        detail::ClaimMainThread();
        CompletionSource source;
        source.core_ = detail::SourcePool<T>::Instance().Rent();
        source.version_ = source.core_->Version();
        return source;
    }

    // The task of this source; one per rent.
    tasks::Task<T> Task() {
        if (!Live() || core_->TaskTaken()) throw std::logic_error("the completion source has no task to give");
        core_->TakeTask();
        return tasks::Task<T>(core_);
    }

    template <class U = T>
        requires(!std::is_void_v<T>)
    bool TrySetResult(U&& value) {
        if (!detail::OnMainThread()) {
            auto boxed = std::make_shared<T>(std::forward<U>(value));
            Post([self = *this, boxed]() mutable { self.TrySetResult(std::move(*boxed)); });
            return true;
        }
        if (!Pending()) return false;
        core_->Succeed(std::forward<U>(value));
        return true;
    }

    bool TrySetResult() requires std::is_void_v<T> {
        if (!detail::OnMainThread()) {
            Post([self = *this]() mutable { self.TrySetResult(); });
            return true;
        }
        if (!Pending()) return false;
        core_->Succeed();
        return true;
    }

    bool TrySetException(std::exception_ptr error) {
        if (!error) throw std::invalid_argument("no exception given");
        if (!detail::OnMainThread()) {
            Post([self = *this, error]() mutable { self.TrySetException(error); });
            return true;
        }
        if (!Pending()) return false;
        core_->Fail(std::move(error));
        return true;
    }

    bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledException())); }

private:
    bool Live() const noexcept { return core_ && core_->Version() == version_; }
    bool Pending() const noexcept { return Live() && !core_->IsCompleted(); }

    detail::SourceCore<T>* core_ = nullptr;
    uint32_t version_ = 0;
};

// Completed tasks, taken from the pool.
template <class T>
Task<std::decay_t<T>> FromResult(T&& value) {
    auto source = CompletionSource<std::decay_t<T>>::Rent();
    auto task = source.Task();
    source.TrySetResult(std::forward<T>(value));
    return task;
}

inline Task<> CompletedTask() {
    auto source = CompletionSource<>::Rent();
    auto task = source.Task();
    source.TrySetResult();
    return task;
}

template <class T = void>
Task<T> FromException(std::exception_ptr error) {
    auto source = CompletionSource<T>::Rent();
    auto task = source.Task();
    source.TrySetException(std::move(error));
    return task;
}

template <class T = void>
Task<T> FromCanceled() {
    return FromException<T>(std::make_exception_ptr(OperationCanceledException()));
}

}  // namespace tasks
