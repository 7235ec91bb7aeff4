#include "battle/core/FighterLogicColletion.h"
#include "battle/core/SuperWeaponInfo.h"
#include "battle/weapons/SkillComponent.h"
#include "battle/weapons/SkillRuntime.h"
#include "battle/weapons/SuperWeaponLogic.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UICosmicTreasureItem.h"
#include "ui/battle/UIRightPanel.h"

namespace uibattletest {
namespace {

using game::EFactionType;
using game::GameEventID;

class RightPanelTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
        Load<game::CSV::CSVSkillConfig_N>("{ [3002] = Row{ SkillID = 3002, SkillType = 1 } }");
        Load<game::CSV::CSVSkillAttrConfig>(
            "{ [2] = Row{ SkillAttrID = 2, SkillId = 3002, SkillLevel = 1, TargetRelation = 1, TargetType = {2},"
            "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 4000, BulletNum = 1,"
            "             BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
        Load<game::CSV::CSVBulletAttrConfig>(
            "{ [51] = Row{ Id = 51, SkillId = 3002, SkillLevel = 1, Event = {}, Buff = {} } }");
        node = BuildPartTree("rightPanel", {"cosmicTreasure/autoBtn:Image,Button", "cosmicTreasure/autoBtn/label:Text",
                                            "!cosmicTreasure/listView/skillCell:Image,Button,SkillItemListItem",
                                            "cosmicTreasure/listView/skillCell/cdTex:Text",
                                            "cosmicTreasure/listView/skillCell/cdMaskImg:Image",
                                            "cosmicTreasure/listView/skillCell/icon:Image",
                                            "cosmicTreasure/listView/skillCell/ui_skill_a:ParticleSystem",
                                            "cosmicTreasure/listView/skillCell/ui_skill_b:ParticleSystem",
                                            "cosmicTreasure/listView:LoopListView={\"templates\": [{\"object\": "
                                            "\"cosmicTreasure/listView/skillCell\"}]}"});
    }
    void TearDown() override {
        panel.Dispose();
        BattleScreenTest::TearDown();
    }

    // A PVP battle whose own ship carries `count` weapons with a skill of their own.
    void StartWithWeapons(int count) {
        game::AirShipInfo& own = script.AddShip(EFactionType::Defense, 1, 1000, 0, kOwnPlayer);
        script.AddShip(EFactionType::Attacker, 1, 1000, 0, 8);
        for (int i = 0; i < count; ++i) {
            game::pb::ProtoSingGirlInfo girl;
            girl.SetSingGirlId(12 + i);
            girl.SetSkillId(2);
            infos.push_back(std::make_unique<game::SuperWeaponInfo>(girl, own));
            script.data->SuperWeaponInfos.push_back(infos.back().get());
        }
        StartPvp(game::EPVPBattleType::PVP);
        panel.Init(node, nullptr);
    }

    engine::Text* Label() const { return node->Find("cosmicTreasure/autoBtn/label")->GetComponent<engine::Text>(); }
    engine::Transform* Cell(int32_t index) const { return node->Find("cosmicTreasure/listView")->GetChild(index + 1); }
    std::string CdText(int32_t index) const { return Cell(index)->Find("cdTex")->GetComponent<engine::Text>()->text(); }

