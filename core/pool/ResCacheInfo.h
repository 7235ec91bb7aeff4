#pragma once

// Record of a parked scene object. Its path is its pool's name, read where the pool
// keeps it: the records live in their pool and go with it, so no record outlives the
// text, and parking copies no text.

#include <cstdint>
#include <limits>
#include <string>

#include "core/pool/ICache.h"
#include "core/pool/IPool.h"
#include "core/pool/IPrefabSource.h"
#include "platform/engine/Ref.h"

namespace game::BrennoAsset {

template <class T>
class ResCacheInfo final : public ICache<T> {
public:
    void Init(T* obj, const std::string& path, std::int64_t cacheTime) {
        m_Obj = obj;
        m_Path = &path;
        m_CacheTime = cacheTime;
    }

    // Destroys the parked object.
    void Release() override {
        if (T* obj = m_Obj.get()) {
            PrefabSource::Get().DestroyPrefab(obj);
        }
        Clear();
    }

    bool IsCanRelease(std::int64_t curTime) const override { return curTime - RELEASE_CHECK_INTERVAL >= m_CacheTime; }

    void Clear() override {
        m_Obj = nullptr;
        m_Path = &NoPath();
        m_CacheTime = std::numeric_limits<std::int64_t>::max();
    }

    T* GetCache() const override { return m_Obj.get(); }

    const std::string& Path() const { return *m_Path; }
    std::int64_t CacheTime() const { return m_CacheTime; }

private:
    static const std::string& NoPath() {
        static const std::string none;
        return none;
    }

    const std::string* m_Path = &NoPath();
    engine::Ref<T> m_Obj;
    std::int64_t m_CacheTime = std::numeric_limits<std::int64_t>::max();
};

}  // namespace game::BrennoAsset
