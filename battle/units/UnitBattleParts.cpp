/*
 * Supplies the skill-point counter and the loot controller, and reads a monster's reward values
 * out of the fighter registry. The counter gets a callback, so it asks for a monster's value by
 * serial and holds neither the registry nor the monster.
 */
#include "battle/units/UnitBattleParts.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/LootCtrl.h"
#include "battle/units/MonsterLogic.h"
#include "battle/units/WaveMethodNumbers.h"
#include "battle/weapons/SPCtrl.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::UnitBattleParts;

// Null both for an unknown serial and for a fighter that is not a monster, which is why the two
// readers below need only one check.
const MonsterLogic* FindMonster(FighterLogicColletion& fighterLogic, uint32_t monsterSrl) {
    IFighter* fighter = nullptr;
    return fighterLogic.TryGetFighter(monsterSrl, fighter) ? dynamic_cast<const MonsterLogic*>(fighter) : nullptr;
}

}  // namespace

std::unique_ptr<ISPCtrl> UnitBattleParts::CreateSPCtrl() {
    // The registry is fetched on each call, not captured, so the counter follows whichever one the
    // battle manager holds then; with none the answer is nullopt.
    return std::make_unique<SPCtrl>([](uint32_t monsterSrl) -> std::optional<int32_t> {
        FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
        return registry != nullptr ? MonsterSp(*registry, monsterSrl) : std::nullopt;
    });
}

std::unique_ptr<ILootCtrl> UnitBattleParts::CreateLootCtrl() { return std::make_unique<LootCtrl>(); }

std::optional<int32_t> UnitBattleParts::MonsterSp(FighterLogicColletion& fighterLogic, uint32_t monsterSrl) {
    HOTFIX_HOOK(Method::MonsterSp, std::optional<int32_t>, &fighterLogic, monsterSrl);
    const MonsterLogic* monster = FindMonster(fighterLogic, monsterSrl);
    return monster != nullptr ? std::optional<int32_t>(monster->SP()) : std::nullopt;
}

std::optional<int32_t> UnitBattleParts::MonsterCoin(FighterLogicColletion& fighterLogic, uint32_t monsterSrl) {
    HOTFIX_HOOK(Method::MonsterCoin, std::optional<int32_t>, &fighterLogic, monsterSrl);
    const MonsterLogic* monster = FindMonster(fighterLogic, monsterSrl);
    return monster != nullptr ? std::optional<int32_t>(monster->Coin()) : std::nullopt;
}

}  // namespace game
