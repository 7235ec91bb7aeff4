/*
 * Pairs ready planes with ready hangars for one mother ship and reports how far each plane is in
 * its cycle. Init builds the two controllers, Update tries one launch per step, and Sortie then
 * marks both plane and hangar as used. GetPlaneTimeData changes nothing: it combines the plane's
 * use times, its numbers and the form now flying. The controllers exist from Init to Clear, and
 * the methods that use them in between check for null.
 */
#include "battle/units/PlaneManager.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/PlaneBase.h"
#include "battle/units/PlaneData.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "platform/engine/ExactCast.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::PlaneManager;

void PlaneManager::Init(uint32_t airShipSrl, int32_t airShipId, const std::vector<MechaInfo>& mechaInfos,
                        EFactionType factionType, engine::Vector2 airShipPos, engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::Init, void, this, airShipSrl, airShipId, mechaInfos, factionType, airShipPos, airShipDir);
    // Set first, because both creation steps below read the faction from the member.
    m_FactionType = factionType;
    CreateHangarController(airShipId, airShipPos, airShipDir);
    CreatePlaneController(airShipSrl, mechaInfos);
}

void PlaneManager::CreateHangarController(int32_t airShipId, engine::Vector2 airShipPos, engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::CreateHangarController, void, this, airShipId, airShipPos, airShipDir);
    m_HangarController = TakePooled<HangarController>();
    m_HangarController->Init(airShipId, m_FactionType, airShipPos, airShipDir);
}

void PlaneManager::CreatePlaneController(uint32_t airShipSrl, const std::vector<MechaInfo>& mechaInfos) {
    HOTFIX_HOOK(Method::CreatePlaneController, void, this, airShipSrl, mechaInfos);
    m_PlaneController = TakePooled<PlaneController>();
    m_PlaneController->Init(airShipSrl, mechaInfos, m_FactionType);
}

void PlaneManager::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    TryMakePlaneSortie();
}

void PlaneManager::TryMakePlaneSortie() {
    HOTFIX_HOOK(Method::TryMakePlaneSortie, void, this);
    PlaneLogic* plane = nullptr;
    if (!m_PlaneController || !m_PlaneController->TryGetCanUsePlane(plane)) {
        return;
    }
    // The hangar is asked for only once a plane is ready. Choosing a hangar may involve a random
    // draw, which should not be spent on a step without a plane to launch.
    HangarCdData* hangar = nullptr;
    if (!m_HangarController || !m_HangarController->TryGetCanUseHangar(hangar)) {
        return;
    }
    plane->Sortie(hangar);
}

void PlaneManager::OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::OnAirShipPosDirChanged, void, this, airShipPos, airShipDir);
    if (m_HangarController) m_HangarController->OnAirShipPosDirChanged(airShipPos, airShipDir);
    if (m_PlaneController) m_PlaneController->OnAirShipPosDirChanged(airShipPos, airShipDir);
}

// Fills CountTime with the full length of the current phase and LastTime with the time of the
// plane's progress in it. A state other than InUse or InCache leaves both at their defaults.
PlaneTimeStateData PlaneManager::GetPlaneTimeData(uint32_t planeSrl) const {
    HOTFIX_HOOK(Method::GetPlaneTimeData, PlaneTimeStateData, const_cast<PlaneManager*>(this), planeSrl);
    PlaneTimeStateData stateData;
    const PlaneData* data = m_PlaneController ? m_PlaneController->GetPlaneFlyCdDataBySrl(planeSrl) : nullptr;
    const PlaneTimeData* time = data != nullptr ? data->PlaneTimeData() : nullptr;
    if (time == nullptr) {
        return stateData;
    }
    stateData.State = time->State;
    if (time->State == PlaneUsingState::InUse) {
        // In flight, the length comes from the plane's numbers, while the progress comes from the
        // form now flying, which has to be found through the registry.
        stateData.CountTime = data->MechaAttrData() != nullptr ? data->MechaAttrData()->LastTime() : 0;
        FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
        // PlaneLogic is final: its own type answers as the cast did (the mecha icons ask at every step).
        auto* plane =
            registry != nullptr ? engine::ExactCast<PlaneLogic>(registry->GetPlaneLogicBySrl(planeSrl)) : nullptr;
        const PlaneBase* form = plane != nullptr ? plane->Plane() : nullptr;
        // Without a registry, a plane or a current form the progress is 0, though the state still
        // says InUse.
        stateData.LastTime = form != nullptr ? form->GetCurLastingTime() : 0;
    } else if (time->State == PlaneUsingState::InCache) {
        // In the hangar both values come from the use times alone, so no fighter lookup is needed.
        stateData.CountTime = time->GetFillingTime();
        stateData.LastTime = time->GetRemainFillingTime();
    }
    return stateData;
}

void PlaneManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_HangarController.reset();
    m_PlaneController.reset();
}

}  // namespace game
