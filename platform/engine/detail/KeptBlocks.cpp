#include "platform/engine/detail/KeptBlocks.h"

#include <sanitizer/asan_interface.h>

#include <array>
#include <vector>

namespace engine::detail {
namespace {

// Size classes of 16 bytes up to 1 KiB; larger blocks go to the heap and back.
constexpr std::size_t kGranule = 16;
constexpr std::size_t kClassCount = 64;
// More than a battle screen's objects with their life blocks, not much memory held.
constexpr std::size_t kMaxKeptBytes = std::size_t{1} << 20;

std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
std::size_t ClassBytes(std::size_t sizeClass) { return (sizeClass + 1) * kGranule; }

class ThreadBlocks {
public:
    explicit ThreadBlocks(bool& closed) : m_Closed(closed) {}
    ThreadBlocks(const ThreadBlocks&) = delete;
    ThreadBlocks& operator=(const ThreadBlocks&) = delete;
    ~ThreadBlocks() {
        for (std::size_t sizeClass = 0; sizeClass < kClassCount; ++sizeClass) {
            for (void* block : m_Kept[sizeClass]) {
                ASAN_UNPOISON_MEMORY_REGION(block, ClassBytes(sizeClass));
                ::operator delete(block);
            }
        }
        m_Closed = true;
    }

    void* Take(std::size_t sizeClass) {
        std::vector<void*>& kept = m_Kept[sizeClass];
        if (kept.empty()) {
            return ::operator new(ClassBytes(sizeClass));
        }
        void* block = kept.back();
        kept.pop_back();
        m_KeptBytes -= ClassBytes(sizeClass);
        ASAN_UNPOISON_MEMORY_REGION(block, ClassBytes(sizeClass));
        return block;
    }

    bool Keep(void* block, std::size_t sizeClass) noexcept {
        if (m_KeptBytes + ClassBytes(sizeClass) > kMaxKeptBytes) {
            return false;
        }
        try {
            m_Kept[sizeClass].push_back(block);
        } catch (const std::bad_alloc&) {
            return false;
        }
        m_KeptBytes += ClassBytes(sizeClass);
        // Not in use while kept: the address sanitizer reports any access to it.
        ASAN_POISON_MEMORY_REGION(block, ClassBytes(sizeClass));
        return true;
    }

    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& kept : m_Kept) {
            count += kept.size();
        }
        return count;
    }

private:
    bool& m_Closed;
    std::array<std::vector<void*>, kClassCount> m_Kept;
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
    return &blocks;
}

}  // namespace

void* TakeBlock(std::size_t size) {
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

void GiveBlock(void* block, std::size_t size) noexcept {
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

std::size_t KeptBlockCount() {
    const ThreadBlocks* blocks = Blocks();
    return blocks == nullptr ? 0 : blocks->Count();
}

}  // namespace engine::detail
