#pragma once

// The multiplayer battle's screens' tests: a free battle on level 40 (daily rewards 11 and
// 12) with the signed-in player and, when asked, the leader; the result screen built from
// a template of its widgets and the instruction pop-up from one of its own. The set-ups
// and helpers are in MultiplayerScreensFixture.cpp, compiled once.

#include <cstdint>
#include <string>
#include <vector>

#include "tests/ui_battle/BattleScreenFixture.h"

namespace UI {
class UIMultiBattleResult;
class UIMultipInstruction;
}  // namespace UI

namespace uibattletest {

class MultiplayerScreensTest : public BattleScreenTest {
protected:
    MultiplayerScreensTest();
    ~MultiplayerScreensTest() override;
    void SetUp() override;
    void TearDown() override;

    // The signed-in player 7 ("me", not the leader) with 123456 damage and 300 taken, and
    // when asked the leader 9 ("mate") with 99999 and 100, each with a ship.
    void Start(bool withMate);

    static std::vector<std::string> RowPaths(const std::string& row);
    static std::vector<std::string> ResultPaths();
    UI::UIMultiBattleResult* Result(int32_t result);
    static std::string Text(engine::Transform* root, const std::string& path);

    std::vector<bool> opened;
};

class MultipInstructionTest : public MultiplayerScreensTest {
protected:
    MultipInstructionTest();
    ~MultipInstructionTest() override;

    UI::UIMultipInstruction* Pop();
    static void Click(UI::UIMultipInstruction* pop, const char* button);
};

}  // namespace uibattletest
