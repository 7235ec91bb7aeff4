// The client's own battle parts at their edges: the sides of a turret's range as its view
// data has them, and the data check of a ship whose design rows are missing.

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdint>

#include "app/ClientBattleCheckUnits.h"
#include "app/ClientBattleFieldFactory.h"
#include "battle/core/AirShipInfo.h"
#include "battle/core/CompareData.h"
#include "battle/core/ICarriedCannon.h"
#include "battle/units/AirShipData.h"
#include "battle/units/CannonData.h"
#include "core/pool/ObjectPoolManager.h"
#include "tests/core/EngineFixture.h"

namespace {

// A turret that is only its view data.
struct ViewOnlyCannon final : game::ICarriedCannon {
    int32_t ConfigID() const override { return 101; }
    game::ISkillComponent* GetSkillCmp() const override { return nullptr; }
    game::CannonData* CannonData() const override { return view; }
    void StartAI() override {}
    void OnAirShipPosOrDirChanged(engine::Vector2, engine::Vector2) override {}
    void OnAirShipDead() override {}
    // Not owned: the test points it at a local. Null stands for a turret without view data.
    game::CannonData* view = nullptr;
};

TEST(ClientBattlePartsTest, ATurretsRangeKeepsItsLeftAndRightSides) {
    game::CannonData view;
    // The two sides differ on purpose: with equal angles a swap of left and right would pass
    // unnoticed.
    view.LeftAngle = 30;
    view.RightAngle = 80;
    view.ViewRange = 10.0f;
    ViewOnlyCannon cannon;
    cannon.view = &view;
    const game::TurretArc arc = app::ClientBattleFieldFactory::TurretArcOf(cannon);
    EXPECT_EQ(arc.LeftAngle, 30);
    EXPECT_EQ(arc.RightAngle, 80);
    EXPECT_FLOAT_EQ(arc.ViewRange, 10.0f);

    // The same turret is asked again without view data, so TurretArcOf has to cope with the null
    // pointer and give an arc without angles.
    cannon.view = nullptr;
    const game::TurretArc none = app::ClientBattleFieldFactory::TurretArcOf(cannon);
    EXPECT_EQ(none.LeftAngle + none.RightAngle, 0);
}

class ClientBattleCheckUnitsTest : public game::testing::EngineTest {};

TEST_F(ClientBattleCheckUnitsTest, AShipWithoutDesignRowsIsLeftOutLoggedAndItsRecordGoesBack) {
    auto& pools = game::BrennoAsset::ObjectPoolManager::Instance();
    // The pool is shared by the whole process and may already hold records parked by earlier
    // tests, so the count is taken before the ship is added.
    const int32_t parked = pools.GetClassPool(typeid(game::AirShipCompareData)).GetItemCount();
    app::ClientBattleCheckUnits units;
    game::AirShipInfo info;
    info.FactionType = game::EFactionType::Defense;
    info.ShipSeverSrl = 5001;
    info.ShipID = 999;
    game::BattleDataCheckManager::CompareData compared;
    compared.AddShip(info, units);
    EXPECT_TRUE(compared.ToProto().empty());
    // Both parts must stand in the same error message, so the log ties the ship's serial 5001 to
    // the design id 999.
    EXPECT_THAT(log->Messages(engine::LogType::Error),
                ::testing::Contains(::testing::AllOf(::testing::HasSubstr("ship 5001 is not compared"),
                                                     ::testing::HasSubstr("ship 999 has no design rows"))));
    // With an empty pool the record is newly made and then parked, which leaves 1; with 3 parked,
    // one is taken out and put back, which leaves 3. A record that was not returned would leave 0
    // or 2.
    EXPECT_EQ(pools.GetClassPool(typeid(game::AirShipCompareData)).GetItemCount(), std::max(parked, 1));
}

}  // namespace
