// The crew card's swipes and fly-out, and the chapter, level and draw screens' widgets:
// the name roller, the hold-to-confirm button, the story typewriter, the way-point
// mover and the fill bar.

#include <gmock/gmock.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui/ScreenWidgetFixture.h"
#include "ui/framework/ChapterLevelWidgets.h"
#include "ui/framework/CrewCard.h"

namespace uitest {
namespace {

using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;

// --- the crew card ----------------------------------------------------------------------

class CrewCardTest : public ScreenWidgetTest {
protected:
    void SetUp() override {
        ScreenWidgetTest::SetUp();
        // The card covers 800 to 1100 by 400 to 700, so (950, 550), where the swipes start, is its
        // centre.
        engine::GameObject* object = uievents::MakeGraphic(canvas, "Card", 800, 400, 300, 300);
        card = object->AddComponent<game::CrewCard>();
        card->CardSwipEvent = Recorder();
        // A new card is locked and would report a full swipe as 0, as the last test of this
        // fixture shows.
        card->Unlock();
    }

    Vector2 Offset() const { return card->GetAnchoredPositionDelta(); }

    game::CrewCard* card = nullptr;
};

TEST_F(CrewCardTest, AReleaseReportsASwipeFromThreeHundredUnitsOnAndZeroCountsAsDown) {
    struct Case {
        Vector2 move;
        const char* reported;
    };
    // SwipeDir: None 0, Up 3, Down 4. Frames of 0.1 s let the card reach the finger.
    const Case cases[] = {{{299, 0}, "0"}, {{300, 0}, "4"}, {{0, 300}, "3"}, {{0, -300}, "4"}, {{0, 299}, "0"}};
    for (const Case& c : cases) {
        // The release is judged by its distance and by the sign of its height. A move of 300
        // sideways has height 0, which counts as down and gives 4, while 299 sideways or upward
        // gives 0.
        Swipe({950, 550}, {{950 + c.move.x, 550 + c.move.y}});
        EXPECT_THAT(Calls(), ElementsAre(c.reported)) << c.move.x << "," << c.move.y;
        Frames(1, 0.1f);
        EXPECT_EQ(Offset(), Vector2(0, 0)) << "the card springs back";
    }
}

TEST_F(CrewCardTest, WithoutUpADownwardDragKeepsTheHeightButFollowsSideways) {
    // Despite its name, the flag set to false holds back the downward part of a drag. With the
    // finger at (+100, -200) the card stands at (100, 0); at (+100, +100) it follows in full.
    card->SetAllowUp(false);
    engine::PointerInput::Down(0, {950, 550});
    engine::PointerInput::Move(0, {1050, 350});
    Frames(1, 0.1f);
    EXPECT_EQ(Offset(), Vector2(100, 0));
    engine::PointerInput::Move(0, {1050, 650});
    Frames(1, 0.1f);
    EXPECT_EQ(Offset(), Vector2(100, 100));
    engine::PointerInput::Up(0, {1050, 650});
    Frames(1, 0.1f);
}

TEST_F(CrewCardTest, AHeldCardAtFullDeflectionGrowsAndTiltsAwayFromItsSide) {
    for (const float dy : {400.0f, -400.0f}) {
        engine::PointerInput::Down(0, {950, 550});
        engine::PointerInput::Move(0, {950, 550 + dy});
        // Thirty frames leave the scale and the tilt time to settle before they are compared.
        Frames(30, 0.1f);
        EXPECT_NEAR(card->transform()->localScale().x, 1.05f, 1e-4f);
        const float tilt = card->transform()->localEulerAngles().z;
        // Euler angles read from 0 up to 360, so a tilt of -20 degrees comes back as 340.
        EXPECT_NEAR(tilt, dy > 0 ? 340.0f : 20.0f, 1e-3f) << "-20 degrees above its resting place";
        engine::PointerInput::Up(0, {950, 550 + dy});
        Frames(30, 0.1f);
        EXPECT_NEAR(card->transform()->localScale().x, 1.0f, 1e-4f);
        // A w of 1 means no rotation. Comparing the angle with 0 could fail here, as a tiny
        // negative remainder would read as nearly 360.
        EXPECT_NEAR(card->transform()->localRotation().w, 1.0f, 1e-5f) << "upright again";
    }
}

TEST_F(CrewCardTest, TheFlyOutEndsTheAnimationAFrameLaterAndHidesTheCard) {
    card->CardAnimationEnd = Recorder();
    card->SwipAnimation(game::SwipeDir::Up);
    EXPECT_TRUE(card->IsAnimating());
    EXPECT_TRUE(Calls().empty());
    Frames(1, 0.04f);
    // The end callback comes in the first frame, well before the card is gone: the card moves 100
    // units a frame (2500 a second) and is hidden in the fourth.
    EXPECT_THAT(Calls(), ElementsAre(""));
    EXPECT_EQ(Offset(), Vector2(0, 100));
    Frames(2, 0.04f);
    EXPECT_EQ(Offset(), Vector2(0, 300));
    EXPECT_TRUE(card->gameObject()->activeSelf());
    Frames(1, 0.04f);
    EXPECT_FALSE(card->gameObject()->activeSelf()) << "past 0.1 s";
    EXPECT_FALSE(card->IsAnimating());
    card->SwipAnimation(game::SwipeDir::Down);
    EXPECT_FALSE(card->IsAnimating()) << "an inactive card does not fly";
}

TEST_F(CrewCardTest, DisablingTheCardStopsItsFlyOut) {
    card->CardAnimationEnd = Recorder();
    card->SwipAnimation(game::SwipeDir::Left);
    // Deactivating the card right after the start drops the flight for good: activating it again
    // does not resume it, the end callback does not come and the card has not moved.
    card->gameObject()->SetActive(false);
    card->gameObject()->SetActive(true);
    Frames(3, 0.04f);
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(Offset(), Vector2(0, 0));
    card->Reset();
    EXPECT_FALSE(card->IsAnimating());
}

TEST_F(CrewCardTest, ALockedCardStaysAndReportsNone) {
    engine::GameObject* object = uievents::MakeGraphic(canvas, "Locked", 100, 100, 300, 300);
    auto* locked = object->AddComponent<game::CrewCard>();
    locked->CardSwipEvent = Recorder();
    // The finger goes 450 up, enough for Up on an unlocked card. The locked one still reports the
    // release, but as 0.
    Swipe({250, 250}, {{250, 700}});
    EXPECT_THAT(Calls(), ElementsAre("0"));
    EXPECT_EQ(locked->GetAnchoredPositionDelta(), Vector2(0, 0));
}

// --- chapter and level widgets ----------------------------------------------------------

class LevelWidgetsTest : public ScreenWidgetTest {
protected:
    void SetUp() override {
        ScreenWidgetTest::SetUp();
        // The event center is a shared instance and these handlers capture this, so TearDown has
        // to clear them before the fixture is destroyed.
        auto& center = game::Gameplay::CSCalLuaEventCenter::Instance();
        center.startMove = [this](int32_t id) { starts.push_back(id); };
        center.onClickUp = [this](int64_t id) { clickUps.push_back(id); };
        center.curImg = [this](int32_t id) { curImgs.push_back(id); };
    }

