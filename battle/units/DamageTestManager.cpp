/*
 * Carries one flag, chosen in Lua, into the records of the enemy ships and closes the battle once
 * its result is reported. SetAttackType has to run before CheckDamageTest, because the check
 * copies the flag and a later change does not reach records already written. The freedom result
 * controller calls DisposeBattle when it reports a DamageTest battle; that resets the flag, so a
 * choice lasts for one battle.
 */
#include "battle/units/DamageTestManager.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/units/ModeMethodNumbers.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"

namespace game {

using Method = methods::DamageTestManager;

void DamageTestManager::SetAttackType(bool nomalAttack) {
    HOTFIX_HOOK(Method::SetAttackType, void, this, nomalAttack);
    m_nomalAttack = nomalAttack;
}

bool DamageTestManager::CheckDamageTest(const BattleData& battleData) {
    HOTFIX_HOOK(Method::CheckDamageTest, bool, this, const_cast<BattleData*>(&battleData));
    CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(battleData.DungeonID);
    // The ship records stay untouched on this path; they are written only when the check returns
    // true.
    if (!level || level->iBarrierType != DAMAGE_TEST_BARRIER_TYPE) {
        return false;
    }
    SetNomalAttack(battleData);
    return true;
}

void DamageTestManager::SetNomalAttack(const BattleData& battleData) {
    HOTFIX_HOOK(Method::SetNomalAttack, void, this, const_cast<BattleData*>(&battleData));
    // Reinforcements are marked now although they arrive later: EnemyAidCMD spawns each from its
    // record in the aid list. The data is const, but the ships behind its pointers can still be
    // changed.
    for (const AirShipInfoList* ships : {&battleData.AirShipInfos, &battleData.AidShipInfos}) {
        for (const std::unique_ptr<AirShipInfo>& ship : *ships) {
            if (ship && ship->FactionType == EFactionType::Attacker) {
                ship->nomalAttack = m_nomalAttack;
            }
        }
    }
}

void DamageTestManager::DisposeBattle() {
    HOTFIX_HOOK(Method::DisposeBattle, void, this);
    m_nomalAttack = false;
    // The battle goes first, so the Lua panel opens after the disposal.
    AirShipBattleMgr::Instance().DisposeBattle(false);
    Gameplay::CSCalLuaEventCenter& luaEvents = Gameplay::CSCalLuaEventCenter::Instance();
    if (luaEvents.openDamageTestResultPanel) {
        luaEvents.openDamageTestResultPanel();
    }
}

void DamageTestManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

}  // namespace game

// The Lua screens choose the enemy ships' normal attack before a test starts.
LUA_BINDING(DamageTestManager) {
    using game::DamageTestManager;
    lua::Class<DamageTestManager, engine::Behaviour>(state, "DamageTestManager")
        .StaticProperty("Instance", [] { return &DamageTestManager::Instance(); })
        .Method<&DamageTestManager::SetAttackType>("SetAttackType")
        .Property("nomalAttack", &DamageTestManager::nomalAttack);
}
