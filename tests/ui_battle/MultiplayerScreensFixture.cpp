/*
 * Prepares the battle, the widget trees and the recording hook that the multiplayer screens' tests
 * share. SetUp registers templates and table rows and points the Lua event centre's callback at
 * `opened`, so a test can see whether a screen left the battle and with which outcome. Start then
 * fills the script, starts the battle and writes the damage figures; Result and Pop build a screen
 * straight from a node list, so a test calls Start before either of them.
 */
#include "tests/ui_battle/MultiplayerScreensFixture.h"

#include <memory>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/double_challenge.pb.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UIMultiBattleResult.h"
#include "ui/battle/UIMultipInstruction.h"

namespace uibattletest {

using game::EFactionType;

MultiplayerScreensTest::MultiplayerScreensTest() = default;
MultiplayerScreensTest::~MultiplayerScreensTest() = default;

void MultiplayerScreensTest::SetUp() {
    ownTemplates["UI/Prefabs/guide/BattleGuidePanel.prefab"] =
        R"({"name": "BattleGuidePanel", "rectTransform": {}, "components": [{"type": "BattleGuidePanel"}]})";
    // The same paths serve Result(), so a screen opened by a script through the window manager has
    // the same widgets as one built directly.
    ownTemplates["UI/Prefabs/multiplayerBattle/UIMultiBattleResult.prefab"] =
        PartTreeJson("UIMultiBattleResult", ResultPaths());
    BattleScreenTest::SetUp();
    LoadGlobals("{ {'TutorialMechaCD', '10', 1}, {'BattleSpeedScale', '0;1;2', 3} }");
    Load<game::CSV::CSVLevelDataConfig>("{ [40] = Row{ ID = 40, DailyRewardShow2 = '11#2;12#3' } }");
    // The callback captures this fixture but is stored in a singleton that outlives it, so
    // TearDown has to set it back to null.
    game::Gameplay::CSCalLuaEventCenter::Instance().openMultiPlayerBattleUI = [this](bool win) {
        opened.push_back(win);
    };
}

void MultiplayerScreensTest::TearDown() {
    game::Gameplay::CSCalLuaEventCenter::Instance().openMultiPlayerBattleUI = nullptr;
    // The guide manager is a singleton too: a test that sets IsBattleGuide would otherwise pass
    // its state on to the next one.
    game::BattleGuideMgr::Instance().Clear();
    BattleScreenTest::TearDown();
}

void MultiplayerScreensTest::Start(bool withMate) {
    script.AddPlayer(kOwnPlayer, EFactionType::Defense, false);
    // Find gives a pointer to the stored entry and is dereferenced twice without a check, so the
    // player has to be added first.
    game::MultiPlayerInfo& me = **script.data->multiPlayerInfos.Find(kOwnPlayer);
    me.self = true;
    me.playerName = "me";
    me.fightValue = 5000;
    script.AddShip(EFactionType::Defense, 0, 1000, 0, kOwnPlayer);
    if (withMate) {
        script.AddPlayer(9, EFactionType::Defense, true);
        (*script.data->multiPlayerInfos.Find(9))->playerName = "mate";
        script.AddShip(EFactionType::Defense, 1, 1000, 0, 9);
    }
    script.AddShip(EFactionType::Attacker, 0, 1000, 0, 8);
    // Matches the ID of the level row loaded in SetUp, which holds the daily rewards.
    script.data->DungeonID = 40;
    StartFreedom(game::EFreedomSubType::Normal);
    // The fight records are reached through the running battle's manager, so they are written
    // after the start. With the mate the totals are 123456 + 99999 = 223455 damage and 300 + 100 =
    // 400 taken.
    auto* fights = dynamic_cast<game::PlayerFightDataCtrl*>(Mgr().GetPlayerFightDataCtrl());
    fights->GetPlayer(kOwnPlayer)->damageValue = 123456;
    fights->GetPlayer(kOwnPlayer)->hurtValue = 300;
    if (withMate) {
        fights->GetPlayer(9)->damageValue = 99999;
        fights->GetPlayer(9)->hurtValue = 100;
    }
}

std::vector<std::string> MultiplayerScreensTest::RowPaths(const std::string& row) {
    return {row + "/damageSlider:Slider",      row + "/damageSlider/totalDamage:Text",
            row + "/playerName:Text",          row + "/txt_state",
            row + "/fightValue:Text",          row + "/hurtSlider:Slider",
            row + "/hurtSlider/totalHurt:Text"};
}

std::vector<std::string> MultiplayerScreensTest::ResultPaths() {
    // The inactive rewardItem template sits inside awardParent and counts as one of its children:
    // a child count there is the number of rewards plus one.
    std::vector<std::string> paths = {"info/win",
                                      "info/lose",
                                      "info/win/Scroll View/Viewport/awardParent",
                                      "!info/win/Scroll View/Viewport/awardParent/rewardItem:UIRewardItem",
                                      "info/win/Scroll View/Viewport/awardParent/rewardItem/num:Text",
                                      "info/btn_close:Button,Image"};
    for (const char* row : {"info/playerInfo/player1", "info/playerInfo/player2"}) {
        for (const std::string& path : RowPaths(row)) paths.push_back(path);
    }
    paths.push_back(":UIMultiBattleResult");
    return paths;
}

UI::UIMultiBattleResult* MultiplayerScreensTest::Result(int32_t result) {
    engine::Transform* root = BuildPartTree("result", ResultPaths());
    auto* screen = root->GetComponent<UI::UIMultiBattleResult>();
    // The reply holds items 11 and 12, one of each, whatever the result is, so a loss is tested
    // with rewards present in the reply. The tests pass 1 for a win and 0 for a loss.
    auto reply = std::make_shared<game::pb::S2CNotifyDoubleChallengeResult>();
    reply->SetResult(result);
    for (int32_t item : {11, 12}) {
        game::pb::ProtoItem& reward = reply->items().emplace_back();
        reward.SetItemId(item);
        reward.SetItemNum(1);
    }
    // The reply is handed over before Init, so that Init already has it when it fills the screen.
    screen->SetParam({reply});
    screen->Init();
    return screen;
}

std::string MultiplayerScreensTest::Text(engine::Transform* root, const std::string& path) {
    return root->Find(path)->GetComponent<engine::Text>()->text();
}

MultipInstructionTest::MultipInstructionTest() = default;
MultipInstructionTest::~MultipInstructionTest() = default;

UI::UIMultipInstruction* MultipInstructionTest::Pop() {
    // The JSON after the equals sign ties each field of the pop-up to a node by name. The tree
    // builder cuts the entry at the first equals sign before it looks for a colon, so the colons
    // inside the JSON do no harm. The cell template stands beside the layout, not in it.
    engine::Transform* root = BuildPartTree(
        "instruction", {"back:Button,Image", "continue:Button,Image", "layout", "!cell:UIRewardItem",
                        ":UIMultipInstruction={\"btn_Back\": {\"object\": \"back\"}, \"btn_Continue\": {\"object\": "
                        "\"continue\"}, \"trans_RewardLayout\": {\"object\": \"layout\"}, \"com_RewardItem\": "
                        "{\"object\": \"cell\"}}"});
    auto* pop = root->GetComponent<UI::UIMultipInstruction>();
    pop->Init();
    pop->Show();
    return pop;
}

// The button is named by its path from the pop-up's root; a wrong name is not checked for here.
void MultipInstructionTest::Click(UI::UIMultipInstruction* pop, const char* button) {
    pop->transform()->Find(button)->GetComponent<engine::Button>()->Click();
}

}  // namespace uibattletest
