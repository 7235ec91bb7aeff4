#pragma once

#include "platform/engine/math/Vector2.h"

namespace game {

// A strip of Width centred on the segment from StartPos to EndPos.
struct Line2DMeshData {
    engine::Vector2 StartPos;
    engine::Vector2 EndPos;
    float Width = 0.0f;
};

}  // namespace game
