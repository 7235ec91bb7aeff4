#pragma once

// One parked item of a pool. A record is free (holds nothing) or parked (holds one
// item and the server time it was parked at).

#include <cstdint>

namespace game::BrennoAsset {

template <class T>
class ICache {
public:
    virtual ~ICache() = default;
    // Lets the item go for good (the pool found it idle).
    virtual void Release() = 0;
    virtual bool IsCanRelease(std::int64_t curTime) const = 0;
    // Forgets the item without touching it: the record is free again.
    virtual void Clear() = 0;
    virtual T* GetCache() const = 0;
};

}  // namespace game::BrennoAsset
