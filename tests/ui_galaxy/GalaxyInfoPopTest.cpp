// The galaxy information pop: the request from the universe map and the design-list
// fallbacks of its reply, the fill from a room, the rows' texts (taxes, income, remaining
// time and amount, the mine countdown), the selection, go-to, the mark and re-opening.

#include <string>
#include <vector>

#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVGalaxyPlanetConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/objects/GensGalaxyPort.h"
#include "galaxy/objects/PlayerStarPort.h"
#include "galaxy/world/GalaxyRoom.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/ui_galaxy/UniverseScreensFixture.h"
#include "ui/galaxy/GalaxyInfoMapItems.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIGalaxyProtalItem.h"

namespace game::testing {
namespace {

using UI::UIGalaxyBuildingResourceView;
using UI::UIGalaxyProtalItem;

std::vector<std::string> PopTree() {
    std::vector<std::string> entries{"txt_constellation:Text",
                                     "BtnGroup/BtnUniversal/LabUniversal:Text",
                                     "galaxyBg1/galaxyMineItem",
                                     "tipGroup/img_hp/txt_hp:Text",
                                     "LeftTipGroup/txt_coord:Text",
                                     "LeftTipGroup/BtnGalaxyBuffTip/GalaxyBuffTip/LabGalaxyBuffTip:Text",
                                     "tipGroup/img_safe_state/txt_safe_state:Text",
                                     "img_galaxy_name/txt_name:Text",
                                     "img_galaxy_name/txt_name/TogMark:Toggle",
                                     "bg3/btn_battle/img_battle",
                                     "bg3/btn_battle/txt_btnBattle:Text",
                                     "bg3/btn_galaxy/img_galaxy",
                                     "bg3/btn_galaxy/txt_btnGalaxy:Text",
                                     "riskItem/bg/txt_riskDes:Text",
                                     "galaxyList:ScrollRect",
                                     "galaxyResList",
                                     "galaxyBg/galaxyOtherItem:Image",
                                     "galaxyBg/galaxyOtherItem/e_ui_galaxy_flicker:ParticleSystem",
                                     "galaxyBg/galaxyEventItem"};
    for (const char* list : {"galaxyList", "galaxyResList"}) {
        for (const char* child : {"img_select",
                                  "txt_type:Text",
                                  "txt_name:Text",
                                  "img_icon:Image",
                                  "img_guild:Image",
                                  "img_guild/txt_guildName:Text",
                                  "img_camp:Image",
                                  "img_camp/txt_campName:Text",
                                  "txt_owner_name:Text",
                                  "txt_noGuild:Text",
                                  "img_minePos:Image",
                                  "txt_produce:Text",
                                  "txt_produce/img_produce:Image",
                                  "txt_produce/txt_produce_efficiency:Text",
                                  "txt_sunTax:Text",
                                  "txt_starTax:Text",
                                  "txt_cd:Text",
                                  "txt_fresh_time:Text",
                                  "txt_fresh_time/img_incom:Image",
                                  "txt_mine_left:Text",
                                  "txt_playerName:Text"})
            entries.push_back(std::string(list) + "/Viewport/galaxyParent/galaxyItem/" + child);
    }
    return entries;
}

class GalaxyInfoPopTest : public UniverseScreensTest {
protected:
    void SetUp() override {
        UniverseScreensTest::SetUp();
        root = uibattletest::BuildPartTree("galaxy_building_resource_pop", PopTree());
        pop = root->gameObject()->AddComponent<UIGalaxyBuildingResourceView>();
        // Galaxy 5 of constellation 3: sun 41 first of its list, planets 51 (and 59 without a
        // row), mines 61 (with a map icon) and 62 (without); galaxy 6 has a faction.
        Load<CSV::CSVConstellationConfig>("{ [3] = Row{ ID = 3, Name = 300 } }");
        Load<CSV::CSVGalaxyConfig>(
            "{ [5] = Row{ GalaxyID = 5, Name = 500, Belong = 3, SecureText = 501, SafeParameter = 20, MinMap = 0.5,"
            "              Star = {41, 42}, PlanetID = {51, 59}, MineID = {61, 62}, RloePortBonus = 1.5 },"
            "  [6] = Row{ GalaxyID = 6, Name = 600, Type = 2, MinMap = 1 } }");
        Load<CSV::CSVGalaxySunConfig>("{ [41] = Row{ StarID = 41, Name = 410, MapIcon = 'sun.png', Size = 2 } }");
        Load<CSV::CSVGalaxyPlanetConfig>(
            "{ [51] = Row{ ID = 51, Name = 510, MapIcon = 'planet.png', Coordinate = {8, 9} } }");
        Load<CSV::CSVGalaxyMineConfig>(
            "{ [61] = Row{ ID = 61, Name = 610, Coordinate = '3;4', MapIcon = 'mine.png', IconSize = 1 },"
            "  [62] = Row{ ID = 62, Name = 620, Coordinate = '7;1', MapIcon = '' } }");
        Load<CSV::CSVUnionGalaxyPortConfig>(
            "{ [21] = Row{ ID = 21, Type = 1, Name = 210, MapIcon = 'u.png', Size = 1 },"
            "  [22] = Row{ ID = 22, Type = 2, Name = 220 } }");
        Load<CSV::CSVGalaxyPlayerPortConfig>("{ [11] = Row{ ID = 11, Name = 110, Produce = '101#40' } }");
        hud.roomConf = CSV::CSVGalaxyConfig::Get(5);
    }

