#pragma once

// Battles with planes: carriers (mother ships whose rows name hangars) with planes of the
// mecha rows of PlaneRows.h, facing the kit's enemy ship 400 units ahead. The rows' loading
// and the plane records are in PlaneRows.cpp, compiled once.

#include <cstdint>
#include <initializer_list>
#include <string>

#include "battle/core/MechaInfo.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneManager.h"
#include "tests/battle/kit/BattleKitTest.h"
#include "tests/battle/units/PlaneRows.h"

namespace game::battletest {

// The plane rows on top of a battle fixture (the kit's, or one with rows of its own).
template <class Base>
class PlaneRowsTest : public Base {
protected:
    using Base::mgr;
    using Base::script;
    using Base::ShipOf;
    static constexpr int64_t OWN_PLAYER = BattleKitTest::OWN_PLAYER;
    static constexpr int64_t OTHER_PLAYER = BattleKitTest::OTHER_PLAYER;

    // The global parameters the plane rows' PVP factor is added to.
    virtual const char* BaseGlobalParams() const { return kGlobalParams; }

    void SetUp() override {
        Base::SetUp();
        LoadPlaneRows(this->state, BaseGlobalParams());
        script.AddPlayer(OWN_PLAYER, EFactionType::Defense);
    }

    // Skill 3001 (skill 1, "atk_" for 1500 ms) on air ships within 1000, its bullet row 50.
    void LoadSkill3001() { LoadPlaneSkill3001(this->state); }

    static MechaInfo Mecha(int32_t mechaId, int32_t quality = 1, int64_t playerId = OWN_PLAYER) {
        return PlaneMecha(mechaId, quality, playerId);
    }

    // A mother ship of the side in the slot, carrying planes of the mecha rows.
    AirShipInfo& AddCarrier(EFactionType faction, int32_t slot, int32_t shipId, std::initializer_list<int32_t> mechas,
                            int64_t playerId = OWN_PLAYER) {
        AirShipInfo& info = script.AddShip(faction, slot, 1000, 0, playerId, shipId);
        for (int32_t mecha : mechas) info.MechaInfos.push_back(Mecha(mecha, 1, playerId));
        return info;
    }

    // Own carrier 0 (slot 1) with the planes against the kit's enemy ship straight ahead.
    AirShipLogic& StartWithCarrier(int32_t shipId, std::initializer_list<int32_t> mechas) {
        AddCarrier(EFactionType::Defense, 1, shipId, mechas);
        script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
        this->StartPvp();
        return Carrier(0);
    }

    AirShipLogic& Carrier(std::size_t record) const { return dynamic_cast<AirShipLogic&>(*ShipOf(record)); }
    static PlaneLogic& PlaneOf(const AirShipLogic& ship, std::size_t index = 0) {
        return *ship.PlaneMgr()->GetPlaneController()->PlaneList().at(index);
    }
    static HangarCdData& HangarOf(const AirShipLogic& ship, std::size_t index = 0) {
        return *ship.PlaneMgr()->GetHangarController()->List().at(index);
    }
    int32_t Now() const { return mgr->GetBattleDurTime(); }
};

using PlaneKitTest = PlaneRowsTest<BattleKitTest>;

}  // namespace game::battletest
