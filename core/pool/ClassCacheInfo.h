#pragma once

// Record of a parked plain object. A parked record owns its instance: releasing the
// record deletes it, and so does dropping a record that still holds one (the pool
// was cleared). Handing the instance out goes through Clear, which lets go of it.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>

#include "core/pool/ICache.h"
#include "core/pool/IPool.h"

namespace game::BrennoAsset {

// The hash an instance shows in logs: its address folded to 32 bits.
inline std::int32_t IdentityHash(const void* instance) {
    const auto bits = static_cast<std::uint64_t>(std::hash<const void*>{}(instance));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits ^ (bits >> 32)));
}

template <class T>
class ClassCacheInfo final : public ICache<T> {
public:
    // Takes the instance (which its pool has already reset).
    void Init(T* instance, std::int64_t cacheTime) {
        m_ClassInstance.reset(instance);
        m_CacheTime = cacheTime;
        Hash = IdentityHash(instance);
    }

    void Release() override {
        m_ClassInstance.reset();
        Clear();
    }

    bool IsCanRelease(std::int64_t curTime) const override { return curTime - RELEASE_CHECK_INTERVAL >= m_CacheTime; }

    void Clear() override {
        (void)m_ClassInstance.release();
        m_CacheTime = std::numeric_limits<std::int64_t>::max();
        Hash = 0;
    }

    T* GetCache() const override { return m_ClassInstance.get(); }

    std::int64_t CacheTime() const { return m_CacheTime; }

    std::int32_t Hash = 0;

private:
    std::unique_ptr<T> m_ClassInstance;
    std::int64_t m_CacheTime = std::numeric_limits<std::int64_t>::max();
};

}  // namespace game::BrennoAsset
