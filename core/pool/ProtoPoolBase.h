#pragma once

// A lock-protected queue of message objects of one type. Nothing puts objects
// back, so every Get makes a new message; the queue is there for a serialiser
// that would return them. Any thread may call Get and Dispose: both hold only
// the pool's own lock. The concrete pools derive from it and add nothing.

#include <deque>
#include <memory>
#include <mutex>

#include "core/pool/IProtoPool.h"

namespace game {

template <class T>
class ProtoPoolBase : public IProtoPool {
public:
    // The oldest waiting object, or a new one made with T's default constructor
    // (whose failure passes on, after the lock is released).
    std::shared_ptr<T> GetTyped() {
        std::lock_guard guard(mutex);
        if (pool.empty()) {
            return std::make_shared<T>();
        }
        std::shared_ptr<T> taken = std::move(pool.front());
        pool.pop_front();
        return taken;
    }

    std::shared_ptr<void> Get() override { return GetTyped(); }

    void Dispose() override {
        std::lock_guard guard(mutex);
        pool.clear();
    }

protected:
    ProtoPoolBase() = default;

private:
    std::mutex mutex;
    std::deque<std::shared_ptr<T>> pool;
};

}  // namespace game
