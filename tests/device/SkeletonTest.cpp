/*
 * Plays a small skeleton with two animations through the parser, the animation state and the two
 * engine components. The state tests move time by hand: Update advances the tracks, Apply writes
 * the pose, and a listener notes each event with its animation's name. The component tests leave
 * that to engine frames. The entries returned when an animation is set or queued are the ones
 * being played, so the tests read their times and change their settings as they run.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "tests/device/DeviceFixture.h"

namespace {

using skeleton::AnimationState;
using EventType = skeleton::AnimationState::EventType;

// Keys are offsets from the setup pose: the head is set up at 5 degrees, and idle adds 5 more at
// half a second, which makes 10. The wave states no duration, so its last key, at 0.4, sets it.
const char* kGirl = R"({
  "skeleton": "girl",
  "bones": [ {"name": "root"}, {"name": "head", "parent": "root", "y": 50, "rotation": 5} ],
  "slots": [ {"name": "face", "bone": "head", "attachment": "face"} ],
  "skins": [ {"name": "default"}, {"name": "red", "attachments": {"face": "face_red"}} ],
  "events": [ {"name": "step", "int": 1} ],
  "animations": [
    {"name": "idle", "duration": 1,
     "bones": {"head": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}},
     "events": [{"time": 0.5, "name": "step"}]},
    {"name": "wave",
     "bones": {"head": {"translate": [{"time": 0, "x": 0, "y": 0}, {"time": 0.4, "x": 4, "y": 0}]}},
     "slots": {"face": [{"time": 0.2, "attachment": "face_smile"}]}}
  ] })";

std::shared_ptr<const skeleton::SkeletonData> Girl() {
    const std::string text = kGirl;
    return skeleton::SkeletonData::Parse({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

struct Heard {
    EventType type;
    std::string animation;
};

class SkeletonStateTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so data must stay ahead of pose and state,
    // which both take it.
    SkeletonStateTest() : data(Girl()), pose(data), state(data) {
        state.AddListener([this](EventType type, skeleton::TrackEntry& entry, const skeleton::EventData*) {
            heard.push_back({type, entry.animation().name});
        });
    }
    int CountOf(EventType type, const std::string& animation) const {
        int count = 0;
        for (const Heard& h : heard) count += h.type == type && h.animation == animation ? 1 : 0;
        return count;
    }
    // Time moves before the pose is written, so the pose shows the moment just reached. Ten steps
    // of 0.25 are ten updates, not one of 2.5.
    void Step(float seconds, int times = 1) {
        for (int i = 0; i < times; ++i) {
            state.Update(seconds);
            state.Apply(pose);
        }
    }

    std::shared_ptr<const skeleton::SkeletonData> data;
    skeleton::Skeleton pose;
    AnimationState state;
    std::vector<Heard> heard;
};

TEST(SkeletonDataParse, RefusesBrokenData) {
    // Each text breaks one rule: no object at the top, no skeleton name, an unknown parent, an
    // unknown bone for a slot, an undeclared event and a negative duration.
    const std::vector<std::string> bad = {
        "[]",
        R"({"bones": []})",
        R"({"skeleton": "a", "bones": [{"name": "b", "parent": "nobody"}]})",
        R"({"skeleton": "a", "slots": [{"name": "s", "bone": "nobody"}]})",
        R"({"skeleton": "a", "animations": [{"name": "x", "events": [{"time": 0, "name": "undeclared"}]}]})",
        R"({"skeleton": "a", "animations": [{"name": "x", "duration": -1}]})",
    };
    for (const std::string& text : bad) {
        EXPECT_THROW(skeleton::SkeletonData::Parse({reinterpret_cast<const uint8_t*>(text.data()), text.size()}),
                     skeleton::SkeletonError)
            << text;
    }
    const auto girl = Girl();
    EXPECT_NE(girl->FindAnimation("idle"), nullptr);
    EXPECT_EQ(girl->FindAnimation("run"), nullptr);
    EXPECT_FLOAT_EQ(girl->FindAnimation("wave")->duration, 0.4f);
}

TEST_F(SkeletonStateTest, AnimationsPoseTheSkeletonAndTheSetupPoseUndoesIt) {
    state.SetAnimation(0, "wave", false);
    Step(0.3f);
    // The wave moves x from 0 to 4 in 0.4 seconds, so 0.3 gives 3. The change of face at 0.2 has
    // also passed.
    EXPECT_NEAR(pose.FindBone("head")->x, 3.0f, 1e-5f);
    EXPECT_EQ(pose.AttachmentOf("face"), "face_smile");
    pose.SetToSetupPose();
    EXPECT_FLOAT_EQ(pose.FindBone("head")->x, 0.0f);
    EXPECT_FLOAT_EQ(pose.FindBone("head")->rotation, 5.0f);
    EXPECT_EQ(pose.AttachmentOf("face"), "face");

    EXPECT_TRUE(pose.SetSkin("red"));
    EXPECT_FALSE(pose.SetSkin("blue"));
    EXPECT_EQ(pose.AttachmentOf("face"), "face_red");
    // The slots' setup attachment is looked up through the skin, so the red face stays. The failed
    // change to blue left the red skin on.
    pose.SetSlotsToSetupPose();
    EXPECT_EQ(pose.AttachmentOf("face"), "face_red");
}

TEST_F(SkeletonStateTest, LoopsCompleteEveryPassAndOneShotsOnce) {
    const auto loop = state.SetAnimation(0, "idle", true);
    Step(0.25f, 10);
    // The ten steps make 2.5 seconds. Passes end at 1 and 2, and the step event falls at 0.5, 1.5
    // and 2.5, the last exactly at the end.
    EXPECT_EQ(CountOf(EventType::Complete, "idle"), 2);
    EXPECT_EQ(CountOf(EventType::Event, "idle"), 3);
    EXPECT_NEAR(loop->AnimationTime(), 0.5f, 1e-5f);

    // Track 1 runs beside the loop on track 0. The wave moves only x and idle only turns the head,
    // so neither hides the other.
    const auto once = state.SetAnimation(1, "wave", false);
    Step(0.25f, 8);
    EXPECT_EQ(CountOf(EventType::Complete, "wave"), 1);
    EXPECT_TRUE(once->IsComplete());
    EXPECT_EQ(state.GetCurrent(1), once);  // holds its last pose until replaced
    EXPECT_NEAR(pose.FindBone("head")->x, 4.0f, 1e-5f);
}

TEST_F(SkeletonStateTest, QueuedEntriesFollowAtTheEndOrAfterTheirDelay) {
    state.SetAnimation(0, "wave", false);
    const auto next = state.AddAnimation(0, "idle", true, 0.0f);
    // A delay of 0 means after the entry before it, so it is replaced by the wave's duration.
    EXPECT_FLOAT_EQ(next->delay, 0.4f);
    Step(0.3f);
    EXPECT_EQ(CountOf(EventType::Start, "idle"), 0);
    Step(0.2f);
    EXPECT_EQ(state.GetCurrent(0), next);
    // The two steps make 0.5 seconds, and the 0.1 beyond the wave's end is carried into idle, so
    // no time is lost at the change.
    EXPECT_NEAR(next->trackTime, 0.1f, 1e-5f);
    EXPECT_EQ(CountOf(EventType::Interrupt, "wave"), 1);
    EXPECT_EQ(CountOf(EventType::End, "wave"), 1);

    state.ClearTracks();
    // With nothing before it on the track, the delay counts from now: 0.5 + 0.75 - 1.0 leaves 0.25
    // played.
    const auto waiting = state.AddAnimation(2, "wave", false, 1.0f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(waiting->trackTime, 0.0f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(waiting->trackTime, 0.25f);
}

TEST_F(SkeletonStateTest, TimeScalesAndTrackEndsApply) {
    state.SetTimeScale(2.0f);
    const auto entry = state.SetAnimation(0, "idle", true);
    entry->timeScale = 0.5f;
    entry->trackEnd = 0.9f;
    Step(0.4f);
    // The scales of the state and the entry multiply, and 2 * 0.5 leaves the time as it was.
    EXPECT_FLOAT_EQ(entry->trackTime, 0.4f);
    Step(0.6f);
    // At 1.0 the entry is past its trackEnd of 0.9, which ends even a loop.
    EXPECT_EQ(state.GetCurrent(0), nullptr);
    EXPECT_EQ(CountOf(EventType::End, "idle"), 1);
    EXPECT_EQ(CountOf(EventType::Dispose, "idle"), 1);
}

TEST_F(SkeletonStateTest, TheEmptyAnimationMixesBackToTheSetupPose) {
    state.SetAnimation(0, "wave", false);
    Step(0.4f);
    const auto empty = state.SetEmptyAnimation(0, 0.2f);
    EXPECT_TRUE(empty->IsEmptyAnimation());
    Step(0.1f);
    // The wave had reached x = 4. Halfway through the 0.2 second mix half of it is left, and at
    // the end the track is empty.
    EXPECT_NEAR(pose.FindBone("head")->x, 2.0f, 1e-5f);
    Step(0.1f);
    EXPECT_FLOAT_EQ(pose.FindBone("head")->x, 0.0f);
    EXPECT_EQ(state.GetCurrent(0), nullptr);
}

TEST_F(SkeletonStateTest, ListenersMayReplaceTheAnimationTheyHear) {
    int token = state.AddCompleteListener([this](skeleton::TrackEntry& entry) {
        // Replaces the track while its own Complete is being sent. The check on loop keeps idle
        // from starting itself again after each pass.
        if (!entry.loop) state.SetAnimation(0, "idle", true);
    });
    state.SetAnimation(0, "wave", false);
    Step(0.5f);
    EXPECT_EQ(state.GetCurrent(0)->animation().name, "idle");
    EXPECT_EQ(CountOf(EventType::Start, "idle"), 1);
    state.RemoveListener(token);

    state.ClearTracks();
    EXPECT_EQ(CountOf(EventType::End, "idle"), 1);
    // An unknown name throws here, whereas FindAnimation returns null for it.
    EXPECT_THROW(state.SetAnimation(0, "run", true), skeleton::SkeletonError);
}

class SkeletonComponentTest : public devicetest::EngineTest {};

TEST_F(SkeletonComponentTest, WorldSkeletonsAdvanceAndClearTheirStateWhenDisabled) {
    auto* go = engine::GameObject::Create("Girl");
    auto* anim = go->AddComponent<skeleton::SkeletonAnimation>();
    // The name is given before there is any data, so it is kept and started once SetSkeletonData
    // is called.
    anim->SetAnimationName("idle");
    anim->loop = true;
    anim->clearStateOnDisable = true;
    anim->SetSkeletonData(Girl());
    EXPECT_EQ(anim->AnimationName(), "idle");
    Frames(5, 0.1f);
    EXPECT_NEAR(anim->GetAnimationState()->GetCurrent(0)->trackTime, 0.5f, 1e-4f);
    EXPECT_NEAR(anim->GetSkeleton()->FindBone("head")->rotation, 10.0f, 1e-3f);

    // With clearStateOnDisable set, disabling empties the track, so the name reads as empty, and
    // it puts the head back to its setup 5 degrees.
    anim->SetEnabled(false);
    EXPECT_EQ(anim->AnimationName(), "");
    EXPECT_FLOAT_EQ(anim->GetSkeleton()->FindBone("head")->rotation, 5.0f);
}

TEST_F(SkeletonComponentTest, UiSkeletonsStartTheirAnimationAndStandStillWhenFrozen) {
    auto* go = engine::GameObject::Create<engine::RectTransform>("GirlUi");
    auto* graphic = go->AddComponent<skeleton::SkeletonGraphic>();
    graphic->startingAnimation = "idle";
    graphic->startingLoop = true;
    graphic->SetSkeletonData(Girl());
    ASSERT_NE(graphic->rectTransform(), nullptr);
    Frames(2, 0.1f);
    graphic->freeze = true;
    Frames(5, 0.1f);
    // Only the two frames before the freeze count: 2 * 0.1, not 7 * 0.1.
    EXPECT_NEAR(graphic->GetAnimationState()->GetCurrent(0)->trackTime, 0.2f, 1e-4f);

    auto* broken = engine::GameObject::Create("Broken")->AddComponent<skeleton::SkeletonGraphic>();
    // In a component an unknown starting animation does not throw: it logs one error and leaves
    // the track empty.
    broken->startingAnimation = "run";
    broken->SetSkeletonData(Girl());
    EXPECT_EQ(broken->GetAnimationState()->GetCurrent(0), nullptr);
    EXPECT_EQ(Errors().size(), 1u);
}

}  // namespace
