#pragma once

// Monsters in a running battle of the kit: the monster, scale, round and spawn-slot rows
// they are built from, and a spawn through the registry as the wave logic spawns them.
// The battle's ships stand still (their AI is stopped) unless a test moves them. The
// set-up and spawns are in MonsterFixture.cpp, compiled once.

#include <cstdint>
#include <string>

#include "battle/core/FighterLogicColletion.h"
#include "battle/units/MonsterLogic.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/battle/kit/BattleKitTest.h"

namespace game::battletest {

// Monster 1: a normal monster of 100 hp, 50 shield, attack 10, speed 10, 3 SP, 5 coins,
// view range 30, a circle of radius 2, asset 900 at model size 1.5 (a shield circle of
// 2 x 6.5 x 1.5 = 19.5), loot "5#2". Monster 2: the same as a self-destruct monster's row.
// Scale row 10 names monster 1 at scale 1 throughout; round 1 scales nothing and keeps
// every drop.
inline const char* const kMonsterRows =
    "{ [1] = Row{ Id = 1, MonsterType = 1, Hp = 100, Shield = 50, Attack = 10, Speed = 10, SP = 3, Coin = 5,"
    "  Resist = { 100, 200, 300, 400 }, Deepen = { 10, 20, 30, 40 }, CritChance = 7, CritDamage = 8,"
    "  AntiCritChance = 9, AntiCritDamage = 11, ViewRange = 30, Shape = 1, ShapeParam = { 2 }, Model = 900,"
    "  ModelSize = { 1.5 }, Loot = '5#2' } }";
inline const char* const kScaleRows =
    "{ [10] = Row{ Id = 10, MonsterId = 1, HpScale = 1, ShieldScale = 1, AttackScale = 1,"
    "  ResistScale = { 1, 1, 1, 1 }, DeepenScale = { 1, 1, 1, 1 }, SpeedScale = 1, SpScale = 1, CoinScale = 1 } }";
inline const char* const kRoundRows =
    "{ [1] = Row{ RoundID = 1, HpScale = 1, ShieldScale = 1, AttackScale = 1, ResistScale = { 1, 1, 1, 1 },"
    "  DeepenScale = { 1, 1, 1, 1 }, SpeedScale = 1, LootScale = 1, LootChance = 10000 } }";
// Slot 1: a straight path, toward-type 2 (fires on the move).
inline const char* const kSlotRows = "{ [1] = Row{ Id = 1, MonFormId = 1, MonBirthDirection = 270, MoveType = 1 } }";

class MonsterTest : public BattleKitTest {
protected:
    void SetUp() override;

    // Starts the battle of the script and stops its ships' AI.
    void StartBattle();

    // A Defense ship of the script at the defender's slot 1.
    AirShipInfo& AddDefenseShip(int32_t posIndex = 1) {
        return script.AddShip(EFactionType::Defense, posIndex, 1000, 0, OWN_PLAYER);
    }

    // Spawns through the registry; null when nothing was registered.
    MonsterLogic* Spawn(int32_t slot = 1, engine::Vector2 pos = {0.0f, 0.0f}, engine::Vector2 dir = {0.0f, -1.0f},
                        int32_t scale = 10, int32_t round = 1);

    // Whether the registry still holds the serial.
    bool Registered(uint32_t srl) const {
        IFighter* fighter = nullptr;
        return Registry().TryGetFighter(srl, fighter);
    }

    bool Logged(const std::string& text) const { return testing::AnyContains(log->Errors(), text); }
};

}  // namespace game::battletest
