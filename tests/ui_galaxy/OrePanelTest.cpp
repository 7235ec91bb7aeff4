#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVLicenceConfig.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/engine/Time.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "tests/ui_galaxy/GalaxyHudFixture.h"
#include "tests/ui_galaxy/ScreenPress.h"
#include "ui/galaxy/UIGalaxyOreView.h"

namespace galaxyhudtest {
namespace {

class OrePanelTest : public GalaxyHudTest {
protected:
    void SetUp() override {
        GalaxyHudTest::SetUp();
        Load<game::CSV::CSVLicenceConfig>(
            "{ [1] = Row{ ID = 1, Type = 2, Level = 1, Param = '4' },"
            "  [2] = Row{ ID = 2, Type = 2, Level = 1, Param = '5' },"
            "  [3] = Row{ ID = 3, Type = 1, Level = 1, Param = '50' } }");
        Load<game::CSV::CSVGalaxyMineConfig>("{ [4] = Row{ ID = 4, Type = 1 }, [6] = Row{ ID = 6, Type = 2 } }");
        SetText("galaxy_mining_max_num", "no uses");
        SetText("Lifesaving_Mode_Limitation", "lifesaving");
        own = std::make_shared<game::pb::ProtoFighterInfo>();
        own->SetMineLicenceLv(1);
        own->SetMineLicenceCnt(2);
        State().MyFightInfo = own;
        root = BuildPartTree(
            "ore", {"img_ore:Image", "img_ore/explore", "img_oreLineBg:Image", "img_oreLineBg/img_oreLine:Image",
                    "effectParent", "btn_startOre:Image,Button", ":UIGalaxyOreView={\"m_oreInitTime\": 3}"});
        ore = root->GetComponent<game::UIGalaxyOreView>();
        ore->Init();
    }
    void TearDown() override {
        State().MyFightInfo = nullptr;
        State().OreInfos = nullptr;
        State().IsOreIng = false;
        State().IsLifesavingShip = false;
        engine::Time::SetTimeScale(1.0f);
        GalaxyHudTest::TearDown();
    }

    static game::GalaxyPlayerManager& State() { return game::GalaxyPlayerManager::Instance(); }
    void AtMine(std::int32_t id) {
        auto mine = std::make_shared<game::pb::ProtoGalaxyMineInfo>();
        mine->SetId(id);
        mine->SetSrlId(99);
        ore->SetData(mine);
    }
    std::size_t Requests() { return sent->All<game::pb::C2SGalaxyMine>().size(); }

    engine::Transform* root = nullptr;
    game::UIGalaxyOreView* ore = nullptr;
    std::shared_ptr<game::pb::ProtoFighterInfo> own;
};

TEST_F(OrePanelTest, ThreeUsesLeftSendARequestEveryCycleOfScaledTimeUntilARefreshShowsNone) {
    AtMine(4);
    EXPECT_EQ(ore->m_residueNum, 3) << "the last licence row of the level counts";
    engine::Time::SetTimeScale(2.0f);
    ore->OnClickStartOre();
    EXPECT_TRUE(State().IsOreIng);
    EXPECT_TRUE(root->Find("img_oreLineBg")->gameObject()->activeSelf());
    Frames(3, kFrame);
    EXPECT_FLOAT_EQ(root->Find("img_oreLineBg/img_oreLine")->GetComponent<engine::Image>()->fillAmount(), 0.5f);
    Frames(2, kFrame);
    EXPECT_EQ(Requests(), 0u);
    Frame(kFrame);
    ASSERT_EQ(Requests(), 1u);
    EXPECT_EQ(sent->All<game::pb::C2SGalaxyMine>()[0].mineId(), 99);
    Frames(6, kFrame);
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(ore->m_residueNum, 3) << "the view never counts down itself";

    own->SetMineLicenceCnt(5);
    ore->RefreshShow();
    Frames(6, kFrame);
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"no uses"});
    EXPECT_FALSE(State().IsOreIng);
    EXPECT_FALSE(root->Find("img_oreLineBg")->gameObject()->activeSelf());
}

TEST_F(OrePanelTest, TheStartRulesRefuseInTheirOrder) {
    struct Case {
        const char* name;
        std::int32_t mine;
        std::int32_t used;
        bool lifesaving;
        bool running;
        std::string toast;
    };
    const Case cases[] = {
        {"lifesaving first", 4, 5, true, true, "lifesaving"},
        {"no uses, even while mining runs", 4, 5, false, true, "no uses"},
        {"already mining", 4, 2, false, true, "正在挖矿中"},
        {"already exploring", 6, 2, false, true, "正在勘探中"},
    };
    for (const Case& c : cases) {
        own->SetMineLicenceCnt(c.used);
        AtMine(c.mine);
        State().IsLifesavingShip = c.lifesaving;
        State().IsOreIng = c.running;
        ore->OnClickStartOre();
        EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast}) << c.name;
    }
    State().IsLifesavingShip = false;
    State().IsOreIng = false;
    own->SetMineLicenceCnt(5);
    AtMine(4);
    ore->OnClickStartOre();
    EXPECT_FALSE(State().IsOreIng) << "nothing starts without uses";
}

TEST_F(OrePanelTest, AMissingMineRowKeepsTheTypeAndClearingStopsTheCycle) {
    AtMine(6);
    EXPECT_EQ(ore->m_type, 2);
    AtMine(40);
    EXPECT_EQ(ore->m_type, 2);
    EXPECT_EQ(Logged("Can not find CSVGalaxyMineConfig id: 40"), 1);
    EXPECT_TRUE(root->Find("img_ore/explore")->gameObject()->activeSelf());
    ore->OnClickStartOre();
    Frames(2, kFrame);
    ore->OnClearData();
    EXPECT_FALSE(State().IsOreIng);
    EXPECT_EQ(ore->m_oreTime, 0.0f);
    EXPECT_FALSE(root->Find("img_ore/explore")->gameObject()->activeSelf());
    Frames(16, kFrame);
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(OrePanelTest, TheStartButtonMinesTheMineFoundByItsSerial) {
    auto ores = std::make_shared<std::vector<game::pb::ProtoGalaxyMineInfo>>();
    ores->emplace_back().SetId(4);
    ores->back().SetSrlId(77);
    State().OreInfos = ores;
    ore->SetDataById(78);
    EXPECT_EQ(ore->m_mineInfo, nullptr) << "an unknown serial changes nothing";
    EXPECT_EQ(Logged("没有序号为 78 的矿"), 1);
    ore->SetDataById(77);
    root->SetParent(game::testing::PressCanvas()->transform(), false);
    game::testing::Press(root, "btn_startOre");
    EXPECT_TRUE(State().IsOreIng);
    Frames(12, kFrame);
    ASSERT_EQ(Requests(), 1u);
    EXPECT_EQ(sent->All<game::pb::C2SGalaxyMine>()[0].mineId(), 77);
}

}  // namespace
}  // namespace galaxyhudtest
