// Mining: the ore button of the current mine and the mining replies of the own player and
// of others.

#include <gtest/gtest.h>

#include "tests/galaxy/objects/EconomyFixture.h"
#include "ui/framework/WorldTipManager.h"

namespace game::testing {
namespace {

using engine::Vector2;

// The button is judged by the charges left after this mining. From 2 charges 1 remains and the
// button stays; from 1 none remains and it goes. With 3 charges but a degree of 0 it goes too, and
// mining srlId 200, which is not the current mine, calls nothing.
TEST_F(EconomyTest, MiningTheCurrentMineShowsTheOreButtonWhileChargesAndDegreeLast) {
    struct Case {
        const char* name;
        std::int32_t left;
        std::int32_t degree;
        std::int64_t mined;
        std::vector<std::string> heard;
    };
    const std::vector<Case> cases = {
        {"charges and degree left", 2, 1, 100, {"receiveRefreshOre(true)"}},
        {"the last charge", 1, 1, 100, {"receiveRefreshOre(false)"}},
        {"no degree left", 3, 0, 100, {"receiveRefreshOre(false)"}},
        {"another mine", 3, 1, 200, {}},
    };
    for (const Case& c : cases) {
        HoldMine(c.left, c.degree);
        State().SendGalaxyMine(c.mined);
        EXPECT_EQ(TakeHeard(), c.heard) << c.name;
        // The count drops as soon as the request is sent, without waiting for a reply: 2 becomes
        // 1. The mine is looked up by its id, 1, whereas SendGalaxyMine takes the srlId.
        EXPECT_EQ(mines.Get(1)->Data->leftCnt(), c.mined == 100 ? c.left - 1 : c.left) << c.name;
    }
}

TEST_F(EconomyTest, MiningReplyOfAnotherPlayerTipsOverThatShipAndUpdatesOnlyTheMine) {
    HoldMine(3, 1);
    // A separate copy of the mine with 3 charges. It has to stay at 3 below, while the mine on the
    // map takes the reply's 1.
    State().OreInfos = std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>(1, Mine(1, 100, 3));
    // Kept to compare pointers later: another player's reply may not even swap the own record for
    // an equal one.
    const auto ownRecord = State().MyFightInfo;
    economyWorld.shipTops[kOtherPlayer] = Vector2(4.0f, 6.5f);
    pb::S2CGalaxyMine reply;
    reply.SetMyFighterInfo(Fighter(kOtherPlayer));
    reply.SetMineInfo(Mine(1, 100, 1));
    // The key is the item and the value the amount, so 301 and 12 become the icon "ore301.png" and
    // the text "+12" in the tip.
    pb::Int2Int sale;
    sale.SetKey(301);
    sale.SetValue(12);
    reply.mineSaleItems().push_back(sale);

    WorldTipManager& tips = WorldTipManager::Instance();
    // The tip manager is shared, so tips are counted from what it already holds.
    const std::size_t before = tips.mShowList.size();
    State().RefreshOreInfo(reply);
    ASSERT_EQ(tips.mShowList.size(), before + 1);
    const std::shared_ptr<WorldTipBase> tip = tips.mShowList.back();
    EXPECT_EQ(tip->TipType(), WoldTipType::GainTip);
    EXPECT_EQ(tip->mWorldPos, engine::Vector3(4.0f, 6.5f, 0.0f));
    ASSERT_EQ(tip->mData.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(tip->mData[0]), "ore301.png");
    EXPECT_EQ(std::any_cast<std::string>(tip->mData[1]), "+12");
    EXPECT_EQ(mines.Get(1)->Data->leftCnt(), 1);
    EXPECT_EQ(State().MyFightInfo, ownRecord);
    EXPECT_EQ(State().OreInfos->front().leftCnt(), 3);
    EXPECT_TRUE(TakeHeard().empty());

    // The same reply again, now without a room: the list keeps the one tip of the first reply.
    economyWorld.room = false;
    State().RefreshOreInfo(reply);
    EXPECT_EQ(tips.mShowList.size(), before + 1) << "no room: no tip";
    // Takes the tip out of the shared manager, which outlives this test.
    tips.Hide(tip);
}

TEST_F(EconomyTest, OwnMiningReplyMergesTheMineAndTheRecord) {
    HoldMine(3, 1);
    State().OreInfos = std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>(1, Mine(1, 100, 3));
    pb::S2CGalaxyMine reply;
    pb::ProtoFighterInfo fighter = Fighter(kOwnPlayer);
    // The own record was built without a licence count, so the 4 found later can come from the
    // reply alone.
    fighter.SetBattleLicenceCnt(4);
    reply.SetMyFighterInfo(fighter);
    reply.SetMineInfo(Mine(1, 100, 2));
    State().RefreshOreInfo(reply);
    EXPECT_EQ(State().OreInfos->front().leftCnt(), 2);
    ASSERT_NE(State().MyFightInfo, nullptr);
    EXPECT_EQ(State().MyFightInfo->battleLicenceCnt(), 4);
    ASSERT_FALSE(economyWorld.handed.empty());
    // The room is handed the very object that State keeps, not a second copy, so the two can't
    // drift apart.
    EXPECT_EQ(economyWorld.handed.back(), State().MyFightInfo);
    EXPECT_EQ(mines.Get(1)->Data->leftCnt(), 2);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"receiveRefreshOre(true)"}));

    // The last charge is gone: the button is hidden although a degree of 1 is left, and the mine
    // is removed from the list instead of staying there with 0.
    reply.SetMineInfo(Mine(1, 100, 0));
    State().RefreshOreInfo(reply);
    EXPECT_EQ(TakeHeard(), (std::vector<std::string>{"receiveRefreshOre(false)"}));
    EXPECT_TRUE(State().OreInfos->empty()) << "an emptied mine leaves the ore list";
}

}  // namespace
}  // namespace game::testing