    void TearDown() override {
        auto& center = game::Gameplay::CSCalLuaEventCenter::Instance();
        center.startMove = {};
        center.onClickUp = {};
        center.curImg = {};
        ScreenWidgetTest::TearDown();
    }

    template <class T>
    T* Widget(const std::string& name) {
        // A plain rect without a graphic will do here, since these widgets are driven by direct
        // calls instead of the pointer.
        return uievents::MakeRect(canvas, name, 0, 0, 100, 100)->AddComponent<T>();
    }

    std::vector<int32_t> starts;
    std::vector<int64_t> clickUps;
    std::vector<int32_t> curImgs;
};

TEST_F(LevelWidgetsTest, TheRollerWaitsTwentyFiveStepsThenStopsOnceOnThePrizeAtTheCentre) {
    // The three labels start at -100, 0 and 100 and move downward, with the end marker at -150.
    // The fields are wired by the children's names.
    engine::GameObject* object = Build(R"({"name": "Roller", "rectTransform": {},
        "components": [{"type": "UIChapterJump", "fields": {
            "txt_name0": {"object": "n0"}, "txt_name1": {"object": "n1"}, "txt_name2": {"object": "n2"},
            "initTrans0": {"object": "s0"}, "initTrans1": {"object": "s1"}, "initTrans2": {"object": "s2"},
            "endTrans": {"object": "end"}}}],
        "children": [{"name": "n0", "rectTransform": {}, "components": [{"type": "Text"}]},
                     {"name": "n1", "rectTransform": {}, "components": [{"type": "Text"}]},
                     {"name": "n2", "rectTransform": {}, "components": [{"type": "Text"}]},
                     {"name": "s0", "rectTransform": {"anchoredPosition": [0, -100]}},
                     {"name": "s1", "rectTransform": {"anchoredPosition": [0, 0]}},
                     {"name": "s2", "rectTransform": {"anchoredPosition": [0, 100]}},
                     {"name": "end", "rectTransform": {"anchoredPosition": [0, -150]}}]})");
    auto* roller = object->GetComponent<game::UIChapterJump>();
    ASSERT_EQ(roller->initPos2, Vector3(0, 100, 0));
    // The flag marks the prize. It is the first name in the list while dealing starts at the
    // second, so the first label opens on "b".
    roller->AddRandomName("prize", true);
    for (const char* name : {"b", "c", "d", "e"}) roller->AddRandomName(name, false);
    roller->SetStartMove();
    const engine::Transform* first = roller->txt_name0->transform();
    EXPECT_EQ(roller->txt_name0->text(), "b") << "dealing starts after the first name";
    // With the fixed step equal to the frame time, a frame runs one fixed step, so frames can be
    // counted as steps.
    engine::Time::SetFixedDeltaTime(0.02f);
    Frames(25, 0.02f);
    EXPECT_EQ(first->localPosition(), Vector3(0, -100, 0)) << "25 steps without a move";
    Frames(1, 0.02f);
    EXPECT_LT(first->localPosition().y, -100.0f);
    // The limit of 3000 steps makes a roller that does not stop fail the checks below instead of
    // hanging the test.
    for (int step = 0; step < 3000 && roller->m_isMove; ++step) Frames(1, 0.02f);
    EXPECT_THAT(starts, ElementsAre(0));
    ASSERT_GE(roller->drawIndex, 0);
    // drawIndex tells which label stopped with the prize, so the test follows it rather than
    // expecting a fixed one.
    const engine::Text* marked = roller->drawIndex == 0   ? roller->txt_name0.get()
                                 : roller->drawIndex == 1 ? roller->txt_name1.get()
                                                          : roller->txt_name2.get();
    EXPECT_EQ(marked->text(), "prize");
    EXPECT_LT(Vector3::Distance(marked->transform()->localPosition(), Vector3(0, 0, 0)), 2.0f);
    Frames(50, 0.02f);
    EXPECT_EQ(starts.size(), 1u);
}

TEST_F(LevelWidgetsTest, HoldingForASecondConfirmsAndTheCountdownShowsFromPointTwo) {
    engine::GameObject* object = Build(R"({"name": "Hold", "rectTransform": {},
        "components": [{"type": "UIDragCheck", "fields": {"img_maskTime": {"object": "mask"},
                        "txt_maskTime": {"object": "text"}}}],
        "children": [{"name": "mask", "rectTransform": {}, "components": [{"type": "Image"}]},
                     {"name": "text", "rectTransform": {}, "components": [{"type": "Text"}]}]})");
    auto* hold = object->GetComponent<game::UIDragCheck>();
    Frames(1);
    engine::PointerEventData data;
    hold->SetID(0);
    hold->OnPointerDown(data);
    Frames(12, 0.125f);
    EXPECT_TRUE(clickUps.empty()) << "id 0 never confirms";
    hold->OnPointerUp(data);

