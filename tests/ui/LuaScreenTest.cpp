// The Lua screen base: opening and closing animations with their timings, Show and
// Hide racing, the backdrop layer, and the asset recorder of the screen's sprites.

#include <gmock/gmock.h>

#include <memory>

#include "platform/engine/bundle/Texture2D.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/DLayer.h"
#include "ui/framework/UIAssetsRecorder.h"
#include "ui/framework/UIBase.h"

namespace uitest {
namespace {

// Opens and closes a bare screen under the UI root and checks the times Show and Hide answer
// against what is playing at chosen moments. Tests attach animations with Animation() before
// calling Show, which starts each after its own delay. Hide plays them reversed, with starts
// shifted so that they end together, and the screen then goes inactive. The checks depend on the
// time run so far, so changing one Frame or Seconds call moves those after it. The last test
// follows replaced sprites into the unload queue.
class LuaScreenTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUi();
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("LuaScreen");
        object->transform()->SetParent(uiRoot->transform(), false);
        screen = object->AddComponent<game::UIBase>();
    }

    tween::UIAnimation* Animation(float duration, float delay = 0.0f) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Anim");
        object->transform()->SetParent(screen->transform(), false);
        auto* animation = object->AddComponent<tween::UIAnimation>();
        animation->options.duration = duration;
        // The delay is switched on just for a positive value; with the default of 0 the animation
        // starts with the screen.
        animation->options.isDelay = delay > 0.0f;
        animation->options.delayTime = delay;
        screen->animations.emplace_back(animation);
        return animation;
    }

    // Frames of 1/20 s until `seconds` have passed.
    static void Seconds(float seconds) { Frames(static_cast<int>(seconds * 20.0f + 0.5f), 0.05f); }

    engine::Ref<game::UIBase> screen;
};

TEST_F(LuaScreenTest, TheScreenWakesWithACanvasGroupAndARecorder) {
    // Nothing has been called on the screen yet, so both parts come from its waking in
    // AddComponent.
    EXPECT_TRUE(screen->canvasGroup);
    EXPECT_TRUE(screen->m_AssetsRecorder);
    EXPECT_FALSE(screen->isShow);
}

TEST_F(LuaScreenTest, ShowAnswersTheLongestDelayPlusDurationAndStartsEachAfterItsDelay) {
    tween::UIAnimation* delayed = Animation(0.3f, 0.2f);
    tween::UIAnimation* plain = Animation(0.1f);
    // The longest of 0.2 + 0.3 = 0.5 and 0 + 0.1 = 0.1.
    EXPECT_FLOAT_EQ(screen->Show(), 0.5f);
    EXPECT_TRUE(screen->isShow);
    EXPECT_EQ(screen->canvasGroup->alpha(), 1.0f);
    EXPECT_TRUE(screen->canvasGroup->blocksRaycasts());
    Frame(0.05f);
    EXPECT_TRUE(plain->IsPlaying() || plain->CompletedPlays() == 1);
    EXPECT_FALSE(delayed->IsPlaying());
    // 0.3 s have now passed, inside the delayed animation's span from 0.2 to 0.5 s.
    Seconds(0.25f);
    EXPECT_TRUE(delayed->IsPlaying());
    EXPECT_FALSE(delayed->options.isReversal);
}

TEST_F(LuaScreenTest, TheClosingAnimationsEndTogetherAndTheScreenGoesInactiveThen) {
    tween::UIAnimation* shorter = Animation(0.3f);
    tween::UIAnimation* longer = Animation(0.5f);
    screen->Show();
    // Lets both openings finish, so that what plays later belongs to Hide.
    Seconds(1.0f);
    // The answer is the longest duration. The shorter animation has to wait 0.5 - 0.3 = 0.2 s to
    // end with it. The checks below fall at 0.05 s, with the longer one running alone, at 0.25 s,
    // with both running, and at 0.55 s, past the end.
    EXPECT_FLOAT_EQ(screen->Hide(), 0.5f);
    // Input is cut off at once, while the screen itself stays active until the animations end.
    EXPECT_FALSE(screen->canvasGroup->blocksRaycasts());
    Frame(0.05f);
    EXPECT_TRUE(longer->IsPlaying());
    EXPECT_TRUE(longer->options.isReversal);
    EXPECT_FALSE(shorter->IsPlaying()) << "it waits 0.2 s";
    Seconds(0.2f);
    EXPECT_TRUE(shorter->IsPlaying());
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->canvasGroup->alpha(), 0.0f);
}

