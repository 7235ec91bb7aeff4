/*
 * Drives the battle's fight data panel through its rows: the order of ships and planes, their
 * damage, hp and shield texts, and the switch to a ship's weapon page. The fixture starts a
 * scripted battle, and the tests then change the controller's fight data directly, post a game
 * event where the case needs one, and call the panel's Update by hand as one frame. Results are
 * read back from the panel's row items and from the text parts under the scroll content. The
 * controller's entries, the event center, the Lua state and the patch registry are shared, so
 * order matters: the battle starts before the entries are fetched, and Init comes before the first
 * Update.
 */
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ui/Text.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UIFightDataPanel.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace uibattletest {
namespace {

using game::EFactionType;
using game::GameEventID;

constexpr const char* kRow = "shipFightPanel/damageStatisticsItem";

// SetUp leaves the panel without Init, so that a test can still install a patch before the panel's
// first pass. TearDown also runs when an ASSERT in SetUp has failed.
class FightDataPanelTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // The hp rule reads as 6, 4 and the suffix: from 10^6 on, a value is divided by 10^4, so
        // 1000000 becomes 100 followed by the suffix.
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3}, {'AirShipHpShowRule', '6;4;万', 4} }");
        script.AddPlayer(kOwnPlayer, EFactionType::Defense);
        script.AddShip(EFactionType::Defense, 0, 1000, 0, kOwnPlayer);
        script.AddShip(EFactionType::Attacker, 0, 1000, 0, 9);
        script.AddShip(EFactionType::Defense, 1, 1000, 0, kOwnPlayer);
        // The own main ship is added last among the defenders, so its first place in the panel
        // cannot come from the order of adding.
        main = &script.AddShip(EFactionType::Defense, 2, 1000, 0, kOwnPlayer);
        script.data->SelfMainAirShipInfo = main;
        StartFreedom(game::EFreedomSubType::Normal);
        // The controller exists as this type only once the battle is running, hence after
        // StartFreedom. A cast to the wrong type gives null and stops at the ASSERT.
        ctrl = dynamic_cast<game::PlayerFightDataCtrl*>(Mgr().GetPlayerFightDataCtrl());
        ASSERT_NE(ctrl, nullptr);
        ASSERT_NE(ctrl->GetPlayer(), nullptr);
        // Two planes with configs 5 and 9 and ids opposite to the expected order: 900002 must come
        // before 900001 because 9 is above 5.
        ctrl->GetPlayer()->SetPlaneLogic(900001, 5);
        ctrl->GetPlayer()->SetPlaneLogic(900002, 9);
        // The paths must match the ones the tests look up later. The word after a colon is the
        // component on that part, such as Text or Slider.
        node = BuildPartTree(
            "infoPanel",
            {"shipFightPanel/Scroll View/Viewport/Content", "!shipFightPanel/damageStatisticsItem:Image,Button",
             "shipFightPanel/damageStatisticsItem/hpInfo/hpValue:Text",
             "shipFightPanel/damageStatisticsItem/hpInfo/hpSlider:Slider",
             "!shipFightPanel/damageStatisticsItem/hpInfo/shipDamagedTex",
             "shipFightPanel/damageStatisticsItem/shieldInfo/shieldValue:Text",
             "shipFightPanel/damageStatisticsItem/shieldInfo/shieldSlider:Slider",
             "shipFightPanel/damageStatisticsItem/damageInfo/damageValue:Text",
             "shipFightPanel/damageStatisticsItem/damageInfo/damageSlider:Slider",
             "shipFightPanel/damageStatisticsItem/txtShipName:Text", "shipFightPanel/damageStatisticsItem/redFlag",
             "!cannonFightPanel/backRootBtn:Image,Button", "cannonFightPanel/Scroll View/Viewport/Content",
             "!cannonFightPanel/damageStatisticsItem:Image,Button"});
        // Equal damage for all defense entries leaves the order to the tie rules until a test
        // raises one value.
        for (game::EntityFightData* entry : ctrl->GetDefenseFightDatas()) entry->damageValue = 100;
    }
    // The panel is disposed while the battle still stands. The registry is one instance for the
    // whole process, so a patch left in it would reach the next test.
    void TearDown() override {
        panel.Dispose();
        hotfix::PatchRegistry::Instance().Clear();
        BattleScreenTest::TearDown();
    }

    // Only announces a change: the damage itself must be written to the entry beforehand.
    static void PostShipDamage(uint32_t srl) {
        game::GameEventCenter::Instance().Post(GameEventID::ShipDamageChanged, srl);
    }

    // Reads the order from the row items, from the top down. A row without an entry would be
    // dereferenced as null, so call it only after an Update that filled the rows.
    std::vector<uint32_t> ShownOrder() const {
        std::vector<uint32_t> order;
        for (const auto& item : panel.ShipItems()) order.push_back(item->fightData()->srl);
        return order;
    }

    // Points to the ship that the battle script returned; its Srl is the key into the player's
    // ship entries.
    game::AirShipInfo* main = nullptr;
    game::PlayerFightDataCtrl* ctrl = nullptr;
    engine::Transform* node = nullptr;
    UI::UIFightDataPanel panel;
};

