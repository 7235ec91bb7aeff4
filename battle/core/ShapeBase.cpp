/*
 * Creates pooled shapes, tracks their pose and answers ray and overlap tests. Pose setters only
 * raise the dirty flag; the derived class rebuilds its geometry when a test asks for it through
 * GetGraphic. The tests choose their routine by ShapeType and reduce a rectangle list to tests on
 * its single rectangles, copied into the scratch lists of the shape on which the test was called.
 */
#include "battle/core/ShapeBase.h"

#include <fmt/format.h>

#include "battle/core/BattleUtils.h"
#include "battle/core/CircleShape.h"
#include "battle/core/RectListShape.h"
#include "battle/core/RectListShape_FanSheJiGuang.h"
#include "battle/core/RectShape.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/math/Vector3.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using engine::Vector2;

namespace {

// How many shape numbers each kind reads.
std::size_t ParamsNeeded(EShapeType shapeType) {
    switch (shapeType) {
        case EShapeType::Circle: return 1;
        case EShapeType::Rect: return 2;
        case EShapeType::RectList_FanSheJiGuang: return 2;
        // Covers RectList, whose numbers are not counted here, and unknown kinds, which Create has
        // to refuse before asking.
        default: return 0;
    }
}

template <class Shape>
Shape* SpawnShape() {
    return BrennoAsset::ObjectPoolManager::Instance().SpawnClass<Shape>();
}

// These casts are unchecked: the caller must have matched ShapeType() first. Lists are cast to
// RectListShapeBase because the reflecting laser reports RectList as well, and the virtual
// GetGraphic then picks the right builder.
const Circle& CircleOf(ShapeBase& shape) { return static_cast<CircleShape&>(shape).GetGraphic(); }
const Rectangle& RectangleOf(ShapeBase& shape) { return static_cast<RectShape&>(shape).GetGraphic(); }
void RectanglesOf(ShapeBase& shape, ListRecycle<Rectangle>& list) {
    static_cast<RectListShapeBase&>(shape).GetGraphic(list);
}

template <class Test>
bool AnyOf(const ListRecycle<Rectangle>& list, Test&& test) {
    // Stops at the first hit; an empty list gives false, so a laser without segments touches
    // nothing.
    for (const Rectangle& rect : list.List()) {
        if (test(rect)) {
            return true;
        }
    }
    return false;
}

}  // namespace

ShapeBase::ShapeBase() {
    tempRectList1.SetCapacity(kTempRectListCapacity);
    tempRectList2.SetCapacity(kTempRectListCapacity);
}

ShapeBase* ShapeBase::Create(EShapeType shapeType, Vector2 pos, Vector2 dir, const std::vector<float>& shapeParam,
                             bool isCenterExpand) {
    HOTFIX_HOOK(methods::ShapeBase::Create, ShapeBase*, shapeType, pos, dir, shapeParam, isCenterExpand);
    bool known = shapeType == EShapeType::Circle || shapeType == EShapeType::Rect ||
                 shapeType == EShapeType::RectList || shapeType == EShapeType::RectList_FanSheJiGuang;
    // Must come before the count check and the switch: an unknown kind needs 0 numbers there and
    // would end up in the default branch as a laser.
    if (!known) {
        Log::err("创建Shape失败 请检查Shape类型");
        return nullptr;
    }
    // Checked before spawning, so a refused request takes no object from the pool, and the
    // shapeParam indexes below stay in range.
    if (shapeParam.size() < ParamsNeeded(shapeType)) {
        Log::err(fmt::format("创建Shape失败 Shape参数数量不足 Type={0} Count={1}", static_cast<int32_t>(shapeType),
                             shapeParam.size()));
        return nullptr;
    }
    switch (shapeType) {
        case EShapeType::Circle: {
            CircleShape* circle = SpawnShape<CircleShape>();
            circle->Init(pos, shapeParam[0]);
            return circle;
        }
        case EShapeType::Rect: {
            RectShape* rect = SpawnShape<RectShape>();
            rect->Init(pos, dir, shapeParam[0], shapeParam[1], isCenterExpand);
            return rect;
        }
        case EShapeType::RectList: {
            RectListShape* list = SpawnShape<RectListShape>();
            list->Init(pos, dir, shapeParam, isCenterExpand);
            return list;
        }
        // Only RectList_FanSheJiGuang gets here, as the other known kinds have their own case.
        default: {
            RectListShape_FanSheJiGuang* laser = SpawnShape<RectListShape_FanSheJiGuang>();
            laser->Init(shapeParam[0], shapeParam[1]);
            return laser;
        }
    }
}

void ShapeBase::Clear() {
    HOTFIX_HOOK(methods::ShapeBase::Clear, void, this);
    // A reused shape may get the pose it already had, for which the setters raise no flag, so it
    // is raised here.
    IsNeedRecalGraphic = true;
    tempRectList1.Clear();
    tempRectList2.Clear();
}