    hold->SetID(5);
    hold->OnPointerDown(data);
    Frames(1, 0.125f);
    EXPECT_FALSE(hold->img_maskTime->gameObject()->activeSelf());
    Frames(1, 0.125f);
    EXPECT_TRUE(hold->img_maskTime->gameObject()->activeSelf()) << "0.25 s held";
    // After 0.25 s of the full second, 0.75 s remain: the fill shows the exact share, the text
    // rounds it to one decimal.
    EXPECT_EQ(hold->txt_maskTime->text(), "0.8");
    EXPECT_EQ(hold->img_maskTime->fillAmount(), 0.75f);
    // Two frames so far and these five make 0.875 s, short of the second; the eighth completes it.
    Frames(5, 0.125f);
    EXPECT_TRUE(clickUps.empty());
    Frames(1, 0.125f);
    EXPECT_THAT(clickUps, ElementsAre(5));
    EXPECT_FALSE(hold->img_maskTime->gameObject()->activeSelf());
    Frames(8, 0.125f);
    EXPECT_EQ(clickUps.size(), 1u) << "once per hold";

    hold->OnPointerDown(data);
    Frames(4, 0.125f);
    // Half a second was held; the full second that follows the release must not count toward it.
    hold->OnPointerUp(data);
    Frames(8, 0.125f);
    EXPECT_EQ(clickUps.size(), 1u) << "released early";
}

