/*
 * Checks the camera zoom part: steps by its two buttons, the bounds taken from the map's camera
 * row, holding, stopping and the size text. The part works on a fake camera, which reports each
 * change through the event centre, and time moves only when a test runs frames. The first fixture
 * calls the button handlers directly and updates the part by hand where that matters. The framed
 * fixture puts the same part on a canvas, updates it in every engine frame and taps it through the
 * event system.
 */
#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ui/PointerInput.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "tests/uievents/UiScene.h"
#include "ui/battle/UICameraSizePart.h"

namespace uibattletest {
namespace {

using game::GameEventID;

// A follow camera that takes every size it is given and reports it, as the battle camera does.
class FakeCamera final : public game::ISceneCameraCtrl {
public:
    float GetFollowVirtualCameraCurSize() override { return size; }
    // Takes sizes outside the bounds as well, so the limits seen in the tests are the part's own
    // work.
    void ChangeFollowCameraSize(float value) override {
        size = value;
        game::GameEventCenter::Instance().Post(GameEventID::FollowCameraSizeChanged, value);
    }
    // Kept so that a test can see hovering lock the drag and leaving release it.
    void SetIsCanDragFollowCamera(bool value) override { canDrag = value; }

    float size = 0.0f;
    bool canDrag = true;
};

class CameraSizePartTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        // The tests below count on steps of 2, so changing this value changes nearly all of their
        // expected sizes.
        LoadGlobals("{ {'CameraSizeShift', '2;500', 3} }");
        // Map 5 points to camera row 3, which holds the bounds 10 and 20. Start passes that map
        // number to the part, and both rows are needed for the chain to resolve.
        Load<game::CSV::CSVMapConfig>("{ [5] = Row{ MapID = 5, CameraFollowID = 3 } }");
        Load<game::CSV::CSVCameraAnimConfig>("{ [3] = Row{ Id = 3, SizeMin = 10, SizeMax = 20 } }");
        node =
            BuildPartTree("camareSizePart", {"addBtn:Image,DButton", "redBtn:Image,DButton", "cameraSizeSlider:Slider",
                                             "cameraSizeSlider/Handle Slide Area/Handle/curSize:Text"});
        add = node->Find("addBtn")->GetComponent<game::DButton>();
        red = node->Find("redBtn")->GetComponent<game::DButton>();
    }
    void TearDown() override {
        part.Dispose();
        BattleScreenTest::TearDown();
    }

    // Size, map and camera are given before Init, since the size text is expected to be right
    // straight afterwards, as in "11" for a start at 11.
    void Start(float size) {
        camera.size = size;
        part.SetSceneMapID(5);
        part.SetCameraCtrl(&camera);
        part.Init(node);
    }
    std::string Shown() const {
        return node->Find("cameraSizeSlider/Handle Slide Area/Handle/curSize")->GetComponent<engine::Text>()->text();
    }

    engine::Transform* node = nullptr;
    game::DButton* add = nullptr;
    game::DButton* red = nullptr;
    FakeCamera camera;
    UI::UICameraSizePart part;
};

// A full step from 11 would reach 9, so the target is cut to 10. Forty frames are 0.8 s, enough
// for the half-second step to finish, and the text and slider follow the camera.
TEST_F(CameraSizePartTest, AStepNearTheBoundStopsExactlyOnIt) {
    Start(11.0f);
    EXPECT_EQ(Shown(), "11");
    add->onClick().Invoke();
    Frames(40, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, 10.0f);
    EXPECT_FLOAT_EQ(part.FollowCameraSize(), 10.0f);
    EXPECT_EQ(Shown(), "10");
    EXPECT_FLOAT_EQ(node->Find("cameraSizeSlider")->GetComponent<engine::Slider>()->value(), 10.0f);
}

TEST_F(CameraSizePartTest, AtTheBoundAClickDoesNothingNotEvenCompleteARunningStep) {
    Start(20.0f);
    add->onClick().Invoke();
    Frames(1, 0.02f);
    // The camera is put on the bound while the step from 20 to 18 still runs, and the part is told
    // directly. If the next click finished that step first, the size would jump to 18.
    camera.size = 10.0f;
    part.FollowCameraSizeChanged(10.0f);
    const float before = camera.size;
    add->onClick().Invoke();
    EXPECT_FLOAT_EQ(camera.size, before);
    // The other button leads away from the bound, so it still works from 10.
    red->onClick().Invoke();
    Frames(40, 0.02f);
    EXPECT_GT(camera.size, 10.0f);
}

// If the second click aimed from the camera's momentary size, just below 19, the camera would end
// near 17 instead of 15.
TEST_F(CameraSizePartTest, TwoQuickClicksGoTwoSteps) {
    Start(19.0f);
    add->onClick().Invoke();
    add->onClick().Invoke();  // completes the first step at 17 before aiming at 15
    Frames(40, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, 15.0f);
}

TEST_F(CameraSizePartTest, HoldingRepeatsTheStepUntilReleaseAndHoveringLocksTheDrag) {
    Start(20.0f);
    add->onPointEnterHandler.Invoke();
    EXPECT_FALSE(camera.canDrag);
    // The first step goes from 20 to 18, and the repeat half a second later aims at 16.
    add->onLongClickHandler.Invoke();
    Frames(1, 0.02f);
    Frames(25, 0.02f);  // 0.5 s: the next repeat
    Frames(1, 0.02f);
    // Ending the hold prevents a third step but lets the running one finish, so the size lands
    // exactly on 16. A lifted finger, tested further down, stops the step midway instead.
    add->onLongClickEndHandler.Invoke();
    Frames(40, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, 16.0f);
    add->onPointExitHandler.Invoke();
    EXPECT_TRUE(camera.canDrag);
}

