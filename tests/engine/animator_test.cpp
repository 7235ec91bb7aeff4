// The animator's play: which clip a state plays when the clips change under it, where it
// stops, and its timed events.

#include <string>
#include <vector>

#include "EngineFixture.h"
#include "platform/engine/Animator.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

using AnimatorTest = EngineTest;

class EventLog final : public Component, public IAnimationEventReceiver {
public:
    void OnAnimationEvent(const std::string& functionName) override { names.push_back(functionName); }
    std::vector<std::string> names;
};

Animator* MakeAnimator(std::vector<Animator::Clip> clips) {
    GameObject* go = GameObject::Create("anim");
    auto* animator = go->AddComponent<Animator>();
    animator->SetAnimationClips(std::move(clips));
    return animator;
}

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
        if (c.replace) animator->SetAnimationClips(c.after);
        for (int frame = 1; frame < 10; ++frame) Frame(0.1f);
        EXPECT_FLOAT_EQ(animator->stateTime(), c.expectedTime);
        Object::Destroy(animator->gameObject());
        Frame(0.1f);
    }
}

TEST_F(AnimatorTest, TimedEventsOfThePlayedClipReachTheReceiversOnceEach) {
    Animator* animator = MakeAnimator({{"idle", 1.0f}, {"die", 0.5f}});
    auto* log = animator->gameObject()->AddComponent<EventLog>();
    animator->AddClipEvent(1, {0.0f, "start"});
    animator->AddClipEvent(1, {0.25f, "half"});
    animator->AddClipEvent(1, {0.5f, "end"});
    animator->AddClipEvent(0, {0.1f, "other"});
    animator->Play("die");
    for (int frame = 0; frame < 10; ++frame) Frame(0.1f);
    EXPECT_EQ(log->names, (std::vector<std::string>{"start", "half", "end"}));
    // A replay passes its events again.
    animator->Play("die");
    for (int frame = 0; frame < 10; ++frame) Frame(0.1f);
    EXPECT_EQ(log->names.size(), 6u);
}

}  // namespace
