// World tips: pooled by kind, placed at the screen point of their world position,
// timed by their life-time tween, and positions held until the template arrives.

#include <gmock/gmock.h>

#include "core/util/CameraExtensions.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/WorldTipManager.h"

namespace uitest {
namespace {

using game::WoldTipType;
using game::WorldTipManager;

// Sets up a UI with an orthographic scene camera, which tips need to turn a world position into a
// screen point. Some tests destroy that camera to see how tips behave without one.
class WorldTipsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUi();
        camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(10.0f);
        // Ten units back from the z = 0 plane on which the tests place their tips.
        camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
        uiRoot->InitSceneCamera(camera);
    }

    WorldTipManager& Tips() { return WorldTipManager::Instance(); }

    // ShowWorldTip returns before the template has loaded, and Go stays empty until then. Tests
    // wait here before they touch the tip's object or its text.
    void Loaded(const std::shared_ptr<game::WorldTipBase>& tip) {
        ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(tip->Go); }));
    }

    // The anchored position expected for a tip at this world point, as seen by the current camera.
    // The depth is dropped because a tip is placed in two dimensions.
    engine::Vector2 ScreenPointOf(engine::Vector3 world) {
        const auto [x, y, z] = game::CameraExtensions::WorldToScreenPointScale(camera, world);
        (void)z;
        return {x, y};
    }

    engine::Camera* camera = nullptr;
};

// An expired tip moves from mShowList to the queue of its kind in mDic, and later requests take
// from the front. Two requests therefore get back first and second, in that order.
TEST_F(WorldTipsTest, GainTipsLiveOneSecondAndAreReusedByTheNextRequests) {
    auto first =
        Tips().ShowWorldTip(WoldTipType::GainTip, {1, 2, 0}, {std::string("UI/Icons/star.png"), std::string("+5")});
    auto second =
        Tips().ShowWorldTip(WoldTipType::GainTip, {3, 4, 0}, {std::string("UI/Icons/star.png"), std::string("+7")});
    EXPECT_NE(first, second);
    EXPECT_EQ(Tips().mShowList.size(), 2u);
    Loaded(first);
    Loaded(second);
    auto* gain = dynamic_cast<game::GainWorldTips*>(first.get());
    ASSERT_NE(gain, nullptr);
    EXPECT_EQ(gain->mTip->text(), "+5");
    EXPECT_EQ(first->Go->transform()->parent(), Windows().TipsLayer());
    // The icon is loaded apart from the template, so it needs its own wait.
    ASSERT_TRUE(PumpUntil([&] { return gain->mImgIcon->sprite() != nullptr; }));

    // A gain tip lives 60 frames, as its fade is half done after 30. Seventy leave ten to spare.
    Frames(70);
    EXPECT_TRUE(Tips().mShowList.empty());
    EXPECT_EQ(Tips().mDic[WoldTipType::GainTip].size(), 2u);
    EXPECT_FALSE(first->Go->activeSelf());

    auto again = Tips().ShowWorldTip(WoldTipType::GainTip, {0, 0, 0}, {});
    auto againToo = Tips().ShowWorldTip(WoldTipType::GainTip, {0, 0, 0}, {});
    EXPECT_EQ(again, first);
    EXPECT_EQ(againToo, second);
    // A reused tip already has its object, so it is visible at once without another load.
    EXPECT_TRUE(first->Go->activeSelf());
}