TEST_F(LevelWidgetsTest, TheStoryTypesATwentiethOfASecondPerCharacter) {
    engine::GameObject* object = uievents::MakeRect(canvas, "Story", 0, 0, 100, 100);
    object->AddComponent<engine::Text>();
    auto* story = object->AddComponent<game::UILevelStoryTmpShow>();
    lua.DoString("done = 0 action = function() done = done + 1 end");
    const auto action = lua.GetGlobal<lua::Function>("action");
    const std::string text(40, 'x');
    story->Play(text, action);
    EXPECT_TRUE(story->isStart());
    // The wait is the character count divided by 20, in whole seconds: 40 give 2, 39 give 1 and 19
    // give 0.
    EXPECT_EQ(story->m_waitTime, 2.0f);
    Frames(9, 0.25f);
    EXPECT_EQ(story->text->text().size(), 40u);
    EXPECT_TRUE(story->isFinish());
    EXPECT_EQ(lua.GetGlobal<int>("done"), 1);

    story->Play(std::string(39, 'y'), action);
    EXPECT_EQ(story->m_waitTime, 1.0f);
    Frames(2, 0.25f);
    // Half of 39 is 19.5, which shows as 20 characters.
    EXPECT_EQ(story->text->text(), std::string(20, 'y')) << "half way";
    // Recycle ends the typing early: the full text appears at once and the action runs, which
    // brings done to 2.
    story->Recycle();
    EXPECT_EQ(story->text->text(), std::string(39, 'y'));
    EXPECT_EQ(lua.GetGlobal<int>("done"), 2);

    // These characters take 57 bytes in UTF-8. Counting bytes would give 2 s, so the 0 shows that
    // characters are counted.
    story->Play("一二三四五六七八九十一二三四五六七八九", action);
    EXPECT_EQ(story->m_waitTime, 0.0f) << "19 characters";
    Frames(1);
    EXPECT_TRUE(story->isFinish());
    story->Play("", action);
    EXPECT_EQ(story->m_waitTime, 0.0f) << "an empty text keeps the duration";
}

