// The entity centre's walk over entities at rest and its turn commands, each still
// reaching the patches of the updates and operations it passes over.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/PresenterBridge.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/MonsterEntity.h"
#include "platform/lua/Lua.h"
#include "tests/battle/view/EntityCtrlCenterFixture.h"
#include "tests/support/PatchCases.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

TEST_F(EntityCtrlCenterTest, EntitiesAtRestStillReachThePatchesOfTheirUpdates) {
    StartPVE();
    ShipWithTurret();
    Bridge().Run(F::CreateMonster, EFactionType::Attacker, kMonster, 1, engine::Vector2{4.0f, 6.0f},
                 engine::Vector2{0.0f, -1.0f});
    prefabs.CompleteAll();
    View().Update(120);
    ASSERT_EQ(Entities().Entitys().size(), 3u);
    for (EntityBase* entity : Entities().Entitys()) EXPECT_FALSE(entity->HasStepWork());

    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    const char* reached = "function(self, dt) error('reached') end";
    const auto reachedFromTheWalk = [this] { return ReachedFromTheWalk(); };
    ::testsupport::RunPatchCases({
        {"EntityBase.Update", number(m::EntityBase::Update), reached, reachedFromTheWalk},
        {"MonsterEntity.Update", number(m::MonsterEntity::Update), reached, reachedFromTheWalk},
        {"EntityComBase.Update", number(m::EntityComBase::Update), reached, reachedFromTheWalk},
        {"EntityAnimCom.Update", number(m::EntityAnimCom::Update), reached, reachedFromTheWalk},
        {"EntityPictureAnimCtrl.Update", number(m::EntityPictureAnimCtrl::Update), reached, reachedFromTheWalk},
        {"EntitySpineAnimCtrl.Update", number(m::EntitySpineAnimCtrl::Update), reached, reachedFromTheWalk},
    });
}

// A dying monster and an effect step by their own timers while their components rest, and
// each still passes through the entity's update where a patch replaces it.
TEST_F(EntityCtrlCenterTest, OwnStepsOverRestingComponentsStillReachThePatchOfTheEntitysUpdate) {
    const auto reachedFromTheWalk = [this] { return ReachedFromTheWalk(); };
    for (const bool monster : {true, false}) {
        SCOPED_TRACE(monster ? "a dying monster" : "an effect");
        StartPVE();
        if (monster) {
            Bridge().Run(F::CreateMonster, EFactionType::Attacker, kMonster, 1, engine::Vector2{4.0f, 6.0f},
                         engine::Vector2{0.0f, -1.0f});
            prefabs.CompleteAll();
            Bridge().Run(F::MonsterDead, kMonster);
        } else {
            Bridge().Run(F::CreateSummonsEffect, 14, 300, engine::Vector2{1.0f, 1.0f});
            prefabs.CompleteAll();
        }
        ASSERT_EQ(Entities().Entitys().size(), 1u);
        EntityBase* entity = Entities().Entitys().front();
        EXPECT_TRUE(entity->HasStepWork());
        EXPECT_FALSE(entity->HasComponentWork());
        ::testsupport::RunPatchCases({
            {"EntityBase.Update", ::testsupport::MethodNumber(methods::EntityBase::Update),
             "function(self, dt) error('reached') end", reachedFromTheWalk},
        });
        // It still ends by its timer of 300 ms, at the third step.
        View().Update(120);
        View().Update(120);
        EXPECT_EQ(Entities().Entitys().size(), 1u);
        View().Update(120);
        EXPECT_TRUE(Entities().Entitys().empty());
        Battle().DisposeBattle(false);
    }
}

