// The frame's walks of the per-frame lists: what a hook changes during a walk, lists
// longer than one word of ticking bits, their compaction, graphics walked only while
// they fade, and fixed steps passed over for the behaviours whose owner asks it.

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/engine/FixedUpdatePass.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

// Notes its Update, then runs its action once, if it has one by then.
class Actor : public Behaviour {
public:
    Actor(std::vector<std::string>* journal, std::function<void()> action = nullptr)
        : action(std::move(action)), m_Journal(journal) {}
    void Update() override {
        m_Journal->push_back(name() + ".Update");
        if (action) {
            std::exchange(action, nullptr)();
        }
    }
    std::function<void()> action;

private:
    std::vector<std::string>* m_Journal;
};

// Counts its own Update besides the graphic's fade.
class CountingImage : public Image {
public:
    void Update() override {
        ++updates;
        Image::Update();
    }
    int updates = 0;
};

class FrameWalkTest : public EngineTest {
protected:
    std::vector<std::string> journal;

    Recorder* AddRecorder(const std::string& name) {
        return GameObject::Create(name)->AddComponent<Recorder>(&journal);
    }
    std::vector<std::string> UpdatesOfNextFrame() {
        journal.clear();
        Frame();
        std::vector<std::string> updates;
        for (const std::string& entry : journal) {
            if (entry.ends_with(".Update")) {
                updates.push_back(entry);
            }
        }
        return updates;
    }
};

TEST_F(FrameWalkTest, AHookChangesWhatTheRestOfTheWalkCallsButNotWhatItPassed) {
    Recorder* before = AddRecorder("Before");
    Actor* actor = GameObject::Create("Actor")->AddComponent<Actor>(&journal);
    Recorder* enabledLater = AddRecorder("EnabledLater");
    Recorder* disabledLater = AddRecorder("DisabledLater");
    Recorder* destroyedLater = AddRecorder("DestroyedLater");
    AddRecorder("After");
    Frame();  // everything starts
    enabledLater->SetEnabled(false);
    actor->action = [&] {
        before->SetEnabled(false);
        before->SetEnabled(true);
        enabledLater->SetEnabled(true);
        disabledLater->SetEnabled(false);
        Object::DestroyImmediate(destroyedLater->gameObject());
    };

    EXPECT_THAT(UpdatesOfNextFrame(),
                ElementsAre("Before.Update", "Actor.Update", "EnabledLater.Update", "After.Update"));
    EXPECT_THAT(UpdatesOfNextFrame(),
                ElementsAre("Before.Update", "Actor.Update", "EnabledLater.Update", "After.Update"));
}

TEST_F(FrameWalkTest, LongListsKeepCreationOrderThroughGapsAndCompaction) {
    constexpr int kCount = 200;
    std::vector<Recorder*> recorders;
    for (int i = 0; i < kCount; ++i) {
        recorders.push_back(AddRecorder("R" + std::to_string(i)));
    }
    Frame();
    // Every third disabled, every fifth of the rest destroyed: the destroyed ones leave
    // holes enough for the lists to be squeezed after the frame.
    std::vector<std::string> expected;
    std::size_t destroyed = 0;
    for (int i = 0; i < kCount; ++i) {
        if (i % 3 == 0) {
            recorders[static_cast<std::size_t>(i)]->SetEnabled(false);
        } else if (i % 5 == 0) {
            Object::Destroy(recorders[static_cast<std::size_t>(i)]->gameObject());
            ++destroyed;
        } else {
            expected.push_back("R" + std::to_string(i) + ".Update");
        }
    }
    EXPECT_EQ(UpdatesOfNextFrame().size(), expected.size() + destroyed)
        << "the destroyed ones still update in their frame";
    EXPECT_THAT(UpdatesOfNextFrame(), ElementsAreArray(expected)) << "after compaction";

    recorders[3]->SetEnabled(true);
    recorders[198]->SetEnabled(true);
    expected.push_back("R3.Update");
    expected.push_back("R198.Update");
    std::sort(expected.begin(), expected.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
    });
    EXPECT_THAT(UpdatesOfNextFrame(), ElementsAreArray(expected)) << "enabled again after compaction";
}

