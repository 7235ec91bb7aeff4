// The button family through the event system: long click and long drag, press and
// hold, press and release, the toggle's looks and the long-press listener.

#include <gmock/gmock.h>

#include <memory>

#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "tests/ui/UiFixture.h"
#include "tests/uievents/UiScene.h"
#include "ui/framework/DButtons.h"
#include "ui/framework/DToggle.h"
#include "ui/framework/LongPressEventListener.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Frames of 0.04 s put the thresholds (0.25, 0.3, 0.5 s) inside a frame, never on its edge.
constexpr float kFrame = 0.04f;
const engine::Vector2 kOn{50.0f, 50.0f};
const engine::Vector2 kOff{500.0f, 500.0f};

// Presses are injected as pointer input and reach the controls when a frame runs. Handlers made by
// Note gather names and times in events, while the sounds played are read from the base fixture's
// list.
class ButtonsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = uievents::MakeCanvas("Canvas");
    }

    // A 100 x 100 control at the canvas's corner.
    template <class T>
    T* Control() {
        return uievents::MakeGraphic(canvas, "Control", 0, 0, 100, 100)->AddComponent<T>();
    }

    void Press() {
        engine::PointerInput::Down(0, kOn);
        // This frame delivers the press. pressedAt is read after it, so later times count from the
        // press's own frame.
        Frame(kFrame);
        pressedAt = engine::Time::time();
    }
    // Frames until `seconds` after the press have passed, then the release; answers the
    // frames of the hold after the press's own.
    int HoldAndRelease(float seconds) {
        int frames = 0;
        // Half a frame of slack keeps rounding in the summed time from adding a frame. A hold of
        // 0.35 s ends once 0.33 s have passed, at frame 9 (0.36 s), and the release is handled one
        // frame later, at 0.40 s.
        for (; engine::Time::time() - pressedAt < seconds - kFrame / 2; ++frames) Frame(kFrame);
        engine::PointerInput::Up(0, kOn);
        Frame(kFrame);
        return frames;
    }
    // Notes the event with the time since the press.
    std::function<void()> Note(const char* name) {
        // The time is read when the event fires, not when the listener is made. The closure keeps
        // the bare pointer, so name must stay valid as long as the listener: pass a literal.
        return [this, name] { events.push_back({name, engine::Time::time() - pressedAt}); };
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& [name, at] : events) names.push_back(name);
        return names;
    }
    // Answers the first time the event came, or -1 if it did not come, which fails the lower
    // bounds the tests set.
    float At(const std::string& name) const {
        for (const auto& [event, at] : events) {
            if (event == name) return at;
        }
        return -1.0f;
    }

    engine::GameObject* canvas = nullptr;
    float pressedAt = 0.0f;
    std::vector<std::pair<std::string, float>> events;
};

// The four click and drag listeners write to one list, so a test sees the order of the events as
// well as which came. The per-frame update is counted apart, since it would flood that list.
class DButtonTest : public ButtonsTest {
protected:
    void SetUp() override {
        ButtonsTest::SetUp();
        button = Control<game::DButton>();
        button->soundId = 7;
        button->onClick().AddListener(Note("click"));
        button->onLongClickHandler.AddListener(Note("long"));
        button->onLongDragClickHandler.AddListener(Note("drag"));
        button->onLongClickEndHandler.AddListener(Note("end"));
        button->onLongClickUpdate.AddListener([this] { ++holdFrames; });
    }

    game::DButton* button = nullptr;
    int holdFrames = 0;
};

TEST_F(DButtonTest, AHoldOfThreeTenthsAndAHalfIsALongClickAndALongDragWithoutAClickOrASound) {
    Press();
    HoldAndRelease(0.35f);
    // In frames after the press, 0.28 s is the first past 0.25 and gives long, and 0.32 s is the
    // first past 0.3 and gives drag. The release then adds end and a second drag, but no click.
    EXPECT_THAT(Names(), ElementsAre("long", "drag", "end", "drag"));
    EXPECT_GE(At("long"), 0.25f);
    EXPECT_LT(At("long"), 0.25f + kFrame);
    // At finds the first drag, the one during the hold, not the one at the release.
    EXPECT_GE(At("drag"), 0.30f);
    EXPECT_LT(At("drag"), 0.30f + kFrame);
    EXPECT_THAT(sounds, IsEmpty());

    events.clear();
    Press();
    HoldAndRelease(0.1f);
    EXPECT_THAT(Names(), ElementsAre("click")) << "the next press puts the click back";
    EXPECT_THAT(sounds, ElementsAre(7));
}

TEST_F(DButtonTest, AShortHoldIsOneClickWithItsSoundAndUpdatesEveryFrameOfTheHold) {
    Press();
    const int held = HoldAndRelease(0.2f);
    EXPECT_THAT(Names(), ElementsAre("click"));
    EXPECT_THAT(sounds, ElementsAre(7));
    // The press's own frame counts as one update and the release's frame adds none: 0.2 s is 5
    // frames held, so 6 updates.
    EXPECT_EQ(holdFrames, 1 + held);
}

