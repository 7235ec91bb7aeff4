/*
 * Fills, scales, copies and empties the record that describes a bullet's hit shape and check
 * timing. Init reads it from the config row, while CopyFrom takes it from another record and sends
 * the scale through SetShapeScale.
 */
#include "battle/weapons/BulletDamageCheckerData.h"

#include <fmt/format.h>

#include "battle/weapons/WeaponsMethodNumbers.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {
using Method = methods::BulletDamageCheckerData;
}  // namespace

void BulletDamageCheckerData::Init(int32_t checkID) {
    HOTFIX_HOOK(Method::Init, void, this, checkID);
    CSV::CSVDamageCheckerConfig::Ptr row = CSV::CSVDamageCheckerConfig::Get(checkID);
    if (!row) {
        Log::err(fmt::format("CSVDamageCheckerConfig has no row {0}", checkID));
        return;
    }
    CheckID = checkID;
    Interval = row->iInterval;
    ShapeType = static_cast<EShapeType>(row->iShape);
    // A row without parameters gets an empty list rather than null; BulletLogic::Init creates a
    // shape only when the list is present.
    ShapeParam = row->fListShapeParam ? TakePooledCopy(*row->fListShapeParam) : TakePooled<ListRecycle<float>>();
    HitDecide = row->iHitDecide;
}

void BulletDamageCheckerData::SetShapeScale(float value) {
    HOTFIX_HOOK(Method::SetShapeScale, void, this, value);
    m_ShapeScale = value;
    if (!ShapeParam) return;
    for (int32_t i = 0; i < ShapeParam->Count(); ++i) {
        (*ShapeParam)[i] *= value;
    }
}

void BulletDamageCheckerData::CopyFrom(const BulletDamageCheckerData& data) {
    HOTFIX_HOOK(Method::CopyFrom, void, this, const_cast<BulletDamageCheckerData*>(&data));
    CheckID = data.CheckID;
    Interval = data.Interval;
    ShapeType = data.ShapeType;
    ShapeParam = TakePooledCopy(data.ShapeParam);
    // Must follow the parameter copy, since it multiplies in place: a source at scale 2 holding 10
    // gives 20 here.
    SetShapeScale(data.m_ShapeScale);
    HitDecide = data.HitDecide;
}

void BulletDamageCheckerData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    ShapeParam.reset();
    CheckID = 0;
    Interval = 0;
    HitDecide = 0;
    // Init leaves the scale alone, so a recycled record would otherwise start with the old one.
    m_ShapeScale = 1;
}

}  // namespace game