// Whether the graphic's fade advances in the frame in which an Update started it: only
// when the starter updates before the graphic, as for any behaviour enabled mid-walk.
TEST_F(FrameWalkTest, AGraphicIsWalkedWhileItsFadeRunsInItsCreationPlace) {
    struct Case {
        bool starterFirst;
        float alphaAfterTheFrame;
    } cases[] = {{true, 0.9f}, {false, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.starterFirst ? "started before the graphic" : "started after the graphic");
        Engine::Reset();
        Image* image = nullptr;
        auto start = [&] { image->CrossFadeAlpha(0.0f, 10.0f * kFrame, true); };
        if (c.starterFirst) {
            GameObject::Create("Starter")->AddComponent<Actor>(&journal, start);
        }
        image = GameObject::Create<RectTransform>("Image")->AddComponent<Image>();
        if (!c.starterFirst) {
            GameObject::Create("Starter")->AddComponent<Actor>(&journal, start);
        }
        Frame();  // both start, and the starter's Update starts the fade
        EXPECT_FLOAT_EQ(image->canvasRendererAlpha(), c.alphaAfterTheFrame);
        for (int i = 0; i < 12; ++i) {
            Frame();
        }
        EXPECT_FALSE(image->IsFading());
        EXPECT_EQ(image->canvasRendererAlpha(), 0.0f);
    }
}

TEST_F(FrameWalkTest, AGraphicWithAnUpdateOfItsOwnIsWalkedEveryFrame) {
    auto* image = GameObject::Create<RectTransform>("Image")->AddComponent<CountingImage>();
    for (int i = 0; i < 3; ++i) {
        Frame();
    }
    EXPECT_EQ(image->updates, 3);
    image->CrossFadeAlpha(0.5f, 0.0f, true);
    Frame();
    EXPECT_EQ(image->updates, 4);
}

// Counts its fixed steps and frames; passes its fixed step from its construction on when told.
class Stepper : public Behaviour {
public:
    explicit Stepper(bool passedFromTheStart) {
        if (passedFromTheStart) PassFixedUpdate(*this, true);
    }
    void FixedUpdate() override { ++fixedSteps; }
    void Update() override { ++updates; }
    int fixedSteps = 0;
    int updates = 0;
};

TEST_F(FrameWalkTest, APassedFixedUpdateIsLeftOutOfTheFixedStepsOnlyAndThroughEnableChanges) {
    Time::SetFixedDeltaTime(0.02f);
    auto* passed = GameObject::Create("Passed")->AddComponent<Stepper>(true);
    auto* walked = GameObject::Create("Walked")->AddComponent<Stepper>(false);
    Frame(0.05f);  // fixed steps at 0.02 and 0.04
    EXPECT_EQ(passed->fixedSteps, 0) << "asked before it was added";
    EXPECT_EQ(walked->fixedSteps, 2);
    EXPECT_EQ(passed->updates, 1) << "its other lists are walked";

    PassFixedUpdate(*passed, false);
    PassFixedUpdate(*walked, true);
    walked->SetEnabled(false);
    walked->SetEnabled(true);
    passed->gameObject()->SetActive(false);
    passed->gameObject()->SetActive(true);
    Frame(0.05f);  // 0.06, 0.08, 0.10
    EXPECT_EQ(passed->fixedSteps, 3);
    EXPECT_EQ(walked->fixedSteps, 2) << "the pass outlives a disable and enable";
    EXPECT_EQ(walked->updates, 2);

    walked->SetEnabled(false);
    PassFixedUpdate(*walked, false);
    Frame(0.05f);
    EXPECT_EQ(walked->fixedSteps, 2) << "lifting the pass does not wake a disabled behaviour";
    walked->SetEnabled(true);
    const int before = passed->fixedSteps;
    Frame(0.05f);
    EXPECT_GT(passed->fixedSteps, before);
    EXPECT_EQ(walked->fixedSteps, 2 + passed->fixedSteps - before);
}

}  // namespace
