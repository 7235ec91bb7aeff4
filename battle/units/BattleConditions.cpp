/*
 * Answers whether a ship battle is won, lost or still open by asking the fighter registry which
 * ships are left. ShipBattleOutcome combines the two code tests, and the codes that concern a
 * whole faction go through HasAirShipOf, which borrows the caller's scratch list. Nothing is kept
 * between calls, so the answer depends on the registry at that moment.
 */
#include "battle/units/BattleConditions.h"

#include "battle/core/FighterLogicColletion.h"
#include "battle/units/ModeMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::BattleConditions;

std::optional<bool> BattleConditions::IsDefeat(int32_t code, const FighterLogicColletion& registry,
                                               ListRecycle<IFighter*>& scratch) {
    HOTFIX_HOOK(Method::IsDefeat, std::optional<bool>, code, const_cast<FighterLogicColletion*>(&registry), &scratch);
    // Defeat and victory codes share no number here: 3 or 4 passed in gives nullopt, which is not
    // the same as false.
    switch (code) {
        case 1: return registry.GetSelfMainAirShip() == nullptr;
        case 2: return !HasAirShipOf(EFactionType::Defense, registry, scratch);
        default: return std::nullopt;
    }
}

std::optional<bool> BattleConditions::IsShipVictory(int32_t code, const FighterLogicColletion& registry,
                                                    ListRecycle<IFighter*>& scratch) {
    HOTFIX_HOOK(Method::IsShipVictory, std::optional<bool>, code, const_cast<FighterLogicColletion*>(&registry),
                &scratch);
    switch (code) {
        case 3: return registry.GetEnemyMainAirShip() == nullptr;
        case 4: return !HasAirShipOf(EFactionType::Attacker, registry, scratch);
        default: return std::nullopt;
    }
}

std::optional<bool> BattleConditions::ShipBattleOutcome(int32_t victoryCode, int32_t defeatCode,
                                                        const FighterLogicColletion& registry,
                                                        ListRecycle<IFighter*>& scratch) {
    HOTFIX_HOOK(methods::BattleConditionSteps::ShipBattleOutcome, std::optional<bool>, victoryCode, defeatCode,
                const_cast<FighterLogicColletion*>(&registry), &scratch);
    const std::optional<bool> won = IsShipVictory(victoryCode, registry, scratch);
    if (!won) {
        engine::Debug::LogErrorFormat("未处理的类型!!!  将导致无法获胜  battleVictoryType : {0}", victoryCode);
    } else if (*won) {
        // Victory wins a tie: with victory code 3, defeat code 1 and both main ships gone at the
        // same check, the result is true.
        return true;
    }
    const std::optional<bool> lost = IsDefeat(defeatCode, registry, scratch);
    if (!lost) {
        engine::Debug::LogErrorFormat("未处理的类型!!!  将导致无法失败  battleFaildType : {0}", defeatCode);
    } else if (*lost) {
        return false;
    }
    return std::nullopt;
}

bool BattleConditions::HasAirShipOf(EFactionType faction, const FighterLogicColletion& registry,
                                    ListRecycle<IFighter*>& scratch) {
    HOTFIX_HOOK(Method::HasAirShipOf, bool, faction, const_cast<FighterLogicColletion*>(&registry), &scratch);
    scratch.Clear();
    registry.GetAirShipByFaction(faction, scratch);
    // Counted before the second Clear, which leaves no fighter pointers behind in the caller's
    // list; the first Clear keeps leftovers from being counted.
    const bool any = scratch.Count() > 0;
    scratch.Clear();
    return any;
}

}  // namespace game