// Halves round up: 12.25 gives 12.3, and 0.95 gives 1.0. Whether the decimal is shown depends on
// the size before rounding, so 9.96 reads "10.0" and not "10".
TEST_F(CameraSizePartTest, TheSizeShowsWholeNumbersPlainlyAndOthersWithOneDecimal) {
    struct Case {
        float size;
        const char* text;
    };
    for (const Case& c :
         {Case{12.0f, "12"}, Case{12.34f, "12.3"}, Case{12.25f, "12.3"}, Case{0.95f, "1.0"}, Case{9.96f, "10.0"}}) {
        EXPECT_EQ(UI::UICameraSizePart::SizeText(c.size), c.text) << c.size;
    }
}

TEST_F(CameraSizePartTest, TheOnlyFingerEndingStopsTheHeldRepeatAndTheStepWhereTheyAre) {
    using engine::PointerInput;
    Start(20.0f);
    add->onLongClickHandler.Invoke();
    Frames(5, 0.02f);  // the first step is under way
    const float midway = camera.size;
    ASSERT_LT(midway, 20.0f);
    ASSERT_GT(midway, 18.0f);

    // Two fingers, one of them lifting: nothing stops.
    PointerInput::Down(0, {1500, 900});
    PointerInput::Down(1, {1600, 900});
    Frames(1, 0.02f);
    PointerInput::Up(1, {1600, 900});
    Frames(1, 0.02f);
    part.Update();
    Frames(1, 0.02f);
    // The size has gone on falling, so one finger lifting while another is still down ends
    // nothing.
    EXPECT_LT(camera.size, midway);

    // Now no finger is left. The frame lets the input register the lift and Update acts on it; the
    // 1.2 s that follow would show a surviving step or repeat.
    PointerInput::Up(0, {1500, 900});
    Frames(1, 0.02f);
    part.Update();
    const float stopped = camera.size;
    Frames(60, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, stopped);
}

// The part on an overlay canvas, "addBtn" at (0, 0) and "redBtn" at (200, 0), 100 by 100,
// given its frame in every engine frame as the battle panel's bottom part gives it; taps
// go through the event system.
class FramedCameraSizePartTest : public CameraSizePartTest {
protected:
    class PartFrame final : public engine::Behaviour {
    public:
        // Holds the part by reference, so the part must outlive the canvas's last frame.
        explicit PartFrame(UI::UICameraSizePart& part) : m_Part(part) {}
        void Update() override { m_Part.Update(); }

    private:
        UI::UICameraSizePart& m_Part;
    };

    void SetUp() override {
        // The base set-up builds the node tree that is placed below, so it has to run first.
        CameraSizePartTest::SetUp();
        engine::GameObject* canvas = uievents::MakeCanvas("Screens");
        node->SetParent(canvas->transform(), false);
        Place(node, 0, 400);
        Place(node->Find("addBtn"), 0, 100);
        Place(node->Find("redBtn"), 200, 100);
        canvas->AddComponent<PartFrame>(part);
    }

    // With anchors and pivot at the lower left corner, x is the left edge in canvas units. That
    // puts the middle of "redBtn" at 200 + 50 = 250, where kRed points.
    static void Place(engine::Transform* at, float x, float size) {
        auto* rect = static_cast<engine::RectTransform*>(at);
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetPivot({0.0f, 0.0f});
        rect->SetAnchoredPosition({x, 0.0f});
        rect->SetSizeDelta({size, size});
    }
    // Down and up fall in separate frames. Together they take 0.04 s, well short of the 0.25 s of
    // a long press, so a tap never starts a hold.
    static void Tap(engine::Vector2 at) {
        engine::PointerInput::Down(0, at);
        Frames(1, 0.02f);
        engine::PointerInput::Up(0, at);
        Frames(1, 0.02f);
    }

    static constexpr engine::Vector2 kAdd{50.0f, 50.0f};
    static constexpr engine::Vector2 kRed{250.0f, 50.0f};
};

// One tap goes from 20 to 18. The two quick ones go on to 16 and 14, because the second completes
// the first step before it aims, and the other button returns to 16.
TEST_F(FramedCameraSizePartTest, ATapStepsOnceAndTwoQuickTapsStepTwice) {
    Start(20.0f);
    Tap(kAdd);
    Frames(40, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, 18.0f);
    Tap(kAdd);
    Tap(kAdd);  // within the first step's half second
    Frames(40, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, 14.0f);
    Tap(kRed);
    Frames(40, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, 16.0f);
}

TEST_F(FramedCameraSizePartTest, AHeldButtonRepeatsTheStepAndTheLiftingFingerStopsItWhereItIs) {
    Start(20.0f);
    engine::PointerInput::Down(0, kAdd);
    // 1.4 s: the long press at 0.25 s, then steps from about 0.26 s, 0.76 s and 1.26 s, the
    // third from 16 towards 14.
    Frames(70, 0.02f);
    const float held = camera.size;
    EXPECT_LT(held, 16.0f);
    EXPECT_GT(held, 14.0f);
    engine::PointerInput::Up(0, kAdd);
    // One frame is enough here, because the canvas component updates the part; the size read next
    // is therefore the stopped one.
    Frames(1, 0.02f);
    const float lifted = camera.size;
    Frames(60, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, lifted);
    EXPECT_GT(lifted, 14.0f) << "the step under way stops where it is";
}

// Start is not used, so the part never receives a map number and has no bounds; a click then
// leaves the size at 15.
TEST_F(CameraSizePartTest, WithoutASceneControllerNothingIsBoundedOrShown) {
    camera.size = 15.0f;
    part.SetCameraCtrl(&camera);
    part.Init(node);
    add->onClick().Invoke();
    Frames(40, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, 15.0f);
}

}  // namespace
}  // namespace uibattletest
