#pragma once

#include <cstdint>
#include <optional>

namespace engine {

enum class NetworkReachability : int32_t {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};

// Whether the device can reach any network. Headless, a network interface that
// is up, running and not the loopback counts as the local area network; there
// is no carrier network. Tests set an override.
class DeviceNetwork {
public:
    static NetworkReachability internetReachability();
    // Replaces what the interfaces say until reset with nullopt.
    static void SetReachabilityOverride(std::optional<NetworkReachability> reachability);
};

}  // namespace engine
