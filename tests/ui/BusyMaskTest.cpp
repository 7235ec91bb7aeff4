// The busy mask: raises and lowers, the 15 s safety release in unscaled time, the UI
// root's busy calls and its pointer tests.

#include <gmock/gmock.h>

#include "network/BusyMask.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerInput.h"
#include "platform/lua/Lua.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/GuideManager.h"
#include "ui/framework/VInt2.h"

namespace uitest {
namespace {

// The tests follow two values that change separately: whether the mask's object is active, and the
// number in _busyCount. Time advances by hand in fixed frames, so the safety release needs no real
// waiting.
class BusyMaskTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUi();
    }

    bool Shown() const { return mask->gameObject()->activeSelf(); }
    // Whole seconds of frames of 0.25 s (exact in binary).
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 4), 0.25f); }
};

TEST_F(BusyMaskTest, TheMaskStartsHiddenWithNothingCounted) {
    EXPECT_FALSE(Shown());
    EXPECT_EQ(mask->_busyCount, 0);
}

TEST_F(BusyMaskTest, TwoRaisesAndOneLowerHideTheMaskWithOneLeftAndTheNextRaiseShowsTwo) {
    game::UIRoot::SetShowBusy();
    game::UIRoot::SetShowBusy();
    // One lower hides the mask whatever the count, so here it is hidden with 1 still counted.
    game::UIRoot::SetHideBusy();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(mask->_busyCount, 1);

    // Twenty seconds exceed the 15 s release, which would have cleared the count to 0 had it run
    // while the mask was hidden.
    Seconds(20);
    EXPECT_EQ(mask->_busyCount, 1) << "a hidden mask counts no time";
    game::UIRoot::SetShowBusy();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(mask->_busyCount, 2);
    game::UIRoot::SetHideBusy();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(mask->_busyCount, 1);
}

TEST_F(BusyMaskTest, ARaiseNeverLoweredEndsAfterFifteenUnscaledSecondsEvenWithTheGamePaused) {
    // The second pass, at scale 0, begins from the count of 0 that the first pass's release left.
    // Scaled time would stand still there and the mask would stay up.
    for (float timeScale : {1.0f, 0.0f}) {
        engine::Time::SetTimeScale(timeScale);
        game::UIRoot::SetShowBusy();
        game::UIRoot::SetShowBusy();
        game::UIRoot::SetHideBusy();
        // The count has gone 1, 2, 1, 2, so the 0 expected below shows that the release clears all
        // of it instead of taking one off.
        game::UIRoot::SetShowBusy();
        // 59 frames reach 14.75 s and the 60th reaches 15 s. Quarter seconds add up without
        // rounding, so the limit is met exactly.
        Seconds(14.75f);
        EXPECT_TRUE(Shown()) << timeScale;
        Seconds(0.25f);
        EXPECT_FALSE(Shown()) << timeScale;
        EXPECT_EQ(mask->_busyCount, 0) << timeScale;
    }
}

TEST_F(BusyMaskTest, ARaiseDuringTheSafetyCountStartsItAgain) {
    game::UIRoot::SetShowBusy();
    Seconds(10);
    // The 15 s run anew from here: ten seconds on, the first raise is 20 s old and the mask is
    // still up; the last five complete the new count.
    game::UIRoot::SetShowBusy();
    Seconds(10);
    EXPECT_TRUE(Shown());
    Seconds(5);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(mask->_busyCount, 0);
}

TEST_F(BusyMaskTest, ALowerAtZeroHidesAndStaysAtZero) {
    // Activating the object directly shows the mask without counting a raise, so the lower meets a
    // count of 0 and must not take it to -1.
    mask->gameObject()->SetActive(true);
    game::UIRoot::SetHideBusy();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(mask->_busyCount, 0);
}

TEST_F(BusyMaskTest, SettingAJustRaisedMaskHidesItAndLowersItOnce) {
    mask->RetainBusy();
    mask->RetainBusy();
    uiRoot->SetMask(mask.get());
    EXPECT_FALSE(Shown());
    EXPECT_EQ(mask->_busyCount, 1);
}