TEST_F(LevelWidgetsTest, TheMoverRunsThereAndBackAlongItsWayPoints) {
    auto* mover = Widget<game::UIStarPlayMove>("Mover");
    for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, std::pair{100.0f, 0.0f}, std::pair{100.0f, 100.0f}})
        mover->SetAddPoint(x, y);
    mover->StarWayPointMove(1, true, true);
    // A heading along +x is 0 degrees; less 90 that is -90, which reads back as 270.
    EXPECT_NEAR(mover->transform()->eulerAngles().z, 270.0f, 1e-3f) << "heading +x, less 90";
    std::vector<int32_t> legs;
    for (int leg = 0; leg < 5; ++leg) {
        // The position is sampled every 10 s, when the mover stands on a way point. The order 1,
        // 2, 1, 0, 1 shows it turning round at both ends and passing the middle point again.
        Frames(40, 0.25f);
        const Vector3 at = mover->transform()->localPosition();
        for (int32_t i = 0; i < 3; ++i) {
            if (Vector3::Distance(at, mover->wayPoints[i]) < 1e-3f) legs.push_back(i);
        }
    }
    EXPECT_THAT(legs, ElementsAre(1, 2, 1, 0, 1));
    // Stopping also empties the list of points, so a new run has to add its own first.
    mover->StopWayPointMove();
    EXPECT_TRUE(mover->wayPoints.empty());

    mover->SetAddPoint(5, 5);
    mover->StarWayPointMove(0, true, false);
    Frames(40, 0.25f);
    // curImg gets the index that was reached, here 0, and gets it once although the frames run on.
    EXPECT_THAT(curImgs, ElementsAre(0)) << "without loop the script decides the next leg";
    mover->StarWayPointMove(-1, true, false);
    EXPECT_EQ(Logged("no way point -1"), 1);
}

TEST_F(LevelWidgetsTest, AFillBarFillsOverItsStampsAndNeverWithoutADuration) {
    engine::GameObject* object = uievents::MakeGraphic(canvas, "Bar", 0, 0, 100, 10);
    auto* bar = object->AddComponent<game::UISliderShow>();
    bar->m_img = object->GetComponent<engine::Image>();
    bar->m_img->SetFillAmount(0.0f);
    // The stamps 10 and 12 make a fill time of 2 s. Two frames of 0.5 s give half; after five, at
    // 2.5 s, the fill stays at 1 and m_isSlider is cleared.
    bar->SetSliderAndTime(true, 10, 12);
    Frames(2, 0.5f);
    EXPECT_EQ(bar->m_img->fillAmount(), 0.5f);
    Frames(3, 0.5f);
    EXPECT_EQ(bar->m_img->fillAmount(), 1.0f);
    EXPECT_FALSE(bar->m_isSlider);
    bar->m_img->SetFillAmount(0.0f);
    // Equal stamps leave a duration of 0, which gives no share to compute, so the fill has to stay
    // as it was.
    bar->SetSliderAndTime(true, 7, 7);
    Frames(4, 0.5f);
    EXPECT_EQ(bar->m_img->fillAmount(), 0.0f);
}

TEST_F(LevelWidgetsTest, HexColoursReadAsThreeChannelsAndAnythingElseIsWhite) {
    auto* util = Widget<game::UILevelUtil>("Util");
    EXPECT_EQ(util->ConvertHexToNormalizedColor("#FF8000"), engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    // One lacks the '#', one is too short and one has letters that are no hex digits. Each is
    // logged once, hence the 3 below.
    for (const char* bad : {"FF8000", "#FF80", "#GG8000"}) {
        EXPECT_EQ(util->ConvertHexToNormalizedColor(bad), engine::Color(1, 1, 1, 1)) << bad;
    }
    EXPECT_EQ(Logged("is no #rrggbb colour"), 3);
}

}  // namespace
}  // namespace uitest
