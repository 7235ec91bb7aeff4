#pragma once

#include "battle/core/Rectangle.h"
#include "battle/core/ShapeBase.h"
#include "core/pool/ListRecycle.h"

namespace game {

// A shape made of several oriented rectangles; both kinds report RectList.
class RectListShapeBase : public ShapeBase {
public:
    EShapeType ShapeType() const final { return EShapeType::RectList; }

    // Makes list a copy of the rectangles, in order, with exactly their count as capacity.
    virtual void GetGraphic(ListRecycle<Rectangle>& list) = 0;
};

}  // namespace game
