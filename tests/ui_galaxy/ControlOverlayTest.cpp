/*
 * Drives the control overlay through posted events and stepped frames and checks its declare bars,
 * follow tip and gate item. A frame is 0.25 s and a declare lasts 10 s, so 40 frames fill a bar.
 * The world is a record that the tests change directly, before or after the overlay is shown.
 * Event handlers exist while the overlay is open, so a test shows it before it posts anything.
 */
#include "config/tables/CSVGalaxyConfig.h"
#include "core/lua/LuaScriptManager.h"
#include "network/PlayerManager.h"
#include "platform/engine/ui/Slider.h"
#include "tests/ui_galaxy/ControlOverlayFixture.h"

namespace galaxyhudtest {
namespace {

using game::GameEventCenter;
using game::GameEventID;
using game::UIGalaxyCtrlResident;

// The end has two steps: the frame that passes 10 s sets the state to 1, and the next frame
// removes the bar.
TEST_F(ControlOverlayTest, ADeclareBarCountsToItsEndAndGoesTheFrameAfter) {
    overlay->Show();
    Declare(11);
    UIGalaxyCtrlResident::UIDeclare* bar = Bar(11);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Percent(bar), "0%");
    EXPECT_EQ(bar->declareSlider->maxValue(), 10.0f);
    // 20 frames of 0.25 s are 5 s of 10, hence 50%.
    Frames(20, kFrame);
    EXPECT_EQ(Percent(bar), "50%");
    // 0.25 is exact in binary, so 40 frames add up to exactly 10 s and the strict comparison does
    // not fire yet.
    Frames(20, kFrame);
    EXPECT_EQ(bar->state, 0) << "10 s is not past 10 s";
    EXPECT_EQ(Percent(bar), "100%");
    Frame(kFrame);
    // Frame 41 brings the time to 10.25 s: the bar still exists but is now finished.
    ASSERT_EQ(Bar(11), bar);
    EXPECT_EQ(bar->state, 1);
    EXPECT_EQ(Percent(bar), "100%") << "the percentage stops at 100";
    Frame(kFrame);
    EXPECT_EQ(Bar(11), nullptr);
}

// A bar finds its fleet when it is declared, not later, and then follows it.
TEST_F(ControlOverlayTest, ABarStandsAboveItsFleetAndABarWithoutAFleetIsNeverPlaced) {
    FakeFleet fleet;
    fleet.ship.uid = 11;
    fleet.ship.pos = {10.0f, 0.0f};
    fleet.circle = 0.5f;
    world.fleets.emplace_back(11, &fleet);
    overlay->Show();
    Declare(11);
    Declare(12);
    Vector2 expected;
    // Ten pixels to a map unit put the fleet at x = 400 + 10 * 10 = 500 on the screen. The bar
    // stands 75 pixels above the middle row, 300.
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*dynamic_cast<engine::RectTransform*>(root),
                                                                     {500.0f, 375.0f}, nullptr, expected);
    EXPECT_EQ(Bar(11)->declareItem->transform()->localPosition(), engine::Vector3(expected.x, expected.y, 0.0f));
    const engine::Vector3 unplaced = Bar(12)->declareItem->transform()->localPosition();
    fleet.ship.pos = {20.0f, 0.0f};
    // Player 12 gets a fleet after the declare, and the bar still does not move.
    world.fleets.emplace_back(12, &fleet);
    Frame(kFrame);
    EXPECT_EQ(Bar(12)->declareItem->transform()->localPosition(), unplaced);
    EXPECT_NE(Bar(11)->declareItem->transform()->localPosition().x, expected.x) << "follows its fleet each frame";
}

// A removal ends the bar update for that frame, so bars behind the removed one lose the frame's
// time.
TEST_F(ControlOverlayTest, FinishedBarsGoOneAFrameAndTheBarsAfterOneWaitForTheNextFrame) {
    overlay->Show();
    Declare(11);
    Declare(12);
    // 41 frames are 10.25 s, so both bars are finished and wait for removal.
    Frames(41, kFrame);
    ASSERT_EQ(Bar(11)->state, 1);
    ASSERT_EQ(Bar(12)->state, 1);
    Declare(13);

    Frame(kFrame);
    EXPECT_EQ(Bar(11), nullptr);
    ASSERT_NE(Bar(12), nullptr);
    EXPECT_EQ(Bar(13)->time, 0.0f) << "not advanced in the frame of a removal before it";
    Frame(kFrame);
    EXPECT_EQ(Bar(12), nullptr);
    EXPECT_EQ(Bar(13)->time, 0.0f);
    // With no finished bar left in front, bar 13 at last receives its first 0.25 s.
    Frame(kFrame);
    EXPECT_EQ(Bar(13)->time, kFrame);
}

