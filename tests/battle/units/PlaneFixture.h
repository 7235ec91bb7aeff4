#pragma once

// Battles with planes: carriers (mother ships whose rows name hangars) with planes of the
// mecha rows of PlaneRows.h, facing the kit's enemy ship 400 units ahead. The fixture's
// set-up and builders are in PlaneFixture.cpp, compiled once for the kit's fixture and the
// bullet battles'.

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

    void SetUp() override;

    // Skill 3001 (skill 1, "atk_" for 1500 ms) on air ships within 1000, its bullet row 50.
    void LoadSkill3001();

    static MechaInfo Mecha(int32_t mechaId, int32_t quality = 1, int64_t playerId = OWN_PLAYER);

    // A mother ship of the side in the slot, carrying planes of the mecha rows.
    AirShipInfo& AddCarrier(EFactionType faction, int32_t slot, int32_t shipId, std::initializer_list<int32_t> mechas,
                            int64_t playerId = OWN_PLAYER);

    // Own carrier 0 (slot 1) with the planes against the kit's enemy ship straight ahead.
    AirShipLogic& StartWithCarrier(int32_t shipId, std::initializer_list<int32_t> mechas);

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
