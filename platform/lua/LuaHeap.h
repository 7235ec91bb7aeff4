#pragma once

#include <array>
#include <cstddef>
#include <vector>

namespace lua {

// The memory of one Lua state. Small blocks (most of a state's objects: strings,
// table nodes, closures) come from free lists, one per 16-byte size class,
// carved from 64 KiB slabs that go back only when the heap is destroyed; larger
// blocks come from malloc. Lua tells the size of every block it frees or
// resizes, so a block needs no header of its own.
//
// Freeing a loaded table's garbage all at once no longer gives the C heap a
// large free top that it trims and faults in again on the next load, and the
// C heap's small blocks (the rows the loaders build) stay apart from Lua's.
class LuaHeap {
public:
    // Without pooling every block comes from malloc: under the address sanitizer,
    // so that it sees each of Lua's blocks on its own.
    explicit LuaHeap(bool pooled) : m_pooled(pooled) {}
    ~LuaHeap();
    LuaHeap(const LuaHeap&) = delete;
    LuaHeap& operator=(const LuaHeap&) = delete;

    static bool PoolsByDefault();

    // `size` > 0; nullptr when no memory is left.
    void* Allocate(std::size_t size);
    // `block` as returned for `size` bytes, or resized to them.
    void Free(void* block, std::size_t size);
    // Moves `block` of `oldSize` bytes to `newSize` bytes (both > 0); nullptr,
    // with the block untouched, when no memory is left.
    void* Resize(void* block, std::size_t oldSize, std::size_t newSize);

private:
    static constexpr std::size_t kGranule = 16;
    static constexpr std::size_t kLargestSmall = 512;
    static constexpr std::size_t kSlabBytes = 64 * 1024;

    struct FreeBlock {
        FreeBlock* next;
    };

    bool IsSmall(std::size_t size) const { return m_pooled && size <= kLargestSmall; }
    static std::size_t ClassOf(std::size_t size) { return (size - 1) / kGranule; }
    void* Carve(std::size_t classIndex);

    std::array<FreeBlock*, kLargestSmall / kGranule> m_free{};
    char* m_cursor = nullptr;
    char* m_end = nullptr;
    std::vector<void*> m_slabs;
    const bool m_pooled;
};

}  // namespace lua