// A mining reply's gain tip with the scene camera gone: placing it threw into the reply,
// whose remaining state was lost. It shows where it stands and lives its life.
TEST_F(WorldTipsTest, AGainTipWithoutASceneCameraShowsInPlaceFirstAndWhenReused) {
    // Destroyed immediately, so that the camera is already gone when the tip is requested in this
    // same frame.
    engine::Object::DestroyImmediate(camera->gameObject());
    camera = nullptr;
    auto tip =
        Tips().ShowWorldTip(WoldTipType::GainTip, {1, 2, 0}, {std::string("UI/Icons/star.png"), std::string("+5")});
    Loaded(tip);
    auto* gain = static_cast<game::GainWorldTips*>(tip.get());
    ASSERT_NE(gain->mTip, nullptr);
    EXPECT_EQ(gain->mTip->text(), "+5");
    Frames(70);
    EXPECT_TRUE(Tips().mShowList.empty());
    // Reuse places the tip at once instead of after a load, so it is a second path that has to
    // cope without a camera. The new text must still be applied.
    auto reused =
        Tips().ShowWorldTip(WoldTipType::GainTip, {3, 4, 0}, {std::string("UI/Icons/star.png"), std::string("+7")});
    ASSERT_EQ(reused, tip);
    EXPECT_EQ(gain->mTip->text(), "+7");
    EXPECT_TRUE(tip->Go->activeSelf());
}

TEST_F(WorldTipsTest, AGainTipWithoutTwoArgumentsKeepsItsTextButStillFloatsAndFades) {
    auto tip =
        Tips().ShowWorldTip(WoldTipType::GainTip, {0, 0, 0}, {std::string("UI/Icons/star.png"), std::string("+5")});
    Loaded(tip);
    Frames(70);
    // One argument is too few to replace the icon and text, so "+5" stays from the previous use.
    // The life-time tween starts anew all the same.
    auto reused = Tips().ShowWorldTip(WoldTipType::GainTip, {0, 0, 0}, {std::string("only one")});
    ASSERT_EQ(reused, tip);
    auto* gain = static_cast<game::GainWorldTips*>(tip.get());
    // Read after the reuse, so that the rise is measured from this run's start and not from where
    // the last one ended.
    const float startY = tip->mTrans->localPosition().y;
    Frames(30);
    EXPECT_EQ(gain->mTip->text(), "+5");
    // Thirty of 60 frames is half the life: the tip has risen 25 units and both text and icon are
    // at alpha 0.5. The tolerances absorb a small offset in the frame count.
    EXPECT_NEAR(tip->mTrans->localPosition().y - startY, 25.0f, 1.5f);
    EXPECT_NEAR(gain->mTip->color().a, 0.5f, 0.05f);
    EXPECT_NEAR(gain->mImgIcon->color().a, 0.5f, 0.05f);
}

// Before the template arrives, a move is remembered but a text change is dropped. The tip
// therefore appears at (4, -2), not (1, 1), and shows "ore 3" from its arguments. Once it has
// loaded, SetTip takes effect directly.
TEST_F(WorldTipsTest, AMineTipMovedBeforeItsTemplateArrivesShowsAtTheLatestPositionWithItsFirstText) {
    auto tip = Tips().ShowWorldTip(WoldTipType::MineInfoResidentTip, {1, 1, 0}, {std::string("ore 3")});
    auto* mine = dynamic_cast<game::MineInfoResidentTips*>(tip.get());
    ASSERT_NE(mine, nullptr);
    tip->RefreshPos({4, -2, 0});
    mine->SetTip("dropped");
    Loaded(tip);
    EXPECT_EQ(tip->Go->transform()->parent(), Windows().BattleTipsLayer());
    EXPECT_EQ(tip->mRect->anchoredPosition(), ScreenPointOf({4, -2, 0}));
    EXPECT_EQ(mine->mTip->text(), "ore 3");
    // Twice the life of a gain tip, to show that this kind has no timer.
    Frames(120);
    EXPECT_TRUE(tip->Go->activeSelf()) << "a mine tip stays until its mine hides it";
    mine->SetTip("ore 2");
    EXPECT_EQ(mine->mTip->text(), "ore 2");
}