    void Open(std::int32_t galaxyId, GalaxyRoom* room = nullptr) {
        ScreenParams params{std::any(galaxyId)};
        if (room != nullptr) params.push_back(std::any(room));
        pop->SetParam(params);
        pop->Init();
        pop->Show();
    }
    void Reply(const pb::S2CGetGalaxyStarPortInfo& reply) {
        GameEventCenter::Instance().Post(GameEventID::GalaxyPortInfo,
                                         std::make_shared<pb::S2CGetGalaxyStarPortInfo>(reply));
    }
    static std::string Label(const engine::Ref<engine::Text>& text) {
        return text && text->gameObject()->activeSelf() ? text->text() : "<hidden>";
    }
    std::vector<std::string> Names(const std::vector<engine::Ref<UIGalaxyProtalItem>>& rows) {
        std::vector<std::string> names;
        for (const auto& row : rows) names.push_back(row->m_txt_name->text());
        return names;
    }
    std::vector<std::int32_t> MarkerKinds() {
        std::vector<std::int32_t> kinds;
        for (const auto& marker : pop->mapItems) kinds.push_back(marker->m_type);
        return kinds;
    }
    static pb::ProtoStarPortGensInfo UnionPort(std::int64_t srl, std::int32_t portId, std::int32_t sunTax,
                                               std::int32_t portTax) {
        pb::ProtoStarPortGensInfo port;
        port.SetSrlId(srl);
        port.SetGensPortId(portId);
        port.SetSunTax(sunTax);
        port.SetPlayerPortTax(portTax);
        return port;
    }

