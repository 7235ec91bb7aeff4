/*
 * Decides when one hangar may launch by comparing stored battle times with the current one. Init
 * has to come before the first CanUse, and Use has to follow a launch, as it starts the next
 * take-off pause.
 */
#include "battle/units/HangarCdData.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "config/tables/CSVHangarConfig.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::HangarCdData;

int32_t HangarCdData::Now() { return AirShipBattleMgr::Instance().GetBattleDurTime(); }

void HangarCdData::Init(int32_t hangarId) {
    HOTFIX_HOOK(Method::Init, void, this, hangarId);
    CSV::CSVHangarConfig::Ptr row = CSV::CSVHangarConfig::Get(hangarId);
    const int32_t takeOffTime = row ? row->iTakeOffTime : 0;
    m_takeOff = takeOffTime;
    m_beginTime = row ? row->iBeginTime : 0;
    // Puts the last use one pause before 0: with 3000 it becomes -3000, so InCd tests 0 >= Now and
    // stops holding once battle time passes 0. This counts on the 0 that Clear leaves in a reused
    // record.
    m_lastUseTime -= takeOffTime;
    m_initTime = Now();
}

void HangarCdData::SetHangarLogic(Pooled<game::HangarLogic> hangarLogic) {
    HOTFIX_HOOK(Method::SetHangarLogic, void, this, hangarLogic.get());
    m_HangarLogic = std::move(hangarLogic);
}

bool HangarCdData::InCd() const {
    HOTFIX_HOOK(Method::InCd, bool, const_cast<HangarCdData*>(this));
    // The end still counts as waiting: a use at 5000 with a pause of 3000 blocks through 8000 and
    // frees the hangar at 8001.
    return m_lastUseTime + m_takeOff >= Now();
}

bool HangarCdData::CanUse() const {
    HOTFIX_HOOK(Method::CanUse, bool, const_cast<HangarCdData*>(this));
    // The enemy search comes last, so it runs only after both time tests pass.
    return m_initTime + m_beginTime < Now() && !InCd() && m_HangarLogic && m_HangarLogic->CanUse();
}

void HangarCdData::Use() {
    HOTFIX_HOOK(Method::Use, void, this);
    m_lastUseTime = Now();
}

void HangarCdData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_initTime = 0;
    m_HangarLogic.reset();
    m_lastUseTime = 0;
    m_takeOff = 0;
}

}  // namespace game
