#pragma once

// The target bar's tests: a free battle of one own ship against the enemy main ship 9
// (1000 hp, 400 shield) on dungeons 40 (the bar asked for) and 41 (not asked for), and a
// chapter level whose boss spawns with the waves. The set-ups and helpers are in
// TargetHudFixture.cpp (the boss's tables in BossHudRows.cpp), compiled once.

#include <cstdint>
#include <string>

#include "tests/ui_battle/BattleScreenFixture.h"

namespace game {
struct AirShipInfo;
}

namespace uibattletest {

class TargetHudTest : public BattleScreenTest {
protected:
    TargetHudTest();
    ~TargetHudTest() override;
    void SetUp() override;

    UI::UIAirShipView* StartWithDungeon(int32_t freeBattleId);

    static std::string Hud(UI::UIAirShipView* panel, const std::string& path);

    game::AirShipInfo* enemy = nullptr;
};

// A chapter level whose boss (monster 61, type 3) has 1000 hp and 400 shield at scale 10.
class BossHudTest : public TargetHudTest {
protected:
    BossHudTest();
    ~BossHudTest() override;
    void SetUp() override;

    // The boss as the waves spawn it, with `percent` of its 1000 hp left.
    uint32_t SpawnBoss(int32_t percent);

private:
    void LoadBossTables();
};

}  // namespace uibattletest
