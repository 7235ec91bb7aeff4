#pragma once

// The per-battle controllers that the battle units supply to the field factory: the
// skill-point counter and the loot, and the reward values of a registered monster that
// the counters read on its death.

#include <cstdint>
#include <memory>
#include <optional>

#include "battle/core/IBattleLogicParts.h"

namespace game {

class FighterLogicColletion;

class UnitBattleParts {
public:
    // Counts the current battle's monsters by their skill-point value.
    static std::unique_ptr<ISPCtrl> CreateSPCtrl();
    static std::unique_ptr<ILootCtrl> CreateLootCtrl();

    // nullopt when the serial names no monster of the registry.
    static std::optional<int32_t> MonsterSp(FighterLogicColletion& fighterLogic, uint32_t monsterSrl);
    static std::optional<int32_t> MonsterCoin(FighterLogicColletion& fighterLogic, uint32_t monsterSrl);
};

}  // namespace game