TEST_F(FightDataPanelTest, EqualDamagePutsTheOwnMainShipFirstThenShipsThenTheHigherPlaneConfig) {
    panel.Init(node);
    std::vector<uint32_t> ships;
    // Takes the other two ships in the panel's own order before the first Update. The sort must
    // keep that order between them, as they tie on damage.
    for (game::EntityFightData* entry : panel.ShipFightDatas()) {
        if (dynamic_cast<game::AirShipFightData*>(entry) && entry->srl != main->Srl) ships.push_back(entry->srl);
    }
    ASSERT_EQ(ships.size(), 2u);
    panel.Update();
    // Five rows: three defending ships and two planes. The attacker's ship has none.
    EXPECT_EQ(ShownOrder(), (std::vector<uint32_t>{main->Srl, ships[0], ships[1], 900002, 900001}));
    ctrl->GetPlayer()->planeFightDatas[900001]->damageValue = 101;
    // The event names a ship although a plane's damage changed. The plane still moves to the
    // front, since 101 is above 100 and the sort covers the whole list.
    PostShipDamage(ships[0]);
    panel.Update();
    EXPECT_EQ(ShownOrder().front(), 900001u);
    // Sorting again reuses the rows; a second set would make ten children here.
    EXPECT_EQ(node->Find("shipFightPanel/Scroll View/Viewport/Content")->childCount(), 5);
}

TEST_F(FightDataPanelTest, TenDamageEventsInOneFrameCostOneSort) {
    lua::State& lua = *game::LuaScriptManager::Instance().Luaenv();
    lua.DoString("sorts = 0 function countSort() sorts = sorts + 1 end", "chunk");
    // The Lua counter runs in place of SortShips. It is installed before Init so that the first
    // pass is counted too.
    hotfix::PatchRegistry::Instance().Install(static_cast<int32_t>(game::methods::UIFightDataPanel::SortShips),
                                              lua.GetGlobal<lua::Function>("countSort"));
    panel.Init(node);
    panel.Update();
    for (int i = 0; i < 10; ++i) PostShipDamage(main->Srl);
    panel.Update();
    // A frame without a new event, which must not add a third sort.
    panel.Update();
    EXPECT_EQ(lua.GetGlobal<int32_t>("sorts"), 2);  // the first pass, then one for the ten events
}

TEST_F(FightDataPanelTest, ADamageFromTenToTheRuleTakesTheShortForm) {
    panel.Init(node);
    // The highest damage by far, so the own ship stays in row 0 for both values of this test.
    ctrl->GetPlayer()->airshipFightDatas[main->Srl]->damageValue = 1000000;
    panel.Update();
    // Row items and the children of the scroll content share one index, so row n of the panel is
    // child n. A row without an entry gives an empty string.
    const auto text = [this](size_t row) {
        return panel.ShipItems()[row]->fightData() != nullptr
                   ? node->Find("shipFightPanel/Scroll View/Viewport/Content")
                         ->GetChild(static_cast<int32_t>(row))
                         ->Find("damageInfo/damageValue")
                         ->GetComponent<engine::Text>()
                         ->text()
                   : std::string();
    };
    EXPECT_EQ(text(0), "100万");
    // 999999 / 10^4 is 99.9999, and the text shows 99: the fraction is cut and not rounded up to
    // 100.
    ctrl->GetPlayer()->airshipFightDatas[main->Srl]->damageValue = 999999;
    PostShipDamage(main->Srl);
    panel.Update();
    EXPECT_EQ(text(0), "99万");  // below 10^6 the general form: in units of ten thousand
}

