// The challenge target items: owner, power and relation of a star port, a union port
// and a player's fleet, and what their buttons start.

#include <string>
#include <vector>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVLicenceConfig.h"
#include "config/tables/CSVStarEventConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/ui/GameTools.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/ui_galaxy/ChallengeItemsFixture.h"
#include "tests/ui_galaxy/ScreenPress.h"
#include "ui/galaxy/GalaxyBattleItemViews.h"

namespace game::testing {
namespace {

// Fills the three kinds of challenge target with hand-made data and reads back their texts, then
// clicks them and looks at what came out. A click can leave traces in four places: a recorded
// battle screen call in heard, a request in sent, a toast, or an error in the log. Relations are
// judged against the fixture's own union 55, so union 55 is friendly, while another union or none
// is hostile. The last test goes through real button presses, the others call the handlers
// directly.
constexpr const char* kFriendly = "交互关系: <color=#5FAF6E>友好</color>";
constexpr const char* kHostile = "交互关系: <color=#D45245>敌对</color>";

// The same item is refreshed four times, with an owned, a rival, a free and a null port, so each
// refresh also has to replace the texts of the one before.
TEST_F(ChallengeItemsTest, AStarPortShowsItsOwnerPowerAndRelation) {
    auto* item = Item<UI::UIGalaxyBattleItemView>(
        "UIGalaxyBattleItemView",
        {"m_txt_galaxyName", "m_txt_camp", "m_txt_guildName", "m_txt_guildPower", "m_txt_noGuild"});
    // The shown power is the sum of the defenders, 60000 + 50000 = 110000.
    const pb::ProtoStarPortInfo owned = PortOf(2, 55, {60000, 50000});
    item->OnRefreshShow(&owned);
    EXPECT_EQ(Text(item, "m_txt_galaxyName"), "T:702");
    EXPECT_EQ(Text(item, "m_txt_camp"), "军团");
    EXPECT_EQ(Text(item, "m_txt_guildName"), "星港归属: Union");
    EXPECT_EQ(Text(item, "m_txt_guildPower"), "星港战力: " + GameTools::GameTools::FormatNumber(std::int64_t{110000}));
    EXPECT_EQ(Text(item, "m_txt_noGuild"), kFriendly);

    const pb::ProtoStarPortInfo rival = PortOf(2, 56, {});
    item->OnRefreshShow(&rival);
    EXPECT_EQ(Text(item, "m_txt_noGuild"), kHostile);
    // Without a union the defender's 70000 does not count: the power shown is 5000 and the owner
    // is a fixed text.
    const pb::ProtoStarPortInfo free = PortOf(2, 0, {70000});
    item->OnRefreshShow(&free);
    EXPECT_EQ(Text(item, "m_txt_guildName"), "星港归属: T:1204");
    EXPECT_EQ(Text(item, "m_txt_guildPower"), "星港战力: 5000");
    EXPECT_EQ(Text(item, "m_txt_noGuild"), kHostile);

    // The log is emptied first, so the error found below comes from the null refresh. That refresh
    // leaves the port id at 2.
    log->Reset();
    item->OnRefreshShow(nullptr);
    EXPECT_TRUE(AnyContains(log->Errors(), "星港信息空的"));
    EXPECT_EQ(item->m_galaxyID, 2);
}

// The entrust is finished when the current task's row has type 2 and a parameter equal to the
// port's id. Opening the battle screen does not depend on that.
TEST_F(ChallengeItemsTest, TheStarPortButtonFinishesOnlyAnEntrustOfThatPort) {
    Load<CSV::CSVStarEventConfig>(
        "{ [31] = Row{ ID = 31, Type = 2, Param = '2' },"
        "  [32] = Row{ ID = 32, Type = 2, Param = '3' },"
        "  [33] = Row{ ID = 33, Type = 1, Param = '2' } }");
    auto* item = Item<UI::UIGalaxyBattleItemView>("UIGalaxyBattleItemView", {"m_txt_galaxyName"});
    const pb::ProtoStarPortInfo port = PortOf(2, 0, {});
    item->OnRefreshShow(&port);
    // None of these may send a request: -1 has no row, 32 names port 3, and 33 names port 2 but
    // has type 1.
    for (std::int32_t task : {-1, 32, 33}) {
        starPorts.taskId = task;
        item->OnClickBattle();
        EXPECT_TRUE(sent->requests.empty()) << task;
    }
    starPorts.taskId = 31;
    item->OnClickBattle();
    EXPECT_EQ(sent->Only<pb::C2SFinishEntrust>().entrustId(), 31);
    // Three clicks in the loop and one with task 31 make four calls, so the screen opens whether
    // or not an entrust is finished.
    EXPECT_EQ(heard, std::vector<std::string>(4, "openGalaxyBattleUI(2, true)"));
}

// The name comes from the row of the port id 21, while the button asks for details by the separate
// id 9001.
TEST_F(ChallengeItemsTest, AUnionPortShowsItsRowsPowerAndAsksForItsDetails) {
    Load<CSV::CSVUnionGalaxyPortConfig>("{ [21] = Row{ ID = 21, Name = 721, Power = 90000 } }");
    auto* item = Item<UI::UIGensGalaxyBattleItemView>(
        "UIGensGalaxyBattleItemView",
        {"m_txt_galaxyPortName", "m_txt_camp", "m_txt_guildName", "m_txt_galaxyPower", "m_txt_noGuild"});
    pb::ProtoStarPortGensInfo port;
    port.SetSrlId(9001);
    port.SetGensPortId(21);
    // No union is set yet, so the power reads 0 although the row says 90000, and the relation is
    // hostile.
    item->OnRefreshShow(&port);
    EXPECT_EQ(Text(item, "m_txt_galaxyPortName"), "T:721");
    EXPECT_EQ(Text(item, "m_txt_galaxyPower"), "星港战力: 0");
    EXPECT_EQ(Text(item, "m_txt_noGuild"), kHostile);
    port.MutableUnionInfo().SetUnionName(std::string("Ours"));
    port.MutableUnionInfo().SetUnionUnique(55);
    // With a union set the row's 90000 is shown, and union 55 matches the own fighter.
    item->OnRefreshShow(&port);
    EXPECT_EQ(Text(item, "m_txt_guildName"), "军团星港: Ours");
    EXPECT_EQ(Text(item, "m_txt_galaxyPower"), "星港战力: 90000");
    EXPECT_EQ(Text(item, "m_txt_noGuild"), kFriendly);
    item->OnClickBattle();
    EXPECT_EQ(sent->Only<pb::C2SGetStarPortGensInfo>().srlId(), 9001);
}

// The checks run in a fixed order: lifesaving mode first, then the plunder licence, and the
// request goes out once both pass.
TEST_F(ChallengeItemsTest, APlayerChallengeRefusesInLifesavingModeBeforeAnythingElse) {
    Load<CSV::CSVGlobalParam>("{ [1] = Row{ ID = 1, Key = 'GalaxyFailGuardTime', Value = '30000', Type = 1 } }");
    Load<CSV::CSVLicenceConfig>("{ [1] = Row{ ID = 1, Type = 3, Level = 1, Param = '5' } }");
    auto* item =
        Item<UI::UIPlayerBattleItemView>("UIPlayerBattleItemView", {"m_txt_name", "m_txt_power", "m_txt_relation"});
    // The item reads its guard time when it starts, so a frame has to pass first. The configured
    // 30000 becomes 30.0, a division by 1000.
    Frames(1, 0.1f);
    EXPECT_FLOAT_EQ(item->GalaxyFailGuardTime, 30.0f);
    pb::ProtoFighterInfo rival;
    rival.SetPlayerId(42);
    rival.SetPlayerName(std::string("Rival"));
    rival.SetPower(60000);
    item->OnRefreshShow(&rival);
    EXPECT_EQ(Text(item, "m_txt_name"), "所属军团:Rival");
    EXPECT_EQ(Text(item, "m_txt_power"), "舰队战力:60000");
    EXPECT_EQ(Text(item, "m_txt_relation"), kHostile);

    // The one licence row is for level 1, so at level 2 both refusals apply at once. Seeing just
    // the lifesaving toast proves which check comes first.
    own->SetBattleLicenceLv(2);
    State().IsLifesavingShip = true;
    item->OnClickBattle();
    EXPECT_EQ(Toasts(), "T:Lifesaving_Mode_Limitation");
    State().IsLifesavingShip = false;
    item->OnClickBattle();
    EXPECT_EQ(Toasts(), "T:galaxy_fighting_max_num") << "no plunder licence row at level 2";
    EXPECT_TRUE(sent->requests.empty());
    // Level 1 has its row and lifesaving mode is off, so this third click is the one that sends
    // the request.
    own->SetBattleLicenceLv(1);
    item->OnClickBattle();
    EXPECT_EQ(sent->Only<pb::C2SChallangeGalaxyEnemy>().playerId(), 42);
}

// Presses the same three buttons twice, first with the items unfilled and then after filling them
// by id.
TEST_F(ChallengeItemsTest, TheItemsButtonsActOnlyOnItemsFilledByTableOrById) {
    engine::GameObject* canvas = PressCanvas();
    auto* port = Item<UI::UIGalaxyBattleItemView>("UIGalaxyBattleItemView", {"m_txt_galaxyName"});
    auto* gens = Item<UI::UIGensGalaxyBattleItemView>("UIGensGalaxyBattleItemView", {"m_txt_galaxyPortName"});
    auto* player = Item<UI::UIPlayerBattleItemView>("UIPlayerBattleItemView", {"m_txt_name"});
    // The items are placed under the press canvas so that a press can reach their buttons.
    for (engine::Component* item : std::initializer_list<engine::Component*>{port, gens, player})
        item->transform()->SetParent(canvas->transform(), false);
    Frames(1, 0.1f);  // the items start and wire their buttons
    // With lifesaving mode on, a challenge that reached its rules would leave a toast. The empty
    // toast after the first round therefore shows that the unfilled item stops before them.
    State().IsLifesavingShip = true;
    auto pressAll = [&] {
        for (engine::Component* item : std::initializer_list<engine::Component*>{port, gens, player})
            Press(item->transform(), UI::kBattleItemButton);
    };
    pressAll();
    EXPECT_TRUE(heard.empty()) << "no battle screen for port 0";
    EXPECT_TRUE(sent->requests.empty());
    EXPECT_EQ(Toasts(), "") << "no challenge of player 0";
    for (const char* refusal :
         {"星港挑战目标还没有填入星港", "军团星港挑战目标还没有填入,", "玩家挑战目标还没有填入玩家"})
        EXPECT_TRUE(AnyContains(log->Errors(), refusal)) << refusal;

    // Refreshing by id looks the data up in shared state, so the port, the union port and the
    // fleet list are put there before the calls.
    AddPort(3, 0);
    port->OnRefreshShowById(3);
    pb::ProtoStarPortGensInfo union8;
    union8.SetSrlId(8);
    State().GensGalaxyPortInfos = {union8};
    gens->OnRefreshShowById(8);
    pb::ProtoFighterInfo rival;
    rival.SetPlayerId(42);
    State().OtherFighterListInfo = std::make_shared<std::vector<pb::ProtoFighterInfo>>(1, rival);
    // The list holds player 42 alone, so 43 is not found and the item's id stays 0.
    player->OnRefreshShowById(43);
    EXPECT_EQ(player->playerID, 0) << "an unknown player is logged and changes nothing";
    player->OnRefreshShowById(42);
    pressAll();
    // A single entry shows that the first round of presses added nothing.
    EXPECT_EQ(heard, (std::vector<std::string>{"openGalaxyBattleUI(3, true)"}));
    EXPECT_EQ(sent->Only<pb::C2SGetStarPortGensInfo>().srlId(), 8);
    EXPECT_EQ(Toasts(), "T:Lifesaving_Mode_Limitation") << "the player's challenge ran its rules";
    // The shared state is emptied again so that this test's union port and fleet list do not stay
    // behind in it.
    State().GensGalaxyPortInfos.clear();
    State().OtherFighterListInfo = nullptr;
}

}  // namespace
}  // namespace game::testing
