#pragma once

// Process-wide singleton of a plain class: created on first access (from any thread;
// exactly one instance per T), registered with DoMain, never destroyed. Use:
//
//     class GameEventCenter : public TSingleton<GameEventCenter>, public IClear { ... };
//     GameEventCenter::Instance().Post(...);

#include <atomic>
#include <mutex>
#include <type_traits>

#include "core/boot/DoMain.h"
#include "core/boot/IClear.h"
#include "core/boot/IDispose.h"

namespace game {

template <class T>
class TSingleton : public IDispose {
public:
    static T& Instance() {
        if (T* existing = instance.load(std::memory_order_acquire)) {
            return *existing;
        }
        static_assert(std::is_base_of_v<IClear, T>, "a singleton implements IClear");
        std::lock_guard guard(synclock);
        if (T* existing = instance.load(std::memory_order_relaxed)) {
            return *existing;
        }
        T* created = new T();  // a throwing constructor leaves no instance; the next access tries again
        instance.store(created, std::memory_order_release);
        DoMain::AddSingleton(*created);
        return *created;
    }

    static T& GetInstance() { return Instance(); }

    // Tests only: deletes the instance and forgets its registry entry, so that a test
    // leaves the registry as it found it and the next access builds a new instance.
    static void DestroyInstanceForTests() {
        std::lock_guard guard(synclock);
        T* existing = instance.exchange(nullptr, std::memory_order_acq_rel);
        if (existing == nullptr) {
            return;
        }
        DoMain::RemoveSingleton(existing);
        delete existing;
    }

protected:
    TSingleton() = default;

private:
    static inline std::atomic<T*> instance{nullptr};
    static inline std::mutex synclock;
};

}  // namespace game
