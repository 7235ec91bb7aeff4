/*
 * Tests the allocator behind the Lua states, first with raw blocks and then under a real
 * interpreter. Fill writes a pattern that depends on a seed and Holds checks it, so lost or
 * overlapping bytes show up. The heap is told the old size on every resize and free, so callers
 * must keep track of it.
 */
#include "platform/lua/LuaHeap.h"

#include <gtest/gtest.h>
#include <lua.hpp>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace {

void Fill(void* block, std::size_t size, std::uint8_t seed) {
    auto* bytes = static_cast<std::uint8_t*>(block);
    // The pattern wraps at 256, so blocks longer than that are still covered.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(seed + i);
}

bool Holds(const void* block, std::size_t size, std::uint8_t seed) {
    const auto* bytes = static_cast<const std::uint8_t*>(block);
    for (std::size_t i = 0; i < size; ++i) {
        if (bytes[i] != static_cast<std::uint8_t>(seed + i)) return false;
    }
    return true;
}

// Sizes on both sides of the 512-byte pool limit, growing and shrinking.
TEST(LuaHeap, ResizingKeepsTheBytesAcrossSizeClassesAndThePoolLimit) {
    for (const bool pooled : {true, false}) {
        lua::LuaHeap heap(pooled);
        const std::vector<std::size_t> sizes = {1, 16, 17, 100, 512, 513, 4096, 300, 24, 8, 70000, 40};
        std::size_t size = 5;
        void* block = heap.Allocate(size);
        Fill(block, size, 7);
        for (const std::size_t next : sizes) {
            block = heap.Resize(block, size, next);
            ASSERT_NE(block, nullptr);
            // Only the common part survives a resize: going from 4096 to 300 checks 300 bytes,
            // from 513 to 4096 checks 513.
            EXPECT_TRUE(Holds(block, std::min(size, next), 7)) << size << " -> " << next << (pooled ? " pooled" : "");
            // Refilled at the new size so that the next round also checks the bytes gained by
            // growing.
            Fill(block, next, 7);
            size = next;
        }
        heap.Free(block, size);
    }
}

TEST(LuaHeap, AFreedSmallBlockServesTheNextRequestOfItsClassAndBlocksDoNotOverlap) {
    lua::LuaHeap heap(true);
    std::vector<void*> blocks;
    for (std::uint8_t i = 0; i < 200; ++i) {
        blocks.push_back(heap.Allocate(48));
        // The 200 seeds differ, so a block overlapping another one would spoil its pattern.
        Fill(blocks.back(), 48, i);
    }
    for (std::uint8_t i = 0; i < 200; ++i) EXPECT_TRUE(Holds(blocks[i], 48, i));
    heap.Free(blocks[10], 48);
    EXPECT_EQ(heap.Allocate(33), blocks[10]);  // 33 to 48 bytes share a class
    void* other = heap.Allocate(64);
    EXPECT_NE(other, blocks[10]);
    heap.Free(other, 64);
    // blocks[10] is live again, having been handed out for the 33-byte request, so this loop frees
    // it exactly once. Passing 48 is fine because both sizes share a class.
    for (std::uint8_t i = 0; i < 200; ++i) heap.Free(blocks[i], 48);
}

// A whole interpreter on the pool: strings of many sizes, tables that grow,
// shrink and are collected.
TEST(LuaHeap, AnInterpreterRunsOnThePool) {
    lua::LuaHeap heap(true);
    lua_State* L = lua_newstate(
        [](void* ud, void* block, std::size_t oldSize, std::size_t newSize) -> void* {
            auto* pool = static_cast<lua::LuaHeap*>(ud);
            // Lua frees through the same callback by asking for size 0, possibly with a null
            // block.
            if (newSize == 0) {
                if (block) pool->Free(block, oldSize);
                return nullptr;
            }
            // For a null block Lua uses oldSize as a hint about the kind of object, not as a size,
            // so it must not reach the heap.
            return block ? pool->Resize(block, oldSize, newSize) : pool->Allocate(newSize);
        },
        &heap);
    ASSERT_NE(L, nullptr);
    luaL_openlibs(L);
    const char* script = R"(
        local total = 0
        for round = 1, 3 do
            local t = {}
            for i = 1, 5000 do t[i] = ('x'):rep(i % 700) .. i end
            for i = 1, 5000, 2 do t[i] = nil end
            for _, v in pairs(t) do total = total + #v end
            collectgarbage()
        end
        return total
    )";
    ASSERT_EQ(luaL_dostring(L, script), LUA_OK) << lua_tostring(L, -1);
    long long expected = 0;
    // Only even indices survive in the script. Each string has i % 700 letters plus the digits of
    // i: for 702 that is 2 + 3 = 5.
    for (int i = 2; i <= 5000; i += 2) expected += i % 700 + static_cast<long long>(std::to_string(i).size());
    EXPECT_EQ(lua_tointeger(L, -1), 3 * expected);
    // Closing returns the remaining blocks to the heap, so it has to happen while `heap` is still
    // alive.
    lua_close(L);
}

}  // namespace
