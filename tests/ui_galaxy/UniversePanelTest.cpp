// The universe panel and its information widget: the legend switches kept per player,
// the time guards of the camera size and of the way back, the ring task in lifesaving
// mode, the port lists of the replies, the constellation kinds, the mark tab and folding.

#include <string>
#include <vector>

#include "battle/core/BattlePlayerPrefs.h"
#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_galaxy/UniverseScreensFixture.h"
#include "ui/framework/IUniversalLocator.h"
#include "ui/galaxy/UIUniverseToggleInfoWidget.h"
#include "ui/galaxy/UIUniverseView.h"

namespace game::testing {
namespace {

using UI::UIUniverseToggleType;
using UI::UIUniverseView;

std::vector<std::string> PanelTree(bool unionOn) {
    std::vector<std::string> entries{
        "panel/btn_exit:Button",
        "panel/OnekeyLocate/Root/BtnOnekeyLocate/ImgArrows",
        std::string("panel/Middle/LegengManageGroup/TogUnion:Toggle={\"isOn\": ") + (unionOn ? "true" : "false") + "}",
        "panel/Middle/LegengManageGroup/TogConstellation:Toggle={\"isOn\": true}",
        "panel/Middle/LegengManageGroup/TogGalaxy:Toggle={\"isOn\": true}",
        "panel/Middle/BtnLegengManage:Button",
        "panel/top2/Dropdown/Label:Text",
        "panel/Middle/ToggleInfo/TogGroup/BtnUnfold:Button",
        "panel/Middle/ToggleInfo/TogGroup/BtnUnfold/ImgUnfold",
        "panel/Middle/ToggleInfo/TogGroup/BtnUnfold/ImgFewer",
        "panel/Middle/ToggleInfo/TogGroup/TogConstellation:Toggle",
        "panel/Middle/ToggleInfo/TogGroup/TogConstellation/LabName:Text",
        "panel/Middle/ToggleInfo/TogGroup/TogStarport:Toggle",
        "panel/Middle/ToggleInfo/TogGroup/TogGalaxyMark:Toggle",
        "panel/Middle/ToggleInfo/ConstellationInfo/BtnConstellationType:Button",
        "panel/Middle/ToggleInfo/ConstellationInfo/BtnConstellationType/LabConstellationType:Text"};
    for (const char* tab : {"ConstellationInfo", "StarportInfo", "GalaxyMarkInfo"}) {
        const std::string content = std::string("panel/Middle/ToggleInfo/") + tab;
        entries.push_back(content + "/InfoScroll/Viewport/Content/InfoBox:Button");
        entries.push_back(content + "/InfoScroll/Viewport/Content/InfoBox/LabName:Text");
        entries.push_back(content + "/LabTip:Text");
    }
    return entries;
}

class UniversePanelTest : public UniverseScreensTest {
protected:
    void SetUp() override {
        UniverseScreensTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        BattlePlayerPrefs::UniversalUnionPlayerPrefsKey = "7_UniversalUnionPlayerPrefsKey";
        BattlePlayerPrefs::UniversalConstellationPlayerPrefsKey = "7_UniversalConstellationPlayerPrefsKey";
        BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey = "7_UniversalGalaxyPlayerPrefsKey";
        for (GameEventID id : {GameEventID::SetGalaxyNameActive, GameEventID::SetConstellationNameActive,
                               GameEventID::SetUnionNameActive}) {
            GameEventCenter::Instance().RegisterEvent(
                id, engine::Delegate<void(bool)>(
                        [this, id](bool on) { names.push_back(fmt::format("{0}({1})", static_cast<int>(id), on)); }));
        }
        // Constellations of kinds 2 and 1 (2 first in the table), one without a kind.
        Load<CSV::CSVConstellationConfig>(
            "{ [1] = Row{ ID = 1, Name = 101, Position = 2, Coordinate = {10, 20} },"
            "  [2] = Row{ ID = 2, Name = 102, Position = 1 },"
            "  [3] = Row{ ID = 3, Name = 103, Position = 0 },"
            "  [4] = Row{ ID = 4, Name = 104, Position = 2 } }");
        CSV::CSVConstellationConfig::SetLv(4, 3);
        Load<CSV::CSVGalaxyConfig>(
            "{ [5] = Row{ GalaxyID = 5, Name = 500, Coordinate = {50, 60} }, [6] = Row{ GalaxyID = 6, Name = 600 } }");
        Load<CSV::CSVUnionGalaxyPortConfig>("{ [21] = Row{ ID = 21, Name = 210, Level = 4 } }");
        Load<CSV::CSVGalaxyPlayerPortConfig>("{ [11] = Row{ ID = 11, Name = 110 } }");
    }
    void TearDown() override {
        if (panel != nullptr) panel->Dispose();
        UniverseScreensTest::TearDown();
    }
    void OpenPanel(bool unionOn = true) {
        root = uibattletest::BuildPartTree("universe_panel", PanelTree(unionOn));
        panel = root->gameObject()->AddComponent<UIUniverseView>();
        panel->Init();
        panel->Show();
    }
    UI::UIUniverseToggleInfoWidget& Widget() { return *panel->mUIUniverseToggleInfoWidget; }
    std::vector<std::string> Boxes(UIUniverseToggleType type) {
        std::vector<std::string> shown;
        for (const auto& box : Widget().mUniverseInfoCacheDic.at(type)->mInfoBoxList)
            if (box->mGo->activeSelf()) shown.push_back(box->mLabName->text());
        return shown;
    }
    engine::Toggle* Tab(const char* name) {
        return root->Find(std::string("panel/Middle/ToggleInfo/TogGroup/") + name)->GetComponent<engine::Toggle>();
    }
    static std::shared_ptr<pb::S2CGetGensGalaxyPorts> UnionPorts() {
        auto reply = std::make_shared<pb::S2CGetGensGalaxyPorts>();
        struct Port {
            std::int64_t srl;
            std::int32_t portId, state;
            const char* name;
        };
        for (const Port& p : {Port{30, 21, 2, ""}, Port{10, 21, 0, "x"}, Port{20, 99, 2, ""}, Port{15, 21, 1, "y"},
                              Port{25, 21, 3, "z"}, Port{5, 21, 2, "Named"}}) {
            pb::ProtoGensGalaxyPortInfo port;
            port.SetSrlId(p.srl);
            port.SetPortId(p.portId);
            port.SetState(p.state);
            port.SetGalaxyId(5);
            port.SetName(p.name);
            reply->ports().push_back(port);
        }
        return reply;
    }
    static std::shared_ptr<pb::S2CGetSelfPlayerStarPort> PlayerPorts() {
        auto reply = std::make_shared<pb::S2CGetSelfPlayerStarPort>();
        for (auto [srl, galaxy] : std::vector<std::pair<std::int64_t, std::int32_t>>{{900, 5}, {800, 0}, {700, 6}}) {
            pb::ProtoPlayerStarPortInfo port;
            port.SetSrlId(srl);
            port.SetPortId(11);
            port.SetGalaxyId(galaxy);
            reply->portInfos().push_back(port);
        }
        return reply;
    }

