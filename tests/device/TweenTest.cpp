/*
 * Drives tweens through simulated frames and checks the values they write and the callbacks they
 * fire. A tween here gets a getter, a setter, an end value and a duration, and the chained
 * settings are applied before the first frame. Time moves through Frames(count, seconds), so the
 * expected values follow from count times seconds. The lambdas write to locals of the test by
 * reference, so those locals have to live while the tween is stepped. The ease curves are checked
 * at the end as plain functions, without the engine fixture.
 */
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/tween/Tweeners.h"
#include "tests/device/DeviceFixture.h"

namespace {

using tween::Ease;
using tween::LoopType;

class TweenTest : public devicetest::EngineTest {};

TEST_F(TweenTest, ValueTweensWaitTheirDelayThenRunToTheEndAndCompleteOnce) {
    float value = 2.0f;
    int completed = 0;
    auto t = tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 4.0f, 1.0f);
    t->SetEase(Ease::Linear).SetDelay(0.5f).OnComplete([&] { ++completed; });
    value = 0.0f;  // read when the delay is over, not when made

    // Five frames of 0.1 s use up the 0.5 s delay exactly, so the value has not moved yet.
    Frames(5, 0.1f);
    EXPECT_FLOAT_EQ(value, 0.0f);
    // Halfway through the 1 s run: from 0 to 4 gives 2. A start read when the tween was made would
    // be 2 and give 3 here.
    Frames(5, 0.1f);
    EXPECT_NEAR(value, 2.0f, 1e-5f);
    // Five frames more than the run needs, so that a second completion would show in the count.
    Frames(10, 0.1f);
    EXPECT_FLOAT_EQ(value, 4.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(t->IsComplete());
    EXPECT_EQ(tween::Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float expected;
    };
    for (const Case& c :
         {Case{LoopType::Restart, 1.0f}, Case{LoopType::Yoyo, 0.0f}, Case{LoopType::Incremental, 2.0f}}) {
        float value = 0.0f;
        tween::To<float>([&] { return value; }, [&](float v) { value = v; }, 1.0f, 1.0f)
            ->SetEase(Ease::Linear)
            .SetLoops(2, c.type);
        // 1.5 s is the middle of the second loop: Restart is at 0.5 again, Yoyo is on its way back
        // from 1 at 0.5, and Incremental runs from 1 to 2 and is at 1.5.
        Frames(6, 0.25f);
        EXPECT_NEAR(value, c.type == LoopType::Yoyo ? 0.5f : (c.type == LoopType::Incremental ? 1.5f : 0.5f), 1e-5f);
        // 2.5 s in all, past the end of both loops, so each type rests on its final value and the
        // tween is done with this iteration's local.
        Frames(4, 0.25f);
        EXPECT_FLOAT_EQ(value, c.expected);
    }
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    float a = 0.0f;
    float b = 0.0f;
    int aCompleted = 0;
    int bCompleted = 0;
    int killed = 0;
    auto ta = tween::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    ta->SetEase(Ease::Linear).OnComplete([&] { ++aCompleted; }).OnKill([&] { ++killed; });
    auto tb = tween::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    tb->SetEase(Ease::Linear).OnComplete([&] { ++bCompleted; });
    // Both tweens are at 0.5 when they are killed.
    Frames(2, 0.25f);
    ta->Kill();
    tb->Kill(true);
    // A second kill, even one that asks for completion, changes nothing: a stays at 0.5, its
    // completion never fires and the kill callback has run once.
    ta->Kill(true);
    Frames(4, 0.25f);
    EXPECT_FLOAT_EQ(a, 0.5f);
    EXPECT_EQ(aCompleted, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_EQ(bCompleted, 1);
}

TEST_F(TweenTest, TransformTweensDieWithTheirTarget) {
    auto* go = engine::GameObject::Create("Mover");
    int completed = 0;
    tween::DOLocalMove(*go->transform(), {10.0f, 0.0f, 0.0f}, 1.0f)->SetEase(Ease::Linear).OnComplete([&] {
        ++completed;
    });
    tween::DOScale(*go->transform(), 3.0f, 1.0f)->SetEase(Ease::Linear);
    // Half of the second: x goes from 0 to 10 and is at 5, the scale goes from 1 to 3 and is at 2.
    Frames(5, 0.1f);
    EXPECT_NEAR(go->transform()->localPosition().x, 5.0f, 1e-4f);
    EXPECT_NEAR(go->transform()->localScale().y, 2.0f, 1e-4f);
    // The transform is the key that finds both tweens, and the result is the number killed.
    EXPECT_EQ(tween::Tween::KillAll(go->transform()), 2);

    auto* other = engine::GameObject::Create("Other");
    tween::DOMove(*other->transform(), {0.0f, 1.0f, 0.0f}, 1.0f)->OnComplete([&] { ++completed; });
    // Destroyed before the tween has run a frame. The 20 frames are twice its duration, so a tween
    // that outlived its target would have completed.
    engine::Object::Destroy(other);
    Frames(20, 0.1f);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(tween::Tween::ActiveCount(), 0);
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeStands) {
    float scaled = 0.0f;
    float unscaled = 0.0f;
    tween::To<float>([&] { return scaled; }, [&](float v) { scaled = v; }, 1.0f, 1.0f)->SetEase(Ease::Linear);
    tween::To<float>([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f)
        ->SetEase(Ease::Linear)
        .SetUpdate(true);
    // With the scale at 0 the first tween sees no time pass, while SetUpdate(true) lets the second
    // run on the unscaled frame time.
    engine::Time::SetTimeScale(0.0f);
    Frames(20, 0.1f);
    EXPECT_FLOAT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 1.0f);
}

TEST(TweenEase, EveryEaseRunsFromZeroToOne) {
    // Walks the enumerators by number, which needs them to be contiguous from 0 with OutCirc as
    // the last. An ease added behind OutCirc is not covered until this bound moves.
    for (int e = 0; e <= static_cast<int>(Ease::OutCirc); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(tween::Evaluate(ease, 0.0f), 0.0f) << e;
        EXPECT_FLOAT_EQ(tween::Evaluate(ease, 1.0f), 1.0f) << e;
        // Close to the end the curve has to be close to 1 already, which rules out one that
        // reaches 1 by a jump at the last moment.
        EXPECT_NEAR(tween::Evaluate(ease, 0.999f), 1.0f, 0.02f) << e;
    }
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::InQuad, 0.5f), 0.25f);
    // OutBack overshoots its end before it settles, so values above 1 are expected and must not be
    // clamped.
    EXPECT_GT(tween::Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::InOutExpo, 0.5f), 0.5f);
    // The first half is 0.5 * 2^(10 * (2t - 1)): at t = 0.25 the exponent is -5, which gives
    // 0.015625.
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::InOutExpo, 0.25f), 0.5f * std::pow(2.0f, -5.0f));
    // sqrt(1 - (t - 1)^2) at t = 0.5 is sqrt(0.75), about 0.866.
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::OutCirc, 0.5f), std::sqrt(0.75f));
}

}  // namespace
