// The Lua screens' compiled pieces: the busy indicator, the pointer hint, the tip that
// follows the scene, the popup's backdrop and pop-in, the blur's snapshot, and the
// small widgets and bridges.

#include <gmock/gmock.h>

#include "core/util/CameraExtensions.h"
#include "platform/engine/Input.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/PointerInput.h"
#include "tests/support/PatchCases.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/DLayer.h"
#include "ui/framework/DWidgets.h"
#include "ui/framework/DeveloperTests.h"
#include "ui/framework/SmallWidgets.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"
#include "ui/framework/VInt2.h"

namespace uitest {
namespace {

// Puts compiled UI components on a started UI root and checks them through their fields,
// transforms and logs while the test steps the frames by hand. Set-up starts the UI before each
// test, a helper hangs the component under the root, and timed behaviour is then advanced by a
// chosen number of frames of a chosen length. A few tests need no widget and check plain values,
// patched operations or the Lua bridge. Several change engine-wide state such as time scale,
// resolution or the pointer.
class LuaWidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUi();
    }

    template <class T>
    T* Widget(const char* name, engine::Vector2 size = {100, 100}) {
        // The object is created with a RectTransform, which is what makes the static_cast below
        // valid.
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
        object->transform()->SetParent(uiRoot->transform(), false);
        static_cast<engine::RectTransform*>(object->transform())->SetSizeDelta(size);
        // The component comes last, so it is attached to an object that already has its parent and
        // size.
        return object->AddComponent<T>();
    }

    // Runs four frames a second, so 14.75 becomes 59 frames. A quarter is exact in binary and the
    // sum gathers no rounding error, but a value that is no multiple of 0.25 is cut down: 0.3
    // gives one frame.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 4), 0.25f); }
};

TEST_F(LuaWidgetsTest, TheBusyIndicatorGivesUpAfterFifteenSecondsOfGameTimeOnly) {
    auto* busy = Widget<UI::DBusy>("Busy");
    EXPECT_EQ(busy->canvasGroup->alpha(), 0.0f);
    busy->RetainBusy();
    EXPECT_EQ(busy->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(busy->canvasGroup->blocksRaycasts());
    Seconds(14.75f);
    EXPECT_TRUE(busy->IsBusy());
    // The sixtieth frame brings the total to exactly 15 seconds, so reaching the limit is enough
    // to end the busy state.
    Seconds(0.25f);
    EXPECT_FALSE(busy->IsBusy());
    EXPECT_EQ(busy->canvasGroup->alpha(), 0.0f);

    // Frames still run at time scale 0, 120 of them here, but each adds no game time. Twice the
    // limit in real time must therefore leave the indicator busy.
    engine::Time::SetTimeScale(0.0f);
    busy->RetainBusy();
    Seconds(30);
    EXPECT_TRUE(busy->IsBusy()) << "paused game time counts nothing";
}

TEST_F(LuaWidgetsTest, TheReconnectionFlagKeepsTheIndicatorBusyAndItsLayerFollows) {
    auto* busy = Widget<UI::DBusy>("Busy");
    auto* layer = Widget<UI::DLayer>("Layer");
    busy->SetLayer(layer);
    busy->SetReConnectionNet(true);
    EXPECT_TRUE(busy->IsBusy());
    EXPECT_TRUE(layer->enabled());
    EXPECT_TRUE(layer->raycastTarget());
    // Nothing was retained, so this release has no partner. The count has to stay at 0: at -1 the
    // next retain would merely bring it back to 0.
    busy->ReleaseBusy();
    EXPECT_EQ(busy->_busyCount, 0);
    EXPECT_TRUE(busy->IsBusy());
    busy->SetReConnectionNet(false);
    EXPECT_FALSE(busy->IsBusy());
    EXPECT_FALSE(layer->enabled());
}

TEST_F(LuaWidgetsTest, AnIntegerPairHashesWithWrapAroundAndPrintsItsCoordinates) {
    // The expected value is worked out in uint32_t because overflow of a signed product is
    // undefined in C++, while unsigned arithmetic wraps.
    EXPECT_EQ(game::VInt2(100000, 100000).GetHashCode(),
              static_cast<int32_t>(static_cast<uint32_t>(100000) * 49157u + static_cast<uint32_t>(100000) * 98317u));
    // The full sum is 14747400000. Taking away three times 2^32 leaves 1862498112, which still
    // fits a positive int32_t.
    EXPECT_EQ(game::VInt2(100000, 100000).GetHashCode(), 1862498112);
    EXPECT_EQ(game::VInt2(3, -4).ToString(), "(3, -4)");
    EXPECT_EQ(game::VInt2::zero, game::VInt2(0, 0));
    EXPECT_FALSE(game::VInt2(1, 2) == game::VInt2(2, 1));
}

// Each Lua body gives an answer the compiled code would not. The pairs (1, 2) and (2, 1) are
// unequal, yet the patched comparison of a.x with b.y finds 1 == 1, which also shows that
// operator== goes through the patched Equals.
TEST_F(LuaWidgetsTest, APatchRunsInsteadOfTheIntegerPairsOperations) {
    namespace m = game::methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"VInt2.Equals", number(m::VInt2::Equals), "function(a, b) return a.x == b.y end",
         [] { return game::VInt2(1, 2) == game::VInt2(2, 1); }},
        {"VInt2.GetHashCode", number(m::VInt2::GetHashCode), "function(self) return self.x - self.y end",
         [] { return game::VInt2(3, 4).GetHashCode() == -1; }},
        {"VInt2.ToString", number(m::VInt2::ToString), "function(self) return 'pair ' .. self.x end",
         [] { return game::VInt2(3, 4).ToString() == "pair 3"; }},
    });
}

