#pragma once

// A hit shape from the class pools that goes back there when the test is done with it.

#include <memory>
#include <vector>

#include "battle/core/ShapeBase.h"
#include "core/pool/ObjectPoolManager.h"

namespace game::testing {

struct ReturnShape {
    void operator()(ShapeBase* shape) const { BrennoAsset::ObjectPoolManager::Instance().DespawnClass(shape); }
};

using PooledShape = std::unique_ptr<ShapeBase, ReturnShape>;

inline PooledShape CreateShape(EShapeType shapeType, engine::Vector2 pos, engine::Vector2 dir,
                               const std::vector<float>& shapeParam, bool isCenterExpand = false) {
    return PooledShape(ShapeBase::Create(shapeType, pos, dir, shapeParam, isCenterExpand));
}

template <class Shape>
Shape& As(const PooledShape& shape) {
    return static_cast<Shape&>(*shape);
}

}  // namespace game::testing
