/*
 * Builds the shared stage for the right panel's tests: config rows for one skill, a widget tree,
 * and a PVP battle whose own ship carries weapons. SetUp prepares only tables and nodes, and a
 * test then calls StartWithWeapons once to start the battle and attach the panel. The remaining
 * helpers read the auto label and the list cells.
 */
#include "tests/ui_battle/RightPanelFixture.h"

#include "battle/core/SuperWeaponInfo.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/PartTree.h"

namespace uibattletest {

using game::EFactionType;

// Defined here and not in the header, which only forward-declares SuperWeaponInfo: destroying the
// vector of unique_ptr needs the complete type.
RightPanelTest::RightPanelTest() = default;
RightPanelTest::~RightPanelTest() = default;

void RightPanelTest::SetUp() {
    BattleScreenTest::SetUp();
    LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
    Load<game::CSV::CSVSkillConfig_N>("{ [3002] = Row{ SkillID = 3002, SkillType = 1 } }");
    Load<game::CSV::CSVSkillAttrConfig>(
        "{ [2] = Row{ SkillAttrID = 2, SkillId = 3002, SkillLevel = 1, TargetRelation = 1, TargetType = {2},"
        "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 4000, BulletNum = 1,"
        "             BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
    Load<game::CSV::CSVBulletAttrConfig>(
        "{ [51] = Row{ Id = 51, SkillId = 3002, SkillLevel = 1, Event = {}, Buff = {} } }");
    node = BuildPartTree(
        "rightPanel",
        {"cosmicTreasure/autoBtn:Image,Button", "cosmicTreasure/autoBtn/label:Text",
         "!cosmicTreasure/listView/skillCell:Image,Button,SkillItemListItem",
         "cosmicTreasure/listView/skillCell/cdTex:Text", "cosmicTreasure/listView/skillCell/cdMaskImg:Image",
         "cosmicTreasure/listView/skillCell/icon:Image", "cosmicTreasure/listView/skillCell/ui_skill_a:ParticleSystem",
         "cosmicTreasure/listView/skillCell/ui_skill_b:ParticleSystem",
         "cosmicTreasure/listView:LoopListView={\"templates\": [{\"object\": "
         "\"cosmicTreasure/listView/skillCell\"}]}"});
}

void RightPanelTest::TearDown() {
    // The panel refers to weapons of the running battle, so it is disposed before the base class
    // takes the battle down.
    panel.Dispose();
    BattleScreenTest::TearDown();
}

void RightPanelTest::StartWithWeapons(int count) {
    game::AirShipInfo& own = script.AddShip(EFactionType::Defense, 1, 1000, 0, kOwnPlayer);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, 8);
    for (int i = 0; i < count; ++i) {
        game::pb::ProtoSingGirlInfo girl;
        girl.SetSingGirlId(12 + i);
        // This is the SkillAttrID of the row loaded in SetUp, whose SkillId is 3002. Tests look
        // the skill up by 3002, not by 2.
        girl.SetSkillId(2);
        infos.push_back(std::make_unique<game::SuperWeaponInfo>(girl, own));
        // The battle data gets a bare pointer while infos keeps ownership, so infos must not be
        // cleared during the battle.
        script.data->SuperWeaponInfos.push_back(infos.back().get());
    }
    StartPvp(game::EPVPBattleType::PVP);
    // Init comes after the start because the panel collects its weapons from the running battle.
    panel.Init(node, nullptr);
}

engine::Text* RightPanelTest::Label() const {
    return node->Find("cosmicTreasure/autoBtn/label")->GetComponent<engine::Text>();
}

engine::Transform* RightPanelTest::Cell(int32_t index) const {
    // Child 0 is the cell template, so cell 0 is child 1.
    return node->Find("cosmicTreasure/listView")->GetChild(index + 1);
}

std::string RightPanelTest::CdText(int32_t index) const {
    return Cell(index)->Find("cdTex")->GetComponent<engine::Text>()->text();
}

}  // namespace uibattletest
