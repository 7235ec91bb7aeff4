/*
 * Checks the bottom panel in PVE and free battles: which widgets it shows, what its buttons ask of
 * the camera, and how the aid bar and aid list follow the battle. Most tests set up battle data,
 * start a battle, initialise the panel and then drive it with clicks or posted events, reading
 * results from the widget tree, the recorded camera calls or the ship records. Data that shapes
 * the panel, such as the ship maximum and the aid records, is written before the start. Two table
 * tests at the end check number and percent texts without a battle.
 */
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerInput.h"
#include "platform/engine/ui/Text.h"
#include "tests/battle/kit/KitParts.h"
#include "tests/ui_battle/BottomPanelFixture.h"
#include "ui/battle/UIAidInfoPart.h"
#include "ui/battle/UIAidShipPart.h"
#include "ui/battle/UIBottomPanel.h"
#include "ui/battle/UIMechaIconPart.h"

namespace uibattletest {
namespace {

using game::EFactionType;
using game::GameEventID;

// Level 30 does allow reinforcements, so it is the PVE battle and not the level that keeps the aid
// button hidden and the aid part null.
TEST_F(BottomPanelTest, APveBattleShowsNeitherSwitchNorAidAndHasNoAidParts) {
    StartPve(30);
    panel.Init(node);
    EXPECT_FALSE(Shown("switchBtn"));
    EXPECT_FALSE(Shown("showAidBtn"));
    EXPECT_EQ(panel.InfoPanel()->AidInfoPart(), nullptr);
    EXPECT_FALSE(Shown("joystick"));
    // The follow button asks for the own main ship by its serial and the default button for serial
    // 0; the comparison also fixes their order and rules out further calls.
    Click("followBtn");
    Click("defaultBtn");
    EXPECT_EQ(cameras.camera->calls, (std::vector<std::string>{"follow " + std::to_string(main->Srl), "follow 0"}));
}

// Unlike in PVE, the aid part exists here and is merely hidden, so code that uses it must not take
// a non-null part for a visible bar.
TEST_F(BottomPanelTest, AFreeBattleWithoutReinforcementsHidesTheAidBarAndButton) {
    StartFreedomAt(31, game::EFreedomSubType::Normal);
    EXPECT_TRUE(Shown("switchBtn"));
    EXPECT_FALSE(Shown("showAidBtn"));
    ASSERT_NE(panel.InfoPanel()->AidInfoPart(), nullptr);
    EXPECT_FALSE(Shown("infoPanel/aidInfo"));
}

// The exact list shows that a multiplayer battle takes its own call and does not also record the
// plain "next".
TEST_F(BottomPanelTest, TheSwitchButtonAsksForTheNextShipByTheBattleKind) {
    StartFreedomAt(30, game::EFreedomSubType::MultiPlayer);
    EXPECT_TRUE(Shown("showAidBtn"));
    Click("switchBtn");
    EXPECT_EQ(cameras.camera->calls, (std::vector<std::string>{"multiplayer next"}));
}

TEST_F(BottomPanelTest, OnlyTheOwnMainShipsDeathHidesTheJoystick) {
    StartFreedomAt(30, game::EFreedomSubType::Normal);
    // Switched on by hand, so that the later hiding can only come from a death event.
    panel.Joystick()->SetActive(true);
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    // The enemy and the second own ship die first. The latter shares the main ship's faction, so a
    // check by faction alone would already hide the joystick here.
    events.Post(GameEventID::AirShipDead, enemy->Srl, EFactionType::Attacker);
    events.Post(GameEventID::AirShipDead, sub->Srl, EFactionType::Defense);
    EXPECT_TRUE(Shown("joystick"));
    events.Post(GameEventID::AirShipDead, main->Srl, EFactionType::Defense);
    EXPECT_FALSE(Shown("joystick"));
}

TEST_F(BottomPanelTest, AnAidBarOfFourHasThreeDividersAndCountsDefendingShips) {
    // Must be set before the start, because the bar is divided by this maximum when the panel is
    // initialised.
    script.data->MyMaxAirShipCnt = 4;
    StartFreedomAt(30, game::EFreedomSubType::Normal);
    UI::UIAidInfoPart* bar = panel.InfoPanel()->AidInfoPart();
    engine::Transform* fill = node->Find("infoPanel/aidInfo/shipFillImg");
    ASSERT_EQ(fill->childCount(), 3);
    // Four ships share the bar in parts of 25, so the dividers stand at 25, 50 and 75, with none
    // at either end.
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(dynamic_cast<engine::RectTransform*>(fill->GetChild(i))->anchoredPosition().x, 25.0f * (i + 1));
    }
    const auto text = [this] {
        return node->Find("infoPanel/aidInfo/shipNumText")->GetComponent<engine::Text>()->text();
    };
    EXPECT_EQ(text(), std::to_string(bar->AirshipNum()) + "/4");
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    // Two own ships are in the battle. The main ship's death leaves one, the attacker's death
    // changes nothing, and 1 of 4 fills 0.25 of the bar.
    events.Post(GameEventID::AirShipDead, main->Srl, EFactionType::Defense);
    events.Post(GameEventID::AirShipDead, enemy->Srl, EFactionType::Attacker);
    EXPECT_EQ(text(), "1/4");
    EXPECT_FLOAT_EQ(fill->GetComponent<engine::Image>()->fillAmount(), 0.25f);
    // A birth event on the defending side is enough to raise the count again, from 1 to 2.
    events.Post(GameEventID::AirShipBirth, uint32_t{500}, EFactionType::Defense);
    EXPECT_EQ(text(), "2/4");
}

TEST_F(BottomPanelTest, TheAidListCallsThroughTheFreeBattlesReinforcementsAndACalledShipMovesToTheEnd) {
    std::vector<game::AirShipInfo*> records;
    for (auto [faction, serverSrl, shipId] :
         {std::tuple{EFactionType::Attacker, 7001, 110}, std::tuple{EFactionType::Defense, 7002, 110},
          std::tuple{EFactionType::Defense, 7003, 111}}) {
        // The list owns the record through a pointer, so this reference and the one kept in
        // records stay valid when the list grows.
        auto& record = *script.data->AidShipInfos.emplace_back(std::make_unique<game::AirShipInfo>());
        record.FactionType = faction;
        record.ShipSeverSrl = serverSrl;
        record.ShipID = shipId;
        record.MaxHp = record.Hp = 1000;
        records.push_back(&record);
    }
    // The script's ships are keyed by ShipSeverSrl, which links 7002 and 7003 to the records
    // above. They are in place before the start because the rows are read right after it.
    game::LuaScriptManager::Instance().Luaenv()->DoString(
        "texts.Backup_limit = 'full' ships[7002] = { power = 123456, level = 3, name = 'a' } "
        "ships[7003] = { power = 99999, level = 4, name = 'b' }",
        "chunk");
    // The own main ship and the second own ship leave room for one more mother ship.
    script.data->MyMaxAirShipCnt = 3;
    factory.unitModes = true;
    StartFreedomAt(30, game::EFreedomSubType::Normal);
    engine::Transform* rows = node->Find("infoPanel/aidPart/Scroll View/Viewport/Content");
    // Three records give two rows: the attacker's is left out.
    ASSERT_EQ(rows->childCount(), 2);
    const auto text = [rows](int32_t row, const char* path) {
        return rows->GetChild(row)->Find(path)->GetComponent<engine::Text>()->text();
    };
    // 123456 is cut to 12 ten-thousands, while 99999 below is still written in full.
    EXPECT_EQ(text(0, "power"), "12万");
    EXPECT_EQ(text(0, "level"), "Lv.3");
    EXPECT_EQ(text(0, "cost"), "1x1");
    EXPECT_EQ(text(1, "power"), "99999");
    // Opening the list stops battle time; closing it at the end of the test brings the scale back
    // to 1.
    Click("showAidBtn");
    EXPECT_TRUE(Shown("infoPanel/aidPart"));
    EXPECT_EQ(Mgr().TimeScaleNum(), 0);
    // The click is on ship 7002, in row 0. After the call 7003 moves up to row 0 and 7002 goes to
    // row 1, so rows must be fetched again by index and not remembered.
    rows->GetChild(0)->Find("aidBtn")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(LastToast(), "增援成功");
    // A serial other than 0 marks a record whose ship has entered the battle; the lookup below
    // confirms that a fighter is registered under it.
    ASSERT_NE(records[1]->Srl, 0u);
    game::IFighter* called = nullptr;
    EXPECT_TRUE(Mgr().GetFighterLogicCollection()->TryGetFighter(records[1]->Srl, called));
    EXPECT_EQ(text(0, "name"), "b");
    EXPECT_EQ(text(1, "name"), "a");
    EXPECT_FALSE(rows->GetChild(1)->Find("aidBtn")->gameObject()->activeSelf());
    EXPECT_TRUE(rows->GetChild(1)->Find("showBtn")->gameObject()->activeSelf());
    // Three mother ships of the player's side reach the maximum: nothing more is called.
    rows->GetChild(0)->Find("aidBtn")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(LastToast(), "full");
    // Both serials are still 0: the refused ship did not enter, and the attacker's record was
    // never offered.
    EXPECT_EQ(records[2]->Srl, 0u);
    EXPECT_EQ(records[0]->Srl, 0u);
    Click("infoPanel/aidPart/closeBtn");
    EXPECT_FALSE(Shown("infoPanel/aidPart"));
    EXPECT_EQ(Mgr().TimeScaleNum(), 1);
}

TEST_F(BottomPanelTest, ItsFrameReachesTheZoomPartSoTheLiftedFingerStopsAHeldStep) {
    StartPve(30);
    LoadGlobals("{ {'CameraSizeShift', '2;500', 3} }");
    std::string maps = game::battletest::kMapRows;
    // Swaps the ten characters of "MapID = 1," for the same text plus a camera row. If the kit's
    // rows no longer held that text, find would return npos and replace would throw.
    maps.replace(maps.find("MapID = 1,"), 10, "MapID = 1, CameraFollowID = 3,");
    Load<game::CSV::CSVMapConfig>(maps);
    Load<game::CSV::CSVCameraAnimConfig>("{ [3] = Row{ Id = 3, SizeMin = 10, SizeMax = 20 } }");
    panel.Init(node);
    // The hold is started through its handler, without a finger. Five frames make 0.1 s, which
    // leaves the first step from 20 towards 18 under way.
    node->Find("camareSizePart/addBtn")->GetComponent<game::DButton>()->onLongClickHandler.Invoke();
    Frames(5, 0.02f);
    // Down and up are given separate frames, and the panel is updated by hand afterwards, which
    // passes the lifted finger on to the zoom part.
    engine::PointerInput::Down(0, {1500, 900});
    Frames(1, 0.02f);
    engine::PointerInput::Up(0, {1500, 900});
    Frames(1, 0.02f);
    panel.Update();
    const float stopped = cameras.camera->size;
    EXPECT_LT(stopped, 20.0f);
    EXPECT_GT(stopped, 18.0f);
    // 1.2 s is longer than the half second between repeats, so an unchanged size shows that both
    // the step and the repeat have ended.
    Frames(60, 0.02f);
    EXPECT_FLOAT_EQ(cameras.camera->size, stopped);
}

// The cases sit on both sides of the switch at 100000. The remainder is dropped, not rounded, and
// the largest case stays close to the 32-bit limit.
TEST(AidPowerTest, PowersAboveFiveDigitsShowInTenThousands) {
    struct Case {
        int32_t power;
        const char* text;
    };
    for (const Case& c :
         {Case{99999, "99999"}, Case{100000, "10万"}, Case{123456, "12万"}, Case{2000000000, "200000万"}}) {
        EXPECT_EQ(UI::UIAidShipItem::FormatNumber(c.power), c.text) << c.power;
    }
}

// 9999 of 10000 gives 99%, so the percent is cut and never reads 100 before the refill is ready.
// Time past the end and a refill time of 0 both count as ready.
TEST(MechaRefillTest, TheRefillShowsTheWholePercentThenReady) {
    struct Case {
        int32_t lastTime;
        int32_t countTime;
        const char* text;
    };
    for (const Case& c : {Case{5000, 10000, "50%"}, Case{9999, 10000, "99%"}, Case{10000, 10000, "就绪"},
                          Case{12000, 10000, "就绪"}, Case{0, 0, "就绪"}, Case{0, 10000, "0%"}}) {
        EXPECT_EQ(UI::MechaRefillText(UI::MechaRefillProgress(c.lastTime, c.countTime)), c.text)
            << c.lastTime << "/" << c.countTime;
    }
}

}  // namespace
}  // namespace uibattletest
