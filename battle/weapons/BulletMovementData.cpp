/*
 * Fills a bullet's trajectory record from a config row and derives the launch speed from it.
 * Numbers and enum values are copied, while the parameter lists stay inside the row and are
 * reached through shared pointers that also own the row. CopyFrom therefore passes on pointers and
 * never duplicates a list.
 */
#include "battle/weapons/BulletMovementData.h"

#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "battle/core/RandomUtils.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::BulletMovementData;

// The row's list, kept alive with the row; an absent cell reads as an empty list.
BulletMovementData::SharedList Shared(const CSV::CSVBulletTrackConfig::Ptr& row,
                                      const std::optional<std::vector<float>>& cell) {
    // Static, so the pointer to it stays valid in records that outlive the call.
    static const std::vector<float> empty;
    // Aliasing shared_ptr: it counts references on the row but points at the list inside it. The
    // result is non-null even for an absent cell.
    return {row, cell ? &*cell : &empty};
}

}  // namespace

void BulletMovementData::Init(int32_t moveID) {
    HOTFIX_HOOK(Method::Init, void, this, moveID);
    CSV::CSVBulletTrackConfig::Ptr row = CSV::CSVBulletTrackConfig::Get(moveID);
    // Leaves before the first assignment, so a failed ChangeMoveID keeps the former trajectory
    // whole.
    if (!row) {
        Log::err(fmt::format("CSVBulletTrackConfig has no row {0}", moveID));
        return;
    }
    MoveID = moveID;
    BulletMoveSpeed = row->fBulletSpeed;
    BulletAngleSpeed = row->fAngleSpeed;
    BezierCurveParams = Shared(row, row->fListBezierCurveParam);
    RandomSpeedOffset = Shared(row, row->fListRandomSpeedOffset);
    SpecialTrajectoryParam = Shared(row, row->fListSpecialTrajectoryParam);
    // The casts accept any integer; BulletMovement does its own handling of values it does not
    // know.
    RouteType = static_cast<EBulletMovementType>(row->iRouteType);
    StartPosType = static_cast<EBulletStartPos>(row->iStartPos);
    DirType = static_cast<EBulletDir>(row->iDir);
}

void BulletMovementData::ChangeMoveID(int32_t moveID) {
    HOTFIX_HOOK(Method::ChangeMoveID, void, this, moveID);
    Init(moveID);
}

float BulletMovementData::GetMoveSpeed() const {
    HOTFIX_HOOK(Method::GetMoveSpeed, float, const_cast<BulletMovementData*>(this));
    // The null test covers a record that no row has filled yet.
    if (!RandomSpeedOffset || RandomSpeedOffset->empty()) {
        return BulletMoveSpeed;
    }
    const std::vector<float>& offsets = *RandomSpeedOffset;
    const float a = offsets[0];
    const float r = RandomUtils::Random01();
    float b = 0;
    if (offsets.size() >= 2) {
        b = offsets[1];
    } else {
        Log::err(
            fmt::format("CSVBulletTrackConfig {0}: RandomSpeedOffset has one entry, the high end reads as 0", MoveID));
    }
    // The range starts at the first offset and extends upward by the distance between the two.
    // Base speed 10 with offsets [-2, 3] and r = 0.5 gives 10 + (-2 + 0.5 x 5) = 10.5.
    return BulletMoveSpeed + (a + r * std::fabs(b - a));
}

void BulletMovementData::CopyFrom(const BulletMovementData& data) {
    HOTFIX_HOOK(Method::CopyFrom, void, this, const_cast<BulletMovementData*>(&data));
    BulletMoveSpeed = data.BulletMoveSpeed;
    BulletAngleSpeed = data.BulletAngleSpeed;
    BezierCurveParams = data.BezierCurveParams;
    RandomSpeedOffset = data.RandomSpeedOffset;
    SpecialTrajectoryParam = data.SpecialTrajectoryParam;
    RouteType = data.RouteType;
    StartPosType = data.StartPosType;
    DirType = data.DirType;
}

// The lists are not released here, so a cleared record keeps its row alive until Init or CopyFrom
// replaces them.
void BulletMovementData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    BulletMoveSpeed = 0;
    RouteType = EBulletMovementType::None;
    MoveID = 0;
}

}  // namespace game
