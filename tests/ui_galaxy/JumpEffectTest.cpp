/*
 * Drives the portal jump effect by posted events and checks when its mask and particle systems
 * show and when its callback runs. Each test calls Init and Show itself, because the effect's
 * length comes from the design data only then and an overlay that isn't open ignores a jump. A
 * jump then runs by stepped frames until its time is up, a break event ends it, or another jump
 * takes its place. Callbacks count into the test's own integers, which shows a missing call as
 * well as a repeated one.
 */
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Time.h"
#include "tests/ui_galaxy/GalaxyHudFixture.h"
#include "ui/galaxy/UIGalaxyEffectResident.h"

namespace galaxyhudtest {
namespace {

using game::GameEventCenter;
using game::GameEventID;

class JumpEffectTest : public GalaxyHudTest {
protected:
    void SetUp() override {
        GalaxyHudTest::SetUp();
        // Loaded before any test calls Init. The second number is in milliseconds: 2000 becomes
        // the length of 2.0 that the first test reads.
        LoadGlobals("{ {'NewChapterParameter', '0;2000', 3} }");
        root = BuildPartTree("galaxyEffectResident",
                             {"!effect/mask:Image", "effect/e_scence_yueqian_2:ParticleSystem",
                              "effect/e_scence_yueqian_3:ParticleSystem",
                              "effect:UIGalaxyPortalEffectItemView={\"img_Mask\": {\"object\": \"effect/mask\"}}",
                              ":UIGalaxyEffectResident={\"portalEffectItemView\": {\"object\": \"effect\"}}"});
        overlay = root->GetComponent<game::UIGalaxyEffectResident>();
        effect = root->Find("effect")->GetComponent<game::UIGalaxyPortalEffectItemView>();
    }
    // The time scale is global, and one test sets it to 0, so it is put back before anything else.
    // The frame after Dispose lets pending work finish while the base fixture is still up.
    void TearDown() override {
        engine::Time::SetTimeScale(1.0f);
        overlay->Dispose();
        Frame();
        GalaxyHudTest::TearDown();
    }

    // Posts a jump whose callback counts into `calls`.
    static void Jump(int& calls) {
        // The callback keeps a reference to the counter, so the integer passed in must outlive the
        // effect or the break that ends it.
        GameEventCenter::Instance().Post(GameEventID::StartPlayPortalMoveEffect, std::int32_t{0},
                                         std::function<void()>([&calls] { ++calls; }));
    }
    bool Shown(const char* path) { return root->Find(path)->gameObject()->activeSelf(); }
    // Adds two booleans, giving 0 to 2. A running jump shows exactly one of the two systems, and
    // the tests count them so as not to depend on which one.
    int SystemsShown() { return Shown("effect/e_scence_yueqian_2") + Shown("effect/e_scence_yueqian_3"); }

    engine::Transform* root = nullptr;
    game::UIGalaxyEffectResident* overlay = nullptr;
    game::UIGalaxyPortalEffectItemView* effect = nullptr;
};

TEST_F(JumpEffectTest, TheDesignLengthRunsOnUnscaledTimeAndCallsBackOnce) {
    EXPECT_EQ(effect->m_portalMoveEffectInitTime, 5.5f) << "before Init";
    overlay->Init();
    overlay->Show();
    EXPECT_EQ(effect->m_portalMoveEffectInitTime, 2.0f);
    EXPECT_EQ(SystemsShown(), 0);

    // With the scale at 0, scaled time stands still. An effect that used it would never end, and
    // its callback would never come.
    engine::Time::SetTimeScale(0.0f);
    int calls = 0;
    Jump(calls);
    EXPECT_TRUE(Shown("effect/mask"));
    EXPECT_EQ(SystemsShown(), 1);
    // The eighth frame after the jump reaches the 2 seconds. Checking after seven and again after
    // one more pins the end to that frame.
    Frames(7, kFrame);
    EXPECT_EQ(calls, 0);
    Frame(kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(Shown("effect/mask"));
    EXPECT_EQ(SystemsShown(), 0);
    Frames(10, kFrame);
    EXPECT_EQ(calls, 1);
}

TEST_F(JumpEffectTest, ABreakHidesAtOnceAndNeverCallsBackAndASecondJumpReplacesTheFirst) {
    overlay->Init();
    overlay->Show();
    int broken = 0;
    Jump(broken);
    Frame(kFrame);
    GameEventCenter::Instance().Post(GameEventID::BreakPlayPortalMoveEffect);
    EXPECT_FALSE(Shown("effect/mask"));
    EXPECT_EQ(SystemsShown(), 0);
    // Twelve frames go past the eight that a full run takes, so a callback that was only delayed
    // would show up here.
    Frames(12, kFrame);
    EXPECT_EQ(broken, 0);

    // The log is emptied because the break above may have written to it; only the idle break is to
    // be judged.
    ClearLog();
    GameEventCenter::Instance().Post(GameEventID::BreakPlayPortalMoveEffect);
    EXPECT_FALSE(AnyLogHolds("关闭特效")) << "a break while idle does nothing";

    int first = 0;
    int second = 0;
    Jump(first);
    Frames(4, kFrame);
    Jump(second);
    // Without a restart the first jump's time would run out 4 frames into these 7. The second
    // callback coming on the eighth frame after its own jump shows that the time began anew.
    Frames(7, kFrame);
    EXPECT_EQ(second, 0) << "the second jump restarted the time";
    Frame(kFrame);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(JumpEffectTest, AClosedOverlayIgnoresTheJump) {
    overlay->Init();
    overlay->Show();
    overlay->Close();
    int calls = 0;
    // The callback is dropped along with the effect, so code that waits for it must not count on
    // an answer from a closed overlay.
    Jump(calls);
    EXPECT_EQ(SystemsShown(), 0);
    EXPECT_FALSE(effect->m_isPlayPortalMoveEffecting);
}

}  // namespace
}  // namespace galaxyhudtest