    engine::Transform* root = nullptr;
    UIUniverseView* panel = nullptr;
    std::vector<std::string> names;
};

TEST_F(UniversePanelTest, LegendSwitchesStartOnAndAreKeptPerPlayer) {
    OpenPanel(false);
    EXPECT_EQ(names, (std::vector<std::string>{"100(true)"})) << "only the toggle the template had off changes";
    EXPECT_EQ(engine::PlayerPrefs::GetInt("7_UniversalUnionPlayerPrefsKey", -1), 1);
    names.clear();
    root->Find("panel/Middle/LegengManageGroup/TogUnion")->GetComponent<engine::Toggle>()->SetIsOn(false);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("7_UniversalUnionPlayerPrefsKey", -1), 0);
    EXPECT_EQ(names, (std::vector<std::string>{"100(false)"}));
    panel->Dispose();
    names.clear();
    OpenPanel(true);
    EXPECT_FALSE(root->Find("panel/Middle/LegengManageGroup/TogUnion")->GetComponent<engine::Toggle>()->isOn());
    EXPECT_EQ(names, (std::vector<std::string>{"100(false)"}));
}

TEST_F(UniversePanelTest, TheCameraSizeAndTheWayBackWaitASecondOfGameTime) {
    OpenPanel();
    GameEventCenter& events = GameEventCenter::Instance();
    events.Post(GameEventID::GalaxyBackToMain);
    EXPECT_TRUE(universe.Take().empty()) << "within the first second";
    Frames(8, 0.125f);
    events.Post(GameEventID::FollowCameraSizeChanged, 30.0f);
    Frames(7, 0.125f);
    events.Post(GameEventID::FollowCameraSizeChanged, 40.0f);
    events.Post(GameEventID::GalaxyBackToMain);
    Frames(1, 0.125f);
    events.Post(GameEventID::FollowCameraSizeChanged, 50.0f);
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"SetUniverseCameraSize(30)", "ReqEnterRoomFromUniversal",
                                                         "SetUniverseCameraSize(50)"}));
    panel->Close();
    events.Post(GameEventID::GalaxyBackToMain);
    EXPECT_TRUE(universe.Take().empty()) << "handlers live while shown";
}

