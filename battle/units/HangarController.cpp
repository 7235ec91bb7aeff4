/*
 * Builds a launch record with its own HangarLogic for each hangar id of a ship, then picks among
 * these records for planes. Moves of the ship are passed on to the hangars, because the view test
 * behind CanUse works from their points. Pointers handed out stay owned by the list and last until
 * the next Init or Clear.
 */
#include "battle/units/HangarController.h"

#include <fmt/format.h>

#include "battle/core/RandomUtils.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "config/tables/CSVAirShipConfig.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::HangarController;

void HangarController::Init(int32_t airShipId, EFactionType faction, engine::Vector2 airShipPos,
                            engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::Init, void, this, airShipId, faction, airShipPos, airShipDir);
    // Emptied first, so a controller set up again keeps no hangars of its former ship, even when
    // the new ship has no row.
    m_list.clear();
    CSV::CSVAirShipConfig::Ptr ship = CSV::CSVAirShipConfig::Get(airShipId);
    if (!ship) {
        Log::err(fmt::format("CSVAirShipConfig has no row {0}: the ship has no hangars", airShipId));
        return;
    }
    if (!ship->iListHangarId) {
        return;
    }
    for (int32_t hangarId : *ship->iListHangarId) {
        Pooled<game::HangarLogic> logic = TakePooled<game::HangarLogic>();
        logic->Init(hangarId, faction, airShipPos, airShipDir);
        Pooled<HangarCdData> cdData = TakePooled<HangarCdData>();
        cdData->Init(hangarId);
        // The record owns the hangar from here on; without one its CanUse would stay false.
        cdData->SetHangarLogic(std::move(logic));
        m_list.push_back(std::move(cdData));
    }
}

bool HangarController::TryGetCanUseHangar(HangarCdData*& hangar) const {
    HOTFIX_HOOK(Method::TryGetCanUseHangar, bool, const_cast<HangarController*>(this), hangar);
    std::vector<HangarCdData*> ready;
    for (const Pooled<HangarCdData>& cdData : m_list) {
        if (cdData->CanUse()) {
            ready.push_back(cdData.get());
        }
    }
    if (ready.empty()) {
        hangar = nullptr;
        return false;
    }
    const int32_t count = static_cast<int32_t>(ready.size());
    // The draw is among the ready hangars only, so one that is still in its pause cannot come out.
    hangar = count == 1 ? ready[0] : ready[RandomUtils::RandomRange(0, count - 1)];
    return true;
}

HangarCdData* HangarController::GetRandomHanger() const {
    HOTFIX_HOOK(Method::GetRandomHanger, HangarCdData*, const_cast<HangarController*>(this));
    // An empty list would give the draw below a range ending at -1.
    if (m_list.empty()) {
        Log::err("Hangar List 数量为0");
        return nullptr;
    }
    // Readiness is not asked here: the hangar may be in its pause or see no enemy.
    return m_list[RandomUtils::RandomRange(0, static_cast<int32_t>(m_list.size()) - 1)].get();
}

void HangarController::OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::OnAirShipPosDirChanged, void, this, airShipPos, airShipDir);
    for (const Pooled<HangarCdData>& cdData : m_list) {
        if (game::HangarLogic* logic = cdData->HangarLogic()) {
            logic->OnAirShipPosDirChanged(airShipPos, airShipDir);
        }
    }
}

void HangarController::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_list.clear();
}

}  // namespace game
