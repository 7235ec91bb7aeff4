/*
 * Sets up a running PvP battle in which skill components can be tried on fighters the test places
 * itself. The tables and ships are laid down before the battle starts, and the spy takes the place
 * of the fighter classes so that spawned bullets are recorded. A test then asks for a component,
 * which the fixture owns and clears before the kit is torn down.
 */
#include "tests/battle/weapons/SkillsInBattleFixture.h"

#include "battle/weapons/SkillComponent.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "tests/battle/weapons/PlacedFighter.h"

namespace game::battletest {
namespace {

// Skill 3002 shoots five bullets but lists only two delays, which gives the tests a volley longer
// than its delay list.
constexpr const char* kSkillAttrRows =
    "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, TargetRelation = 1, TargetType = {1},"
    "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, ReloadTime = 5000,"
    "             BulletNum = 1, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} },"
    "  [2] = Row{ SkillAttrID = 2, SkillId = 3002, SkillLevel = 0, TargetRelation = 1, TargetType = {2},"
    "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, ReloadTime = 5000,"
    "             BulletNum = 5, BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0, 100} } }";

}  // namespace

// Defaulted here because the unique_ptr member needs the complete SkillComponent, which the header
// only declares.
SkillsInBattleTest::SkillsInBattleTest() = default;
SkillsInBattleTest::~SkillsInBattleTest() = default;

void SkillsInBattleTest::SetUp() {
    BattleKitTest::SetUp();
    factory.fighterClasses = &spy;
    Load<CSV::CSVSkillConfig_N>(
        "{ [3001] = Row{ SkillID = 3001, SkillType = 1 }, [3002] = Row{ SkillID = 3002, SkillType = 1 } }");
    Load<CSV::CSVSkillAttrConfig>(kSkillAttrRows);
    Load<CSV::CSVBulletAttrConfig>(
        "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, Event = {}, Buff = {} },"
        "  [51] = Row{ Id = 51, SkillId = 3002, SkillLevel = 0, Event = {}, Buff = {} } }");
    script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    script.AddShip(EFactionType::Attacker, 2, 1000, 0, OTHER_PLAYER);
    StartPvp();
}

void SkillsInBattleTest::TearDown() {
    // Null when a test never asked for a component.
    if (skills) skills->Clear();
    BattleKitTest::TearDown();
}

SkillComponent& SkillsInBattleTest::SkillsOf(testing::PlacedFighter& owner, const std::vector<int32_t>& skillIds) {
    // A second call destroys the component of the first, so references to that one end here.
    skills = std::make_unique<SkillComponent>();
    skills->Init(&owner, &skillIds);
    skills->InitAfterCardModify();
    return *skills;
}

}  // namespace game::battletest
