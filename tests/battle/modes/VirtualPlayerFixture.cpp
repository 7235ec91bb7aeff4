/*
 * Builds the battle and the virtual player that its tests share. Tables and ships come first, then
 * the PVP battle starts, and only then is the player taken from the object pool and initialised.
 * From there the factory's step hook drives it.
 */
#include "tests/battle/modes/VirtualPlayerFixture.h"

#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Input.h"

namespace game::battletest {

VirtualPlayerTest::VirtualPlayerTest() = default;
VirtualPlayerTest::~VirtualPlayerTest() = default;

void VirtualPlayerTest::SetUp() {
    BattleKitTest::SetUp();
    // Key state is static and would leak from one test into the next, so it is reset here and
    // again in TearDown.
    engine::Input::ResetForTests();
    Load<CSV::CSVSkillConfig_N>("{ [3002] = Row{ SkillID = 3002, SkillType = 1 } }");
    Load<CSV::CSVSkillAttrConfig>(
        "{ [2] = Row{ SkillAttrID = 2, SkillId = 3002, SkillLevel = 1, TargetRelation = 1, TargetType = {2},"
        "             FindTarget = 1, AttackRange = 1000, AmmoCount = 3, AttackSpeed = 1000, BulletNum = 1,"
        "             BulletOffset = {'0#0'}, BulletAngle = {0}, BulletDelay = {0} } }");
    Load<CSV::CSVBulletAttrConfig>("{ [51] = Row{ Id = 51, SkillId = 3002, SkillLevel = 1, Event = {}, Buff = {} } }");
    script.AddShip(EFactionType::Defense, 1, 1000, 0, OWN_PLAYER);
    script.AddShip(EFactionType::Attacker, 1, 1000, 0, OTHER_PLAYER);
    info.FactionType = EFactionType::Defense;
    info.Skills = {SkillLevel{3002, 1}};
    // The hook is installed before the player exists, hence the null check. Updating before
    // recording puts a key's effect into the entry of the same step.
    factory.onStep = [this](int32_t ms) {
        if (player) player->Update(ms);
        chosen.push_back(VirtualPlayerLogic::ChosenTreasure());
    };
    StartPvp();
    player = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<VirtualPlayerLogic>();
    player->Init(info, 900, 1000.0f);
}

void VirtualPlayerTest::TearDown() {
    engine::Input::ResetForTests();
    BrennoAsset::ObjectPoolManager::Instance().DespawnClass(player);
    player = nullptr;
    BattleKitTest::TearDown();
}

}  // namespace game::battletest
