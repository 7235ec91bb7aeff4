/*
 * Drives one progress bar item through posted events and reads the result back from the node's own
 * components: the renderer's enabled flag for visibility and the slider's fill amount for the
 * ratio. SetUp builds the node before a test binds the item to it with Init, and TearDown clears
 * the item before the base fixture empties the event centre.
 */
#include "battle/core/BattleConst.h"
#include "core/events/GameEventCenter.h"
#include "core/view/BattleSliderBar.h"
#include "platform/engine/Renderer.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/BarProgressItem.h"

namespace uibattletest {
namespace {

using game::EEntityType;
using game::GameEventID;

class BarProgressItemTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        barNode = BuildPartTree("bar", {":MeshRenderer,BattleSliderBar={\"m_Mesh\": {\"object\": \"\"}}"});
    }
    void TearDown() override {
        // This also runs after an Init with a type the item does not handle, so Clear has to cope
        // with an item that was only partly set up.
        item.Clear();
        BattleScreenTest::TearDown();
    }

    bool Shown() const { return barNode->GetComponent<engine::MeshRenderer>()->enabled(); }
    float Fill() const { return barNode->GetComponent<game::BattleSliderBar>()->fillAmount(); }
    static void Post(GameEventID id, uint32_t srl, int32_t value) {
        game::GameEventCenter::Instance().Post(id, srl, value);
    }

    engine::Transform* barNode = nullptr;
    UI::BarProgressItem item;
};

TEST_F(BarProgressItemTest, AShipWithoutShieldShowsItsHpAndSwitchesToTheShieldWhenItRises) {
    item.Init(barNode, 5, EEntityType::AirShip);
    EXPECT_FALSE(Shown());
    Post(GameEventID::AirShipMaxHpChanged, 5, 200);
    Post(GameEventID::AirShipMaxShieldChanged, 5, 50);
    EXPECT_FALSE(Shown()) << "a new maximum alone does not redraw";
    Post(GameEventID::AirShipHpChanged, 5, 100);
    EXPECT_TRUE(Shown());
    EXPECT_FLOAT_EQ(Fill(), 0.5f);
    // With a shield above zero the fill is shield over maximum shield, 10 / 50 = 0.2, although hp
    // still stands at 100 / 200 = 0.5.
    Post(GameEventID::AirShipShieldChanged, 5, 10);
    EXPECT_FLOAT_EQ(Fill(), 0.2f);
    Post(GameEventID::AirShipHpChanged, 6, 1);
    EXPECT_FLOAT_EQ(Fill(), 0.2f) << "another serial leaves the bar";
}

TEST_F(BarProgressItemTest, AShipBarHidesStrictlyAfter3000MsAndAMonsterBarNever) {
    item.Init(barNode, 5, EEntityType::AirShip);
    Post(GameEventID::AirShipHpChanged, 5, 100);
    PostBattleTime(3000);
    EXPECT_TRUE(Shown());
    // The limit itself still counts as visible: the bar shows at 3000 and is gone at 3001.
    PostBattleTime(3001);
    EXPECT_FALSE(Shown());
    Post(GameEventID::AirShipHpChanged, 5, 100);
    EXPECT_FALSE(Shown()) << "the same value does not show the bar again";
    Post(GameEventID::AirShipHpChanged, 5, 90);
    EXPECT_TRUE(Shown());
    item.Clear();

    item.Init(barNode, 9, EEntityType::Monster);
    EXPECT_TRUE(Shown());
    PostBattleTime(100000);
    EXPECT_TRUE(Shown());
}

TEST_F(BarProgressItemTest, ClearLeavesTheEventsAndAnUnknownTypeIsLogged) {
    item.Init(barNode, 5, EEntityType::AirShip);
    item.Clear();
    Post(GameEventID::AirShipHpChanged, 5, 100);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(game::GameEventCenter::Instance().HandlerCount(GameEventID::AirShipHpChanged), 0);
    // The log prints the type as a number, 4 for Bullet, so renumbering the enum breaks the
    // expected text.
    item.Init(barNode, 5, EEntityType::Bullet);
    EXPECT_TRUE(AnyLogHolds("未处理的类型!  m_EnityType 4"));
}

}  // namespace
}  // namespace uibattletest
