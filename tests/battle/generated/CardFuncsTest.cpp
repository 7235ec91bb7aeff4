// The card functions of the generated code: each moves the view of the turret the card
// is applied to, and a ship without that turret is left alone.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "battle/core/CannonInitData.h"
#include "battle/core/CardModData.h"
#include "battle/core/GenCodeFuncs.h"
#include "battle/core/ModifyCard.h"
#include "battle/generated/GenCodeCardFuncs.h"
#include "config/tables/CSVCardConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "tests/battle/generated/RecordShip.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/scene/BattleSceneTest.h"

namespace game::testing {
namespace {

class CardFuncsTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        GenCodeCardFuncs::Install(GenCodeFuncs::CardModFuncDic());
        Load<CSV::CSVCardConfig_N>(
            "{ [61] = Row{ ID = 61 }, [281] = Row{ ID = 281 }, [100081] = Row{ ID = 100081 },"
            "  [100101] = Row{ ID = 100101 }, [62] = Row{ ID = 62 } }");
        CannonInitData init;
        init.LeftAngle = 30;
        init.RightAngle = 30;
        init.ViewRange = 40;
        ship.turret.view.Init(init);
    }

    void TearDown() override {
        GenCodeFuncs::CardModFuncDic().Clear();
        BattleSceneTest::TearDown();
    }

    void Use(int32_t cardId, int32_t turretId = RecordTurret::kTurretId) {
        ModifyCard(cardId, turretId, 0, CSV::CSVCardConfig_N::Get(cardId), cardData).Use();
    }

    // AirShipViewChanged carries three values, a shape the event center registers no
    // handler for: a listener of another shape shows each post as one mismatch line.
    int ViewChangedPosts() const {
        int posts = 0;
        for (const std::string& line : log->Errors()) posts += line.find("Invoke参数错误") != std::string::npos;
        return posts;
    }

    RecordShip ship;
    CardModData cardData{ship, nullptr, nullptr};
};

void OnViewChanged() {}

TEST_F(CardFuncsTest, CardsMoveTheTurretsViewRangeAndPostTheNewView) {
    EXPECT_EQ(GenCodeCardFuncs::CardModFuncDic().size(), 4u);
    GameEventCenter::Instance().RegisterEvent(GameEventID::AirShipViewChanged, ENGINE_DELEGATE_FN(&OnViewChanged));
    Use(61);
    Use(61);
    EXPECT_EQ(ship.turret.view.ViewRange, 42);
    EXPECT_EQ(ViewChangedPosts(), 2);
    Use(100101);
    EXPECT_EQ(ship.turret.view.ViewRange, 41) << "61 and 100101 cancel out";
    Use(281);
    Use(100081);
    Use(62);
    EXPECT_EQ(ship.turret.view.ViewRange, 43);
    EXPECT_EQ(ship.turret.view.LeftAngle, 30);
    EXPECT_EQ(ship.turret.view.RightAngle, 30);
    EXPECT_EQ(ViewChangedPosts(), 5);
}

TEST_F(CardFuncsTest, ACardForATurretTheShipLacksChangesNothing) {
    Use(61, 999);
    EXPECT_EQ(ship.turret.view.ViewRange, 40);
}

}  // namespace
}  // namespace game::testing