void ShapeBase::SetPos(Vector2 pos) {
    HOTFIX_HOOK(methods::ShapeBase::SetPos, void, this, pos);
    // An ignored step leaves m_Pos as it was, so later steps are measured from the last accepted
    // position and small moves add up until one counts.
    if (pos == m_Pos) {
        return;
    }
    m_Pos = pos;
    IsNeedRecalGraphic = true;
}

void ShapeBase::SetDir(Vector2 dir) {
    HOTFIX_HOOK(methods::ShapeBase::SetDir, void, this, dir);
    if (dir == m_Dir) {
        return;
    }
    // Recomputed only together with m_Dir, which keeps the two in step.
    m_Quaternion = engine::Quaternion::FromToRotation(engine::Vector3::up(), engine::Vector3(dir));
    m_Dir = dir;
    IsNeedRecalGraphic = true;
}

bool ShapeBase::RayCast(const Ray& ray, Vector2& point) {
    HOTFIX_HOOK(methods::ShapeBase::RayCast, bool, this, ray, point);
    point = Vector2::zero();
    switch (ShapeType()) {
        case EShapeType::Circle: return BattleUtils::CalRayCircleContactor(ray, CircleOf(*this), point);
        case EShapeType::Rect: return BattleUtils::CalRayRectContactor(ray, RectangleOf(*this), point);
        case EShapeType::RectList: {
            tempRectList1.Clear();
            RectanglesOf(*this, tempRectList1);
            bool found = false;
            float nearest = 0.0f;
            for (const Rectangle& rect : tempRectList1.List()) {
                // A separate variable, so that testing another rectangle cannot overwrite the best
                // contact in point.
                Vector2 contact;
                if (!BattleUtils::CalRayRectContactor(ray, rect, contact)) {
                    continue;
                }
                // Squared distances order contacts just as well: 3 and 2 units away compare as 9
                // and 4, and the second wins.
                float distance = (contact - ray.StartPos).sqrMagnitude();
                // The found flag lets the first contact in although nearest starts at 0; on a tie
                // the earlier rectangle stays.
                if (!found || distance < nearest) {
                    found = true;
                    nearest = distance;
                    point = contact;
                }
            }
            return found;
        }
        default: return false;
    }
}

bool ShapeBase::CheckCollider(ShapeBase* otherShape) {
    HOTFIX_HOOK(methods::ShapeBase::CheckCollider, bool, this, otherShape);
    if (otherShape == nullptr) {
        return false;
    }
    ShapeBase& other = *otherShape;
    EShapeType own = ShapeType();
    EShapeType theirs = other.ShapeType();
    if (own == EShapeType::Circle && theirs == EShapeType::Circle) {
        return BattleUtils::CheckCircleInCircle(CircleOf(*this), CircleOf(other));
    }
    if (own == EShapeType::Circle && theirs == EShapeType::Rect) {
        return BattleUtils::CheckCircleInRect(CircleOf(*this), RectangleOf(other));
    }
    if (own == EShapeType::Rect && theirs == EShapeType::Circle) {
        return BattleUtils::CheckCircleInRect(CircleOf(other), RectangleOf(*this));
    }
    if (own == EShapeType::Rect && theirs == EShapeType::Rect) {
        return BattleUtils::CheckRectInRect(RectangleOf(*this), RectangleOf(other));
    }
    if (own == EShapeType::RectList && theirs == EShapeType::RectList) {
        // Both copies go into this shape's scratch lists, one each, because the inner loop walks
        // the second while the outer one is still on the first. Lists of 3 and 4 rectangles need
        // at most 12 tests.
        RectanglesOf(*this, tempRectList1);
        RectanglesOf(other, tempRectList2);
        return AnyOf(tempRectList1, [this](const Rectangle& mine) {
            return AnyOf(tempRectList2,
                         [&mine](const Rectangle& its) { return BattleUtils::CheckRectInRect(mine, its); });
        });
    }
    bool ownIsList = own == EShapeType::RectList;
    // Two lists were handled above, so equality here means that neither shape is a list.
    if (ownIsList == (theirs == EShapeType::RectList)) {
        return false;  // a kind without overlap tests
    }
    // Sorts the pair by role, so that list against single and single against list share the code
    // below. The scratch list is this shape's own even when the rectangles come from the other.
    ShapeBase& list = ownIsList ? *this : other;
    ShapeBase& single = ownIsList ? other : *this;
    RectanglesOf(list, tempRectList1);
    switch (single.ShapeType()) {
        case EShapeType::Circle: {
            const Circle& circle = CircleOf(single);
            return AnyOf(tempRectList1,
                         [&circle](const Rectangle& rect) { return BattleUtils::CheckCircleInRect(circle, rect); });
        }
        case EShapeType::Rect: {
            const Rectangle& rectangle = RectangleOf(single);
            return AnyOf(tempRectList1,
                         [&rectangle](const Rectangle& rect) { return BattleUtils::CheckRectInRect(rectangle, rect); });
        }
        default: return false;
    }
}

}  // namespace game
