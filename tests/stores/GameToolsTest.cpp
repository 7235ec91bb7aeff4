// Screen adaptation against the UI root and the notch, and the count and duration texts.

#include <cstdint>
#include <string>

#include "core/ui/DeviceNotch.h"
#include "core/ui/GameTools.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "tests/stores/StoresFixture.h"

namespace storestest {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using game::GameTools::GameTools;

// Leave parent null for a scene root. The object is created with a RectTransform as its transform,
// which is what makes the downcast at the end valid. Passing false to SetParent keeps the local
// values instead of preserving the world position.
RectTransform* Rect(const char* name, engine::Transform* parent, const char* tag = nullptr) {
    GameObject* object = GameObject::Create<RectTransform>(name);
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    if (tag != nullptr) object->SetTag(tag);
    return static_cast<RectTransform*>(object->transform());
}

class ScreenAdaptation : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        uiRoot = Rect("UIRoot", nullptr);
        uiRoot->SetSizeDelta({1080, 2700});
        // The mask is a child of the root under this exact name; the last test shows that a root
        // without one makes SetBlackMaskEnable log an error.
        blackMask = Rect("blackMask", uiRoot)->gameObject();
    }
    void TearDown() override {
        // The notch source is static, so an empty one is put back here; otherwise the lambda of
        // one test would still answer in the next.
        game::DeviceNotch::SetSource({});
        StoresTest::TearDown();
    }

    RectTransform* uiRoot = nullptr;
    GameObject* blackMask = nullptr;
};

TEST_F(ScreenAdaptation, TheUiRootGivesTheCappedSizeAndTheBandAboveIt) {
    // The root is 2700 high and the panel height is capped at 2596, which leaves a band of 2700 -
    // 2596 = 104. The 80 high notch lies wholly inside that band, so the difference is 80 - 104 =
    // -24.
    game::DeviceNotch::SetSource([] { return 80; });
    const auto* data = GameTools::m_UIPanelAdaptiveData();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->CurSizeData, Vector2(1080, 2596));
    EXPECT_EQ(data->TopBlackHeight, 104);
    EXPECT_EQ(data->NotchHeight_SubTopBlackHeight, -24);

    RectTransform* panel = Rect("Panel", uiRoot);
    GameTools::SetPanelSizeDelta(panel);
    EXPECT_EQ(panel->sizeDelta(), Vector2(1080, 2596));
    // With both anchors on the same point, sizeDelta is the panel's real size, so the centred
    // anchors matter as much as the size checked above.
    for (Vector2 v : {panel->anchorMin(), panel->anchorMax(), panel->pivot()}) EXPECT_EQ(v, Vector2(0.5f, 0.5f));
    // This variant copies the root's size without the cap, hence 2700 again.
    GameTools::SetSizeDeltaByUIRoot(panel);
    EXPECT_EQ(panel->sizeDelta(), Vector2(1080, 2700));

    GameTools::SetBlackMaskEnable(false);
    EXPECT_FALSE(blackMask->activeSelf());
    GameTools::SetBlackMaskEnable(true);
    EXPECT_TRUE(blackMask->activeSelf());
}

TEST_F(ScreenAdaptation, TaggedRectsMoveBelowTheNotchOnFullScreenPanelsOnly) {
    game::DeviceNotch::SetSource([] { return 80; });
    RectTransform* panel = Rect("Panel", uiRoot, "Adaptive");
    panel->SetAnchoredPosition({0, 10});
    // Top hangs below an untagged parent, so the search for tagged rects has to go through
    // untagged ones too.
    RectTransform* top = Rect("Top", Rect("Plain", panel), "Adaptive");
    top->SetAnchorMin({0.5f, 1});
    top->SetAnchorMax({0.5f, 1});
    top->SetAnchoredPosition({0, -50});
    RectTransform* stretched = Rect("Stretched", panel, "Adaptive");
    // Stretched anchors make the rect follow its parent's edges, so its shift shows in the offsets
    // and not in a position.
    stretched->SetAnchorMin({0, 0});
    stretched->SetAnchorMax({1, 1});
    stretched->SetOffsetMin({0, 0});
    stretched->SetOffsetMax({0, 0});
    RectTransform* untagged = Rect("Untagged", panel);
    untagged->SetAnchoredPosition({0, 5});

    // Without the full-screen flag the height is the notch less the band, -24 here. A negative
    // height means the band already covers the notch, and nothing moves.
    GameTools::AdaptivePanel(panel, false);
    EXPECT_EQ(GameTools::LiuhaipingHeight(), -24);
    EXPECT_EQ(top->anchoredPosition(), Vector2(0, -50));

    // With the flag the whole notch of 80 counts: the panel goes from 10 to -70 and Top from -50
    // to -130. Only the upper edge of the stretched rect comes down, so it gets 80 shorter and its
    // bottom stays in place.
    GameTools::AdaptivePanel(panel, true);
    EXPECT_EQ(GameTools::LiuhaipingHeight(), 80);
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0, -70));
    EXPECT_EQ(top->anchoredPosition(), Vector2(0, -130));
    EXPECT_EQ(stretched->offsetMax(), Vector2(0, -80));
    EXPECT_EQ(stretched->offsetMin(), Vector2(0, 0));
    EXPECT_EQ(untagged->anchoredPosition(), Vector2(0, 5));
}