    std::vector<std::unique_ptr<game::SuperWeaponInfo>> infos;
    engine::Transform* node = nullptr;
    UI::UIRightPanel panel;
};

TEST_F(RightPanelTest, TwoWeaponsStartInAutoAndOneClickSwitchesBothToManual) {
    StartWithWeapons(2);
    const auto& weapons = panel.CosmicTreasurePart()->SuperWeaponLogics();
    ASSERT_EQ(weapons.size(), 2u);
    EXPECT_EQ(node->Find("cosmicTreasure/listView")->childCount(), 3);
    EXPECT_EQ(Label()->text(), "自动中");
    EXPECT_EQ(Label()->color(), engine::Color(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(weapons[0]->IsAutoUseSkill() && weapons[1]->IsAutoUseSkill());
    node->Find("cosmicTreasure/autoBtn")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(Label()->text(), "自动");
    EXPECT_EQ(Label()->color(), engine::Color(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FALSE(weapons[0]->IsAutoUseSkill() || weapons[1]->IsAutoUseSkill());
}

TEST_F(RightPanelTest, TheCountdownShowsWholeSecondsRefreshedOnBattleTimeAtLeast500MsApart) {
    StartWithWeapons(1);
    game::SkillRuntime* skill = panel.CosmicTreasurePart()->SuperWeaponLogics()[0]->GetSkillCmp()->GetSkillByID(3002);
    ASSERT_NE(skill, nullptr);
    skill->CountDown = 2500;
    PostBattleTime(120);
    EXPECT_EQ(CdText(0), "3");
    EXPECT_TRUE(Cell(0)->Find("cdTex")->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Cell(0)->Find("cdMaskImg")->GetComponent<engine::Image>()->fillAmount(), 2500.0f / 4000.0f);
    skill->CountDown = 1000;
    PostBattleTime(600);
    EXPECT_EQ(CdText(0), "3");
    PostBattleTime(620);
    EXPECT_EQ(CdText(0), "1");
    skill->CountDown = 0;
    PostBattleTime(1120);
    EXPECT_FALSE(Cell(0)->Find("cdTex")->gameObject()->activeSelf());
}

TEST_F(RightPanelTest, ABattleWithoutOwnWeaponsHidesThePartAndStaysManual) {
    StartWithWeapons(0);
    EXPECT_FALSE(node->Find("cosmicTreasure")->gameObject()->activeSelf());
    EXPECT_EQ(panel.CosmicTreasurePart()->CosmicTreasureState(), UI::ECosmicTreasureState::Manual);
}

TEST_F(RightPanelTest, AFixedSlotCountsDownLikeTheListCellAndLeavesBattleTimeWhenDisposed) {
    StartWithWeapons(1);
    engine::Transform* slot = BuildPartTree(
        "slot", {"emptyBox", "cosmicTreasure/cosmicTreasureIcon:Image,Button", "cdTex:Text", "cdMaskImg:Image",
                 "ui_skill_a:ParticleSystem={\"playing\": false}", "ui_skill_b:ParticleSystem={\"playing\": false}"});
    game::SuperWeaponLogic* weapon = panel.CosmicTreasurePart()->SuperWeaponLogics()[0];
    game::SkillRuntime* skill = weapon->GetSkillCmp()->GetSkillByID(3002);
    const int handlers = game::GameEventCenter::Instance().HandlerCount(GameEventID::UpdateBattleDurTime);
    UI::UICosmicTreasureItem item;
    item.Init(slot, panel.CosmicTreasurePart(), weapon);
    EXPECT_FALSE(slot->Find("ui_skill_a")->GetComponent<engine::ParticleSystem>()->isPlaying());
    skill->CountDown = 2500;
    PostBattleTime(120);
    EXPECT_EQ(slot->Find("cdTex")->GetComponent<engine::Text>()->text(), "3");
    EXPECT_TRUE(item.SkillInCd());
    // The countdown rose from 0: the used effect plays.
    EXPECT_TRUE(slot->Find("ui_skill_b")->GetComponent<engine::ParticleSystem>()->isPlaying());
    skill->CountDown = 1000;
    PostBattleTime(300);
    EXPECT_EQ(slot->Find("cdTex")->GetComponent<engine::Text>()->text(), "3");
    // A click while cooling down does nothing.
    slot->Find("cosmicTreasure/cosmicTreasureIcon")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(skill->CountDown, 1000);
    item.Dispose();
    EXPECT_EQ(game::GameEventCenter::Instance().HandlerCount(GameEventID::UpdateBattleDurTime), handlers);
}

}  // namespace
}  // namespace uibattletest
