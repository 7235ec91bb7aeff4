// The faction rule and the signed-in player's preference keys.

#include <gtest/gtest.h>

#include "battle/core/BattlePlayerPrefs.h"
#include "battle/core/RelationManager.h"
#include "network/PlayerManager.h"

namespace game::test {
namespace {

// CalFaction takes the faction of the one who asks and a relation, and returns the faction to
// search for.
TEST(RelationManager, FactionToLookFor) {
    using F = EFactionType;
    using R = ERelationType;
    struct Case {
        F own;
        R relation;
        F target;
    };
    // Self yields Self whatever the own faction is. Friend returns the own side and Enemy the
    // opposite one, but only for Attacker and Defense; other own factions yield None. The cast
    // values 9 and 7 lie outside the cases above and must fall through to None as well.
    const Case cases[] = {
        {F::Attacker, R::Self, F::Self},
        {F::Defense, R::Self, F::Self},
        {F::None, R::Self, F::Self},
        {F::Self, R::Self, F::Self},
        {F::Attacker, R::Friend, F::Attacker},
        {F::Defense, R::Friend, F::Defense},
        {F::Self, R::Friend, F::None},
        {F::None, R::Friend, F::None},
        {F::Attacker, R::Enemy, F::Defense},
        {F::Defense, R::Enemy, F::Attacker},
        {F::Self, R::Enemy, F::None},
        {F::None, R::Enemy, F::None},
        {F::Attacker, R::None, F::None},
        {F::Defense, R::None, F::None},
        {F::Defense, static_cast<R>(9), F::None},
        {static_cast<F>(7), R::Enemy, F::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RelationManager::CalFaction(c.own, c.relation), c.target)
            << static_cast<int>(c.own) << " " << static_cast<int>(c.relation);
    }
}

TEST(BattlePlayerPrefs, KeysFollowTheSignedInPlayer) {
    BattlePlayerPrefs::Install();
    // The ID needs more than 32 bits, so a key built from a narrowed ID would not match.
    Player::PlayerManager::Instance().SetPlayerID(123456789012);
    EXPECT_EQ(BattlePlayerPrefs::UniversalUnionPlayerPrefsKey, "123456789012_UniversalUnionPlayerPrefsKey");
    EXPECT_EQ(BattlePlayerPrefs::UniversalConstellationPlayerPrefsKey,
              "123456789012_UniversalConstellationPlayerPrefsKey");
    EXPECT_EQ(BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey, "123456789012_UniversalGalaxyPlayerPrefsKey");
    // A second ID without another Install must change the key too, and the minus sign stays in the
    // prefix.
    Player::PlayerManager::Instance().SetPlayerID(-5);
    EXPECT_EQ(BattlePlayerPrefs::UniversalGalaxyPlayerPrefsKey, "-5_UniversalGalaxyPlayerPrefsKey");
    // The setter is static, so what it holds outlives this test; an empty value is passed to keep
    // it from reaching later tests in the same process.
    Player::PlayerManager::SetPlayerPrefsKeyInit({});
}

}  // namespace
}  // namespace game::test
