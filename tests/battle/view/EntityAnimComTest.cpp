// The animation component and its controllers: the choice by resource type, the hit
// flashes of sprites and skeletons against the battle speed, pause, plays and the
// particle restart.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleConst.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityAnimatorAnimCtrl.h"
#include "battle/view/EntityBase.h"
#include "battle/view/EntityParticleSystemCtrl.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntitySpineAnimCtrl.h"
#include "platform/lua/Lua.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/support/PatchCases.h"
#include "tests/battle/view/ViewFixture.h"
#include "tests/battle/view/ViewObjects.h"

namespace game::testing {
namespace {

// The values are the config ids of the rows below, and for 1 to 5 they are also the resource
// types. kOdd is row 6 with type 9, which has no controller.
enum Asset : int32_t { kPicture = 1, kAnimator = 2, kParticles = 3, kSkeleton = 4, kLine = 5, kOdd = 6 };

const engine::Color kWhite = engine::Color::white();

// A component that keeps the base's Update.
class QuietCom final : public EntityComBase {};
// Taken from the game's constant, so the tests follow a change of colour. They do need its green
// to be below white's, since the skeleton test watches green fall.
const engine::Color kFlash = BattleConst::HIT_FLICKER_COLOR;

// Each test makes entities through Make, drives their animation component by hand with Update, and
// reads the result from the sprites, skeleton, animator or particles of the entity's object. The
// fixture owns the entities through the list it gives back in TearDown.
class EntityAnimComTest : public BattleViewTest {
protected:
    void SetUp() override {
        BattleViewTest::SetUp();
        Assets(
            "{ [1] = Row{ ConfigID = 1, ResourceType = 1, Path = 'A/Pic' },"
            "  [2] = Row{ ConfigID = 2, ResourceType = 2, Path = 'A/Anim' },"
            "  [3] = Row{ ConfigID = 3, ResourceType = 3, Path = 'A/Fx' },"
            "  [4] = Row{ ConfigID = 4, ResourceType = 4, Path = 'A/Spine' },"
            "  [5] = Row{ ConfigID = 5, ResourceType = 5, Path = 'A/Line' },"
            "  [6] = Row{ ConfigID = 6, ResourceType = 9, Path = 'A/Odd' } }");
        prefabs.Define("A/Pic", TwoSprites);
        prefabs.Define("A/Anim", AnimatorWithSprites);
        prefabs.Define("A/Fx", TwoParticleSystems);
        // Type 5 gets the same prefab as type 3, as its controller is checked with particle
        // systems too.
        prefabs.Define("A/Line", TwoParticleSystems);
        prefabs.Define("A/Spine", LoopingSkeleton);
    }

    void TearDown() override {
        // A test that gives an entity back itself must also erase it from this list, or it would
        // be given back twice.
        for (EntityBase* entity : entities) Pools().DespawnClass(entity);
        BattleViewTest::TearDown();
    }

    // An entity of the asset with its animation component; loaded at once unless `late`.
    EntityAnimCom* Make(int32_t assetId, bool late = false) {
        // Parking an object first makes the load complete inside InitEnity, so the component finds
        // the object and sets up its controller when it is added. A late entity has no controller
        // until the test completes its load.
        if (!late) ParkOne(CSV::CSVAssetConfig::Get(assetId)->sPath.value_or(""));
        auto* entity = Pools().SpawnClass<EntityBase>();
        // The entity id comes from how many entities are held: the first gets 100, the second 101.
        entity->InitEnity(EFactionType::Defense, 100 + static_cast<uint32_t>(entities.size()), assetId);
        entities.push_back(entity);
        return entity->AddEntityCom<EntityAnimCom>();
    }

    // Needs the entity's object to have arrived, as do SpriteColor and AnimatorOf.
    static std::vector<engine::SpriteRenderer*> Sprites(EntityAnimCom* com) {
        return com->Entity()->CacheTransform()->gameObject()->GetComponentsInChildren<engine::SpriteRenderer>();
    }
    static engine::Color SpriteColor(EntityAnimCom* com) { return Sprites(com).front()->color(); }
    // The cast is unchecked, so this is for kSkeleton alone.
    static skeleton::SkeletonAnimation* Skin(EntityAnimCom* com) {
        return static_cast<EntitySpineAnimCtrl*>(com->AnimCtrl())->SkeletonAnimation();
    }
    static engine::Animator* AnimatorOf(EntityAnimCom* com) {
        return com->Entity()->CacheTransform()->gameObject()->GetComponent<engine::Animator>();
    }