TEST_F(FightDataPanelTest, RowTextsFollowValuesChangedBackAndForthAndEntriesMovingBetweenRows) {
    panel.Init(node);
    game::AirShipFightData* own = ctrl->GetPlayer()->airshipFightDatas[main->Srl];
    const auto rowText = [this](size_t row, const char* path) {
        return node->Find("shipFightPanel/Scroll View/Viewport/Content")
            ->GetChild(static_cast<int32_t>(row))
            ->Find(path)
            ->GetComponent<engine::Text>()
            ->text();
    };
    // Finds the row that holds an entry at this moment, as a sort can move it. Gives the number of
    // rows if none does, which is no valid index for rowText.
    const auto rowOf = [this](uint32_t srl) {
        for (size_t row = 0; row < panel.ShipItems().size(); ++row) {
            if (panel.ShipItems()[row]->fightData()->srl == srl) return row;
        }
        return panel.ShipItems().size();
    };
    own->hpValue = 500;
    panel.Update();
    // Goes back to values shown before, so a text kept from an earlier pass would be noticed.
    for (const int32_t hp : {400, 500, 400}) {
        own->hpValue = hp;
        game::GameEventCenter::Instance().Post(GameEventID::AirShipHpChanged, main->Srl, hp);
        panel.Update();
        EXPECT_EQ(rowText(rowOf(main->Srl), "hpInfo/hpValue"), std::to_string(hp));
    }
    // Plane 900001 climbs past every ship and falls back: its row and the rows it passes
    // take each other's entries, and each shows its own entry's damage.
    game::EntityFightData* plane = ctrl->GetPlayer()->planeFightDatas[900001];
    // 2000000 / 10^4 gives 200 with the suffix, while 100 stays below the rule and is shown plain.
    // All other entries remain at 100.
    for (const int64_t damage : {2000000, 100, 2000000}) {
        plane->damageValue = damage;
        PostShipDamage(main->Srl);
        panel.Update();
        for (size_t row = 0; row < panel.ShipItems().size(); ++row) {
            const int64_t shown = panel.ShipItems()[row]->fightData()->damageValue;
            // Compares with the entry the row holds now, so a text left behind by the previous
            // entry fails on the row it passed.
            EXPECT_EQ(rowText(row, "damageInfo/damageValue"), shown == 2000000 ? "200万" : "100") << row;
        }
    }
}

TEST_F(FightDataPanelTest, APatchOfARowsFrameMethodRunsForEveryRowAtEveryFrameWithoutEvents) {
    lua::State& lua = *game::LuaScriptManager::Instance().Luaenv();
    lua.DoString(
        "inits = 0 updates = 0 function countInit() inits = inits + 1 end "
        "function countUpdate() updates = updates + 1 end",
        "chunk");
    // The rows are created before a patch is in place, so the calls made while building them stay
    // out of the counts.
    panel.Init(node);
    panel.Update();
    const auto rows = static_cast<int32_t>(panel.ShipItems().size());
    ASSERT_EQ(rows, 5);
    const struct {
        game::methods::UIShipFightDataItem method;
        const char* patch;
        const char* count;
    } cases[] = {{game::methods::UIShipFightDataItem::Init, "countInit", "inits"},
                 {game::methods::UIShipFightDataItem::Update, "countUpdate", "updates"}};
    for (const auto& c : cases) {
        // Removes the previous case's patch, so one method is patched at a time.
        hotfix::PatchRegistry::Instance().Clear();
        hotfix::PatchRegistry::Instance().Install(static_cast<int32_t>(c.method),
                                                  lua.GetGlobal<lua::Function>(c.patch));
        // Three frames with five rows and no event give 15 calls. A row that skips work while at
        // rest must therefore still make the call when its method is patched.
        for (int frame = 0; frame < 3; ++frame) panel.Update();
        EXPECT_EQ(lua.GetGlobal<int32_t>(c.count), 3 * rows) << c.count;
    }
}

