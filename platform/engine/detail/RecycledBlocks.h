#pragma once

#include <cstddef>
#include <new>

#include <sanitizer/asan_interface.h>

namespace engine::detail {

// An allocator that keeps the single blocks it is given back, per thread, and hands
// them out again before asking the heap: for blocks that every engine object makes
// and frees (its life block), which come and go by the hundred when a screen is
// built and torn down at every battle. A kept block is poisoned for the address
// sanitizer, so a use after its release is still reported. Blocks are never given
// back to the heap; the list holds at most as many as were ever alive at once.
template <class T>
class RecycledBlocks {
public:
    using value_type = T;

    RecycledBlocks() = default;
    template <class U>
    RecycledBlocks(const RecycledBlocks<U>&) {}  // NOLINT: rebinding, as allocators convert

    T* allocate(std::size_t count) {
        if (count != 1 || t_Kept == nullptr) {
            return static_cast<T*>(::operator new(count * sizeof(T)));
        }
        Kept* block = t_Kept;
        ASAN_UNPOISON_MEMORY_REGION(block, sizeof(T));
        t_Kept = block->next;
        return reinterpret_cast<T*>(block);
    }

    void deallocate(T* memory, std::size_t count) {
        if (count != 1) {
            ::operator delete(memory);
            return;
        }
        auto* block = reinterpret_cast<Kept*>(memory);
        block->next = t_Kept;
        t_Kept = block;
        ASAN_POISON_MEMORY_REGION(block, sizeof(T));
    }

    template <class U>
    friend bool operator==(const RecycledBlocks&, const RecycledBlocks<U>&) {
        return true;
    }

private:
    struct Kept {
        Kept* next;
    };
    static_assert(sizeof(T) >= sizeof(Kept) && alignof(T) >= alignof(Kept), "a kept block holds the link");

    static inline thread_local Kept* t_Kept = nullptr;
};

}  // namespace engine::detail
