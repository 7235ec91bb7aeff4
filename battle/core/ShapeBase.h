#pragma once

// The hit shape of a fighter or bullet: its pose (position and facing), the geometry
// built from it when asked after a change, and the two questions the battle asks of
// shapes: do two of them overlap, and where does a ray first touch one.
//
// Shapes come from the class pools (Create) and their owner gives them back there
// (DespawnClass), which clears them. Pose changes whose square is below 1e-10 are
// ignored. A shape's tests use its own scratch lists, so one test must not run another
// on the same shape. Main thread only.

#include <cstdint>
#include <vector>

#include "battle/core/EShapeType.h"
#include "battle/core/Ray.h"
#include "battle/core/Rectangle.h"
#include "core/boot/IClear.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class ShapeBase : public IClear {
public:
    // A pooled shape of the kind at the pose: shapeParam holds a circle's radius, a
    // rectangle's width and height, a rectangle list's groups of four numbers, or the
    // reflecting laser's width and length (its pose comes later through Change). An
    // unknown kind, or fewer numbers than the kind needs, is logged and gives null.
    static ShapeBase* Create(EShapeType shapeType, engine::Vector2 pos, engine::Vector2 dir,
                             const std::vector<float>& shapeParam, bool isCenterExpand = false);

    virtual EShapeType ShapeType() const = 0;
    // Back to the pool's empty state. The pose and its rotation stay, so a reused shape
    // put at the same pose keeps a valid rotation.
    void Clear() override;

    engine::Vector2 Pos() const { return m_Pos; }
    engine::Vector2 Dir() const { return m_Dir; }
    void SetPos(engine::Vector2 pos);
    void SetPos(float x, float y) { SetPos(engine::Vector2(x, y)); }
    void SetDir(engine::Vector2 dir);
    void SetDir(float x, float y) { SetDir(engine::Vector2(x, y)); }

    // Whether and where the ray touches the shape; the point is zero without a contact.
    // Of a rectangle list the contact nearest the ray's start wins.
    bool RayCast(const Ray& ray, engine::Vector2& point);
    // Whether the two shapes overlap; false for none.
    bool CheckCollider(ShapeBase* otherShape);

protected:
    static constexpr int32_t kTempRectListCapacity = 10;

    ShapeBase();

    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    // Turns the up vector (0, 1) into m_Dir.
    engine::Quaternion m_Quaternion = engine::Quaternion::identity();
    bool IsNeedRecalGraphic = true;
    ListRecycle<Rectangle> tempRectList1;
    ListRecycle<Rectangle> tempRectList2;
};

}  // namespace game
