/*
 * Maps between layer names and the indices 0 to 31, and builds bit masks from names. One static
 * table, filled with the defaults on first use, serves every call, so a rename shows in the next
 * lookup. An unnamed layer is an empty string in that table.
 */
#include "platform/engine/LayerMask.h"

#include <array>

#include "platform/engine/Debug.h"

namespace engine {
namespace {

constexpr int32_t kLayerCount = 32;

std::array<std::string, kLayerCount> DefaultNames() {
    std::array<std::string, kLayerCount> names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

std::array<std::string, kLayerCount>& Names() {
    static std::array<std::string, kLayerCount> names = DefaultNames();
    return names;
}

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    // Without this check an empty name would match the first unnamed layer, 3 by default.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int32_t layer = 0; layer < kLayerCount; ++layer) {
        // If two layers share a name, the lower index is found.
        if (names[layer] == name) {
            return layer;
        }
    }
    return -1;
}

std::string LayerMask::LayerToName(int32_t layer) {
    return layer >= 0 && layer < kLayerCount ? Names()[layer] : std::string();
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (std::string_view name : names) {
        int32_t layer = NameToLayer(name);
        if (layer >= 0) {
            // "Default" and "UI" give 1 | 32 = 33. The shift is unsigned because layer 31 uses the
            // top bit, which makes the returned mask negative.
            mask |= 1u << layer;
        }
    }
    return static_cast<int32_t>(mask);
}

void LayerMask::SetLayerName(int32_t layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Debug::LogErrorFormat("Layer {0} is out of range 0-31", layer);
        return;
    }
    Names()[layer] = std::move(name);
}

void LayerMask::ResetNames() { Names() = DefaultNames(); }

}  // namespace engine