TEST_F(ControlOverlayTest, ARepeatedStartRestartsTheBarAStopRemovesItAndAClosedOverlayHasNone) {
    overlay->Show();
    Declare(11);
    Frames(20, kFrame);
    // The bar stood at 50%; declaring the same player again replaces its progress and does not add
    // a second bar.
    Declare(11);
    ASSERT_EQ(overlay->playerDecalares.Count(), 1);
    EXPECT_EQ(Percent(Bar(11)), "0%");
    // The id is written as std::int64_t to post the same type as Declare does.
    GameEventCenter::Instance().Post(GameEventID::StopDeclareBattle, std::int64_t{11});
    EXPECT_EQ(Bar(11), nullptr);
    Declare(12);
    overlay->Close();
    EXPECT_EQ(overlay->playerDecalares.Count(), 0);
    Declare(13);
    EXPECT_EQ(Bar(13), nullptr) << "no handler while closed";
}

// The run target and the leader share one text node, so the later event replaces the earlier text.
TEST_F(ControlOverlayTest, TheTipShowsTheRunTargetOrTheLeaderAndTheFollowEventsHideWhatTheySay) {
    world.findPathTarget = "Alpha";
    world.followers = true;
    overlay->Show();
    EXPECT_FALSE(Shown("findPathName")) << "an auto-run without following leaves the tip hidden after a show";
    EXPECT_TRUE(Shown("follower"));
    GameEventCenter::Instance().Post(GameEventID::RunFindPath, std::string("Beta"));
    EXPECT_TRUE(Shown("findPathName"));
    EXPECT_EQ(root->Find("findPathName")->GetComponent<engine::Text>()->text(), "正在前往Beta");
    GameEventCenter::Instance().Post(GameEventID::FollowTip, std::string("Bob"));
    EXPECT_EQ(root->Find("findPathName")->GetComponent<engine::Text>()->text(), "正在跟随Bob");
    // With false the follower mark goes and the tip stays. After true and a cancel both are
    // hidden.
    GameEventCenter::Instance().Post(GameEventID::DisconnecFollow, false);
    EXPECT_FALSE(Shown("follower"));
    EXPECT_TRUE(Shown("findPathName"));
    GameEventCenter::Instance().Post(GameEventID::DisconnecFollow, true);
    GameEventCenter::Instance().Post(GameEventID::FollowCancel);
    EXPECT_FALSE(Shown("follower"));
    EXPECT_FALSE(Shown("findPathName"));
}

// Following is tested before the level, and a level equal to the required 20 is enough.
TEST_F(ControlOverlayTest, TheGateItemJumpsOnlyWhenNotFollowingAndLevelEnough) {
    Load<game::CSV::CSVGalaxyConfig>("{ [5] = Row{ GalaxyID = 5, Name = 100, Level = 20 } }");
    SetText("FollowUnableOperate", "following");
    game::LuaScriptManager::Instance().Luaenv()->DoString("texts[9980] = 'level {0}'", "chunk");
    overlay->Show();
    auto door = std::make_shared<game::pb::ProtoGalaxyDoorInfo>();
    door->SetToGalaxy(5);
    GameEventCenter::Instance().Post(GameEventID::GalaxyProtalShow, door);
    ASSERT_TRUE(Shown("gate"));
    EXPECT_EQ(root->Find("gate/name")->GetComponent<engine::Text>()->text(), "链接星系: line");

    struct Case {
        const char* name;
        std::int64_t leader;
        std::int32_t level;
        std::vector<std::string> toasts;
        std::vector<std::string> calls;
    };
    // The first case has level 30, so the leader alone can block it. The other two differ by one
    // level around the limit.
    const Case cases[] = {
        {"following", 3, 30, {"following"}, {}},
        {"level too low", 0, 19, {"level 20"}, {}},
        {"level enough", 0, 20, {}, {"TransportToGalaxy(5, true)"}},
    };
    for (const Case& c : cases) {
        world.leader = c.leader;
        // The recorded calls are emptied for each case, and reading the toasts empties those, so
        // no case sees another's results.
        world.calls.clear();
        game::Player::PlayerManager::Instance().SetPlayerLv(c.level);
        root->Find("gate")->GetComponent<engine::Button>()->Click();
        EXPECT_EQ(Toasts(), c.toasts) << c.name;
        EXPECT_EQ(world.calls, c.calls) << c.name;
    }
    GameEventCenter::Instance().Post(GameEventID::GalaxyProtalHide);
    EXPECT_FALSE(Shown("gate"));
}

// The pause is set before the show, and the handler count of 0 shows that closing left no declare
// handler registered.
TEST_F(ControlOverlayTest, AnOverlayShownOverAPausedRoomClosesAtOnce) {
    world.paused = true;
    overlay->Show();
    EXPECT_FALSE(overlay->Active());
    EXPECT_EQ(GameEventCenter::Instance().HandlerCount(GameEventID::StartDeclareBattle), 0);
}

}  // namespace
}  // namespace galaxyhudtest
