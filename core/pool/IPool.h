#pragma once

#include <cstdint>

namespace game::BrennoAsset {

// Milliseconds of server time between the manager's release checks, and the idle
// age at which a parked item is released.
inline constexpr std::int32_t RELEASE_CHECK_INTERVAL = 60000;

// What the pool manager drives in any pool.
class IPool {
public:
    virtual ~IPool() = default;
    virtual std::int32_t GetItemCount() const = 0;
    // Releases the items parked RELEASE_CHECK_INTERVAL ms ago or earlier.
    virtual void OnUpdate() = 0;
    virtual void Clear() = 0;
};

}  // namespace game::BrennoAsset
