// The animator's play: which clip a state plays when the clips change under it, where it
// stops, its timed events, and which frames advance it.

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Animator.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

using AnimatorTest = EngineTest;

// Sits on the animator's own game object, where the animator delivers its events, and keeps their
// names in order of arrival.
class EventLog final : public Component, public IAnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& functionName) override { names.push_back(functionName); }
    std::vector<std::string> names;
};

// Runs its action in its first Update.
class Starter final : public Behaviour {
public:
    explicit Starter(std::function<void()> action) : m_Action(std::move(action)) {}
    void Update() override {
        // The member is emptied before the action runs, so later updates find nothing to call,
        // even if the action itself leads back here.
        if (m_Action) std::exchange(m_Action, nullptr)();
    }

private:
    std::function<void()> m_Action;
};

Animator* MakeAnimator(std::vector<Animator::Clip> clips) {
    GameObject* go = GameObject::Create("anim");
    auto* animator = go->AddComponent<Animator>();
    animator->SetAnimationClips(std::move(clips));
    return animator;
}

// The state is remembered by name, not by the index of its clip. Ten frames make 1 s, longer than
// the clips that should be chosen, so the expected time is the chosen clip's length. With "die"
// moved to the front, a kept index 1 would play "x" and end at 0.2 instead of 0.7; without "die",
// it would play "y" and reach 1.0 instead of 0.4.
TEST_F(AnimatorTest, AStatePlaysTheClipOfItsNameInTheClipsOfTheMomentAndStopsAtItsEnd) {
    struct Case {
        const char* name;
        const char* state;
        std::vector<Animator::Clip> after;  // the clips set after the play; empty keeps them
        bool replace;
        float expectedTime;  // after 10 frames of 0.1 s
    };
    const std::vector<Case> cases = {
        {"the clip of the state's name", "die", {}, false, 0.3f},
        {"an unknown name plays the first clip", "walk", {}, false, 0.5f},
        {"new clips: the state's clip at another place", "die", {{"die", 0.7f}, {"x", 0.2f}}, true, 0.7f},
        {"new clips without the state's name: the first", "die", {{"run", 0.4f}, {"y", 2.0f}}, true, 0.4f},
        {"no clips: the play holds", "die", {}, true, 0.1f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Animator* animator = MakeAnimator({{"idle", 0.5f}, {"die", 0.3f}});
        animator->Play(c.state);
        Frame(0.1f);  // Start, then the first Update
        // Swapped after one frame, in the middle of the play at 0.1 s. With an empty list the time
        // stays right there.
        if (c.replace) animator->SetAnimationClips(c.after);
        for (int frame = 1; frame < 10; ++frame) Frame(0.1f);
        EXPECT_FLOAT_EQ(animator->stateTime(), c.expectedTime);
        // The extra frame lets the destruction take effect before the next case builds its
        // animator.
        Object::Destroy(animator->gameObject());
        Frame(0.1f);
    }
}

TEST_F(AnimatorTest, TimedEventsOfThePlayedClipReachTheReceiversOnceEach) {
    Animator* animator = MakeAnimator({{"idle", 1.0f}, {"die", 0.5f}});
    auto* log = animator->gameObject()->AddComponent<EventLog>();
    // The first argument is the clip's index: 1 is "die", 0 is "idle". The events lie at the very
    // start, between two frames (0.2 and 0.3 s) and exactly on the end, and all three must fire.
    // "other" belongs to the clip that is not played and must stay silent.
    animator->AddClipEvent(1, {0.0f, "start"});
    animator->AddClipEvent(1, {0.25f, "half"});
    animator->AddClipEvent(1, {0.5f, "end"});
    animator->AddClipEvent(0, {0.1f, "other"});
    animator->Play("die");
    // Twice the clip's length, so an event that fired again while the play rests at its end would
    // be seen.
    for (int frame = 0; frame < 10; ++frame) Frame(0.1f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"start", "half", "end"}));
    // A replay passes its events again.
    animator->Play("die");
    for (int frame = 0; frame < 10; ++frame) Frame(0.1f);
    EXPECT_EQ(log->names.size(), 6u);
}

TEST_F(AnimatorTest, APlayAdvancesInEveryFrameWhileItRunsAtASpeedAboveZero) {
    Animator* animator = MakeAnimator({{"idle", 0.5f}});
    animator->SetSpeed(0.0f);
    animator->Play("idle");
    for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
    animator->SetSpeed(2.0f);
    // 0.1 s at speed 2 advances the play by 0.2 s.
    Frame(0.1f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.2f);
    // Three more frames would lead to 0.8 s, but the time stops at the clip's length of 0.5 s.
    for (int frame = 0; frame < 3; ++frame) Frame(0.1f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.5f);
    // Played again after its end, from the start.
    animator->Play("idle");
    Frame(0.1f);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0.2f);
    // A speed that is not above 0 by a comparison (NaN) still advances, to NaN.
    animator->SetSpeed(std::numeric_limits<float>::quiet_NaN());
    Frame(0.1f);
    // NaN is unequal to everything, itself included, so an equality check could not be used here.
    EXPECT_TRUE(std::isnan(animator->stateTime()));
}

// Updates run in creation order: before, starter, after. The play started on "before" comes too
// late for its update in this frame, while "after" still has its turn, and the lead of one frame
// remains from then on.
TEST_F(AnimatorTest, APlayStartedByAnotherUpdateAdvancesInTheSameFrameOnlyBehindIt) {
    Animator* before = MakeAnimator({{"idle", 0.5f}});
    Animator* after = nullptr;
    // The lambda captures the variable by reference, so it sees the animator assigned below, as
    // long as that happens before the first frame.
    GameObject::Create("starter")->AddComponent<Starter>([&] {
        before->Play("idle");
        after->Play("idle");
    });
    after = MakeAnimator({{"idle", 0.5f}});
    Frame(0.1f);
    EXPECT_FLOAT_EQ(before->stateTime(), 0.0f);
    EXPECT_FLOAT_EQ(after->stateTime(), 0.1f);
    Frame(0.1f);
    EXPECT_FLOAT_EQ(before->stateTime(), 0.1f);
    EXPECT_FLOAT_EQ(after->stateTime(), 0.2f);
}

}  // namespace
