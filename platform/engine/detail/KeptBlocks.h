#pragma once

// Heap blocks kept by size for the next request of the same size, by the thread that
// gave them back. The engine's objects and their life blocks (the block an object
// shares with its Refs) are made and freed in hundreds at once: a battle screen is
// torn down at every result and built anew at the next battle, and the heap would
// serve each of those blocks from bins its frees left unsorted.

#include <cstddef>
#include <new>

namespace engine::detail {

// A block of at least `size` bytes: one this thread keeps for that size class, or a
// new one from the heap.
void* TakeBlock(std::size_t size);
// Gives back a block taken for the same `size`. It is kept for the calling thread's
// next TakeBlock of that class, or freed once the thread keeps enough; what a thread
// keeps goes back to the heap when the thread ends.
void GiveBlock(void* block, std::size_t size) noexcept;
// The blocks the calling thread keeps.
std::size_t KeptBlockCount();
// Gives the calling thread's kept blocks back to the heap: a test of what is kept
// starts from none, whatever the tests before it left.
void FreeKeptBlocks() noexcept;

// An allocator for std::allocate_shared over TakeBlock and GiveBlock.
template <class T>
struct KeptBlockAllocator {
    using value_type = T;

    KeptBlockAllocator() = default;
    template <class U>
    KeptBlockAllocator(const KeptBlockAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) { return static_cast<T*>(TakeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { GiveBlock(block, count * sizeof(T)); }

    template <class U>
    bool operator==(const KeptBlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine::detail