    engine::Transform* root = nullptr;
    UIGalaxyBuildingResourceView* pop = nullptr;
};

TEST_F(GalaxyInfoPopTest, FromTheUniverseMapItAsksAndFillsMissingListsFromTheDesignRows) {
    Open(5);
    EXPECT_EQ(logicSent->Only<pb::C2SGetGalaxyStarPortInfo>().galaxy(), 5);
    EXPECT_FALSE(pop->mBtnUniversal->activeSelf());
    EXPECT_EQ(pop->m_selectType, 2) << "the battle tab comes first";
    EXPECT_TRUE(pop->galaxyResItems.empty()) << "rows wait for the reply";

    Reply({});
    EXPECT_EQ(TextAt(root, "img_galaxy_name/txt_name"), "T:500");
    EXPECT_EQ(TextAt(root, "txt_constellation"), "T:300");
    EXPECT_EQ(TextAt(root, "tipGroup/img_hp/txt_hp"), "战败损耗20%");
    EXPECT_EQ(Names(pop->galaxyResItems), (std::vector<std::string>{"T:410", "T:510", "T:610", "T:620"}))
        << "sun 41 from the galaxy's list, planet 59 without a row skipped";
    EXPECT_EQ(Label(pop->galaxyResItems[1]->m_txt_cd), "剩余：未知");
    EXPECT_EQ(Label(pop->galaxyResItems[2]->m_txt_mine_left), "剩余量:未知");
    EXPECT_EQ(pop->galaxyResItems[3]->m_Coordinate, (engine::Vector2{7.0f, 1.0f}));
    EXPECT_EQ(MarkerKinds(), (std::vector<std::int32_t>{3, 1, 8})) << "mine 62 has no map icon, so no marker";
}

TEST_F(GalaxyInfoPopTest, SelectingARowHighlightsItInItsTabAndShowsTheCoordinatesRoundedDown) {
    Open(5);
    pb::S2CGetGalaxyStarPortInfo reply;
    for (std::int64_t srl : {71, 72}) {
        pb::ProtoPlanetInfo planet;
        planet.SetPlanetId(51);
        planet.SetSrlId(srl);
        planet.MutablePos().SetX(12.7f);
        planet.MutablePos().SetY(-2.2f);
        reply.planetInfos().push_back(planet);
    }
    Reply(reply);
    ASSERT_EQ(pop->galaxyResItems.size(), 5u) << "the sun, two planets, the design's two mines";
    UIGalaxyProtalItem& second = *pop->galaxyResItems[2];
    for (const auto& marker : pop->mapItems) marker->m_ParticleSystem->Stop();
    second.OnClickSelect();
    EXPECT_EQ(Label(pop->m_txt_coord), "X 12 Y -3");
    EXPECT_FALSE(pop->galaxyResItems[1]->m_img_select->activeSelf());
    EXPECT_TRUE(second.m_img_select->activeSelf());
    std::vector<bool> flashing;
    for (const auto& marker : pop->mapItems) flashing.push_back(marker->m_ParticleSystem->isPlaying());
    EXPECT_EQ(flashing, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(pop->m_itemType, GalaxyItemType::Planet);
    EXPECT_EQ(pop->m_lConfId, 72);
}

TEST_F(GalaxyInfoPopTest, UnionPortsShowTheirTaxesOnlyForTypeOneAndTheDefenceOnlyForTheGivenPlayer) {
    auto taxed = std::make_shared<GensGalaxyPort>();
    taxed->SetData(std::make_shared<pb::ProtoStarPortGensInfo>(UnionPort(1, 21, 1550, 999)));
    pb::ProtoBattlePlayerInfo defender;
    defender.SetPlayerId(kOwnPlayer);
    taxed->Data->defendPlayerInfos().push_back(defender);
    auto plain = std::make_shared<GensGalaxyPort>();
    plain->SetData(std::make_shared<pb::ProtoStarPortGensInfo>(UnionPort(2, 22, 1550, 999)));
    hud.objects.gensPorts = {taxed.get(), plain.get()};
    hud.hasShip = true;
    hud.ship.uid = kOwnPlayer;
    GalaxyRoom room;
    Open(5, &room);
    EXPECT_TRUE(logicSent->requests.empty()) << "a room is listed, not asked for";
    ASSERT_EQ(pop->galaxyItems.size(), 2u);
    EXPECT_EQ(Label(pop->galaxyItems[0]->txt_sunTax), "恒星税率：15%");
    EXPECT_EQ(Label(pop->galaxyItems[0]->txt_starTax), "星港税率：9%");
    EXPECT_TRUE(pop->galaxyItems[0]->m_img_minePos->gameObject()->activeSelf());
    EXPECT_EQ(Label(pop->galaxyItems[1]->txt_sunTax), "<hidden>");
    EXPECT_EQ(pop->galaxyItems[1]->m_txt_name->text(), "T:220");

    pop->galaxyItems[0]->RefreshShow(0);
    EXPECT_FALSE(pop->galaxyItems[0]->m_img_minePos->gameObject()->activeSelf()) << "no player id, no defence mark";
}

TEST_F(GalaxyInfoPopTest, APlayerPortEarnsWholeHoursTimesTheBonusLessWhatWasStolen) {
    struct Case {
        std::int32_t stolen;
        const char* income;
    };
    for (const Case& c : {Case{0, "收益：120"}, Case{20, "收益：100"}, Case{500, "收益：0"}}) {
        serverClock.now = 10'000'000'000;
        auto port = std::make_shared<pb::ProtoPlayerStarPortInfo>();
        port->SetPortId(11);
        port->SetGalaxyId(5);
        port->SetLastCollectTime(serverClock.now - 9'000'000);  // 2.5 hours
        pb::ProtoItem stolen;
        stolen.SetItemId(101);
        stolen.SetItemNum(c.stolen);
        port->stealItems().push_back(stolen);
        pb::ProtoItem other;
        other.SetItemId(102);
        other.SetItemNum(1000);
        port->stealItems().push_back(other);
        UIGalaxyProtalItem* row =
            root->Find("galaxyList/Viewport/galaxyParent/galaxyItem")->gameObject()->AddComponent<UIGalaxyProtalItem>();
        row->InitCom();
        row->SetPlayerPortData(port, 1);
        row->RefreshShow(0);
        EXPECT_EQ(Label(row->m_txt_fresh_time), c.income) << "stolen " << c.stolen;
        EXPECT_EQ(Label(row->m_txt_produce_efficiency), "40/小时");
        engine::Object::DestroyImmediate(row);
    }
}

TEST_F(GalaxyInfoPopTest, AMineCountsDownToLocalMidnightAndRollsOver) {
    s_Local = {2026, 12, 28, 23, 59, 30, 0};
    Open(5);
    pb::S2CGetGalaxyStarPortInfo reply;
    pb::ProtoGalaxyMineInfo mine;
    mine.SetId(61);
    mine.SetLeftCnt(0);
    reply.mineInfos().push_back(mine);
    Reply(reply);
    UIGalaxyProtalItem& row = *pop->galaxyResItems.back();
    EXPECT_EQ(Label(row.m_txt_mine_left), "剩余量:0");
    EXPECT_EQ(Label(row.m_txt_fresh_time), "刷新时间:00:00:30");

    s_Local = {2026, 12, 29, 0, 0, 0, 0};
    row.RefreshTime();
    EXPECT_EQ(Label(row.m_txt_fresh_time), "刷新时间:00:00:00") << "exactly midnight reads 00, then rolls";
    s_Local = {2026, 12, 29, 0, 0, 10, 0};
    Frames(60, 0.02f);
    EXPECT_EQ(Label(row.m_txt_fresh_time), "刷新时间:23:59:50");
}

TEST_F(GalaxyInfoPopTest, GoToActsOnTheSelectionInsideAGalaxyAndRunsThereFromTheUniverse) {
    auto door = std::make_shared<pb::ProtoGalaxyDoorInfo>();
    door->SetGalaxy(5);
    door->SetToGalaxy(6);
    door->SetIndex(1000);
    universe.doorsGalaxy = 5;
    universe.doors = {door};
    GalaxyRoom room;
    Open(5, &room);
    pop->OnClickGoTo();
    EXPECT_TRUE(universe.Take().empty()) << "nothing selected: nothing, the pop stays";
    ASSERT_EQ(pop->galaxyItems.size(), 1u);
    EXPECT_EQ(pop->galaxyItems[0]->m_txt_name->text(), "T:9601T:600");
    pop->galaxyItems[0]->OnClickSelect();
    hud.leader = 9;
    pop->OnClickGoTo();
    EXPECT_EQ(Toasts(), "T:FollowUnableOperate");
    EXPECT_TRUE(universe.Take().empty());
    hud.leader = 0;
    pop->OnClickGoTo();
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"GotoPortal(1000)"}));
    pop->OnClickGMQuickTrans();
    EXPECT_EQ(Toasts(), "此GM功能在星系内不能使用");

