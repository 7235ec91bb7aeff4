// Which particle systems a play, a stop or a clear reaches: the one asked alone, or with
// children every system on its object and on its descendants, inactive ones included,
// and nothing else.

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Animator.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

using ParticleSystemTest = EngineTest;

// root: two systems and an animator; its child `mid` (inactive): a system; under it
// `leaf`: a system; beside the root, `other`: a system of its own hierarchy.
struct Rig {
    ParticleSystem* rootFirst;
    ParticleSystem* rootSecond;
    ParticleSystem* mid;
    ParticleSystem* leaf;
    ParticleSystem* other;

    // The expected vectors of the cases below are written in this order, so a system added to the
    // rig needs the same index here and in every row.
    std::vector<ParticleSystem*> All() const { return {rootFirst, rootSecond, mid, leaf, other}; }

    static Rig Make() {
        GameObject* root = GameObject::Create("root");
        GameObject* mid = GameObject::Create("mid", root->transform());
        GameObject* leaf = GameObject::Create("leaf", mid->transform());
        GameObject* other = GameObject::Create("other");
        // The second root system starts as null and is added only after the animator, so the root
        // holds a system, another kind of component and a system again. A walk that ended at the
        // first component of another type would miss rootSecond.
        Rig rig{root->AddComponent<ParticleSystem>(), nullptr, mid->AddComponent<ParticleSystem>(),
                leaf->AddComponent<ParticleSystem>(), other->AddComponent<ParticleSystem>()};
        root->AddComponent<Animator>();
        rig.rootSecond = root->AddComponent<ParticleSystem>();
        // Only mid is switched off itself; leaf is inactive merely through its parent, which gives
        // the cases both kinds of inactive object.
        mid->SetActive(false);
        // With five particles everywhere, a cleared system reads 0 and one that was left alone
        // still reads 5.
        for (ParticleSystem* system : rig.All()) {
            system->SetParticleCount(5);
        }
        return rig;
    }
};

TEST_F(ParticleSystemTest, AStopOrAClearWithChildrenReachesEverySystemOfTheHierarchyAndNoOther) {
    struct Case {
        std::string name;
        // A lambda without captures converts to this plain pointer. The rig comes in as an
        // argument because each case builds a new one.
        void (*act)(const Rig&);
        std::vector<bool> playing;  // rootFirst, rootSecond, mid, leaf, other
        std::vector<int> counts;
    };
    // No row calls Play first, so each true stands for a system that counts as playing from its
    // creation, on the inactive objects too.
    const std::vector<Case> cases = {
        {"stop and clear from the root",
         [](const Rig& rig) { rig.rootFirst->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); },
         {false, false, false, false, true},
         {0, 0, 0, 0, 5}},
        {"stop emitting from the root",
         [](const Rig& rig) { rig.rootFirst->Stop(true); },
         {false, false, false, false, true},
         {5, 5, 5, 5, 5}},
        {"stop and clear from the inactive child",
         [](const Rig& rig) { rig.mid->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear); },
         {true, true, false, false, true},
         {5, 5, 0, 0, 5}},
        {"stop and clear alone",
         [](const Rig& rig) { rig.rootSecond->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); },
         {true, false, true, true, true},
         {5, 0, 5, 5, 5}},
        {"clear from the root",
         [](const Rig& rig) { rig.rootSecond->Clear(true); },
         {true, true, true, true, true},
         {0, 0, 0, 0, 5}},
    };
    for (const Case& c : cases) {
        // SetUp runs once for the whole test, not once for each row, so the engine is reset here
        // before the next rig is built.
        Engine::Reset();
        const Rig rig = Rig::Make();
        c.act(rig);
        std::vector<bool> playing;
        std::vector<int> counts;
        for (ParticleSystem* system : rig.All()) {
            playing.push_back(system->isPlaying());
            counts.push_back(system->particleCount());
        }
        EXPECT_EQ(playing, c.playing) << c.name;
        EXPECT_EQ(counts, c.counts) << c.name;
    }
}

TEST_F(ParticleSystemTest, APlayWithChildrenStartsTheSystemsBelowAndBesideItButNotAbove) {
    const Rig rig = Rig::Make();
    // New systems are already playing, so each is stopped alone first; otherwise the checks for
    // false after the play could not hold.
    for (ParticleSystem* system : rig.All()) {
        system->Stop(false);
    }
    // The play is asked of a system on an inactive object and still has to reach leaf below it.
    rig.mid->Play(true);
    EXPECT_FALSE(rig.rootFirst->isPlaying());
    EXPECT_FALSE(rig.rootSecond->isPlaying());
    EXPECT_TRUE(rig.mid->isPlaying());
    EXPECT_TRUE(rig.leaf->isPlaying());
    EXPECT_FALSE(rig.other->isPlaying());

    // The second system is the one asked, so rootFirst can only start through the search of their
    // shared object.
    rig.rootSecond->Play(true);
    EXPECT_TRUE(rig.rootFirst->isPlaying()) << "a system on the same object";
    EXPECT_FALSE(rig.other->isPlaying());
}

}  // namespace
