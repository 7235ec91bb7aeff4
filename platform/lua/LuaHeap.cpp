/*
 * Serves small blocks from the free list of their size class, or carves fresh ones off the current
 * slab, and leaves larger blocks to the C heap. The size alone picks the route and the list, so
 * Free and Resize must be told the size the block was last given. The lists and the cursor have no
 * lock, so calls on one heap must not overlap.
 */
#include "platform/lua/LuaHeap.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace lua {

bool LuaHeap::PoolsByDefault() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
    return !__has_feature(address_sanitizer);
#else
    return true;
#endif
}

LuaHeap::~LuaHeap() {
    for (void* slab : m_slabs) std::free(slab);
}

void* LuaHeap::Allocate(std::size_t size) {
    if (!IsSmall(size)) return std::malloc(size);
    const std::size_t classIndex = ClassOf(size);
    if (FreeBlock* block = m_free[classIndex]) {
        m_free[classIndex] = block->next;
        return block;
    }
    return Carve(classIndex);
}

void* LuaHeap::Carve(std::size_t classIndex) {
    // Class 2 gives 48 bytes, which covers sizes 33 to 48.
    const std::size_t bytes = (classIndex + 1) * kGranule;
    // Both pointers start null, so the first small request finds 0 bytes left and takes a slab.
    if (static_cast<std::size_t>(m_end - m_cursor) < bytes) {
        // The rest of the old slab (less than one block) is left unused.
        void* slab = std::malloc(kSlabBytes);
        if (!slab) return nullptr;
        m_slabs.push_back(slab);
        m_cursor = static_cast<char*>(slab);
        m_end = m_cursor + kSlabBytes;
    }
    void* block = m_cursor;
    m_cursor += bytes;
    return block;
}

void LuaHeap::Free(void* block, std::size_t size) {
    if (!IsSmall(size)) {
        std::free(block);
        return;
    }
    auto* freed = static_cast<FreeBlock*>(block);
    const std::size_t classIndex = ClassOf(size);
    freed->next = m_free[classIndex];
    m_free[classIndex] = freed;
}

void* LuaHeap::Resize(void* block, std::size_t oldSize, std::size_t newSize) {
    if (!IsSmall(oldSize) && !IsSmall(newSize)) return std::realloc(block, newSize);
    // Growing 40 to 48 bytes stays in class 2 and keeps the block; 48 to 49 needs class 3 and
    // moves.
    if (IsSmall(oldSize) && IsSmall(newSize) && ClassOf(oldSize) == ClassOf(newSize)) return block;
    void* moved = Allocate(newSize);
    if (!moved) return nullptr;
    std::memcpy(moved, block, std::min(oldSize, newSize));
    Free(block, oldSize);
    return moved;
}

}  // namespace lua
