/*
 * Looks the shield layer up by name and registers the name when the lookup gives a negative
 * number, so it does not matter which caller asks first.
 */
#include "battle/units/ShieldLayer.h"

#include "battle/units/UnitsMethodNumbers.h"
#include "platform/engine/LayerMask.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {
constexpr int32_t kDefaultShieldLayer = 8;
}

int32_t ShieldLayer() {
    HOTFIX_HOOK(methods::ShieldLayer::ShieldLayer, int32_t);
    int32_t layer = engine::LayerMask::NameToLayer("Shield");
    if (layer < 0) {
        engine::LayerMask::SetLayerName(kDefaultShieldLayer, "Shield");
        layer = kDefaultShieldLayer;
    }
    return layer;
}

}  // namespace game
