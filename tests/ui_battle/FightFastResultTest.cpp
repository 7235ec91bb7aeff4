/*
 * Checks the quick battle's result pop: how its parameters decide between win and loss, when the
 * countdown runs and returns to the galaxy, and how a ship item animates its loss of readiness.
 * The pop is built from a small part tree, given its parameters, then initialised and shown; time
 * moves only through the fixture's frames. The countdown depends on the replay data held by the
 * battle manager, and the return is a static callback that the fixture counts, so both are reset
 * after each test.
 */
#include <memory>
#include <string>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/AirShipFightData.h"
#include "battle/core/BattleData.h"
#include "network/PlayerManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/common.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/FightFastPlayerItem.h"
#include "ui/battle/UIFightFastResult.h"

namespace uibattletest {
namespace {

class FightFastResultTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'QuickBattleClosePanelTime', '3', 1} }");
        // The callback is static and captures this fixture, so it must be taken out in TearDown
        // before the fixture is destroyed.
        UI::UIFightFastResult::SetBattleResultToGalaxy([this] { ++backToGalaxy; });
    }
    void TearDown() override {
        UI::UIFightFastResult::SetBattleResultToGalaxy({});
        // The manager keeps the replay. A mine battle left there would give the next test's pop a
        // countdown.
        Mgr().backFightLogic().SetReplayData(nullptr);
        BattleScreenTest::TearDown();
    }

    // The parameters go in before Init and Show, as the win is decided from them. The pop is the
    // component on the tree's root.
    UI::UIFightFastResult* Show(std::vector<std::any> params) {
        engine::Transform* root =
            BuildPartTree("result", {"content/win", "content/fail", "content/award", "content/noward",
                                     "content/txtShowtime:Text", "content/selfFightFastPlayer", ":UIFightFastResult"});
        auto* pop = root->GetComponent<UI::UIFightFastResult>();
        pop->SetParam(params);
        pop->Init();
        pop->Show();
        return pop;
    }
    static bool Shown(UI::UIFightFastResult* pop, const char* path) {
        return pop->transform()->Find(path)->gameObject()->activeSelf();
    }
    static std::string Countdown(UI::UIFightFastResult* pop) {
        return pop->transform()->Find("content/txtShowtime")->GetComponent<engine::Text>()->text();
    }
    // Makes the replay a mine battle, the condition for the countdown. Call it before Show.
    void ReplayMine() {
        auto replay = std::make_shared<game::BattleData>();
        replay->subType = game::EFreedomSubType::GalaxyMine;
        Mgr().backFightLogic().SetReplayData(replay);
    }

    int backToGalaxy = 0;
};

TEST_F(FightFastResultTest, AGalaxyWinOfAMineBattleCountsDownAndClosesAfterThreeSecondsOnce) {
    ReplayMine();
    auto result = std::make_shared<game::pb::S2CNotifyGalaxyBattleResult>();
    // The result carries only the winner's id; it is a win because that is the own player.
    result->SetWinPlayerId(kOwnPlayer);
    UI::UIFightFastResult* pop = Show({result});
    EXPECT_TRUE(pop->Win());
    EXPECT_TRUE(Shown(pop, "content/win"));
    EXPECT_FALSE(Shown(pop, "content/fail"));
    EXPECT_TRUE(Shown(pop, "content/noward"));
    EXPECT_TRUE(Shown(pop, "content/txtShowtime"));
    EXPECT_EQ(Countdown(pop), "(3秒后关闭)");
    const std::vector<std::string> shown = {"(2秒后关闭)", "(1秒后关闭)", "(0秒后关闭)"};
    for (size_t second = 0; second < shown.size(); ++second) {
        // Three frames of 0.25 s reach 0.75 s and the fourth completes the second. In the last
        // round this places the return between 2.75 s and 3 s. Quarters are exact in binary, so
        // the sums carry no rounding error.
        Frames(3, 0.25f);
        EXPECT_EQ(backToGalaxy, 0);
        Frame(0.25f);
        EXPECT_EQ(Countdown(pop), shown[second]);
    }
    EXPECT_EQ(backToGalaxy, 1);
    // Four more seconds must not fire the callback again.
    Frames(8, 0.5f);
    EXPECT_EQ(backToGalaxy, 1);
}

TEST_F(FightFastResultTest, ParametersDecideTheWinAndOutsideMineBattlesThereIsNoCountdown) {
    auto lost = std::make_shared<game::pb::S2CNotifyGalaxyBattleResult>();
    lost->SetWinPlayerId(kOwnPlayer + 1);
    auto friendly = std::make_shared<game::pb::S2CFriendBattleResult>();
    friendly->SetSuccess(true);
    // No parameter, a galaxy result won by another player, a friend result with success, and a
    // type the pop does not know. Only the third is a win; the unknown type counts as a loss.
    const std::vector<std::pair<std::vector<std::any>, bool>> cases = {
        {{}, false}, {{lost}, false}, {{friendly}, true}, {{std::string("other")}, false}};
    for (const auto& [params, win] : cases) {
        UI::UIFightFastResult* pop = Show(params);
        EXPECT_EQ(pop->Win(), win);
        EXPECT_EQ(Shown(pop, "content/fail"), !win);
        EXPECT_TRUE(Shown(pop, "content/noward"));
        EXPECT_FALSE(Shown(pop, "content/txtShowtime"));
    }
    // Five seconds, well past the three of the countdown, with the pops of all cases shown before.
    Frames(10, 0.5f);
    EXPECT_EQ(backToGalaxy, 0);
}

TEST_F(FightFastResultTest, AReadinessDropShowsTheLossAndSlidesTheBarWithinHalfASecond) {
    engine::Transform* node =
        BuildPartTree("ship", {"prepareInfo/prepareSlider:Slider", "prepareInfo/lossValue:Text", "shipIcon:Image"});
    game::AirShipFightData ship(3, 0, 44, false);
    // Readiness before the battle is 80. The value after it, 65, comes from the player's info for
    // ship id 44, so the loss is 15 points.
    ship.beforePrepare = 80;
    game::pb::ProtoShipInfo info;
    info.SetShipId(44);
    info.SetPrepare(65);
    game::Player::PlayerManager::Instance().UpdateShipInfo(info);
    // The item works on the address of the local ship, which is declared first and so outlives it.
    UI::ResultFastAirshipItem item(node, &ship);
    auto* slider = node->Find("prepareInfo/prepareSlider")->GetComponent<engine::Slider>();
    auto* loss = node->Find("prepareInfo/lossValue")->GetComponent<engine::Text>();
    // Construction shows the old state, 80 / 100 and no loss; the change begins with the first
    // Update.
    EXPECT_FLOAT_EQ(slider->value(), 0.8f);
    EXPECT_EQ(loss->text(), "0%");
    // The text jumps to the full loss in the first step, while the bar slides from 0.8 and arrives
    // at 0.65 after five steps of 0.1 s.
    for (int i = 0; i < 5; ++i) {
        Frame(0.1f);
        item.Update();
        EXPECT_EQ(loss->text(), "-15%");
        EXPECT_LT(slider->value(), 0.8f);
    }
    EXPECT_FLOAT_EQ(slider->value(), 0.65f);
}

}  // namespace
}  // namespace uibattletest