TEST_F(ScreenAdaptation, WithoutAUiRootNothingIsAdaptedUntilOneExists) {
    // Destroying the root takes its mask child along, so neither fixture pointer may be used after
    // this line.
    engine::Object::DestroyImmediate(uiRoot->gameObject());
    RectTransform* panel = Rect("Panel", nullptr, "Adaptive");
    game::DeviceNotch::SetSource([] { return 30; });
    GameTools::AdaptivePanel(panel, true);
    GameTools::SetBlackMaskEnable(false);
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(log->Errors().size(), 2u);

    // The earlier failure must not be remembered: the new root is found on the next call. Its
    // height of 1920 is below the cap, so there is no band and the notch of 30 counts in full even
    // without the full-screen flag.
    Rect("UIRoot", nullptr)->SetSizeDelta({1080, 1920});
    GameTools::AdaptivePanel(panel, false);
    EXPECT_EQ(panel->anchoredPosition(), Vector2(0, -30));
    GameTools::SetBlackMaskEnable(false);
    EXPECT_EQ(log->Errors().size(), 3u) << "the new root has no black mask";
    EXPECT_THROW(GameTools::AdaptivePanel(nullptr, true), engine::MissingReferenceException);
}

// The short forms start one digit later than their units: 99999 is still written out, and 万 begins
// at 100000, 亿 at 1000000000. The division truncates, so 123456 gives 12万 and 999999999 gives
// 99999万.
TEST(ScreenTexts, CountsUseTenThousandsAndHundredMillions) {
    const struct {
        int64_t num;
        const char* text;
    } cases[] = {{99999, "99999"},     {100000, "10万"},     {123456, "12万"}, {999999999, "99999万"},
                 {1000000000, "10亿"}, {2147483647, "21亿"}, {-5, "-5"},       {0, "0"}};
    for (const auto& c : cases) {
        EXPECT_EQ(GameTools::FormatNumber(c.num), c.text) << c.num;
        // The 32-bit overload must agree with the 64-bit one. Values in the table therefore have
        // to fit int32_t, whose maximum is the 2147483647 entry; the larger number is checked
        // after the loop.
        EXPECT_EQ(GameTools::FormatNumber(static_cast<int32_t>(c.num)), c.text) << c.num;
    }
    EXPECT_EQ(GameTools::FormatNumber(int64_t{123456789012}), "1234亿");
}

// 90061 is one day, one hour, one minute and one second, and the second is dropped. 950399 is one
// second short of eleven days and is still spelled out, while 950400 gets the fixed text.
// FormatTime also logs, so this test needs the fixture's captured log.
TEST_F(StoresTest, DurationsLeaveOutSecondsAndZeroParts) {
    const struct {
        int64_t time;
        const char* text;
    } cases[] = {{59, ""},        {3661, "1小时1分"},         {86400, "1天"},       {90061, "1天1小时1分"},
                 {3600, "1小时"}, {950399, "10天23小时59分"}, {950400, "大于10天"}, {-100, ""}};
    for (const auto& c : cases) EXPECT_EQ(GameTools::FormatTime(c.time), c.text) << c.time;
    const auto lines = log->Messages(engine::LogType::Log);
    // Eight cases give seven lines: the two empty results are logged as well, and only 950400 is
    // not. Index 1 is the 3661 case, with its text first and the raw seconds after it.
    ASSERT_EQ(lines.size(), 7u) << "the long duration writes no line";
    EXPECT_EQ(lines[1], "1小时1分   3661");
}

}  // namespace
}  // namespace storestest