TEST_F(DButtonTest, APointerThatLeavesTheButtonEarlyFiresNeitherLongEvent) {
    std::vector<std::string> pointer;
    button->onPointExitHandler.AddListener([&] { pointer.push_back("exit"); });
    Press();
    Frame(kFrame);
    engine::PointerInput::Move(0, kOff);
    Frame(kFrame);
    EXPECT_THAT(pointer, ElementsAre("exit"));
    // These bring the time since the press to 12 frames, 0.48 s, past both the 0.25 s and the 0.3
    // s threshold. The release off the button then brings neither a click nor an end.
    for (int i = 0; i < 10; ++i) Frame(kFrame);
    engine::PointerInput::Up(0, kOff);
    Frame(kFrame);
    EXPECT_THAT(Names(), IsEmpty());
}

// At rest the frames leave a long-press button's Update out; a patch of it is still
// reached at every frame, whether it was installed before or after the button was made.
TEST_F(DButtonTest, APatchOfTheUpdateIsReachedAtEveryFrameOfAButtonAtRest) {
    lua::State lua;
    lua.DoString("calls = 0 function count(self) calls = calls + 1 end", "chunk");
    hotfix::PatchRegistry& patches = hotfix::PatchRegistry::Instance();
    const auto number = static_cast<int32_t>(game::methods::DButton::Update);
    const auto install = [&] { patches.Install(number, lua.GetGlobal<lua::Function>("count")); };
    const auto calls = [&] { return lua.GetGlobal<int32_t>("calls"); };
    Press();
    HoldAndRelease(0.35f);
    // The hold, the release and one further frame bring the button to rest before the patch goes
    // in, the state in which its Update is left out.
    Frame(kFrame);
    install();
    for (int i = 0; i < 3; ++i) Frame(kFrame);
    EXPECT_EQ(calls(), 3) << "installed while the button rests";

    uievents::MakeGraphic(canvas, "Other", 200, 200, 100, 100)->AddComponent<game::DButton>();
    lua.DoString("calls = 0", "chunk");
    Frame(kFrame);
    Frame(kFrame);
    // Two buttons over two frames give four calls, so the new one was reached as well as the old.
    EXPECT_EQ(calls(), 4) << "a button made while the patch is installed";

    // Removal has to stop the calls to the script and also bring back the button's own Update,
    // which the hold below proves.
    patches.Remove(number);
    lua.DoString("calls = 0", "chunk");
    Frame(kFrame);
    EXPECT_EQ(calls(), 0);
    events.clear();
    Press();
    HoldAndRelease(0.35f);
    EXPECT_THAT(Names(), ElementsAre("long", "drag", "end", "drag")) << "unpatched again, a hold works as before";
    install();
    lua.DoString("calls = 0", "chunk");
    Frame(kFrame);
    EXPECT_EQ(calls(), 2) << "installed again after a hold";
    // The registry is shared and the installed function belongs to this test's local Lua state, so
    // the patch must not outlast it.
    patches.Clear();
}

TEST_F(ButtonsTest, ABaseButtonPlaysItsSoundIdOnEachClick) {
    for (int32_t soundId : {7, -12, -5}) {
        sounds.clear();
        auto* button = Control<game::DBaseButton>();
        button->soundId = soundId;
        // The click is made directly, without a pointer, and the id has to reach the player
        // unchanged even when it is negative.
        button->Click();
        EXPECT_THAT(sounds, ElementsAre(soundId)) << "the player applies the sound-id rule";
        engine::Object::DestroyImmediate(button->gameObject());
    }
}

TEST_F(ButtonsTest, AnInjectedTapClicksTheButtonUnderItInTheNextFrameOnly) {
    auto* button = Control<engine::Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });
    // The tap beside the button is queued first; it must neither click the button nor swallow the
    // tap that follows.
    engine::Input::Tap(kOff);
    engine::Input::Tap(kOn);
    EXPECT_EQ(clicks, 0) << "a tap is read by the next frame's event step";
    Frame(kFrame);
    EXPECT_EQ(clicks, 1);
    Frame(kFrame);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonsTest, PressAndHoldFiresOnceAtItsTimeAndAShortPressIsAClick) {
    auto* button = Control<game::DPressDownUp>();
    button->onPressDown.AddListener(Note("pressDown"));
    button->onReleaseUp.AddListener(Note("releaseUp"));
    button->onClick().AddListener(Note("click"));
    Press();
    HoldAndRelease(0.6f);
    EXPECT_THAT(Names(), ElementsAre("pressDown", "releaseUp"));
    // The timer needs 13 frames to pass 0.5 s (0.52 s). The press's frame is one of them, so the
    // event lands 12 frames, 0.48 s, after pressedAt.
    EXPECT_NEAR(At("pressDown"), 0.5f, kFrame) << "its timer counts the frame of the press too";

    events.clear();
    Press();
    HoldAndRelease(0.3f);
    EXPECT_THAT(Names(), ElementsAre("click"));
}