TEST_F(UniversePanelTest, TheLocateArrowAndTheRingTaskGoThroughTheGalaxyMode) {
    OpenPanel();
    ASSERT_NE(IUniversalLocator::Current(), nullptr);
    IUniversalLocator::Current()->UniversalLocate();
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"UniversalLocate"}));
    hud.taskId = 4;
    State().IsLifesavingShip = true;
    panel->OnClickOpenGalaxyEventItem();
    EXPECT_EQ(Toasts(), "T:Lifesaving_Mode_Limitation");
    EXPECT_TRUE(hud.asked.empty());
    State().IsLifesavingShip = false;
    panel->OnClickOpenGalaxyEventItem();
    EXPECT_EQ(hud.asked, (std::vector<std::string>{"SendTaskBattle"}));
    EXPECT_EQ(panel->captionText, "<color=#E2EFF3>第一宇宙</color>");
}

TEST_F(UniversePanelTest, PortsInUseAreListedBySerialThePlayersFirst) {
    OpenPanel();
    EXPECT_EQ(logicSent->All<pb::C2SGetGensGalaxyPorts>().size(), 1u);
    EXPECT_EQ(sent->All<pb::C2SGetSelfPlayerStarPort>().size(), 1u);
    EXPECT_FALSE(Widget().mUnfold) << "each show starts folded";
    Widget().UnfoldClick();
    Tab("TogStarport")->SetIsOn(true);
    EXPECT_TRUE(Boxes(UIUniverseToggleType::Starport).empty()) << "before the replies";
    EXPECT_EQ(TextAt(root, "panel/Middle/ToggleInfo/StarportInfo/LabTip"), "T:NoneStarportTip");

    GameEventCenter::Instance().Post(GameEventID::OnS2CGetGensGalaxyPorts, UnionPorts());
    GameEventCenter::Instance().Post(GameEventID::OnS2CGetSelfPlayerStarPort, PlayerPorts());
    EXPECT_TRUE(Boxes(UIUniverseToggleType::Starport).empty()) << "a shown tab keeps its rows";
    Tab("TogStarport")->SetIsOn(false);
    Tab("TogStarport")->SetIsOn(true);
    EXPECT_EQ(Boxes(UIUniverseToggleType::Starport),
              (std::vector<std::string>{"T:110", "T:110", "NamedLv.4", "", "T:210Lv.4"}))
        << "players 700, 900 (800 has no galaxy); union 5, 20 (no row: level 0), 30";
    EXPECT_EQ(TextAt(root, "panel/Middle/ToggleInfo/StarportInfo/LabTip"), "");
    Widget().mUniverseInfoCacheDic.at(UIUniverseToggleType::Starport)->mInfoBoxList[1]->Click();
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"CameraAniMove(50, 60)"}));
}

TEST_F(UniversePanelTest, TheConstellationButtonAlternatesTheKindsFirstInTableOrder) {
    OpenPanel();
    Widget().UnfoldClick();
    EXPECT_EQ(Boxes(UIUniverseToggleType::Constellation), (std::vector<std::string>{"T:101", "T:104Lv.3"}));
    const char* label = "panel/Middle/ToggleInfo/ConstellationInfo/BtnConstellationType/LabConstellationType";
    EXPECT_EQ(TextAt(root, label), "T:9982");
    auto& info = static_cast<UI::UIUniverseConstellationInfo&>(
        *Widget().mUniverseInfoCacheDic.at(UIUniverseToggleType::Constellation));
    info.TypeClick();
    EXPECT_EQ(Boxes(UIUniverseToggleType::Constellation), (std::vector<std::string>{"T:102"}));
    EXPECT_EQ(TextAt(root, label), "T:9981");
    info.TypeClick();
    EXPECT_EQ(TextAt(root, label), "T:9982");
    info.mInfoBoxList[0]->Click();
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"CameraAniMove(10, 20)"}));
}

TEST_F(UniversePanelTest, AMarkAppearsAtOnceWhileTheTabIsShownAndFoldingStopsListening) {
    OpenPanel();
    Widget().UnfoldClick();
    Tab("TogGalaxyMark")->SetIsOn(true);
    EXPECT_EQ(TextAt(root, "panel/Middle/ToggleInfo/GalaxyMarkInfo/LabTip"), "T:NoneGalaxyMarkTip");
    universe.marks = {5};
    GameEventCenter::Instance().Post(GameEventID::GalaxyMarkRefresh);
    EXPECT_EQ(Boxes(UIUniverseToggleType::GalaxyMark), (std::vector<std::string>{"T:500"}));
    Widget().UnfoldClick();
    EXPECT_FALSE(root->Find("panel/Middle/ToggleInfo/GalaxyMarkInfo")->gameObject()->activeSelf());
    universe.marks = {5, 6};
    GameEventCenter::Instance().Post(GameEventID::GalaxyMarkRefresh);
    EXPECT_EQ(Boxes(UIUniverseToggleType::GalaxyMark), (std::vector<std::string>{"T:500"}));
    Widget().UnfoldClick();
    EXPECT_EQ(Boxes(UIUniverseToggleType::GalaxyMark), (std::vector<std::string>{"T:500", "T:600"}));
}

}  // namespace
}  // namespace game::testing
