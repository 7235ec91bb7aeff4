#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "platform/engine/ui/PointerInput.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/battle/UICameraSizePart.h"

namespace uibattletest {
namespace {

using game::GameEventID;

// A follow camera that takes every size it is given and reports it, as the battle camera does.
class FakeCamera final : public game::ISceneCameraCtrl {
public:
    float GetFollowVirtualCameraCurSize() override { return size; }
    void ChangeFollowCameraSize(float value) override {
        size = value;
        game::GameEventCenter::Instance().Post(GameEventID::FollowCameraSizeChanged, value);
    }
    void SetIsCanDragFollowCamera(bool value) override { canDrag = value; }

    float size = 0.0f;
    bool canDrag = true;
};

class CameraSizePartTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'CameraSizeShift', '2;500', 3} }");
        Load<game::CSV::CSVMapConfig>("{ [5] = Row{ MapID = 5, CameraFollowID = 3 } }");
        Load<game::CSV::CSVCameraAnimConfig>("{ [3] = Row{ Id = 3, SizeMin = 10, SizeMax = 20 } }");
        node = BuildPartTree("camareSizePart", {"addBtn:Image,DButton", "redBtn:Image,DButton",
                                                "cameraSizeSlider:Slider",
                                                "cameraSizeSlider/Handle Slide Area/Handle/curSize:Text"});
        add = node->Find("addBtn")->GetComponent<game::DButton>();
        red = node->Find("redBtn")->GetComponent<game::DButton>();
    }
    void TearDown() override {
        part.Dispose();
        BattleScreenTest::TearDown();
    }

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
    camera.size = 10.0f;
    part.FollowCameraSizeChanged(10.0f);
    const float before = camera.size;
    add->onClick().Invoke();
    EXPECT_FLOAT_EQ(camera.size, before);
    red->onClick().Invoke();
    Frames(40, 0.02f);
    EXPECT_GT(camera.size, 10.0f);
}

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
    add->onLongClickHandler.Invoke();
    Frames(1, 0.02f);
    Frames(25, 0.02f);  // 0.5 s: the next repeat
    Frames(1, 0.02f);
    add->onLongClickEndHandler.Invoke();
    Frames(40, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, 16.0f);
    add->onPointExitHandler.Invoke();
    EXPECT_TRUE(camera.canDrag);
}

TEST_F(CameraSizePartTest, TheSizeShowsWholeNumbersPlainlyAndOthersWithOneDecimal) {
    struct Case {
        float size;
        const char* text;
    };
    for (const Case& c : {Case{12.0f, "12"}, Case{12.34f, "12.3"}, Case{12.25f, "12.3"}, Case{0.95f, "1.0"},
                          Case{9.96f, "10.0"}}) {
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
    EXPECT_LT(camera.size, midway);

    PointerInput::Up(0, {1500, 900});
    Frames(1, 0.02f);
    part.Update();
    const float stopped = camera.size;
    Frames(60, 0.02f);
    EXPECT_FLOAT_EQ(camera.size, stopped);
}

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