    pop->OnClose();
    Open(5);
    pop->OnClickGoTo();
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"SetAutoRunto(5, 0, 0)", "ReqEnterRoomFromUniversal"}));
}

TEST_F(GalaxyInfoPopTest, TheMarkIsSetSilentlyAtShowAndAChangeSendsTheWholeList) {
    universe.marks = {2, 5};
    Open(5);
    EXPECT_TRUE(pop->mTogMark->isOn());
    EXPECT_TRUE(logicSent->All<pb::C2SGalaxyMark>().empty());
    pop->mTogMark->SetIsOn(false);
    pop->mTogMark->SetIsOn(true);
    const auto sent = logicSent->All<pb::C2SGalaxyMark>();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].markGalaxyId(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(sent[1].markGalaxyId(), (std::vector<std::int32_t>{2, 5}));
}

TEST_F(GalaxyInfoPopTest, ReopeningOrASecondReplyNeverDoublesTheRowsOrMarkers) {
    Open(5);
    Reply({});
    Reply({});
    EXPECT_EQ(pop->galaxyResItems.size(), 4u);
    EXPECT_EQ(pop->mapItems.size(), 3u);
    pop->OnClose();
    EXPECT_TRUE(pop->galaxyResItems.empty());
    Reply({});
    EXPECT_TRUE(pop->galaxyResItems.empty()) << "a reply after the close finds no handler";
    Open(5);
    Reply({});
    EXPECT_EQ(pop->galaxyResItems.size(), 4u);
    EXPECT_EQ(pop->mapItems.size(), 3u);
}

}  // namespace
}  // namespace game::testing