    std::vector<EntityBase*> entities;
};

// A phase lasts 1600 ms divided by the speed and ends at the first update that reaches it. At
// speed 1, 13 updates of 120 make 1560 and the 14th makes 1680; at speed 2 the phase is 800 ms,
// with 720 after six updates and 840 after the seventh.
TEST_F(EntityAnimComTest, TheSpriteFlashTakesFourteenStepsAPhaseAtSpeedOneAndSevenAtSpeedTwo) {
    struct Case {
        int32_t speedIndex;
        int32_t phaseSteps;
    };
    for (const int32_t asset : {kPicture, kAnimator}) {
        for (const Case c : {Case{1, 14}, Case{2, 7}}) {
            SCOPED_TRACE("asset " + std::to_string(asset) + " speed index " + std::to_string(c.speedIndex));
            Battle().ChangeTimeScale(c.speedIndex);
            EntityAnimCom* com = Make(asset);
            com->ShowHitEffectAnim();
            for (int32_t step = 1; step < c.phaseSteps; ++step) com->Update(120);
            EXPECT_NE(SpriteColor(com), kFlash);
            com->Update(120);
            for (engine::SpriteRenderer* sprite : Sprites(com)) EXPECT_EQ(sprite->color(), kFlash);
            // The second phase counts from zero. If the 80 ms left over from the first were
            // carried on, 13 updates would give 80 + 1560 = 1640 and the sprite would be white one
            // step early.
            for (int32_t step = 1; step < c.phaseSteps; ++step) com->Update(120);
            EXPECT_NE(SpriteColor(com), kWhite);
            com->Update(120);
            EXPECT_EQ(SpriteColor(com), kWhite);
            // Over: further updates leave the sprite as drawn.
            Sprites(com).front()->SetColor(engine::Color::blue());
            com->Update(120);
            EXPECT_EQ(SpriteColor(com), engine::Color::blue());
        }
    }
}

TEST_F(EntityAnimComTest, APausedBattleHoldsTheSpriteFlashWithoutDividingByZero) {
    EntityAnimCom* com = Make(kPicture);
    com->ShowHitEffectAnim();
    com->Update(120);
    // The colour after one step, kept to tell a flash that goes on from one that starts again.
    const engine::Color before = SpriteColor(com);
    Battle().PauseBattle();
    ASSERT_EQ(Battle().GetTimeScale(), 0.0f);
    for (int i = 0; i < 30; ++i) com->Update(120);
    // At speed 0 the sprite is drawn in the flash's start colour, white, not in the colour it had
    // when the pause began. The flash is not over, as the update after the resume shows.
    EXPECT_EQ(SpriteColor(com), kWhite);
    Battle().ResumeBattle();
    com->Update(120);
    EXPECT_NE(SpriteColor(com), kWhite);
    // A flash started afresh would, after one step, have exactly the earlier colour.
    EXPECT_NE(SpriteColor(com), before);
}

TEST_F(EntityAnimComTest, ASecondHitRestartsASpriteFlashButNotASkeletonFlash) {
    EntityAnimCom* sprite = Make(kPicture);
    EntityAnimCom* spine = Make(kSkeleton);
    for (EntityAnimCom* com : {sprite, spine}) com->ShowHitEffectAnim();
    // Thirteen updates make 1560 ms, so the second hit meets both flashes still in their first
    // phase.
    for (int i = 0; i < 13; ++i) {
        sprite->Update(120);
        spine->Update(120);
    }
    for (EntityAnimCom* com : {sprite, spine}) com->ShowHitEffectAnim();
    sprite->Update(120);
    spine->Update(120);
    // The sprite is one step into a new flash, the skeleton at its 14th step (1680 ms).
    EXPECT_NEAR(SpriteColor(sprite).g, 1.0f + (kFlash.g - 1.0f) * 0.075f, 1e-5f);
    // The skeleton ignored the second hit. Its time is 1680, which is 80 ms into the way back, and
    // 80 / 1600 = 0.05. Unlike the sprite's, its second phase keeps the time beyond 1600.
    EXPECT_NEAR(Skin(spine)->GetSkeleton()->color().g, kFlash.g + (1.0f - kFlash.g) * 0.05f, 1e-5f);
}

TEST_F(EntityAnimComTest, TheSkeletonFlashRunsTwoFixedPhasesAndEndsAfterWhite) {
    // Index 3 is speed 4, at which a sprite's phase would take 400 ms.
    Battle().ChangeTimeScale(3);  // the speed does not shorten it
    EntityAnimCom* com = Make(kSkeleton);
    auto* ctrl = static_cast<EntitySpineAnimCtrl*>(com->AnimCtrl());
    com->ShowHitEffectAnim();
    float lastGreen = 1.0f;
    // Up to 1560 the first phase is still running, so green must fall at each update.
    for (int32_t t = 120; t <= 1560; t += 120) {
        com->Update(120);
        const float green = Skin(com)->GetSkeleton()->color().g;
        EXPECT_LT(green, lastGreen) << "t " << t;
        lastGreen = green;
    }
    com->Update(120);  // t 1680
    // 1680 is past the turn at 1600, so the colour is already on its way back to white.
    EXPECT_GT(Skin(com)->GetSkeleton()->color().g, lastGreen);
    EXPECT_LT(Skin(com)->GetSkeleton()->color().g, 1.0f);
    // The last update of this loop stands at 3240, the first beyond both phases, 3200 ms. It draws
    // white but leaves the flash marked as shown; the next update clears the mark.
    for (int32_t t = 1800; t <= 3240; t += 120) com->Update(120);
    EXPECT_EQ(Skin(com)->GetSkeleton()->color(), kWhite);
    EXPECT_TRUE(ctrl->IsShowHitEffect());
    com->Update(120);
    EXPECT_FALSE(ctrl->IsShowHitEffect());
}

TEST_F(EntityAnimComTest, UpdatesThatMeetTheEndsExactlyEndEachFlashAtItsTimeNotEarlier) {
    // A galaxy frame of 200 ms: the sprite phase ends at 1600 ms, the skeleton flash runs
    // through the update at 3200 ms and one more.
    EntityAnimCom* sprite = Make(kPicture);
    EntityAnimCom* spine = Make(kSkeleton);
    auto* ctrl = static_cast<EntitySpineAnimCtrl*>(spine->AnimCtrl());
    for (EntityAnimCom* com : {sprite, spine}) com->ShowHitEffectAnim();
    // 8 x 200 = 1600: reaching the end of the phase exactly is enough to draw the full flash
    // colour.
    for (int i = 0; i < 8; ++i) sprite->Update(200);
    EXPECT_EQ(SpriteColor(sprite), kFlash);
    sprite->Update(200);
    // The ninth update is 200 ms into the second phase, 200 / 1600 = 0.125.
    EXPECT_NEAR(SpriteColor(sprite).g, kFlash.g + (1.0f - kFlash.g) * 0.125f, 1e-5f) << "on its way back";
    // The 16th update stands at 3200, which is not yet past the end. The 17th, at 3400, is the
    // first past it and still leaves the flash shown, so the 18th is the one that ends it.
    for (int i = 0; i < 17; ++i) spine->Update(200);
    EXPECT_TRUE(ctrl->IsShowHitEffect());
    spine->Update(200);
    EXPECT_FALSE(ctrl->IsShowHitEffect());
}

TEST_F(EntityAnimComTest, APauseAskedBeforeTheObjectArrivesHoldsTheNewController) {
    for (const int32_t asset : {kAnimator, kSkeleton}) {
        EntityAnimCom* com = Make(asset, true);
        // There is no controller yet, so the component has to remember the request and apply it
        // when the load brings one.
        com->PauseAnim(true);
        // Brings the object and with it the controller, which must start at speed 0 rather than at
        // the battle's speed.
        prefabs.CompleteAll();
        ASSERT_NE(com->AnimCtrl(), nullptr);
        if (asset == kAnimator) {
            EXPECT_EQ(AnimatorOf(com)->speed(), 0.0f);
        } else {
            EXPECT_EQ(Skin(com)->timeScale, 0.0f);
        }
    }
}

TEST_F(EntityAnimComTest, ASpeedChangeWhilePausedRunsAnAnimatorButNotASkeleton) {
    EntityAnimCom* animator = Make(kAnimator);
    EntityAnimCom* spine = Make(kSkeleton);
    animator->PauseAnim(true);
    spine->PauseAnim(true);
    Battle().ChangeTimeScale(2);
    // The speed change overwrites the animator's pause, while the skeleton stays at 0 and takes up
    // the new speed only when its pause ends. The two kinds differ here, so code shared between
    // them must keep both results.
    EXPECT_EQ(AnimatorOf(animator)->speed(), 2.0f);
    EXPECT_EQ(Skin(spine)->timeScale, 0.0f);
    spine->PauseAnim(false);
    EXPECT_EQ(Skin(spine)->timeScale, 2.0f);
}

TEST_F(EntityAnimComTest, PlaysCheckTheResourceTypeThenTheLoadAndTheName) {
    EntityAnimCom* spine = Make(kSkeleton);
    // A skeleton is asked for an animator state: the resource type is checked first, and the
    // refusal is logged and returns 0.
    EXPECT_EQ(spine->PlayAnimatorAnim("idle"), 0);
    EXPECT_TRUE(AnyContains(log->Errors(), "当前类型不对, 不能调用该接口! AssetConfig.iConfigID 4  iResourceType 4"));
    // Clears the refusal above, so that the check below sees only what the two skeleton plays log.
    log->Reset();
    // An empty or unknown skeletal name returns 0 without a log, whereas an unknown animator state
    // further down is logged.
    EXPECT_EQ(spine->PlaySpineAnim("", false, 0, -1.0f), 0);
    EXPECT_EQ(spine->PlaySpineAnim("missing", false, 0, -1.0f), 0);
    EXPECT_TRUE(log->Errors().empty());

    EntityAnimCom* animator = Make(kAnimator);
    EXPECT_EQ(animator->PlayAnimatorAnim("die"), 345);
    EXPECT_EQ(AnimatorOf(animator)->playingState(), "die");
    EXPECT_EQ(animator->PlayAnimatorAnim("jump"), 0);
    EXPECT_TRUE(AnyContains(log->Errors(), "动画未在当前的Animator中找到，  aniName  jump!!!"));

    // The type is right but the object has not arrived, so there is nothing to play and the result
    // is 0.
    EntityAnimCom* late = Make(kAnimator, true);
    EXPECT_EQ(late->PlayAnimatorAnim("die"), 0);
}

TEST_F(EntityAnimComTest, SkeletalTrackEndsFollowTheTrackTheLoopAndTheGivenEnd) {
    EntityAnimCom* com = Make(kSkeleton);
    skeleton::AnimationState* state = Skin(com)->GetAnimationState();
    // The result is the length in milliseconds, 750, while the track end is in seconds, 0.75. A
    // given end of 0 on track 1 makes the track end with the animation.
    EXPECT_EQ(com->PlaySpineAnim("attack", false, 1, 0.0f), 750);
    EXPECT_FLOAT_EQ(state->GetCurrent(1)->trackEnd, 0.75f);
    // The same call on track 0 leaves the end out of reach, so the base track is not cleared when
    // its animation is done.
    com->PlaySpineAnim("attack", false, 0, 0.0f);
    EXPECT_GT(state->GetCurrent(0)->trackEnd, 1e30f);
    // A positive end is taken as given, even for a looping animation.
    com->PlaySpineAnim("idle", true, 2, 1.5f);
    EXPECT_FLOAT_EQ(state->GetCurrent(2)->trackEnd, 1.5f);

    // Empties track 1, so the entry added next becomes its current one instead of waiting behind
    // the attack.
    state->ClearTracks();
    com->SpinAddAnim("die", false, 1, 0.0f, -1.0f);
    ASSERT_NE(state->GetCurrent(1), nullptr);
    // The entry loops although the call passed false, and its track ends at 2 seconds.
    EXPECT_TRUE(state->GetCurrent(1)->loop);
    EXPECT_FLOAT_EQ(state->GetCurrent(1)->trackEnd, 2.0f);
}

TEST_F(EntityAnimComTest, ParticleSystemsFollowTheSpeedAndRestartOneFrameAfterSetUp) {
    Battle().ChangeTimeScale(2);
    for (const int32_t asset : {kParticles, kLine}) {
        EntityAnimCom* com = Make(asset);
        auto systems = com->Entity()->CacheTransform()->gameObject()->GetComponentsInChildren<engine::ParticleSystem>();
        ASSERT_EQ(systems.size(), 2u);
        // The prefab's systems have speeds of their own, 1 and 0.5, and the battle's speed
        // multiplies them: at speed 2 they run at 2 and 1.
        EXPECT_EQ(systems[0]->simulationSpeed(), 2.0f);
        EXPECT_EQ(systems[1]->simulationSpeed(), 1.0f);
        // Stopped by hand and moved to 3 seconds, so that the restart in the next frame can be
        // seen.
        for (auto* system : systems) {
            system->Stop();
            system->SetTime(3.0f);
        }
        engine::Engine::Frame(0.02f);
        for (auto* system : systems) {
            EXPECT_TRUE(system->isPlaying());
            EXPECT_EQ(system->time(), 0.0f);
        }
        Battle().ChangeTimeScale(3);
        // Index 3 is speed 4: 0.5 x 4 = 2. The product starts from the system's own speed, not
        // from the 1 it was running at.
        EXPECT_EQ(systems[1]->simulationSpeed(), 2.0f);
        // Back to speed 2, which the values expected in the next pass rely on.
        Battle().ChangeTimeScale(2);
    }
}

TEST_F(EntityAnimComTest, ParticleSetUpsOfSuccessiveFramesRestartEachOnceOneFrameAfterItsOwn) {
    // Stops the systems at a time other than 0 and returns them, so that a later restart shows in
    // both isPlaying and time.
    auto stopAt3 = [](EntityAnimCom* com) {
        auto systems = com->Entity()->CacheTransform()->gameObject()->GetComponentsInChildren<engine::ParticleSystem>();
        for (auto* system : systems) {
            system->Stop();
            system->SetTime(3.0f);
        }
        return systems;
    };
    EntityAnimCom* first = Make(kParticles);
    stopAt3(first);
    // This frame uses up the first set-up's restart, so the first must not restart again with the
    // second.
    engine::Engine::Frame(0.02f);
    EntityAnimCom* second = Make(kParticles);
    const auto secondSystems = stopAt3(second);
    // The first is stopped as well: if the next frame restarted whatever had been set up before,
    // it would be playing.
    const auto firstSystems = stopAt3(first);
    engine::Engine::Frame(0.02f);
    for (auto* system : secondSystems) {
        EXPECT_TRUE(system->isPlaying());
        EXPECT_EQ(system->time(), 0.0f);
    }
    for (auto* system : firstSystems) {
        EXPECT_FALSE(system->isPlaying());
    }
    // Nothing waits any more: later frames restart nothing.
    stopAt3(second);
    engine::Engine::Frame(0.02f);
    for (auto* system : secondSystems) {
        EXPECT_FALSE(system->isPlaying());
    }
}

TEST_F(EntityAnimComTest, AParticleControllerClearedWithinTheFrameLeavesItsSystemsStoppedAtTheirOwnSpeed) {
    Battle().ChangeTimeScale(3);
    EntityAnimCom* com = Make(kParticles);
    engine::GameObject* go = com->Entity()->CacheTransform()->gameObject();
    // Fetched while the entity still has its object. The pointers stay usable after the give-back
    // because the object goes to its pool and is not destroyed.
    auto systems = go->GetComponentsInChildren<engine::ParticleSystem>();
    // Happens before the frame in which the restart is due, so the controller has to withdraw it
    // and put back the speeds 1 and 0.5.
    Pools().DespawnClass(com->Entity());
    std::erase(entities, com->Entity());
    engine::Engine::Frame(0.02f);
    EXPECT_FALSE(systems[0]->isPlaying());
    EXPECT_EQ(systems[0]->simulationSpeed(), 1.0f);
    EXPECT_EQ(systems[1]->simulationSpeed(), 0.5f);
    // Given back, the controller hears no speed change.
    Battle().ChangeTimeScale(2);
    // Still listening, the controller would have set 0.5 x 2 = 1.
    EXPECT_EQ(systems[1]->simulationSpeed(), 0.5f);
}

// The controllers follow the speed through one list: those left keep following whichever
// leave before them, a controller set up twice follows once, and a battle made anew is
// followed by the controllers set up under it alone.
TEST_F(EntityAnimComTest, ParticleControllersFollowTheSpeedWhicheverOthersLeaveAndUnderANewBattle) {
    Battle().ChangeTimeScale(2);
    // The second system is the telling one: its own speed is 0.5, so a wrong base speed shows in
    // the product.
    auto secondSystem = [](EntityAnimCom* com) {
        return com->Entity()->CacheTransform()->gameObject()->GetComponentsInChildren<engine::ParticleSystem>()[1];
    };
    auto giveBack = [this](EntityAnimCom* com) {
        // Taken off the list first, while the component still leads to its entity.
        std::erase(entities, com->Entity());
        Pools().DespawnClass(com->Entity());
    };
    std::vector<EntityAnimCom*> coms;
    std::vector<engine::ParticleSystem*> systems;
    for (int i = 0; i < 6; ++i) {
        coms.push_back(Make(kParticles));
        systems.push_back(secondSystem(coms.back()));
    }
    // A second set-up without a give-back. The system runs at 0.5 x 2 = 1 at this moment, and that
    // 1 is recorded as its own speed.
    coms[1]->AnimCtrl()->Init(coms[1]->Entity());
    // Those leaving stand at the front, in the middle side by side, and at the end of the list,
    // which leaves 1 and 4 to keep following.
    for (const int i : {0, 2, 3, 5}) giveBack(coms[i]);
    EntityAnimCom* late = Make(kParticles);
    engine::ParticleSystem* lateSystem = secondSystem(late);
    Battle().ChangeTimeScale(3);
    // Set up again at speed 2, the second system's own speed is the 1 it had then.
    EXPECT_EQ(systems[1]->simulationSpeed(), 4.0f);
    EXPECT_EQ(systems[4]->simulationSpeed(), 2.0f);
    EXPECT_EQ(lateSystem->simulationSpeed(), 2.0f);
    giveBack(coms[1]);
    // Goes back to the 1 recorded by the second set-up, not to the prefab's 0.5.
    EXPECT_EQ(systems[1]->simulationSpeed(), 1.0f);
    Battle().ChangeTimeScale(2);
    EXPECT_EQ(systems[1]->simulationSpeed(), 1.0f) << "set up twice, it left at once";
    EXPECT_EQ(systems[4]->simulationSpeed(), 1.0f);
    EXPECT_EQ(lateSystem->simulationSpeed(), 1.0f);

    // The controllers of coms[4] and late were set up under the battle destroyed here and remain
    // alive.
    Battle().DestroyInstance();
    EntityAnimCom* underNew = Make(kParticles);
    engine::ParticleSystem* newSystem = secondSystem(underNew);
    Battle().ChangeTimeScale(3);
    EXPECT_EQ(newSystem->simulationSpeed(), 2.0f);
    EXPECT_EQ(systems[4]->simulationSpeed(), 1.0f) << "set up under the battle gone";
    // Giving back controllers of the old battle must not take the new one's off the list, which
    // the last speed change checks.
    giveBack(coms[4]);
    giveBack(late);
    Battle().ChangeTimeScale(2);
    EXPECT_EQ(newSystem->simulationSpeed(), 1.0f);
}

// The entity and its component come back from the class pool with the controller of the
// last life: each life must get the controller of its own asset, set up as new.
TEST_F(EntityAnimComTest, AnEntityTakenAgainGetsTheControllerOfItsNewAssetSetUpAsNew) {
    auto giveBack = [this](EntityAnimCom* com) {
        EntityBase* entity = com->Entity();
        std::erase(entities, entity);
        Pools().DespawnClass(entity);
    };
    // Leaves an entity and component with a particle controller in the class pool, for the
    // animator asset to take over.
    EntityAnimCom* particles = Make(kParticles);
    giveBack(particles);
    EntityAnimCom* animated = Make(kAnimator);
    ASSERT_NE(dynamic_cast<EntityAnimatorAnimCtrl*>(animated->AnimCtrl()), nullptr);
    // Given back in mid-flash, so that a flash left running would meet the next life.
    animated->ShowHitEffectAnim();
    giveBack(animated);
    Battle().ChangeTimeScale(2);
    // The first life replaces an animator's controller; the second finds a particle controller of
    // its own kind. Both must end up with the right type, the speeds of their own object and a
    // restart.
    for (int life = 0; life < 2; ++life) {
        EntityAnimCom* com = Make(kParticles);
        ASSERT_NE(dynamic_cast<EntityParticleSystemCtrl*>(com->AnimCtrl()), nullptr) << life;
        auto systems = com->Entity()->CacheTransform()->gameObject()->GetComponentsInChildren<engine::ParticleSystem>();
        ASSERT_EQ(systems.size(), 2u);
        EXPECT_EQ(systems[1]->simulationSpeed(), 1.0f) << life;
        // Stopped to show that the one-frame restart is asked for again in each life, not just
        // when the controller is first made.
        systems[0]->Stop();
        engine::Engine::Frame(0.02f);
        EXPECT_TRUE(systems[0]->isPlaying()) << life;
        Battle().ChangeTimeScale(3);
        EXPECT_EQ(systems[1]->simulationSpeed(), 2.0f) << life;
        giveBack(com);
        // Checks that the returned system keeps its own 0.5, and also restores speed 2 for the
        // next life.
        Battle().ChangeTimeScale(2);
        EXPECT_EQ(systems[1]->simulationSpeed(), 0.5f) << "a kept controller hears no speed change";
    }
}

TEST_F(EntityAnimComTest, AnUnknownResourceTypeIsLoggedAndLeavesNoController) {
    EntityAnimCom* com = Make(kOdd);
    EXPECT_EQ(com->AnimCtrl(), nullptr);
    EXPECT_TRUE(AnyContains(log->Errors(), "未处理的资源类型! AssetConfig.iConfigID 6  iResourceType 9"));
    // With no controller, pausing and updating must pass quietly, and a hit is refused with a
    // logged error.
    com->PauseAnim(true);
    com->Update(120);
    com->ShowHitEffectAnim();
    EXPECT_TRUE(AnyContains(log->Errors(), "当前类型不对"));
}

TEST_F(EntityAnimComTest, AGivenBackSkeletonRestsInItsSetupPoseStillLoopingItsAnimation) {
    EntityAnimCom* com = Make(kSkeleton);
    skeleton::SkeletonAnimation* skin = Skin(com);
    com->PlaySpineAnim("attack", true, 0, -1.0f);
    com->ShowHitEffectAnim();
    // One step takes the skeleton off white, so the reset below can be told from a colour that
    // never changed.
    com->Update(120);
    Pools().DespawnClass(com->Entity());
    std::erase(entities, com->Entity());
    EXPECT_EQ(skin->GetSkeleton()->color(), kWhite);
    EXPECT_EQ(skin->timeScale, 1.0f);
    EXPECT_FALSE(skin->enabled());
    // The give-back resets colour and time scale and switches the component off, but keeps the
    // animation on track 0. Clearing the tracks there would break this.
    ASSERT_NE(skin->GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(skin->AnimationName(), "attack");
    EXPECT_TRUE(skin->GetAnimationState()->GetCurrent(0)->loop);
}

TEST_F(EntityAnimComTest, TheEntitysWalkRunsAFlashThroughItsComponentsBesideOnesThatKeepTheBaseUpdate) {
    for (const int32_t asset : {kPicture, kAnimator}) {
        SCOPED_TRACE("asset " + std::to_string(asset));
        EntityAnimCom* com = Make(asset);
        EntityBase* entity = com->Entity();
        // Sits beside the animation component, so the walk has to cope with a component that has
        // no step of its own.
        entity->AddEntityCom<QuietCom>();
        // Updates at rest must neither draw nor count towards a later flash, which still needs its
        // full 14 steps.
        for (int32_t step = 0; step < 3; ++step) EXPECT_TRUE(entity->Update(120));
        EXPECT_EQ(SpriteColor(com), kWhite);
        com->ShowHitEffectAnim();
        for (int32_t step = 0; step < 14; ++step) entity->Update(120);
        EXPECT_EQ(SpriteColor(com), kFlash);
        for (int32_t step = 0; step < 14; ++step) entity->Update(120);
        EXPECT_EQ(SpriteColor(com), kWhite);
        // A second hit after the first flash ended starts another.
        com->ShowHitEffectAnim();
        for (int32_t step = 0; step < 14; ++step) entity->Update(120);
        EXPECT_EQ(SpriteColor(com), kFlash);
    }
}

TEST_F(EntityAnimComTest, UpdatesPassedOverAtRestStillReachTheirPatches) {
    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    // The error leaves the patched method as an exception, so catching it proves the step was
    // called, however deep in the walk it is.
    const char* reached = "function(self, dt) error('reached') end";
    // Every part at rest: no flash runs. The entity's walk must still reach the patched step.
    auto reachedFromTheWalk = [this](int32_t asset) {
        return [this, asset] {
            EntityAnimCom* com = Make(asset);
            // Gives EntityComBase.Update a component that really uses it.
            com->Entity()->AddEntityCom<QuietCom>();
            try {
                com->Entity()->Update(120);
            } catch (const lua::LuaException&) {
                return true;
            }
            return false;
        };
    };
    ::testsupport::RunPatchCases({
        {"EntityComBase.Update", number(m::EntityComBase::Update), reached, reachedFromTheWalk(kParticles)},
        {"EntityAnimCom.Update", number(m::EntityAnimCom::Update), reached, reachedFromTheWalk(kAnimator)},
        {"EntityParticleSystemCtrl.Update", number(m::EntityParticleSystemCtrl::Update), reached,
         reachedFromTheWalk(kParticles)},
        {"EntitySpineAnimCtrl.Update", number(m::EntitySpineAnimCtrl::Update), reached, reachedFromTheWalk(kSkeleton)},
        {"EntityAnimatorAnimCtrl.Update", number(m::EntityAnimatorAnimCtrl::Update), reached,
         reachedFromTheWalk(kAnimator)},
        {"EntityPictureAnimCtrl.Update", number(m::EntityPictureAnimCtrl::Update), reached,
         reachedFromTheWalk(kPicture)},
        {"HitEffectTweenList.Update", number(m::HitEffectTweenList::Update), reached, reachedFromTheWalk(kPicture)},
        {"HitEffectTween.Update", number(m::HitEffectTween::Update), reached, reachedFromTheWalk(kAnimator)},
    });
}

// With no patch installed a flash's steps run in place; with any installed, every hooked
// step is called. Both must draw the same colours at every step, a hit in mid-flash and
// the flash's end included.
TEST_F(EntityAnimComTest, AFlashDrawsTheSameColoursInPlaceAsThroughItsHookedSteps) {
    // What one update leaves behind: the colours drawn and whether the flash still runs.
    struct Step {
        std::vector<engine::Color> colours;
        bool running;
        // Compares both members exactly, without a tolerance, so the two routes must do the same
        // arithmetic.
        bool operator==(const Step&) const = default;
    };
    const auto flash = [this](int32_t asset) {
        EntityAnimCom* com = Make(asset);
        com->ShowHitEffectAnim();
        std::vector<Step> steps;
        // 32 updates cover the longest flash. At speed 2 the sprite, hit again after five updates,
        // needs 5 + 14 = 19; the skeleton ignores the hit and the speed and ends at the 28th.
        for (int32_t step = 0; step < 32; ++step) {
            if (step == 5) com->ShowHitEffectAnim();
            com->Entity()->Update(120);
            std::vector<engine::Color> colours;
            if (asset == kSkeleton) {
                colours.push_back(Skin(com)->GetSkeleton()->color());
            } else {
                for (engine::SpriteRenderer* sprite : Sprites(com)) colours.push_back(sprite->color());
            }
            steps.push_back({colours, com->AnimCtrl()->IsRunning()});
        }
        return steps;
    };
    Battle().ChangeTimeScale(2);
    for (const int32_t asset : {kPicture, kAnimator, kSkeleton}) {
        SCOPED_TRACE("asset " + std::to_string(asset));
        // Recorded before a patch is installed, as the reference for the patched run.
        const std::vector<Step> inPlace = flash(asset);
        // Running at the start, over and white at the end: the recording holds a whole flash, so
        // equal recordings mean something.
        EXPECT_TRUE(inPlace.front().running);
        EXPECT_FALSE(inPlace.back().running);
        EXPECT_EQ(inPlace.back().colours.front(), kWhite);
        // A patch of a step the flash never reaches sends it through the hooked steps.
        ::testsupport::RunPatchCases(
            {{"EntityAnimCom.SpinAddAnim", ::testsupport::MethodNumber(methods::EntityAnimCom::SpinAddAnim),
              "function() end", [&] { return flash(asset) == inPlace; }}});
    }
}

TEST_F(EntityAnimComTest, AFlashInMidStepStillReachesThePatchesOfEachOfItsSteps) {
    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    const char* reached = "function(self, dt) error('reached') end";
    // Flashing before any patch is installed: each case's step finds its flash running.
    EntityAnimCom* picture = Make(kPicture);
    EntityAnimCom* animator = Make(kAnimator);
    EntityAnimCom* spine = Make(kSkeleton);
    // The flashes are shared by the cases below, and an update that no patch stops moves them on.
    // At speed 1 each has 28 updates to its end, which must outlast the cases that use it.
    for (EntityAnimCom* com : {picture, animator, spine}) com->ShowHitEffectAnim();
    const auto reachedFromTheWalk = [](EntityAnimCom* com) {
        return [com] {
            try {
                com->Entity()->Update(120);
            } catch (const lua::LuaException&) {
                // The step counts as reached only while the flash still runs; otherwise the case
                // would merely repeat the one at rest.
                return com->AnimCtrl()->IsRunning();
            }
            return false;
        };
    };
    ::testsupport::RunPatchCases({
        {"EntityAnimCom.Update", number(m::EntityAnimCom::Update), reached, reachedFromTheWalk(picture)},
        {"EntityPictureAnimCtrl.Update", number(m::EntityPictureAnimCtrl::Update), reached,
         reachedFromTheWalk(picture)},
        {"EntityAnimatorAnimCtrl.Update", number(m::EntityAnimatorAnimCtrl::Update), reached,
         reachedFromTheWalk(animator)},
        {"EntitySpineAnimCtrl.Update", number(m::EntitySpineAnimCtrl::Update), reached, reachedFromTheWalk(spine)},
        {"HitEffectTweenList.Update", number(m::HitEffectTweenList::Update), reached, reachedFromTheWalk(animator)},
        {"HitEffectTweenList.IsRunning", number(m::HitEffectTweenList::IsRunning), reached,
         reachedFromTheWalk(picture)},
        {"HitEffectTween.Update", number(m::HitEffectTween::Update), reached, reachedFromTheWalk(picture)},
    });
}

}  // namespace
}  // namespace game::testing
