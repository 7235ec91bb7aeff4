#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 layers and their names. The engine names 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water" and 5 "UI"; the game names the others.
struct LayerMask {
    int32_t value = 0;

    // -1 for a name no layer has.
    static int32_t NameToLayer(std::string_view name);
    // "" for an unnamed or out-of-range layer.
    static std::string LayerToName(int32_t layer);
    // The bits of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    // Layers outside 0-31 are refused with an error.
    static void SetLayerName(int32_t layer, std::string name);
    static void ResetNames();
};

}  // namespace engine
