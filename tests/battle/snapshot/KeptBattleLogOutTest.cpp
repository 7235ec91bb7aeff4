// A log-out forgets a kept main-level battle for good.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/battle/manager/BattleManagerFixture.h"

namespace game::testing {
namespace {

using ::testing::Contains;

TEST_F(BattleManagerTest, AfterALogOutTheSameLevelStartsAFreshBattle) {
    mgr->InitPVEBattle(Data(MAIN_LEVEL));
    auto kept = LastMode();
    Frames(3, 0.12f);
    // Passing true parks the main-level battle for a later return; Clear is the log-out that has
    // to drop it.
    mgr->DisposeBattle(true);
    mgr->Clear();
    // Emptied here so that the Init entry found below can only come from the second start.
    world.journal.clear();

    mgr->InitPVEBattle(Data(MAIN_LEVEL));

    EXPECT_THAT(world.journal, Contains("PVEModeCtrl.Init"));
    EXPECT_NE(LastMode(), kept);
    EXPECT_FALSE(kept->loaded);
    EXPECT_FALSE(static_cast<MainLevelBattleField&>(mgr->CurBattleField()).snapShot().IsAvailable);
}

}  // namespace
}  // namespace game::testing
