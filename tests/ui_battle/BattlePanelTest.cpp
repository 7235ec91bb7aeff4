/*
 * Opens the battle panel with no battle or over a free battle and checks which parts it builds,
 * what time and speed it shows, and that disposing it takes its event handlers away. Leaks are
 * found by counting handlers per event and comparing the counts after DisposePanel. The event
 * centre and battle manager are shared singletons, so anything a panel leaves behind would reach
 * the next one.
 */
#include "battle/core/AirShipBattleMgr.h"
#include "core/events/GameEventCenter.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/UIAirShipView.h"

namespace uibattletest {
namespace {

using game::GameEventID;

class BattlePanelTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
    }

    static int Handlers(GameEventID id) { return game::GameEventCenter::Instance().HandlerCount(id); }
};

TEST_F(BattlePanelTest, ASecondBattleFindsNoHandlerOfTheFirstPanel) {
    const GameEventID events[] = {GameEventID::UpdateBattleDurTime, GameEventID::RoundStart,
                                  GameEventID::BattleSPChange,      GameEventID::BattleCoinChange,
                                  GameEventID::DungeonTime,         GameEventID::PlaneSortie,
                                  GameEventID::PlaneDead,           GameEventID::AirShipDeadCic};
    ASSERT_NE(OpenPanel(), nullptr);
    std::vector<int> oneBattle;
    for (GameEventID id : events) oneBattle.push_back(Handlers(id));
    EXPECT_EQ(Handlers(GameEventID::UpdateBattleDurTime), 3);  // the top panel, its crew lines, the mecha icons
    DisposePanel();
    // No battle is running, so the panel's parts are the only subscribers to these events and the
    // count must fall to exactly zero.
    for (GameEventID id : events) EXPECT_EQ(Handlers(id), 0) << game::ToText(id);
    Frame();
    ASSERT_NE(OpenPanel(), nullptr);
    // Equal counts show that the second panel registers each handler as often as the first,
    // neither doubled nor missing.
    for (std::size_t i = 0; i < std::size(events); ++i) EXPECT_EQ(Handlers(events[i]), oneBattle[i]);
    DisposePanel();
    for (GameEventID id : events) EXPECT_EQ(Handlers(id), 0) << game::ToText(id);
}

TEST_F(BattlePanelTest, ABattleOtherThanTheDamageTestUsesTheTopPanelOnly) {
    UI::UIAirShipView* panel = OpenPanel();
    // The template holds both top parts, so the panel has to switch one on and the other off.
    EXPECT_TRUE(Node(panel, "panel/topPanel")->gameObject()->activeSelf());
    EXPECT_FALSE(Node(panel, "panel/topDamagePanel")->gameObject()->activeSelf());
}

TEST_F(BattlePanelTest, ADamageTestBuildsItsOwnTopPartWithoutRoundOrLevelTexts) {
    StartFreedom(game::EFreedomSubType::DamageTest);
    ASSERT_EQ(Mgr().FreedomSubType(), game::EFreedomSubType::DamageTest);
    const GameEventID events[] = {GameEventID::RoundStart, GameEventID::BattleSPChange, GameEventID::BattleCoinChange,
                                  GameEventID::UpdateBattleDurTime, GameEventID::DungeonTime};
    std::vector<int> battleOnly;  // the battle's own handlers (its coins follow the rounds)
    // The counts are taken after the battle starts and before the panel opens, because a running
    // battle has handlers of its own. After the dispose the target is therefore this baseline and
    // not zero.
    for (GameEventID id : events) battleOnly.push_back(Handlers(id));
    UI::UIAirShipView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Node(panel, "panel/topDamagePanel")->gameObject()->activeSelf());
    EXPECT_FALSE(Node(panel, "panel/topPanel")->gameObject()->activeSelf());
    // An inactive node could still have been filled in; the empty speed text shows that the
    // ordinary top part did not write to it.
    EXPECT_EQ(TextOf(panel, "panel/topPanel/speed/timeScale"), "");
    for (const char* hidden : {"roundProgressText", "AreaName", "BarrierName"}) {
        EXPECT_FALSE(Node(panel, std::string("panel/topDamagePanel/") + hidden)->gameObject()->activeSelf()) << hidden;
    }
    // 5000 ms is five seconds, shown as minutes and seconds: "00:05".
    PostBattleTime(5000);
    EXPECT_EQ(TextOf(panel, "panel/topDamagePanel/timeBg/durTimeText"), "00:05");
    DisposePanel();
    for (std::size_t i = 0; i < std::size(events); ++i)
        EXPECT_EQ(Handlers(events[i]), battleOnly[i]) << game::ToText(events[i]);
}

TEST_F(BattlePanelTest, ThePlayMaskPausesAndItsTouchResumesTheSpeedBeforeThePause) {
    UI::UIAirShipView* panel = OpenPanel();
    // The click brings the speed to 2 before the pause. The mask then sets it to 0, and reading 2
    // again after the touch shows that the chosen speed was remembered.
    Click(panel, "panel/topPanel/speed");
    panel->SetPlayMaskActive(true);
    EXPECT_EQ(Mgr().TimeScaleNum(), 0);
    EXPECT_TRUE(Node(panel, "panel/PlayMask")->gameObject()->activeSelf());
    Click(panel, "panel/PlayMask");
    EXPECT_EQ(Mgr().TimeScaleNum(), 2);
    EXPECT_FALSE(Node(panel, "panel/PlayMask")->gameObject()->activeSelf());
}

TEST_F(BattlePanelTest, TheBottomRightAndCardPartsAreBuiltAndLeaveNoHandlerBehind) {
    StartFreedom(game::EFreedomSubType::Normal);
    const GameEventID events[] = {
        GameEventID::AirShipDead,          GameEventID::AirShipBirth,       GameEventID::SelectedAirship,
        GameEventID::ShipDamageChanged,    GameEventID::MechaDamageChanged, GameEventID::FollowCameraSizeChanged,
        GameEventID::ShowSelectMechaCards, GameEventID::SelectedMechaCard,  GameEventID::SuperWeaponDead};
    // As in the damage test, the battle's own handlers form the baseline for the check after the
    // dispose.
    std::vector<int> battleOnly;
    for (GameEventID id : events) battleOnly.push_back(Handlers(id));
    UI::UIAirShipView* panel = OpenPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->BottomPanel(), nullptr);
    EXPECT_NE(panel->BottomPanel()->InfoPanel()->AidInfoPart(), nullptr);
    EXPECT_FALSE(Node(panel, "panel/bottomPanel/joystick")->gameObject()->activeSelf());
    EXPECT_NE(panel->RightPanel()->CosmicTreasurePart(), nullptr);
    // Even an empty list of cards opens the selection panel.
    game::GameEventCenter::Instance().Post(GameEventID::ShowSelectMechaCards, std::vector<int32_t>{});
    EXPECT_TRUE(Node(panel, "panel/SelectCardPanel")->gameObject()->activeSelf());
    Frames(2);
    DisposePanel();
    // The card panel was open when the battle panel was disposed, so its handlers must have gone
    // as well.
    for (std::size_t i = 0; i < std::size(events); ++i) {
        EXPECT_EQ(Handlers(events[i]), battleOnly[i]) << game::ToText(events[i]);
    }
}

}  // namespace
}  // namespace uibattletest
