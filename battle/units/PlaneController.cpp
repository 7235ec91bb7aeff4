/*
 * Keeps the list of planes that belong to one mother ship and builds them from their MechaInfo
 * entries. Init stores the registry and faction, then AddPlane has the registry spawn each plane
 * and lists it. When the ship's planes pass to another ship, each gets a new hangar and refreshed
 * data and joins the other controller's list. The pointers are not owned, so Clear empties the
 * list without releasing a plane.
 */
#include "battle/units/PlaneController.h"

#include <memory>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/MechaAttrData.h"
#include "battle/units/PlaneData.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneManager.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::PlaneController;

void PlaneController::Init(uint32_t airshipSrl, const std::vector<MechaInfo>& mechaInfos, EFactionType factionType) {
    HOTFIX_HOOK(Method::Init, void, this, airshipSrl, mechaInfos, factionType);
    // Registry and faction are set before the loop because AddPlane uses both, and without a
    // registry it builds nothing.
    m_FighterCollection = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    m_FactionType = factionType;
    for (const MechaInfo& info : mechaInfos) {
        AddPlane(airshipSrl, info);
    }
}

void PlaneController::AddPlane(uint32_t airshipSrl, const MechaInfo& mechaInfo) {
    HOTFIX_HOOK(Method::AddPlane, void, this, airshipSrl, const_cast<MechaInfo*>(&mechaInfo));
    // Checked before anything is created, so a refused entry leaves nothing to undo.
    if (m_FighterCollection == nullptr || !MechaAttrData::HasDesignRows(mechaInfo)) {
        return;
    }
    auto attributes = std::make_unique<MechaAttrData>();
    attributes->Init(airshipSrl, mechaInfo);
    // From here the plane owns its data; a plane the registry refuses goes back to its
    // pool with it.
    auto* planeData = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<PlaneData>();
    // The attributes move into the plane data here; the local pointer is empty afterwards.
    planeData->Init(airshipSrl, mechaInfo, std::move(attributes));
    // A null result, or a fighter that is not a PlaneLogic, is not listed, so the list holds no
    // null from here.
    if (auto* plane = dynamic_cast<PlaneLogic*>(m_FighterCollection->SpawnPlane(planeData, m_FactionType))) {
        m_PlaneList.push_back(plane);
    }
}

void PlaneController::AddNewPlane(PlaneLogic* planeLogic) {
    HOTFIX_HOOK(Method::AddNewPlane, void, this, planeLogic);
    // Neither null nor duplicates are filtered out, and the other methods use the entries
    // unchecked, so pass a real plane once.
    m_PlaneList.push_back(planeLogic);
}

bool PlaneController::TryGetCanUsePlane(PlaneLogic*& planeLogic) const {
    HOTFIX_HOOK(Method::TryGetCanUsePlane, bool, const_cast<PlaneController*>(this), planeLogic);
    // List order decides: if the second and third planes are ready, the second is returned.
    // Nothing is reserved, so asking again gives the same plane until its time data says it cannot
    // be used.
    for (PlaneLogic* plane : m_PlaneList) {
        const PlaneData* data = plane->PlaneData();
        if (data != nullptr && data->PlaneTimeData() != nullptr && data->PlaneTimeData()->CanUse()) {
            planeLogic = plane;
            return true;
        }
    }
    planeLogic = nullptr;
    return false;
}

PlaneData* PlaneController::GetPlaneFlyCdDataBySrl(uint32_t srl) const {
    HOTFIX_HOOK(Method::GetPlaneFlyCdDataBySrl, PlaneData*, const_cast<PlaneController*>(this), srl);
    for (PlaneLogic* plane : m_PlaneList) {
        if (plane->Srl() == srl) {
            // Null can also mean that the plane was found but has no data.
            return plane->PlaneData();
        }
    }
    return nullptr;
}

void PlaneController::TransferPlanes2NewAirShip(AirShipLogic* newAirShipLogic) {
    HOTFIX_HOOK(Method::TransferPlanes2NewAirShip, void, this, newAirShipLogic);
    PlaneManager* manager = newAirShipLogic != nullptr ? newAirShipLogic->PlaneMgr() : nullptr;
    PlaneController* heir = manager != nullptr ? manager->GetPlaneController() : nullptr;
    HangarController* hangars = manager != nullptr ? manager->GetHangarController() : nullptr;
    // Settled before a plane is touched, so without an heir the planes keep their hangars and
    // data.
    if (heir == nullptr) {
        return;
    }
    // The new ship must not be the one that owns this controller, as AddNewPlane would then grow
    // the list while it is being walked.
    for (PlaneLogic* plane : m_PlaneList) {
        if (plane->Srl() == 0) {
            continue;
        }
        // Asked for once per plane, not once for the whole list. If the new ship has no hangar
        // controller, null is passed on to ResetHanger.
        HangarCdData* hangar = hangars != nullptr ? hangars->GetRandomHanger() : nullptr;
        plane->ResetHanger(hangar, newAirShipLogic->Srl());
        if (PlaneData* data = plane->PlaneData()) {
            if (data->PlaneTimeData() != nullptr) data->PlaneTimeData()->ReduceFillingTime(m_ReducedFillingTime);
            if (data->MechaAttrData() != nullptr) data->MechaAttrData()->ResetAttrWhenTransferNewShip();
        }
        // Added behind the heir's own planes, which therefore come first when a ready plane is
        // sought. This list keeps the plane too until Clear runs.
        heir->AddNewPlane(plane);
    }
}

void PlaneController::OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::OnAirShipPosDirChanged, void, this, airShipPos, airShipDir);
    for (PlaneLogic* plane : m_PlaneList) {
        plane->OnAirShipPosDirChanged(airShipPos, airShipDir);
    }
}

void PlaneController::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_PlaneList.clear();
    // Until the next Init supplies a registry, AddPlane does nothing.
    m_FighterCollection = nullptr;
    m_ReducedFillingTime = 0;
}

}  // namespace game