TEST_F(ButtonsTest, APressThatSlidesOffReportsTheDownThenTheUp) {
    auto* button = Control<game::DPointDownUp>();
    button->soundId = 3;
    button->onPointDown.AddListener(Note("down"));
    button->onPointUp.AddListener(Note("up"));
    Press();
    // The finger stays down: leaving the control is enough to bring the up.
    engine::PointerInput::Move(0, kOff);
    Frame(kFrame);
    EXPECT_THAT(Names(), ElementsAre("down", "up"));
    EXPECT_THAT(sounds, ElementsAre(3));
}

TEST_F(ButtonsTest, ATogglesLookFollowsItsStateAndOnlyTurningOnSelects) {
    // The sprites are made from a raw pointer to the texture, so it is declared first and thereby
    // destroyed last.
    auto texture = std::make_unique<engine::Texture2D>(4, 4);
    auto onIcon = std::make_unique<engine::Sprite>(texture.get());
    auto offIcon = std::make_unique<engine::Sprite>(texture.get());
    auto* toggle = Control<game::DToggle>();
    toggle->soundId = 9;
    toggle->Label = uievents::MakeGraphic<engine::Text>(canvas, "Label", 200, 0, 10, 10)->GetComponent<engine::Text>();
    toggle->Icon = uievents::MakeGraphic(canvas, "Icon", 300, 0, 10, 10)->GetComponent<engine::Image>();
    toggle->OnIcon = onIcon.get();
    toggle->NotOnIcon = offIcon.get();
    engine::GameObject* onlyOn = uievents::MakeRect(canvas, "OnlyOn", 400, 0, 10, 10);
    engine::GameObject* onlyOff = uievents::MakeRect(canvas, "OnlyOff", 400, 0, 10, 10);
    // The null entry is an empty slot in the list, which the toggle has to step over.
    toggle->selectedShowList = {onlyOn, nullptr};
    toggle->notSelectedShowList = {onlyOff};
    toggle->myElement.layoutElement =
        uievents::MakeRect(canvas, "Cell", 0, 200, 10, 10)->AddComponent<engine::LayoutElement>();
    // The widths of these two rects, 180 and 120, are what the layout element's minimum width
    // takes on in each state.
    toggle->myElement.selectedTrans =
        static_cast<engine::RectTransform*>(uievents::MakeRect(canvas, "Wide", 0, 300, 180, 10)->transform());
    toggle->myElement.notSelectedTrans =
        static_cast<engine::RectTransform*>(uievents::MakeRect(canvas, "Narrow", 0, 400, 120, 10)->transform());
    int selected = 0;
    toggle->onToggleSelectHandler.AddListener([&] { ++selected; });
    Frame(kFrame);
    EXPECT_FALSE(onlyOn->activeSelf()) << "the start shows the initial state";
    EXPECT_EQ(toggle->Label->color(), toggle->NotOnColor);

    uievents::Tap(kOn);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(selected, 1);
    EXPECT_TRUE(onlyOn->activeSelf());
    EXPECT_FALSE(onlyOff->activeSelf());
    EXPECT_EQ(toggle->Icon->sprite(), onIcon.get());
    EXPECT_EQ(toggle->myElement.layoutElement->minWidth(), 180.0f);

    uievents::Tap(kOn);
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(toggle->Label->color(), engine::Color(137.0f / 255, 133.0f / 255, 131.0f / 255, 1.0f));
    EXPECT_EQ(toggle->Icon->sprite(), offIcon.get());
    EXPECT_EQ(toggle->myElement.layoutElement->minWidth(), 120.0f);
    // Both taps sound, though the one that turns the toggle off selects nothing.
    EXPECT_THAT(sounds, ElementsAre(9, 9));
}

TEST_F(ButtonsTest, TheLongPressListenerFiresOnceThenTheRelease) {
    engine::GameObject* control = uievents::MakeGraphic(canvas, "Control", 0, 0, 100, 100);
    auto* listener = UI::LongPressEventListener::Get(control);
    EXPECT_EQ(UI::LongPressEventListener::Get(control), listener);
    std::vector<std::string> calls;
    // Despite its name, this handler waits for a long press: the 0.4 s hold brings both calls, the
    // 0.1 s hold below just the up.
    listener->SetPointerDownHandler([&](engine::GameObject* go) { calls.push_back("long:" + go->name()); });
    listener->SetPointerUpHandler([&](engine::GameObject* go) { calls.push_back("up:" + go->name()); });
    Press();
    HoldAndRelease(0.4f);
    EXPECT_THAT(calls, ElementsAre("long:Control", "up:Control"));

    calls.clear();
    Press();
    HoldAndRelease(0.1f);
    EXPECT_THAT(calls, ElementsAre("up:Control"));
}

}  // namespace
}  // namespace uitest
