// Method patches of the battle core: its operations carry the hook.

#include <gtest/gtest.h>

#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleUtils.h"
#include "battle/core/FightDataNames.h"
#include "battle/core/RandomUtils.h"
#include "tests/support/PatchCases.h"

namespace game {
namespace {

// Each case pairs a method number with a Lua replacement and a check to run against it. The Lua
// results differ from what the C++ code gives for the same arguments: Max of 1 to 4 is 4, so -1
// can only come from the patch.
TEST(BattleCorePatch, PatchesReplaceBattleCoreOperations) {
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"BattleUtils.Max", number(methods::BattleUtils::Max), "function(a, b, c, d) return -1 end",
         [] { return BattleUtils::Max(1, 2, 3, 4) == -1.0f; }},
        {"RandomUtils.RandomRange", number(methods::RandomUtils::RandomRange), "function(from, to) return to + 1 end",
         [] { return RandomUtils::RandomRange(0, 10) == 11; }},
        {"FightDataNames.PlaneName", number(methods::FightDataNames::PlaneName),
         "function(id) return 'plane ' .. id end", [] { return FightDataNames::PlaneName(7) == "plane 7"; }},
    });
    // The same call gives 4 again, so the patch must not outlast its case.
    EXPECT_EQ(BattleUtils::Max(1, 2, 3, 4), 4.0f);
}

}  // namespace
}  // namespace game
