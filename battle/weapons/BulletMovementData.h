#pragma once

// A bullet's own copy of its trajectory row (CSVBulletTrackConfig). Owned by a
// BulletAttrData; pooled. The three parameter lists are the row's own, shared by every
// copy and never written; a copy keeps the row alive.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/weapons/EBulletDir.h"
#include "battle/weapons/EBulletMovementType.h"
#include "battle/weapons/EBulletStartPos.h"
#include "core/boot/IClear.h"

namespace game {

class BulletMovementData : public IClear {
public:
    using SharedList = std::shared_ptr<const std::vector<float>>;

    // Map units per second.
    float BulletMoveSpeed = 0;
    // Degrees per second.
    float BulletAngleSpeed = 0;
    SharedList BezierCurveParams;
    // Empty, or a low and a high speed offset.
    SharedList RandomSpeedOffset;
    SharedList SpecialTrajectoryParam;
    EBulletMovementType RouteType = EBulletMovementType::None;
    int32_t MoveID = 0;
    EBulletStartPos StartPosType = EBulletStartPos::None;
    EBulletDir DirType = EBulletDir::None;

    // From the track row. Without the row: logged, the record unchanged.
    void Init(int32_t moveID);
    // Card setter: every trajectory value from another row.
    void ChangeMoveID(int32_t moveID);
    // The speed of one new bullet: the base speed, plus a + r x |b - a| with r one draw of
    // the battle's stream when there are random offsets [a, b] (no draw without).
    float GetMoveSpeed() const;
    // Every value but MoveID; the lists stay shared.
    void CopyFrom(const BulletMovementData& data);
    // Only the speed, the route type and the id are reset.
    void Clear() override;
};

}  // namespace game