// A mine's tip made while no camera sees the scene (a galaxy shown after its battle's camera
// went) is left in place instead of failing at every move, and follows the UI root's next
// scene camera.
TEST_F(WorldTipsTest, ATipWithoutASceneCameraStaysInPlaceUntilTheUiRootHasOne) {
    // The member still points at the destroyed camera from here on, so ScreenPointOf must not be
    // called until the new one is assigned below.
    engine::Object::DestroyImmediate(camera->gameObject());
    auto tip = Tips().ShowWorldTip(WoldTipType::MineInfoResidentTip, {1, 1, 0}, {std::string("ore 3")});
    Loaded(tip);
    const engine::Vector2 at = tip->mRect->anchoredPosition();
    // Without a camera there is no screen point to compute, so the move leaves the tip where it
    // was.
    EXPECT_NO_THROW(tip->RefreshPos({4, -2, 0}));
    EXPECT_EQ(tip->mRect->anchoredPosition(), at);

    camera = engine::GameObject::Create("NextCamera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(10.0f);
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    uiRoot->InitSceneCamera(camera);
    // Moved again with the new camera in place; the expected point is computed with that same
    // camera.
    tip->RefreshPos({4, -2, 0});
    EXPECT_EQ(tip->mRect->anchoredPosition(), ScreenPointOf({4, -2, 0}));
}

// Only the objects are switched off and on. The tip stays in mShowList while hidden, so it is not
// offered for reuse and can be shown again.
TEST_F(WorldTipsTest, ChangeAllActiveHidesAndShowsTheShownTipsWithoutQueuingThem) {
    auto tip = Tips().ShowWorldTip(WoldTipType::MineInfoResidentTip, {0, 0, 0}, {std::string("a")});
    Loaded(tip);
    Tips().ChangeAllActive(false);
    EXPECT_FALSE(tip->Go->activeSelf());
    EXPECT_EQ(Tips().mShowList.size(), 1u);
    Tips().ChangeAllActive(true);
    EXPECT_TRUE(tip->Go->activeSelf());
}

// Clear treats the two groups differently. A queued tip gives up its object and its asset handler.
// A shown one is only dropped from mShowList: it keeps its object, its timer runs on, and when
// that ends it enters the queue that Clear had emptied.
TEST_F(WorldTipsTest, ClearParksTheQueuedTipsAndTheShownOnesAreQueuedWhenTheirTimeIsUp) {
    auto queued = Tips().ShowWorldTip(WoldTipType::TextTip, {0, 0, 0}, {std::string("gone")});
    Loaded(queued);
    // A text tip that was given a text expires too, which is what puts it in the queue before
    // Clear.
    Frames(70);
    ASSERT_EQ(Tips().mDic[WoldTipType::TextTip].size(), 1u);
    auto shown = Tips().ShowWorldTip(WoldTipType::GainTip, {0, 0, 0}, {});
    Loaded(shown);

    engine::Ref<engine::GameObject> parked = queued->Go;
    Tips().Clear();
    EXPECT_FALSE(queued->Go);
    EXPECT_EQ(queued->m_AsssetHandler, nullptr);
    EXPECT_TRUE(Tips().mDic.empty());
    EXPECT_TRUE(Tips().mShowList.empty());
    EXPECT_TRUE(shown->Go->activeSelf()) << "a shown tip stays where it is";

    // Lets the shown tip's remaining life run out after the Clear.
    Frames(70);
    EXPECT_EQ(Tips().mDic[WoldTipType::GainTip].size(), 1u);
    EXPECT_EQ(Tips().mDic[WoldTipType::GainTip].front(), shown);
}

// Without a text there is no life-time limit, unlike the text tip in the test above, which expired
// within 70 frames. Hide is then what ends it, and it also queues the tip for reuse.
TEST_F(WorldTipsTest, ATextTipWithoutArgumentsStaysUntilItsOwnerHidesIt) {
    auto tip = Tips().ShowWorldTip(WoldTipType::TextTip, {0, 0, 0}, {});
    Loaded(tip);
    Frames(120);
    EXPECT_TRUE(tip->Go->activeSelf());
    Tips().Hide(tip);
    EXPECT_FALSE(tip->Go->activeSelf());
    EXPECT_EQ(Tips().mDic[WoldTipType::TextTip].size(), 1u);
}

}  // namespace
}  // namespace uitest