TEST_F(LuaScreenTest, AShowWithinTheClosingTimeWins) {
    Animation(0.5f);
    screen->Show();
    screen->Hide();
    Seconds(0.2f);
    screen->Show();
    // The pending close was due 0.5 s after Hide, and this runs to 1.2 s after it. A close that
    // the second Show had not cancelled would have switched the screen off by now.
    Seconds(1.0f);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_TRUE(screen->isShow);
}

TEST_F(LuaScreenTest, HideOfAHiddenScreenAnswersZeroAndWithoutAnimationsActsAtOnce) {
    // The screen was never shown, so Hide leaves it as it is and the object stays active.
    EXPECT_EQ(screen->Hide(), 0.0f);
    EXPECT_TRUE(screen->gameObject()->activeSelf());
    EXPECT_EQ(screen->Show(), 0.0f);
    EXPECT_EQ(screen->Hide(), 0.0f);
    // No frame has run since Hide: with nothing to wait for, the object goes inactive within the
    // call.
    EXPECT_FALSE(screen->gameObject()->activeSelf());
}

TEST_F(LuaScreenTest, AMissingAnimationIsLoggedWithTheScreenNameAndTheScreenStillShows) {
    // A null entry stands for an animation reference that was lost. Show has to step over it and
    // log it once.
    screen->animations.emplace_back(nullptr);
    screen->Show();
    EXPECT_TRUE(screen->isShow);
    EXPECT_EQ(Logged("prefabName: LuaScreen"), 1);
}

TEST_F(LuaScreenTest, TheLayerFollowsShowAndHide) {
    engine::GameObject* layerObject = engine::GameObject::Create<engine::RectTransform>("Layer");
    layerObject->transform()->SetParent(screen->transform(), false);
    auto* layer = layerObject->AddComponent<UI::DLayer>();
    // Starts disabled so that the later enabled state can be put down to Show.
    layer->SetEnabled(false);
    screen->SetLayer(layer);
    screen->Show();
    EXPECT_TRUE(layer->enabled());
    screen->Hide();
    EXPECT_FALSE(layer->enabled());
}

TEST_F(LuaScreenTest, TheRecorderQueuesEachSpriteAnImageStopsShowingAndAllOnRemove) {
    auto texture = std::make_unique<engine::Texture2D>(4, 4);
    auto first = std::make_unique<engine::Sprite>(texture.get());
    auto second = std::make_unique<engine::Sprite>(texture.get());
    engine::GameObject* imageObject = engine::GameObject::Create<engine::RectTransform>("Icon");
    imageObject->transform()->SetParent(screen->transform(), false);
    auto* image = imageObject->AddComponent<engine::Image>();
    const auto& queue = game::UnloadAssetsRecordor::NeedUnloadAssets();
    // The queue is static and may hold sprites from earlier tests, so the counts are taken
    // relative to this size.
    const std::size_t before = queue.size();

    // The image had no sprite before, so nothing is replaced and nothing is queued.
    image->SetSprite(first.get());
    image->SetSprite(first.get());
    EXPECT_EQ(queue.size(), before) << "the same sprite again records nothing";
    image->SetSprite(second.get());
    ASSERT_EQ(queue.size(), before + 1);
    // The queue gets the sprite that was replaced, not the new one.
    EXPECT_EQ(queue.back().get(), first.get());
    image->SetSprite(nullptr);
    EXPECT_EQ(queue.size(), before + 1) << "no sprite is not recorded";

    // The second sprite was still held by the recorder after the image was cleared, and Remove is
    // what queues it.
    screen->Remove();
    ASSERT_EQ(queue.size(), before + 2);
    EXPECT_EQ(queue.back().get(), second.get());
    EXPECT_FALSE(screen->m_AssetsRecorder);
    // The screen has let go of its recorder reference by now, so the component is looked up on the
    // image's parent, the screen's own object, to see that its record is empty.
    EXPECT_EQ(imageObject->transform()
                  ->parent()
                  ->gameObject()
                  ->GetComponent<game::UIAssetsRecorder>()
                  ->recordedSprites.Count(),
              0);
}

}  // namespace
}  // namespace uitest
