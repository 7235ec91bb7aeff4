// Hits seen through the entity centre: their numbers, buff numbers and flashes.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/BattleConst.h"
#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/PresenterBridge.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityAttrCom.h"
#include "battle/view/FlyWordItemLogic.h"
#include "platform/engine/Renderer.h"
#include "tests/battle/view/EntityCtrlCenterFixture.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

// Covers three hits: one fired by another entity, one whose shooter is the target itself, and one
// that lands on a bullet. The first is the one that adds numbers.
TEST_F(EntityCtrlCenterTest, AHitShowsHpThenShieldAtOneAnchorButNoNumbersOnItselfAndNoFlashOnABullet) {
    StartPVE();
    ShipWithTurret();
    prefabs.CompleteAll();
    Bridge().Run(F::CreateBullet, EFactionType::Attacker, kBullet, 15, 500, 1, engine::Vector2{1.0f, 1.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    prefabs.CompleteAll();

    // DamageInfo{50, 120} is 50 off the shield and 120 off the hp; the hp comes first as row 1,
    // then the shield as row 2.
    Bridge().Run(F::BulletHitTarget, EFactionType::Attacker, kBullet, 99u, shipSrl, DamageInfo{50, 120});
    EXPECT_EQ(Words(), (std::vector<std::pair<int32_t, int32_t>>{{1, 120}, {2, 50}}));
    for (FlyWordItemLogic* item : View().words.FlyWordItems()) EXPECT_EQ(item->InitPos(), kShipPos);
    // The ship and its turret flash.
    View().Update(120);
    // A resting sprite is white, so another colour means a flash is running. The turret was not
    // hit itself but flashes with its ship.
    EXPECT_NE(Entity(shipSrl)->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(),
              engine::Color::white());
    EXPECT_NE(Entity(turretSrl)->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(),
              engine::Color::white());

    // Shooter and target are the same serial here. The two earlier words are still shown, as their
    // 900 has not run out, so an unchanged count means nothing was added.
    Bridge().Run(F::BulletHitTarget, EFactionType::Attacker, kBullet, shipSrl, shipSrl, DamageInfo{50, 120});
    EXPECT_EQ(Words().size(), 2u);

    constexpr uint32_t kOtherBullet = 40002;
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kOtherBullet, 15, 500, 1, engine::Vector2{2.0f, 2.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    prefabs.CompleteAll();
    Bridge().Run(F::BulletHitTarget, EFactionType::Attacker, kBullet, 99u, kOtherBullet, DamageInfo{5, 5});
    EXPECT_EQ(Words().size(), 2u);
    View().Update(120);
    EXPECT_EQ(Entity(kOtherBullet)->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(),
              engine::Color::white());
}

TEST_F(EntityCtrlCenterTest, ABuffsHpChangeShowsItsRoundedUpNumber) {
    StartPVE();
    ShipWithTurret();
    prefabs.CompleteAll();
    struct Case {
        float oldValue;
        float newValue;
        std::vector<std::pair<int32_t, int32_t>> words;
    };
    // The change is rounded up, not to the nearest: 87.3 - 100 = -12.7 gives -12 in row 1, -0.3
    // gives 0 and no word, and 12.2 gives 13 in row 3, the row for gains.
    for (const Case& c : {Case{100.0f, 87.3f, {{1, -12}}}, Case{100.0f, 99.7f, {}}, Case{100.0f, 112.2f, {{3, 13}}},
                          Case{100.0f, 220.0f, {{3, 120}}}}) {
        SCOPED_TRACE(std::to_string(c.newValue - c.oldValue));
        // Dispose and Init empty the list, so a case sees its own words alone.
        View().words.Dispose();
        View().words.Init();
        Entity(shipSrl)->GetEntityCom<EntityAttrCom>()->AttrChange(EFighterAttrType::Hp, EFighterAttrChangeCause::Buff,
                                                                   c.oldValue, c.newValue);
        EXPECT_EQ(Words(), c.words);
    }
    // Hits and shields show nothing here.
    View().words.Dispose();
    View().words.Init();
    Bridge().Run(F::FighterAttrChange, EFactionType::Defense, shipSrl, 100, 80, EFighterAttrType::Hp,
                 EFighterAttrChangeCause::Other);
    Bridge().Run(F::FighterAttrChange, EFactionType::Defense, shipSrl, 100, 80, EFighterAttrType::Shield,
                 EFighterAttrChangeCause::Buff);
    EXPECT_TRUE(Words().empty());
    // The same numbers with hp as the type and a buff as the cause do show, so the two calls above
    // were silent because of their cause or type.
    Bridge().Run(F::FighterAttrChange, EFactionType::Defense, shipSrl, 100, 80, EFighterAttrType::Hp,
                 EFighterAttrChangeCause::Buff);
    EXPECT_EQ(Words(), (std::vector<std::pair<int32_t, int32_t>>{{1, -20}}));
}

// A ship entity goes back to a pool on death and is handed out again, so a half-done flash must
// not carry over to the next ship.
TEST_F(EntityCtrlCenterTest, AFlashRunsThroughTheWalkToItsEndAndAShipGivenBackMidFlashComesBackAtRest) {
    StartPVE();
    Battle().ChangeTimeScale(1);
    ShipWithTurret();
    prefabs.CompleteAll();
    EntityBase* ship = Entity(shipSrl);
    // Looks up the renderer at each call, since the entity may have another object once it is
    // reused.
    const auto color = [&ship] { return ship->CacheTransform()->GetComponent<engine::SpriteRenderer>()->color(); };
    // Flashes, then rests: 14 steps a phase at speed 1.
    const auto flashThroughTheWalk = [&] {
        ship->GetEntityCom<EntityAnimCom>()->ShowHitEffectAnim();
        EXPECT_TRUE(ship->HasStepWork());
        // The colour peaks after 14 updates and is white again after 28, when the entity also
        // stops reporting step work.
        for (int32_t step = 0; step < 14; ++step) View().Update(120);
        EXPECT_EQ(color(), BattleConst::HIT_FLICKER_COLOR);
        for (int32_t step = 0; step < 14; ++step) View().Update(120);
        EXPECT_EQ(color(), engine::Color::white());
        EXPECT_FALSE(ship->HasStepWork());
    };
    // After one update the ship and its turret have no work left, so work reported later comes
    // from the flash.
    View().Update(120);
    EXPECT_FALSE(ship->HasStepWork());
    EXPECT_FALSE(Entity(turretSrl)->HasStepWork());
    flashThroughTheWalk();
    flashThroughTheWalk();

    ship->GetEntityCom<EntityAnimCom>()->ShowHitEffectAnim();
    View().Update(120);
    Bridge().Run(F::AirShipDead, shipSrl);
    constexpr uint32_t kNextShip = 10077;
    Bridge().Run(F::CreatAirShip, EFactionType::Defense, kNextShip, 1, 0, kShipPos, kShipDir);
    prefabs.CompleteAll();
    // The pool must give back the very same entity; otherwise the checks below would look at the
    // wrong ship and prove nothing.
    ASSERT_EQ(Entity(kNextShip), ship);
    EXPECT_EQ(color(), engine::Color::white());
    EXPECT_FALSE(ship->HasStepWork());
    flashThroughTheWalk();
}

// A live monster's flash runs through its own step to its end.
TEST_F(EntityCtrlCenterTest, AMonstersFlashRunsThroughItsOwnStepToItsEnd) {
    StartPVE();
    Battle().ChangeTimeScale(1);
    Bridge().Run(F::CreateMonster, EFactionType::Attacker, kMonster, 1, engine::Vector2{4.0f, 6.0f},
                 engine::Vector2{0.0f, -1.0f});
    prefabs.CompleteAll();
    EntityBase* monster = Entity(kMonster);
    EXPECT_FALSE(monster->HasComponentWork());
    monster->GetEntityCom<EntityAnimCom>()->ShowHitEffectAnim();
    EXPECT_TRUE(monster->HasComponentWork());
    int32_t steps = 0;
    // The limit of 100 makes a flash that never ends fail the check below instead of hanging the
    // test.
    while (monster->HasComponentWork() && steps < 100) {
        View().Update(120);
        ++steps;
    }
    // More than one step shows that the flash was spread over updates and not dropped at the
    // first.
    EXPECT_GT(steps, 1);
    EXPECT_FALSE(monster->HasComponentWork());
    EXPECT_EQ(Entity(kMonster), monster);
}

}  // namespace
}  // namespace game::testing
