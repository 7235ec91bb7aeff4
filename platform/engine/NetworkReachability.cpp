/*
 * Reports network reachability from the system's interface list unless an override is set. The
 * override is one atomic integer, read once per query, so the test and the returned value agree
 * even if another thread changes it.
 */
#include "platform/engine/NetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/socket.h>

#include <atomic>

namespace engine {
namespace {

// -1: no override; else the overriding value.
std::atomic<int32_t> g_Override{-1};

bool AnyInterfaceUp() {
    ifaddrs* list = nullptr;
    // A failed query counts as no network.
    if (getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* entry = list; entry != nullptr && !up; entry = entry->ifa_next) {
        // getifaddrs may list interfaces without an address, and the family is read through this
        // pointer.
        if (entry->ifa_addr == nullptr) continue;
        const int family = entry->ifa_addr->sa_family;
        const unsigned flags = entry->ifa_flags;
        up = (family == AF_INET || family == AF_INET6) && (flags & IFF_UP) && (flags & IFF_RUNNING) &&
             !(flags & IFF_LOOPBACK);
    }
    // The list belongs to the caller, so the loop ends through `up` rather than by returning
    // early.
    freeifaddrs(list);
    return up;
}

}  // namespace

NetworkReachability DeviceNetwork::internetReachability() {
    const int32_t overridden = g_Override.load();
    if (overridden >= 0) return static_cast<NetworkReachability>(overridden);
    return AnyInterfaceUp() ? NetworkReachability::ReachableViaLocalAreaNetwork : NetworkReachability::NotReachable;
}

void DeviceNetwork::SetReachabilityOverride(std::optional<NetworkReachability> reachability) {
    g_Override = reachability ? static_cast<int32_t>(*reachability) : -1;
}

}  // namespace engine