TEST_F(LuaWidgetsTest, AFollowingTipWithNothingToFollowStaysWhereItIs) {
    auto* tip = Widget<UI::D3To2Tips>("Tip");
    auto* camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    uiRoot->InitSceneCamera(camera);
    tip->Hide();
    EXPECT_FALSE(tip->enabled());
    // Hiding parks the tip far outside the view as well as disabling it. Show without a target
    // must leave it parked, which the same check after two frames confirms.
    EXPECT_EQ(tip->transform()->localPosition(), engine::Vector3(-9999, -9999, 0));
    tip->Show();
    Frames(2);
    EXPECT_EQ(tip->transform()->localPosition(), engine::Vector3(-9999, -9999, 0));

    engine::GameObject* target = engine::GameObject::Create("Target");
    tip->SetFollowTarget(target->transform());
    tip->SetFollowSkeleton("no/such/bone");
    EXPECT_EQ(Logged("no/such/bone", engine::LogType::Warning), 0) << "a target without children is not searched";
    // The target stands at the origin, so the offset alone makes the followed world point (1, 2,
    // 0).
    tip->SetOffset(1, 2, 0);
    Frame();
    // The expectation uses the same conversion and camera, so this checks which point the tip
    // follows and where the result is stored, not the conversion itself.
    const auto [x, y, z] = game::CameraExtensions::WorldToScreenPointScale(camera, engine::Vector3(1, 2, 0));
    EXPECT_EQ(tip->rect->anchoredPosition(), engine::Vector2(x, y));
    EXPECT_EQ(tip->x, x);
    (void)z;
}

// The 200 by 100 hint is centred half its size right of and above the pointer, hence (100, 50) for
// a pointer at the origin. Near the right edge it changes to the left side: 100 before the edge
// gives a centre 200 before it. Near the top it goes below: 60 under the edge gives a centre 110
// under it.
TEST_F(LuaWidgetsTest, TheHintSitsBesideThePointerAndStaysInsideTheUIArea) {
    engine::Screen::SetResolution(1080, 1920, true);
    auto* hint = Widget<UI::DTips>("Hint", {200, 100});
    EXPECT_EQ(hint->canvasGroup->alpha(), 0.0f);
    const engine::Rect area = hint->rootLayerRect->rect();
    struct Case {
        engine::Vector2 local;
        engine::Vector2 placed;
    };
    // Local points of the pointer in the hint's own space (which is the UI root's here).
    for (const Case& c :
         {Case{{0, 0}, {100, 50}}, Case{{area.x + area.width - 100, 0}, {area.x + area.width - 200, 50}},
          Case{{0, area.y + area.height - 60}, {100, area.y + area.height - 110}}}) {
        // Each case starts from the origin again, because the pointer's place is given in the
        // hint's own space and would otherwise be measured from where the last case left it.
        hint->transform()->SetLocalPosition({0, 0, 0});
        const engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(
            nullptr, hint->transform()->TransformPoint({c.local.x, c.local.y, 0}));
        engine::PointerInput::Down(-1, screen);
        // The press is released at once, so no held pointer is carried into the next case.
        engine::PointerInput::Up(-1, screen);
        Frame();
        hint->ShowPosInRect();
        EXPECT_NEAR(hint->transform()->localPosition().x, c.placed.x, 1e-3f) << c.local.x << "," << c.local.y;
        EXPECT_NEAR(hint->transform()->localPosition().y, c.placed.y, 1e-3f) << c.local.x << "," << c.local.y;
        EXPECT_TRUE(hint->isShow);
    }
}