TEST_F(BusyMaskTest, BusyCallsBeforeAMaskIsSetDoNothing) {
    // The root's pointer is cleared while the fixture still holds the mask, so its untouched state
    // can be checked.
    uiRoot->m_UIMask = nullptr;
    game::UIRoot::SetShowBusy();
    game::UIRoot::SetHideBusy();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(mask->_busyCount, 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(BusyMaskTest, TheNetworkRaisesAndLowersTheMaskThroughTheUIRoot) {
    game::BusyMask::Show();
    EXPECT_TRUE(Shown());
    game::BusyMask::Hide();
    EXPECT_FALSE(Shown());
}

TEST_F(BusyMaskTest, TheRootKnowsItsCanvasCameraAndArea) {
    EXPECT_EQ(game::UIRoot::GetInstance(), uiRoot.get());
    ASSERT_NE(uiRoot->GetRootCanvas(), nullptr);
    ASSERT_NE(uiRoot->GetUICamera(), nullptr);
    EXPECT_EQ(uiRoot->GetUICamera()->gameObject()->name(), "Camera");
    EXPECT_EQ(uiRoot->mUIRootTrans.get(), uiRoot->GetRootCanvas()->transform());
    EXPECT_EQ(uiRoot->GetUIRootRectTransform(), uiRoot->transform());
    EXPECT_EQ(uiRoot->GetSceneCamera(), nullptr);

    auto* sceneCamera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    // Disabled first, so that the last check proves InitSceneCamera switched it on.
    sceneCamera->SetEnabled(false);
    uiRoot->InitSceneCamera(sceneCamera);
    EXPECT_EQ(uiRoot->GetSceneCamera(), sceneCamera);
    EXPECT_TRUE(sceneCamera->enabled());
}

// A 100 x 100 hit target at the screen's origin, under its own canvas.
engine::GameObject* HitTarget() {
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("HitCanvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* target = engine::GameObject::Create<engine::RectTransform>("Target");
    auto* rect = static_cast<engine::RectTransform*>(target->transform());
    rect->SetParent(canvas->transform(), false);
    rect->SetSizeDelta({100.0f, 100.0f});
    target->AddComponent<engine::Image>();
    return target;
}

TEST_F(BusyMaskTest, ThePointerTestsCastOnlyInTheFramesTheyAreMeantFor) {
    HitTarget();
    Frame();
    EXPECT_FALSE(game::UIRoot::IsOverGameObjectUI());

    engine::PointerInput::Down(0, {10.0f, 10.0f});
    Frame();
    EXPECT_TRUE(game::UIRoot::IsOverGameObjectUI());
    EXPECT_TRUE(game::UIRoot::IsOverGameObjectUINew(false));

    // The finger is still over the target, so false in the next two frames means that no cast was
    // made, not that a cast missed.
    engine::PointerInput::Move(0, {12.0f, 12.0f});
    Frame();
    EXPECT_FALSE(game::UIRoot::IsOverGameObjectUI()) << "a finger that moved after it touched down";
    Frame();
    EXPECT_FALSE(game::UIRoot::IsOverGameObjectUI()) << "a finger held still";
    EXPECT_TRUE(game::UIRoot::IsOverGameObjectUINew(false)) << "any finger down casts";

    engine::PointerInput::Up(0, {12.0f, 12.0f});
    Frame();
    EXPECT_FALSE(game::UIRoot::IsOverGameObjectUINew(false));
    EXPECT_TRUE(game::UIRoot::IsOverGameObjectUINew(true)) << "a drag casts without a press";

    // This press does begin in the tested frame, so the cast is made and misses: (500, 500) lies
    // outside the 100-unit target.
    engine::PointerInput::Down(engine::PointerInput::kMousePointerId, {500.0f, 500.0f});
    Frame();
    EXPECT_FALSE(game::UIRoot::IsOverGameObjectUI()) << "a press over nothing";
}

TEST_F(BusyMaskTest, TheScriptsReachTheRootTheMaskAndTheManagersThroughTheBinding) {
    lua::State lua;
    lua::Bindings::ApplyAll(lua);
    lua.DoString(R"(
        UIRoot.SetShowBusy()
        canShow = UIBatteManager.Instance:GetIsCanShow()
        UI.GuideManager.Instance:SetContinue(true)
        continued = UI.GuideManager.Instance.ContinueGuide
        hash = VInt2(3, 4):GetHashCode())");
    EXPECT_EQ(mask->_busyCount, 1);
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(lua.GetGlobal<bool>("canShow"));
    EXPECT_TRUE(lua.GetGlobal<bool>("continued"));
    EXPECT_EQ(lua.GetGlobal<int32_t>("hash"), game::VInt2(3, 4).GetHashCode());
    // The guide manager is a shared instance, so the flag set by the script would otherwise carry
    // over into later tests.
    UI::GuideManager::Instance().SetContinue(false);
}

}  // namespace
}  // namespace uitest