TEST_F(FightDataPanelTest, ARowAtRestRedrawsTheShieldAtItsEventAndTheHpWaitingUnderItOnceTheShieldIsGone) {
    panel.Init(node);
    panel.Update();
    // The second pass has nothing new to show and brings the rows to rest, so that later redraws
    // come from the events alone.
    panel.Update();
    game::AirShipFightData* own = ctrl->GetPlayer()->airshipFightDatas[main->Srl];
    ASSERT_EQ(panel.ShipItems()[0]->fightData(), own);
    const auto shown = [this](const char* path) {
        return node->Find("shipFightPanel/Scroll View/Viewport/Content")
            ->GetChild(0)
            ->Find(path)
            ->GetComponent<engine::Text>()
            ->text();
    };
    own->shieldValue = 50;
    game::GameEventCenter::Instance().Post(GameEventID::AirShipShieldChanged, main->Srl, 50);
    panel.Update();
    EXPECT_EQ(shown("shieldInfo/shieldValue"), "50");
    // The hp changes while the shield is still 50. Its event is used up in the next two frames,
    // and no further hp event follows.
    own->hpValue = 400;
    game::GameEventCenter::Instance().Post(GameEventID::AirShipHpChanged, main->Srl, 400);
    panel.Update();
    panel.Update();
    // Only the shield's event is posted here, yet the hp text must catch up to 400.
    own->shieldValue = 0;
    game::GameEventCenter::Instance().Post(GameEventID::AirShipShieldChanged, main->Srl, 0);
    panel.Update();
    EXPECT_EQ(shown("hpInfo/hpValue"), "400");
}

TEST_F(FightDataPanelTest, AShipLeftWithoutShieldAndHpShowsItsSilhouetteWithoutAnEvent) {
    panel.Init(node);
    panel.Update();
    panel.Update();
    game::AirShipFightData* own = ctrl->GetPlayer()->airshipFightDatas[main->Srl];
    own->shieldValue = 0;
    own->hpValue = 0;
    // No event is posted for the two zeros, so the row has to notice them in its own frame pass.
    panel.Update();
    engine::Transform* row = node->Find("shipFightPanel/Scroll View/Viewport/Content")->GetChild(0);
    ASSERT_EQ(panel.ShipItems()[0]->fightData(), own);
    EXPECT_TRUE(row->Find("hpInfo/shipDamagedTex")->gameObject()->activeSelf());
    EXPECT_FALSE(row->Find("hpInfo/hpValue")->gameObject()->activeSelf());
}

TEST_F(FightDataPanelTest, ALivingShipOpensItsWeaponPageAndADestroyedOneDoesNot) {
    panel.Init(node);
    panel.Update();
    game::AirShipFightData* own = ctrl->GetPlayer()->airshipFightDatas[main->Srl];
    own->hpValue = 0;
    // Selection is answered inside Post: the checks follow without an Update. At hp 0 nothing is
    // selected.
    game::GameEventCenter::Instance().Post(GameEventID::SelectedAirship, main->Srl);
    EXPECT_EQ(panel.SelectShipData(), nullptr);
    own->hpValue = 10;
    game::GameEventCenter::Instance().Post(GameEventID::SelectedAirship, main->Srl);
    EXPECT_EQ(panel.SelectShipData(), own);
    EXPECT_TRUE(node->Find("cannonFightPanel")->gameObject()->activeSelf());
    // The death of the selected ship closes its weapon page and brings the ship list back, again
    // without an Update.
    game::GameEventCenter::Instance().Post(GameEventID::AirShipDead, main->Srl, EFactionType::Defense);
    EXPECT_TRUE(node->Find("shipFightPanel")->gameObject()->activeSelf());
    EXPECT_FALSE(node->Find("cannonFightPanel")->gameObject()->activeSelf());
}

}  // namespace
}  // namespace uibattletest