TEST_F(LuaWidgetsTest, APopupPopsInToScaleOneAfterFourTenths) {
    auto* popup = Widget<UI::DPopup>("Popup");
    // The pop-in is a task that goes on over the following frames, so it is started without
    // waiting for it.
    tasks::Forget(popup->ShowPop());
    // Five frames make 0.2 s, halfway, where the scale has overshot to 1.05. Six more make 0.44 s,
    // just past the end.
    Frames(5, 0.04f);
    EXPECT_NEAR(popup->transform()->localScale().x, 1.05f, 1e-3f);
    Frames(6, 0.04f);
    EXPECT_NEAR(popup->transform()->localScale().x, 1.0f, 1e-3f);
}

TEST_F(LuaWidgetsTest, TheBackdropIsTheFirstChildAndItsSnapshotIsAQuarterOfTheScreen) {
    engine::Screen::SetResolution(1920, 1080, true);
    auto* popup = Widget<UI::DPopup>("Popup");
    // Another child is attached first, so finding the backdrop at index 0 shows that it was put in
    // front and not merely appended.
    Widget<UI::DLayer>("Other")->transform()->SetParent(popup->transform(), false);
    popup->InitBackGoundBlurBg();
    EXPECT_EQ(popup->transform()->GetChild(0)->gameObject(), popup->m_BlurBgImageGo.get());
    EXPECT_FALSE(popup->m_BlurBgImageGo->activeSelf());
    // The pointer is kept to compare identity after a release that keeps the texture. It must not
    // be used after Release(true), which drops the texture and the command buffer.
    engine::RenderTexture* texture = popup->m_GaussianBlur->GetGaussianBlurRT();
    EXPECT_EQ(texture->width(), 480);
    EXPECT_EQ(texture->height(), 270);
    popup->m_GaussianBlur->Release(false);
    EXPECT_EQ(popup->m_GaussianBlur->GetGaussianBlurRT(), texture) << "a kept texture is reused";
    popup->m_GaussianBlur->Release(true);
    EXPECT_FALSE(popup->m_GaussianBlur->m_RenderTexture);
    EXPECT_FALSE(popup->m_GaussianBlur->m_CommandBuffer);
}

