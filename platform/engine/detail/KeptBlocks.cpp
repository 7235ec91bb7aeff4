#include "platform/engine/detail/KeptBlocks.h"

#include <sanitizer/asan_interface.h>

#include <algorithm>
#include <array>
#include <new>

namespace engine::detail {
namespace {

// Size classes of 16 bytes up to 1 KiB; larger blocks go to the heap and back.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClassCount = 64;
// More than a battle screen's objects with their life blocks, not much memory held.
constexpr std::size_t kMaxKeptBytes = std::size_t{1} << 20;

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
std::size_t ClassBytes(std::size_t sizeClass) { return (sizeClass + 1) * kGranule; }

// One size class's kept blocks: a plain array, so that keeping and taking a block are a
// store or a load and a count, without the growth of a vector inlined around them.
struct ClassBlocks {
    void** items = nullptr;
    std::size_t count = 0;
    std::size_t capacity = 0;
};

class ThreadBlocks;
// The calling thread's blocks from their first use until they are gone with the thread:
// the common paths below read this alone and call nothing.
thread_local ThreadBlocks* t_Started = nullptr;

class ThreadBlocks {
public:
    explicit ThreadBlocks(bool& closed) : m_Closed(closed) {}
    ThreadBlocks(const ThreadBlocks&) = delete;
    ThreadBlocks& operator=(const ThreadBlocks&) = delete;
    ~ThreadBlocks() {
        FreeAll();
        for (ClassBlocks& kept : m_Kept) delete[] kept.items;
        t_Started = nullptr;
        m_Closed = true;
    }

    // Gives every kept block back to the heap; the classes keep their room.
    void FreeAll() noexcept {
        for (std::size_t sizeClass = 0; sizeClass < kClassCount; ++sizeClass) {
            ClassBlocks& kept = m_Kept[sizeClass];
            for (std::size_t i = 0; i < kept.count; ++i) {
                ASAN_UNPOISON_MEMORY_REGION(kept.items[i], ClassBytes(sizeClass));
                ::operator delete(kept.items[i]);
            }
            kept.count = 0;
        }
        m_KeptBytes = 0;
    }

    // A kept block of the class, or null.
    void* TakeKept(std::size_t sizeClass) {
        ClassBlocks& kept = m_Kept[sizeClass];
        if (kept.count == 0) {
            return nullptr;
        }
        void* block = kept.items[--kept.count];
        m_KeptBytes -= ClassBytes(sizeClass);
        ASAN_UNPOISON_MEMORY_REGION(block, ClassBytes(sizeClass));
        return block;
    }

    void* Take(std::size_t sizeClass) {
        void* block = TakeKept(sizeClass);
        return block != nullptr ? block : ::operator new(ClassBytes(sizeClass));
    }

    // Keeps the block where its class has room and the bound allows it.
    bool KeepInRoom(void* block, std::size_t sizeClass) noexcept {
        ClassBlocks& kept = m_Kept[sizeClass];
        if (kept.count == kept.capacity || m_KeptBytes + ClassBytes(sizeClass) > kMaxKeptBytes) {
            return false;
        }
        kept.items[kept.count++] = block;
        m_KeptBytes += ClassBytes(sizeClass);
        // Not in use while kept: the address sanitizer reports any access to it.
        ASAN_POISON_MEMORY_REGION(block, ClassBytes(sizeClass));
        return true;
    }

    bool Keep(void* block, std::size_t sizeClass) noexcept {
        ClassBlocks& kept = m_Kept[sizeClass];
        if (kept.count == kept.capacity && m_KeptBytes + ClassBytes(sizeClass) <= kMaxKeptBytes && !Grow(kept)) {
            return false;
        }
        return KeepInRoom(block, sizeClass);
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const ClassBlocks& kept : m_Kept) {
            count += kept.count;
        }
        return count;
    }

private:
    // Out of line: a class's array grows a few times in a thread's life.
    [[gnu::noinline]] static bool Grow(ClassBlocks& kept) noexcept {
        constexpr std::size_t kFirstCapacity = 32;
        const std::size_t capacity = kept.capacity == 0 ? kFirstCapacity : kept.capacity * 2;
        auto* items = new (std::nothrow) void*[capacity];
        if (items == nullptr) {
            return false;
        }
        std::copy(kept.items, kept.items + kept.count, items);
        delete[] kept.items;
        kept.items = items;
        kept.capacity = capacity;
        return true;
    }

    bool& m_Closed;
    std::array<ClassBlocks, kClassCount> m_Kept;
    std::size_t m_KeptBytes = 0;
};

// The calling thread's blocks; null once they are gone with the thread (a block given
// back later, by a destructor that runs after them, goes straight to the heap).
ThreadBlocks* Blocks() {
    // Trivially destructible, so it can still be read after `blocks` is destroyed.
    thread_local bool closed = false;
    if (closed) {
        return nullptr;
    }
    thread_local ThreadBlocks blocks(closed);
    t_Started = &blocks;
    return &blocks;
}

[[gnu::noinline]] void* TakeNewBlock(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass >= kClassCount) {
        return ::operator new(size);
    }
    if (ThreadBlocks* blocks = Blocks()) {
        return blocks->Take(sizeClass);
    }
    // The class's full size even so: another thread may keep this block for its class.
    return ::operator new(ClassBytes(sizeClass));
}

[[gnu::noinline]] void GiveBlockOtherwise(void* block, std::size_t size) noexcept {
    if (block == nullptr) {
        return;
    }
    const std::size_t sizeClass = ClassOf(size);
    if (sizeClass < kClassCount) {
        ThreadBlocks* blocks = Blocks();
        if (blocks != nullptr && blocks->Keep(block, sizeClass)) {
            return;
        }
    }
    ::operator delete(block);
}

}  // namespace

// The common cases inline, with no call: a kept block taken, a block kept where its class
// has room. Everything else (the thread's first use, a class to grow, the bound, a large
// block) takes the full paths above.
void* TakeBlock(std::size_t size) {
    const std::size_t sizeClass = ClassOf(size);
    if (ThreadBlocks* blocks = t_Started; blocks != nullptr && sizeClass < kClassCount) {
        if (void* block = blocks->TakeKept(sizeClass)) {
            return block;
        }
    }
    return TakeNewBlock(size);
}

void GiveBlock(void* block, std::size_t size) noexcept {
    const std::size_t sizeClass = ClassOf(size);
    if (ThreadBlocks* blocks = t_Started;
        blocks != nullptr && block != nullptr && sizeClass < kClassCount && blocks->KeepInRoom(block, sizeClass)) {
        return;
    }
    GiveBlockOtherwise(block, size);
}

void FreeKeptBlocks() noexcept {
    if (ThreadBlocks* blocks = Blocks()) blocks->FreeAll();
}

std::size_t KeptBlockCount() {
    const ThreadBlocks* blocks = Blocks();
    return blocks == nullptr ? 0 : blocks->Count();
}

}  // namespace engine::detail
