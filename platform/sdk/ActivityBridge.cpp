/*
 * Keeps the bridge in use in one owning slot. Current fills an empty slot with a DesktopActivity,
 * and Install destroys the bridge it replaces, so a reference from Current must not be kept across
 * an Install.
 */
#include "platform/sdk/ActivityBridge.h"

#include "platform/sdk/DesktopActivity.h"

namespace sdk {
namespace {

std::unique_ptr<ActivityBridge>& Installed() {
    static auto* bridge = new std::unique_ptr<ActivityBridge>();  // never destroyed: reached until exit
    return *bridge;
}

}  // namespace

ActivityBridge& ActivityBridge::Current() {
    auto& bridge = Installed();
    if (!bridge) bridge = std::make_unique<DesktopActivity>();
    return *bridge;
}

void ActivityBridge::Install(std::unique_ptr<ActivityBridge> bridge) { Installed() = std::move(bridge); }

}  // namespace sdk
