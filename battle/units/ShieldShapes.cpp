/*
 * Swaps a fighter's hit shape between its body shape and a pooled circle and keeps the collider in
 * step. A shape that differs from initShape is taken for a shield circle, so both steps begin by
 * handing it back.
 */
#include "battle/units/ShieldShapes.h"

#include "battle/core/ShapeBase.h"
#include "battle/units/ShieldCollider.h"
#include "battle/units/UnitsMethodNumbers.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::ShieldShapes;

// A shield circle goes back to its pool; the body shape is the fighter's own.
void DespawnShieldCircle(ShapeBase*& shape, const ShapeBase* initShape) {
    // On the first shield shape equals initShape and stays out of the pool; on a renewed shield
    // the old circle goes back. The caller's pointer is nulled through the reference.
    if (shape != initShape && shape != nullptr) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(shape);
        shape = nullptr;
    }
}

}  // namespace

void PutShieldCircle(ShapeBase*& shape, ShapeBase* initShape, ShieldCollider& collider, uint32_t srl, float radius,
                     engine::Vector2 centre, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::PutShieldCircle, void, shape, initShape, &collider, srl, radius, centre, dir);
    DespawnShieldCircle(shape, initShape);
    shape = ShapeBase::Create(EShapeType::Circle, centre, dir, {radius}, false);
    collider.Show(srl, radius, centre);
}

void RestoreBodyShape(ShapeBase*& shape, ShapeBase* initShape, ShieldCollider& collider, engine::Vector2 pos,
                      engine::Vector2 dir) {
    HOTFIX_HOOK(Method::RestoreBodyShape, void, shape, initShape, &collider, pos, dir);
    DespawnShieldCircle(shape, initShape);
    shape = initShape;
    if (shape != nullptr) {
        // These steps leave the body shape's pose alone while the circle stands in, so it is set
        // afresh here.
        shape->SetPos(pos);
        shape->SetDir(dir);
    }
    collider.Hide();
}

}  // namespace game