// The second coordinates follow the order of the vertices: (0, 0), (0, 1), (1, 1), (1, 0). The
// positions used here happen to have the same values.
TEST_F(LuaWidgetsTest, AQuadsCornersGetTheirIndexPatternAsSecondCoordinates) {
    auto* modifier = Widget<game::VertIndexAsUV1>("Quad");
    engine::Mesh quad;
    quad.SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    modifier->ModifyMesh(quad);
    EXPECT_EQ(quad.uv2(), (std::vector<engine::Vector2>{{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    modifier->SetEnabled(false);
    engine::Mesh untouched;
    untouched.SetVertices({{0, 0, 0}});
    modifier->ModifyMesh(untouched);
    EXPECT_TRUE(untouched.uv2().empty());
}

TEST_F(LuaWidgetsTest, ARotationStartedDuringAnotherTurnsOnFromTheAngleReached) {
    auto* rotator = Widget<UI::ImageRotator>("Rotator");
    // The target has to be set before Init, which turns it to the starting angle right away.
    rotator->_targetImage = static_cast<engine::RectTransform*>(rotator->transform());
    rotator->Init(10.0f);
    EXPECT_NEAR(rotator->transform()->localEulerAngles().z, 10.0f, 1e-3f);
    rotator->RotateToAngle(100.0f, 1.0f);
    Frames(10, 0.05f);
    // Half a second into the one-second turn, the angle is checked by bounds and then kept as the
    // base for the next turn.
    const float reached = rotator->_currentRotation;
    EXPECT_GT(reached, 10.0f);
    EXPECT_LT(reached, 100.0f);
    rotator->RotateByAngle(90.0f, 0.5f);
    Frames(15, 0.05f);
    // Counted from the first turn's goal, the end would be 190 instead. The 0.75 s of frames
    // outlast the half-second turn.
    EXPECT_NEAR(rotator->_currentRotation, reached + 90.0f, 1e-3f);
}

TEST_F(LuaWidgetsTest, TheResearchArrowTurnsFiveUnitsAboveAndBelowWhereItStarted) {
    auto* research = Widget<UI::UIResearch>("Research");
    engine::GameObject* arrow = engine::GameObject::Create<engine::RectTransform>("img_levelUp");
    arrow->transform()->SetParent(research->transform(), false);
    // Awake is called by hand once the arrow hangs under the widget with the name it is given
    // above.
    research->Awake();
    float highest = 0.0f;
    float lowest = 0.0f;
    for (int i = 0; i < 80; ++i) {
        Frame();
        highest = std::max(highest, arrow->transform()->localPosition().y);
        lowest = std::min(lowest, arrow->transform()->localPosition().y);
    }
    // The height is sampled once a frame, so the turning points are allowed to differ from 5 by up
    // to 0.41.
    EXPECT_NEAR(highest, 5.0f, 0.41f);
    EXPECT_NEAR(lowest, -5.0f, 0.41f);
}

// The area is the element's rectangle in world units, as minimum x and y, then maximum x and y. At
// the root canvas scale of 0.01 the 200 by 100 element measures 2 by 1, and around (10, 20) that
// gives 9, 19.5, 11 and 20.5.
TEST_F(LuaWidgetsTest, AParticleMaskHandsItsAreaToTheParticleMaterials) {
    uiRoot->GetRootCanvas()->transform()->SetLocalScale({0.01f, 0.01f, 1.0f});
    engine::GameObject* element = engine::GameObject::Create<engine::RectTransform>("Element");
    auto* rect = static_cast<engine::RectTransform*>(element->transform());
    rect->SetSizeDelta({200, 100});
    element->transform()->SetPosition({10, 20, 0});
    engine::GameObject* effect = engine::GameObject::Create("Effect");
    effect->transform()->SetParent(element->transform(), false);
    // The effect is inactive, so the mask has to reach particle objects that are switched off too.
    effect->SetActive(false);
    effect->AddComponent<engine::ParticleSystem>();
    auto material = std::make_unique<engine::Material>();
    effect->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material.get());
    auto* mask = element->AddComponent<UI::ParticleClipMask>();
    mask->InitParticleMaskArea();
    const engine::Vector4 area = material->GetVector("_MaskArea");
    EXPECT_NEAR(area.x, 9.0f, 1e-4f);
    EXPECT_NEAR(area.y, 19.5f, 1e-4f);
    EXPECT_NEAR(area.z, 11.0f, 1e-4f);
    EXPECT_NEAR(area.w, 20.5f, 1e-4f);
}

TEST_F(LuaWidgetsTest, ABezierOfOnePointIsThatPointAndOfTwoTheLineBetween) {
    using game::BezierDynamicTest;
    for (float t : {0.0f, 0.3f, 1.0f}) {
        EXPECT_EQ(BezierDynamicTest::BezierMethod({{1, 2, 3}}, t), engine::Vector3(1, 2, 3));
        EXPECT_EQ(BezierDynamicTest::BezierMethod({{0, 0, 0}, {10, 20, 0}}, t), engine::Vector3(10 * t, 20 * t, 0));
    }
    // At t = 0.5 the three points weigh 0.25, 0.5 and 0.25: x is 5 + 5 = 10 and y is 5, half the
    // height of the middle point.
    EXPECT_EQ(BezierDynamicTest::BezierMethod({{0, 0, 0}, {10, 10, 0}, {20, 0, 0}}, 0.5f), engine::Vector3(10, 5, 0));
}

TEST_F(LuaWidgetsTest, TheAimingTestFollowsItsKeysAndMovesItsTargetWithTheHeldPointer) {
    auto* camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    camera->gameObject()->SetTag("MainCamera");
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(5.0f);
    camera->transform()->SetPosition({0, 0, -10});
    auto* aim = engine::GameObject::Create("Aim")->AddComponent<game::SkeletonAimTargetTest>();
    aim->AimingTarget = engine::GameObject::Create("Target")->transform();
    Frame();
    engine::Input::PressKey(engine::KeyCode::Alpha1);
    // Each key press gets a frame of its own, in which the component takes it in and changes its
    // flags.
    Frame();
    EXPECT_TRUE(aim->start);
    engine::Input::PressKey(engine::KeyCode::Alpha2);
    Frame();
    EXPECT_FALSE(aim->start);
    EXPECT_TRUE(aim->end) << "without a skeleton nothing plays, and the flag waits";
    EXPECT_TRUE(AnyLogHolds("开始瞄准"));

    // The pointer is left down, since the target moves while it is held. The converted point lies
    // at the camera's depth, z = -10, so the target's z of 0 is set separately.
    engine::PointerInput::Down(-1, {10, 10});
    Frame();
    const engine::Vector3 world = camera->ScreenToWorldPoint({10, 10, 0});
    EXPECT_NEAR(aim->AimingTarget->position().x, world.x, 1e-4f);
    EXPECT_EQ(aim->AimingTarget->position().z, 0.0f);
}

// Without a patch the function gives an empty result and the action does nothing, both without
// logging an error.
TEST_F(LuaWidgetsTest, TheBridgeWithoutAPatchAnswersNil) {
    EXPECT_FALSE(game::LuaCallCSHotUpdateBridge::CommonFunction("Any", "x", {}));
    game::LuaCallCSHotUpdateBridge::CommonAction("Any", "x", {});
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
}  // namespace uitest
