#pragma once

// Put on the scene object of every ship and drifting monster, so that a touched object
// leads back to its entity.

#include <cstdint>

#include "platform/engine/Component.h"

namespace game {

class EntityData final : public engine::Component {
public:
    uint32_t Srl = 0;

    // Adds one to the object when it has none; sets its serial.
    static void Mark(engine::GameObject* go, uint32_t srl);
};

}  // namespace game