// A turn command is passed over while no registered entity turns, so the count must follow
// every change of a toward type, every registration and removal, and a pooled life's new type.
TEST_F(EntityCtrlCenterTest, TurnCommandsTurnWhateverTheCountOfTurningEntitiesLetsThrough) {
    StartPVE();
    constexpr int32_t kStill = 14;    // an asset of toward type 0
    constexpr int32_t kTurning = 15;  // an asset of toward type 1
    const engine::Vector2 right{1.0f, 0.0f};
    const auto createBullet = [this](uint32_t srl, int32_t asset) {
        Bridge().Run(F::CreateBullet, EFactionType::Defense, srl, asset, 500, 1, engine::Vector2{1.0f, 2.0f},
                     engine::Vector2{0.0f, 1.0f}, 1.0f);
        prefabs.CompleteAll();
    };
    const auto turnedBy = [&](uint32_t srl) {
        Entity(srl)->SyncRotation(engine::Quaternion::identity());
        Bridge().Run(F::BulletSyncDir, srl, right);
        return !(Entity(srl)->Rotation() == engine::Quaternion::identity());
    };
    ASSERT_TRUE(Entities().Entitys().empty());
    EXPECT_FALSE(Entities().MayTurnEntities());

    createBullet(kBullet, kStill);
    EXPECT_FALSE(Entities().MayTurnEntities());
    struct Case {
        int32_t towardType;
        bool turns;
    };
    for (const Case& c : {Case{1, true}, Case{2, false}, Case{3, true}, Case{0, false}, Case{1, true}}) {
        SCOPED_TRACE(c.towardType);
        Bridge().Run(F::ModifyTowardType, kBullet, c.towardType);
        EXPECT_EQ(Entities().MayTurnEntities(), c.turns);
        EXPECT_EQ(turnedBy(kBullet), c.turns);
    }
    Bridge().Run(F::BulletDestroy, kBullet);
    EXPECT_FALSE(Entities().MayTurnEntities());

    // The bullet's pooled object comes back with its turning type of the last life, and
    // takes the new asset's.
    createBullet(kBullet + 1, kStill);
    EXPECT_FALSE(Entities().MayTurnEntities());
    createBullet(kBullet + 2, kTurning);
    EXPECT_TRUE(turnedBy(kBullet + 2));
    EXPECT_FALSE(turnedBy(kBullet + 1));
    Bridge().Run(F::BulletDestroy, kBullet + 2);
    EXPECT_FALSE(Entities().MayTurnEntities());

    // A stray made for a registered serial is not counted: it is gone at the next update.
    createBullet(kBullet + 1, kTurning);
    EXPECT_FALSE(Entities().MayTurnEntities());
    View().Update(120);
    EXPECT_FALSE(Entities().MayTurnEntities());
}

TEST_F(EntityCtrlCenterTest, ATurnCommandThatTurnsNothingStillReachesThePatchesOfItsOperation) {
    StartPVE();
    Bridge().Run(F::CreateBullet, EFactionType::Defense, kBullet, 14, 500, 1, engine::Vector2{1.0f, 2.0f},
                 engine::Vector2{0.0f, 1.0f}, 1.0f);
    prefabs.CompleteAll();
    ASSERT_FALSE(Entities().MayTurnEntities());

    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    const char* reached = "function(self, srl, dir) error('reached') end";
    const auto reachedBy = [this](F command) {
        return [this, command] {
            try {
                Bridge().Run(command, kBullet, engine::Vector2{1.0f, 0.0f});
            } catch (const lua::LuaException&) {
                return true;
            }
            return false;
        };
    };
    ::testsupport::RunPatchCases({
        {"AirShipSyncDir", number(m::EntityCtrlCenter::AirShipSyncDir), reached, reachedBy(F::AirShipSyncDir)},
        {"TurretSyncDir", number(m::EntityCtrlCenter::TurretSyncDir), reached, reachedBy(F::CannonSyncDir)},
        {"BulletSyncDir", number(m::EntityCtrlCenter::BulletSyncDir), reached, reachedBy(F::BulletSyncDir)},
        {"MonsterSyncDir", number(m::EntityCtrlCenter::MonsterSyncDir), reached, reachedBy(F::MonsterSyncDir)},
        {"CbaSyncDir", number(m::EntityCtrlCenter::CbaSyncDir), reached, reachedBy(F::CbaSyncDir)},
    });
}

}  // namespace
}  // namespace game::testing
