// The Lua screens' compiled widgets: the tween facade, the typewriter, the circle menu,
// the prize draw, the radar chart and the scene switch cover.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "config/CSVGlobalParam.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/util/CameraExtensions.h"
#include "platform/engine/Animator.h"
#include "platform/engine/Time.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/lua/Bindings.h"
#include "platform/tween/Tween.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/CircleButtonMenu.h"
#include "ui/framework/FollowTargetUI.h"
#include "ui/framework/LayoutComponents.h"
#include "ui/framework/ListViewNoLoop.h"
#include "ui/framework/PrizeDraw.h"
#include "ui/framework/RadarImage.h"
#include "ui/framework/SwitchSceneControl.h"
#include "ui/framework/TweenEx.h"
#include "ui/framework/TypewriterEffect.h"

namespace uitest {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Adds a Lua state and the record function to the started UI. Calls leaves the Lua list as it is,
// so expectations add up over a test until the test itself resets `calls`.
class WidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUi();
        lua::Bindings::ApplyAll(lua);
        // select('#') counts nil arguments too, and the extra parentheses keep just one value of
        // each select. tostring shows a number's kind: a float zero is noted as "0.0", an integer
        // as "0".
        lua.DoString(
            "calls = {} function record(...) local parts = {} for i = 1, select('#', ...) do "
            "parts[i] = tostring((select(i, ...))) end calls[#calls + 1] = table.concat(parts, ' ') end");
    }

    // These singletons outlive the test. The delegates may capture the fixture and tweens may hold
    // functions of its Lua state, so both are released here, while the state still exists.
    void TearDown() override {
        auto& center = game::Gameplay::CSCalLuaEventCenter::Instance();
        center.drawAction = {};
        center.prizeDrawAction = {};
        UI::PrizeDrawMgr::Instance().Clear();
        tween::Tween::ClearAll();
        UiTest::TearDown();
    }

    // Each call overwrites the global `fn`, but the handle returned keeps its own function, so two
    // calls within one argument list do not disturb each other.
    lua::Function Fn(const std::string& body) {
        lua.DoString("fn = " + body);
        return lua.GetGlobal<lua::Function>("fn");
    }

    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        const auto table = lua.GetGlobal<lua::Table>("calls");
        for (int64_t i = 1; i <= table.RawLen(); ++i) calls.push_back(table.RawGetI<std::string>(i));
        return calls;
    }

    engine::GameObject* Build(const std::string& json) {
        std::string error;
        engine::ObjectTemplate* prefab = engine::ObjectTemplate::FromJson(json, error);
        EXPECT_NE(prefab, nullptr) << error;
        return prefab->Instantiate(uiRoot->transform());
    }

    // The object is parented before the component is added, so the component is created inside the
    // hierarchy.
    template <class T>
    T* Widget(const char* name) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>(name);
        object->transform()->SetParent(uiRoot->transform(), false);
        return object->AddComponent<T>();
    }

    // Loads a parameter table of a single row. The value is pasted between single quotes, so it
    // must not contain one.
    void SetEggs(const std::string& value) {
        lua.DoString("eggs = { [1] = { ID = 1, Type = 3, Key = 'EggsParameter', Value = '" + value + "' } }");
        game::CSV::CSVGlobalParam::InitConfig(lua.GetGlobal<lua::Table>("eggs"));
    }

    lua::State lua;
};

// --- tweens ---------------------------------------------------------------------------

TEST_F(WidgetsTest, AValueTweenWaitsItsDelayThenReportsEveryStepAndCompletesOnce) {
    auto& tweens = game::TweenEx::Instance();
    // The run lasts 0.5 s of delay and 1 s of tween. With the default ease a quarter of the time
    // gives 1 - 0.75 * 0.75 = 0.4375 of the way, hence 43.75 in the list below.
    auto made = tweens.To(0, 100, 1, Fn("function(v) record('f', v) end"), Fn("function() record('c') end"), 0.5f);
    ASSERT_NE(made, nullptr);
    Frame(0.25f);
    EXPECT_TRUE(Calls().empty()) << "nothing during the delay";
    Frame(0.25f);
    EXPECT_THAT(Calls(), ElementsAre("f 0.0")) << "the first step comes after 0.5 s";
    Frames(4, 0.25f);
    EXPECT_THAT(Calls(), ElementsAre("f 0.0", "f 43.75", "f 75.0", "f 93.75", "f 100.0", "c"));
    // Another second of frames, in which a finished tween must report nothing more.
    Frames(4, 0.25f);
    EXPECT_EQ(Calls().size(), 6u) << "complete runs once";
}

TEST_F(WidgetsTest, AnIntegerTweenReportsWholeNumbersAndNothingAtTheEndWithoutACallback) {
    game::TweenEx::Instance().ToInt(0, 3, 1, Fn("function(v) record(math.type(v), v) end"), {}, 0);
    // Eight frames of 0.125 s make exactly 1 s, since 0.125 has no rounding error in binary, so
    // the last frame lands on the end value.
    Frames(8, 0.125f);
    const std::vector<std::string> calls = Calls();
    ASSERT_FALSE(calls.empty());
    for (const std::string& call : calls) EXPECT_EQ(call.rfind("integer ", 0), 0u) << call;
    EXPECT_EQ(calls.back(), "integer 3");
}

// The step callback raises each time it runs, so the log may hold several entries. The completion
// must arrive all the same.
TEST_F(WidgetsTest, ACallbackThatRaisesIsLoggedAndTheTweenStillCompletes) {
    game::TweenEx::Instance().To(0, 1, 0.5f, Fn("function(v) error('broken step') end"),
                                 Fn("function() record('c') end"), 0);
    Frames(3, 0.25f);
    EXPECT_THAT(Calls(), ElementsAre("c"));
    EXPECT_GE(Logged("broken step"), 1);
}

TEST_F(WidgetsTest, AWidthTweenKeepsTheHeightOfTheCallAndARotationTo720TurnsTwice) {
    auto* rect = static_cast<engine::RectTransform*>(Widget<engine::Image>("Bar")->transform());
    rect->SetSizeDelta({100, 40});
    // The tween takes the height of 40 at this call. The 55 set on the next line is overwritten by
    // its steps, which write both width and height.
    game::TweenEx::Instance().DoWidthBySizeDelta(rect, 300, 0.2f, {});
    rect->SetSizeDelta({100, 55});
    Frames(2, 0.125f);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(300, 40));

    engine::Transform* node = Widget<engine::Image>("Wheel")->transform();
    game::TweenEx::Instance().TweenRotateZ(node, 720, 1, {}, 0);
    // eulerAngles stays within one turn, so two full turns can only be seen by adding up the steps
    // from frame to frame.
    float turned = 0.0f;
    float last = 0.0f;
    for (int i = 0; i < 40; ++i) {
        Frame(1.0f / 32);
        const float z = node->eulerAngles().z;
        float step = z - last;
        // Going from 350 to 10 reads as -340 and is really +20. This holds while a frame turns
        // less than 180 degrees; at 32 frames a second an even turn of 720 is 22.5 a frame.
        if (step < -180.0f) step += 360.0f;
        turned += step;
        last = z;
    }
    EXPECT_NEAR(turned, 720.0f, 0.01f);
}

// Every tween that takes a delay stands still through it, then reaches its end and calls
// its completion once.
TEST_F(WidgetsTest, EachDelayedTweenWaitsItsDelayThenReachesItsEndAndCompletesOnce) {
    using Start = std::function<void(engine::Image*, const lua::Function&)>;
    using Read = std::function<float(engine::Image*)>;
    const auto rect = [](engine::Image* image) { return static_cast<engine::RectTransform*>(image->transform()); };
    auto& tweens = game::TweenEx::Instance();
    // Each row wraps its call because the argument order differs: ScaleTo and TweenRotateZ take
    // the completion before the delay, the others after it.
    const struct {
        const char* name;
        Start start;
        Read read;
        float end;
    } rows[] = {
        {"ScaleTo", [&](engine::Image* i, const lua::Function& c) { tweens.ScaleTo(i->transform(), 2, 1, c, 0.5f); },
         [](engine::Image* i) { return i->transform()->localScale().x; }, 2},
        {"ScaleToV3",
         [&](engine::Image* i, const lua::Function& c) { tweens.ScaleToV3(i->transform(), 3, 3, 3, 1, 0.5f, c); },
         [](engine::Image* i) { return i->transform()->localScale().y; }, 3},
        {"TweenRotateZ",
         [&](engine::Image* i, const lua::Function& c) { tweens.TweenRotateZ(i->transform(), 90, 1, c, 0.5f); },
         [](engine::Image* i) { return i->transform()->eulerAngles().z; }, 90},
        {"FadeTo", [&](engine::Image* i, const lua::Function& c) { tweens.FadeTo(i, 0.25f, 1, 0.5f, c); },
         [](engine::Image* i) { return i->color().a; }, 0.25f},
        {"AnchorPosXTo",
         [&](engine::Image* i, const lua::Function& c) { tweens.AnchorPosXTo(rect(i), 40, 1, 0.5f, c); },
         [&](engine::Image* i) { return rect(i)->anchoredPosition().x; }, 40},
        {"AnchorPosYTo",
         [&](engine::Image* i, const lua::Function& c) { tweens.AnchorPosYTo(rect(i), 60, 1, 0.5f, c); },
         [&](engine::Image* i) { return rect(i)->anchoredPosition().y; }, 60},
        {"AnchorPosYToEase",
         [&](engine::Image* i, const lua::Function& c) { tweens.AnchorPosYToEase(rect(i), 80, 1, 0.5f, 17, c); },
         [&](engine::Image* i) { return rect(i)->anchoredPosition().y; }, 80},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The list is reset for each row, so one "complete" means one completion of this tween.
        lua.DoString("calls = {}");
        engine::Image* image = Widget<engine::Image>(row.name);
        const float before = row.read(image);
        row.start(image, Fn("function() record('complete') end"));
        // Four frames of 0.1 s stay inside the 0.5 s delay, so the value must equal the starting
        // one exactly. Twelve more reach 1.6 s, past the end at 1.5 s.
        Frames(4, 0.1f);
        EXPECT_EQ(row.read(image), before) << "still within the delay at 0.4 s";
        Frames(12, 0.1f);  // past 1.5 s
        EXPECT_NEAR(row.read(image), row.end, 1e-4f);
        EXPECT_THAT(Calls(), ElementsAre("complete"));
        Frames(5, 0.1f);
        EXPECT_THAT(Calls(), ElementsAre("complete"));
    }
}

// Numbers without an ease of their own fall back to the default, and the unknown 99 also leaves a
// warning.
TEST_F(WidgetsTest, ScriptEaseNumbersNameTheLinearAndExponentialEases) {
    EXPECT_EQ(game::TweenEx::EaseOfNumber(1), tween::Ease::Linear);
    EXPECT_EQ(game::TweenEx::EaseOfNumber(17), tween::Ease::InExpo);
    EXPECT_EQ(game::TweenEx::EaseOfNumber(0), tween::kDefaultEase);
    EXPECT_EQ(game::TweenEx::EaseOfNumber(99), tween::kDefaultEase);
    EXPECT_EQ(Logged("ease number 99", engine::LogType::Warning), 1);
}

// --- typewriter -----------------------------------------------------------------------

class TypewriterTest : public WidgetsTest {
protected:
    game::TypewriterEffect* Typewriter(int32_t charsPerSecond, float delayOnSpace) {
        engine::GameObject* object = engine::GameObject::Create<engine::RectTransform>("Label");
        object->transform()->SetParent(uiRoot->transform(), false);
        label = object->AddComponent<engine::Text>();
        // Set before the effect is added, so a test can see that adding the effect empties the
        // label. `label` then refers to the newest one made.
        label->SetText("from the template");
        auto* effect = object->AddComponent<game::TypewriterEffect>();
        effect->charsPerSecond = charsPerSecond;
        effect->delayOnSpace = delayOnSpace;
        return effect;
    }

    // The label's texts as they change, each with the frame time it appeared at.
    std::vector<std::pair<float, std::string>> Run(int frames, float seconds) {
        // The first frame's text is noted even if it is empty; after that only a change adds an
        // entry. Times are unscaled.
        std::vector<std::pair<float, std::string>> shown;
        for (int i = 0; i < frames; ++i) {
            Frame(seconds);
            if (shown.empty() || shown.back().second != label->text())
                shown.emplace_back(engine::Time::unscaledTime(), label->text());
        }
        return shown;
    }

    static std::vector<std::string> Texts(const std::vector<std::pair<float, std::string>>& shown) {
        std::vector<std::string> texts;
        for (const auto& [time, text] : shown) texts.push_back(text);
        return texts;
    }

    engine::Ref<engine::Text> label;
};

TEST_F(TypewriterTest, AColourTagPairIsRevealedWholeCharacterByCharacter) {
    auto* effect = Typewriter(4, 1.0f);
    EXPECT_EQ(label->text(), "") << "the label is emptied when the effect is made";
    effect->WordByWord("ab <color=#ff0000ff>red</color> c");
    // Four characters a second is a step of 0.25 s. The tag pair takes no step of its own: it
    // appears with "r" and stays closed around what is shown so far, so the label never holds half
    // a tag.
    const auto shown = Run(40, 0.25f);
    EXPECT_THAT(Texts(shown), ElementsAre("a", "ab", "ab ", "ab <color=#ff0000ff>r</color>",
                                          "ab <color=#ff0000ff>re</color>", "ab <color=#ff0000ff>red</color>",
                                          "ab <color=#ff0000ff>red</color> ", "ab <color=#ff0000ff>red</color> c"));
    // One entry per visible character: a, b, space, r, e, d, space, c.
    EXPECT_EQ(effect->mFullText.size(), 8u);
    // shown[2] ends in the space, so the 1 s of delayOnSpace is added to the step that follows it,
    // not to the step that reveals it.
    EXPECT_NEAR(shown[3].first - shown[2].first, 0.25f + 1.0f, 1e-4f) << "the step after a space waits longer";
    EXPECT_NEAR(shown[2].first - shown[1].first, 0.25f, 1e-4f);
    EXPECT_TRUE(effect->isComplete);
    EXPECT_FALSE(effect->isActive());
}

// Speeds of 1, 0 and below are raised to one character a second, so neither a zero nor a negative
// speed stalls the text.
TEST_F(TypewriterTest, ASpeedBelowTwoRevealsOneCharacterPerSecond) {
    for (int32_t speed : {0, 1, -3}) {
        auto* effect = Typewriter(speed, 0.0f);
        effect->WordByWord("abc");
        const auto shown = Run(20, 0.25f);
        ASSERT_EQ(shown.size(), 3u) << speed;
        // The clock does not start at 0 (the fixture's set-up runs frames of real length),
        // so a reveal due exactly on a frame can fall to the next one by float rounding:
        // one second, within one frame.
        EXPECT_NEAR(shown[1].first - shown[0].first, 1.0f, 0.25f + 1e-4f) << speed;
        EXPECT_NEAR(shown[2].first - shown[1].first, 1.0f, 0.25f + 1e-4f) << speed;
    }
}

// A frame reveals as many characters as its time covers, except the first: after "a", 0.5 s at 8 a
// second brings four more, giving five.
TEST_F(TypewriterTest, ALongFrameRevealsSeveralCharacters) {
    auto* effect = Typewriter(8, 0.0f);
    effect->WordByWord("abcdefghijklmnopqrstuvwxyz");
    Frame(0.5f);
    EXPECT_EQ(label->text(), "a") << "the first step starts the clock";
    Frame(0.5f);
    EXPECT_EQ(label->text(), "abcde") << "0.5 s at 8 per second is four more";
}

// Each of these characters is one UTF-16 unit but three bytes in UTF-8, so stepping by bytes would
// cut them apart. The five entries are the visible characters without the tags.
TEST_F(TypewriterTest, ChineseTextIsIndexedByUtf16Units) {
    auto* effect = Typewriter(4, 0.0f);
    effect->WordByWord("你好<color=#ff0000ff>世界</color>！");
    EXPECT_THAT(Texts(Run(20, 0.25f)),
                ElementsAre("你", "你好", "你好<color=#ff0000ff>世</color>", "你好<color=#ff0000ff>世界</color>",
                            "你好<color=#ff0000ff>世界</color>！"));
    EXPECT_EQ(effect->mFullText.size(), 5u);
}

TEST_F(TypewriterTest, ANewTextShowsTheOldOneWholeFirstAndFinishesItOnce) {
    auto* effect = Typewriter(4, 0.0f);
    int finished = 0;
    // Counts finishes, including the one forced by a new text.
    effect->onFinished.AddListener(engine::Delegate<void()>([&finished] { ++finished; }));
    effect->WordByWord("first text");
    Frames(2, 0.25f);
    EXPECT_FALSE(effect->isComplete);
    // Starting a new text while the first is still running completes the first at once: the label
    // shows it whole and the event fires within this call. The new text starts with the next
    // frame.
    effect->WordByWord("next");
    EXPECT_EQ(label->text(), "first text");
    EXPECT_EQ(finished, 1);
    EXPECT_THAT(Texts(Run(8, 0.25f)), ElementsAre("n", "ne", "nex", "next"));
    EXPECT_EQ(finished, 2);
}

TEST_F(TypewriterTest, OnlyAFullColourOpeningTagIsASymbol) {
    // Returns the index along with the result, since ParseSymbol moves it past a tag it accepts
    // and leaves it alone otherwise.
    const auto parse = [](const std::u16string& text, int32_t at) {
        int32_t index = at;
        const bool found = game::TypewriterEffect::ParseSymbol(text, index);
        return std::make_pair(found, index);
    };
    // The opening tag is 17 characters long, so an index of 1 moves to 18.
    EXPECT_EQ(parse(u"x<color=#ff0000ff>y", 1), std::make_pair(true, 18));
    EXPECT_EQ(parse(u"<color=#ff0000ff", 0), std::make_pair(false, 0)) << "16 characters are too few";
    // This and the next text have the right length of 17 but the wrong letters, so length alone
    // does not make a tag.
    EXPECT_EQ(parse(u"</olor=#ff0000ff>", 0), std::make_pair(false, 0));
    EXPECT_EQ(parse(u"<colour=#ff0000f>", 0), std::make_pair(false, 0));
    EXPECT_EQ(game::TypewriterEffect::HexToDecimal(u'b'), 11);
    EXPECT_EQ(game::TypewriterEffect::HexToDecimal(u'F'), 15);
    EXPECT_EQ(game::TypewriterEffect::HexToDecimal(u'7'), 7);
    // A character that is no hex digit gives 15, the same as F.
    EXPECT_EQ(game::TypewriterEffect::HexToDecimal(u'z'), 15);
}

// --- circle menu ----------------------------------------------------------------------

class CircleMenuTest : public WidgetsTest {
protected:
    // Items are numbered from 1 here, while the menu's list and its selected index count from 0.
    // With no items asked for, the menu is left empty.
    game::CircleButtonMenu* Menu(int items) {
        engine::GameObject* object = Build(R"({"name": "Menu", "rectTransform": {},
            "components": [{"type": "CircleButtonMenu", "fields": {"_prefab": {"object": "item"}}}],
            "children": [{"name": "item", "rectTransform": {}}]})");
        auto* menu = object->GetComponent<game::CircleButtonMenu>();
        for (int i = 1; i <= items; ++i) menu->AddItem(i);
        return menu;
    }
};

TEST_F(CircleMenuTest, NextSelectsTheFollowingItemAndTheWheelEasesThirtyPercentAFrame) {
    game::CircleButtonMenu* menu = Menu(8);
    Frame();
    menu->Next();
    // The inner number runs against the selected index: Next takes it down by one, from 0 round to
    // 7 with eight items, and that selects item 1.
    EXPECT_EQ(menu->_innerNo, 7);
    EXPECT_EQ(menu->SelectedIndex(), 1);
    // What is left shrinks to 0.7 of itself each frame: 157.5, 110.25, 77.175 and so on. It drops
    // below 0.03 after about 25 frames, so the limit of 40 is enough.
    float left = 157.5f;
    for (int frame = 0; frame < 40 && menu->_angle != 157.5f; ++frame) {
        Frame();
        // The wheel is set to the target itself at the end, so comparing with exactly 0 tells the
        // snap from an ordinary step.
        const float now = 157.5f - menu->_angle;
        if (now != 0.0f) {
            EXPECT_NEAR(now, left * 0.7f, 1e-3f) << frame;
        } else {
            EXPECT_LT(left * 0.7f, 0.03f) << "it snaps once less than 0.03 is left";
        }
        left = now;
    }
    EXPECT_EQ(menu->_angle, 157.5f);
    // Item 1 stands at 22.5 + 157.5 = 180 degrees: straight down.
    EXPECT_NEAR(menu->_items[1]->transform()->localPosition().y, -36.0f, 1e-3f);
}

// Number 1 goes to place 0 under the name "1". Adding it again finds that item and makes it active
// without cloning another.
TEST_F(CircleMenuTest, AddingAnItemTwiceOnlyShowsItAgain) {
    game::CircleButtonMenu* menu = Menu(0);
    menu->AddItem(1);
    menu->_items[0]->SetActive(false);
    menu->AddItem(1);
    ASSERT_EQ(menu->ItemCount(), 1);
    EXPECT_EQ(menu->_items[0]->name(), "1");
    EXPECT_TRUE(menu->_items[0]->activeSelf());
    // Zero is refused with a log entry, as numbers begin at 1.
    menu->AddItem(0);
    EXPECT_EQ(menu->ItemCount(), 1);
    EXPECT_EQ(Logged("start at 1"), 1);
}

TEST_F(CircleMenuTest, TheShownItemsWrapRoundFromTheLastItem) {
    game::CircleButtonMenu* menu = Menu(8);
    // Set after the items were added, so the list holds only the calls made from here on.
    menu->onAddItem = Fn("function(index, item, count) record(index, item.name, count) end");
    menu->SetSelectedIndex(7);
    EXPECT_EQ(menu->SelectedIndex(), 7);
    menu->RefreshAllShownItemData(1);
    // Each entry is the index from 0, the item's name, which is one higher, and the number passed
    // in. Four items are refreshed, starting at the selected 7 and going on at 0.
    EXPECT_THAT(Calls(), ElementsAre("7 8 1", "0 1 1", "1 2 1", "2 3 1"));
}

// Without items the inner number is not wrapped: Next takes it from 0 to -1 and two Prev calls
// bring it to 1. Selecting an index leaves it unchanged.
TEST_F(CircleMenuTest, AnEmptyMenuCountsAndSelectsNothing) {
    game::CircleButtonMenu* menu = Menu(0);
    menu->Next();
    EXPECT_EQ(menu->_innerNo, -1);
    menu->Prev();
    menu->Prev();
    EXPECT_EQ(menu->_innerNo, 1);
    EXPECT_EQ(menu->SelectedIndex(), 0);
    EXPECT_EQ(menu->SelectedItem(), nullptr);
    menu->SetSelectedIndex(3);
    EXPECT_EQ(menu->_innerNo, 1);
    // The angles are in radians. 3.5 is about 200.54 degrees, which is more than half a turn, so
    // the difference is given the other way round: 200.54 - 360 = -159.46.
    menu->startAndle = 0.0f;
    menu->endAngle = 3.5f;
    EXPECT_NEAR(menu->DiffAngleDeg(), -159.46f, 0.01f);
}

// --- prize draw -----------------------------------------------------------------------

class PrizeDrawTest : public WidgetsTest {
protected:
    // The parameter row is built in Lua, so the base set-up has to come first. The two delegates
    // set here are taken off again in the base fixture's TearDown.
    void SetUp() override {
        WidgetsTest::SetUp();
        // waitThree, waitTwo, waitOne, the fast step, the automatic interval.
        SetEggs("1;0.75;0.5;0.25;2");
        auto& center = game::Gameplay::CSCalLuaEventCenter::Instance();
        center.drawAction = [this](int32_t slot, int32_t machine, bool finished, float wait) {
            draws.push_back({engine::Time::time(), slot, machine, finished, wait});
        };
        center.prizeDrawAction = [this](int32_t index, int32_t machine, bool finished) {
            asks.push_back({engine::Time::time(), index, machine, finished});
        };
    }

    UI::PrizeDrawMgr& Mgr() { return UI::PrizeDrawMgr::Instance(); }

    struct Draw {
        float at;
        int32_t slot;
        int32_t machine;
        bool finished;
        float wait;
    };
    std::vector<Draw> draws;
    // Time, index, machine and finished flag of each request for another draw.
    std::vector<std::tuple<float, int32_t, int32_t, bool>> asks;
};

TEST_F(PrizeDrawTest, TheLightRunsOneTurnSlowsOverItsLastThreeStepsAndStopsOnThePrize) {
    // In order: start slot, prize slot, full turns, machine number from 1, and the kind of ring.
    // Kind 1 has 14 slots, numbered 0 to 13.
    Mgr().SetStartPrizeDraw(0, 5, 1, 1, 1);
    Frames(40, 0.25f);
    std::vector<int32_t> slots;
    for (const Draw& draw : draws) slots.push_back(draw.slot);
    // The start slot itself is not reported: the light first steps to 1, goes once round through
    // 13 and 0, and runs on to 5. The prize is then sent a second time, with the finished flag.
    EXPECT_THAT(slots, ElementsAreArray({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 0, 1, 2, 3, 4, 5, 5}));
    ASSERT_EQ(draws.size(), 20u);
    constexpr float kFrame = 1e-4f;
    // Up to draws[15], which is slot 2, steps come at the fast rate. The waits apply to the slots
    // 3, 4 and 5 after it.
    for (size_t i = 1; i < 16; ++i) EXPECT_NEAR(draws[i].at - draws[i - 1].at, 0.25f, kFrame) << i;
    EXPECT_NEAR(draws[16].at - draws[15].at, 0.25f + 1.0f, kFrame) << "3 after the fast step and waitThree";
    EXPECT_NEAR(draws[17].at - draws[16].at, 0.75f, kFrame) << "4 after waitTwo";
    EXPECT_NEAR(draws[18].at - draws[17].at, 0.5f, kFrame) << "5 after waitOne";
    EXPECT_NEAR(draws[19].at - draws[18].at, 0.25f, kFrame) << "finished on the next frame";
    for (size_t i = 0; i < 19; ++i) EXPECT_FALSE(draws[i].finished) << i;
    EXPECT_TRUE(draws[19].finished);
    // Callbacks count machines from 0, so number 1 in the call above is reported as 0.
    EXPECT_EQ(draws[19].machine, 0);
    const auto& machine = *Mgr().prizeDraws[0];
    EXPECT_TRUE(machine.GetIsFinish());
    EXPECT_FALSE(machine.IsPrizeDrawing());
    EXPECT_EQ(machine.m_moveWaitType, UI::PrizeDraw::EMoveWaitType::Default);
}

TEST_F(PrizeDrawTest, ARingOfTwelveSlowsDownThreeSlotsBeforeThePrize) {
    Mgr().SetStartPrizeDraw(4, 1, 2, 1, 2);
    ASSERT_EQ(Mgr().prizeDraws.size(), 1u);
    EXPECT_EQ(Mgr().prizeDraws[0]->items.size(), 12u);
    // The slowing starts three slots before the prize and wraps below 0: 1 - 3 + 12 = 10.
    EXPECT_EQ(Mgr().prizeDraws[0]->targetIndexNew, 10);
    // The same machine is asked for prize 7 while still running; the request is dropped and the
    // prize stays 1.
    Mgr().SetStartPrizeDraw(4, 7, 1, 1, 2);
    EXPECT_EQ(Mgr().prizeDraws[0]->targetIndex, 1) << "a running machine is left alone";
}

TEST_F(PrizeDrawTest, NoTurnsKeepsTheLightRunningUntilItIsStopped) {
    // Zero turns means no end. With frames as long as the fast step, each frame sends exactly one
    // draw.
    Mgr().SetStartPrizeDraw(0, 5, 0, 1, 1);
    Frames(100, 0.25f);
    EXPECT_EQ(draws.size(), 100u) << "one fast step a frame";
    EXPECT_EQ(Mgr().prizeDraws[0]->m_moveWaitType, UI::PrizeDraw::EMoveWaitType::Move);
    // Machines are stopped by their index from 0. There is no machine at 5, and that call does
    // nothing.
    Mgr().StopPrizeDraw(0);
    Mgr().StopPrizeDraw(5);
    Frames(4, 0.25f);
    EXPECT_EQ(draws.size(), 100u);
}

TEST_F(PrizeDrawTest, AMachineTwoBeyondTheListIsMadeButNotStarted) {
    // The list is empty and number 3 is asked for. One machine is appended, which is still not the
    // third, so nothing is started.
    Mgr().SetStartPrizeDraw(0, 5, 1, 3, 1);
    ASSERT_EQ(Mgr().prizeDraws.size(), 1u);
    EXPECT_FALSE(Mgr().prizeDraws[0]->IsPrizeDrawing());
    // All five timings are needed; with four, the start is logged and the list stays at one
    // machine.
    SetEggs("1;0.75;0.5;0.25");
    Mgr().SetStartPrizeDraw(0, 5, 1, 2, 1);
    EXPECT_EQ(Mgr().prizeDraws.size(), 1u) << "four timings make no machine";
    EXPECT_GE(Logged("EggsParameter"), 1);
}

TEST_F(PrizeDrawTest, AutomaticModeAsksForTheNextDrawEveryIntervalWhileNoMachineRuns) {
    Mgr().SetIsAuto(true);
    // The interval is the fifth timing, 2 s, so 4 s of frames give two requests.
    Frames(16, 0.25f);
    ASSERT_EQ(asks.size(), 2u);
    EXPECT_NEAR(std::get<0>(asks[1]) - std::get<0>(asks[0]), 2.0f, 1e-4f);
    // A request carries no slot, shown by -1. Comparing the time with itself leaves the other
    // three fields as the real check.
    EXPECT_EQ(asks[0], std::make_tuple(std::get<0>(asks[0]), -1, 1, true));
    Mgr().SetIsAuto(false);
    Frames(16, 0.25f);
    EXPECT_EQ(asks.size(), 2u) << "with automatic mode off nothing is asked";
}

// --- radar ----------------------------------------------------------------------------

TEST_F(WidgetsTest, RadarCornersLieAtTwiceTheCappedValuePlusOne) {
    auto* radar = Widget<UI::RadarImage>("Radar");
    ASSERT_NE(radar->canvas->mesh(), nullptr);
    EXPECT_NEAR(radar->vertices[3].magnitude(), 10.0f, 1e-4f) << "a regular hexagon of radius 10 at first";
    // A fan of six triangles, each with the centre at vertex 0 and two neighbouring corners,
    // followed by one triangle without area.
    EXPECT_THAT(radar->triangles, ElementsAreArray({0, 2, 1, 0, 3, 2, 0, 4, 3, 0, 5, 4, 0, 6, 5, 0, 1, 6, 0, 0, 0}));
    EXPECT_EQ(radar->material->color(), engine::Color(0.0f, 0.6179f, 1.0f, 0.5f));

    // The values without a key take 1 to 6, so the corners get 0, 100, 150, -5, 99 and 7. The keys
    // 0 and 9 belong to no corner and must have no effect.
    lua.DoString("values = { [0] = 50, 0, 100, 150, -5, 99, 7, [9] = 3 }");
    radar->UpdateData(lua.GetGlobal<lua::Table>("values"));
    EXPECT_EQ(radar->vertices[0], engine::Vector3::zero());
    // Twice the value plus 1, with the value capped at 100 but not at the bottom: 150 gives 201
    // and -5 gives -9. The entry for the centre is not used by the loop.
    const float expected[] = {0, 1, 201, 201, -9, 199, 15};
    for (int key = 1; key <= 6; ++key) {
        const float radians = 60.0f * key * 0.017453292f;
        // Corner `key` points 60 degrees times `key` anticlockwise from straight up. The dot
        // product gives the signed length, so -9 lies on the far side of the centre; the magnitude
        // shows that nothing points sideways.
        const engine::Vector3 axis(-std::sin(radians), std::cos(radians), 0.0f);
        EXPECT_NEAR(engine::Vector3::Dot(radar->vertices[key], axis), expected[key], 1e-3f) << key;
        EXPECT_NEAR(radar->vertices[key].magnitude(), std::fabs(expected[key]), 1e-3f) << key;
    }
    EXPECT_EQ(radar->canvas->mesh()->vertices()[4], radar->vertices[4]);

    // Data without values still sends the mesh once more, but the corners keep their last places.
    const int sends = radar->canvas->meshSetCount();
    radar->UpdateData({});
    EXPECT_EQ(radar->canvas->meshSetCount(), sends + 1);
    EXPECT_EQ(radar->canvas->mesh()->vertices()[4], radar->vertices[4]);
}

// --- scene switch ---------------------------------------------------------------------

class SwitchSceneTest : public WidgetsTest {
protected:
    // The clip lasts 1 s, so its half is at 0.5 both in seconds and as a part of the clip.
    game::SwitchSceneControl* Cover() {
        engine::GameObject* object = Build(R"({"name": "Switch", "rectTransform": {},
            "components": [{"type": "Animator", "fields": {"clips": [{"name": "switch", "length": 1}]}},
                           {"type": "SwitchSceneControl"}]})");
        return object->GetComponent<game::SwitchSceneControl>();
    }
};

TEST_F(SwitchSceneTest, TheCoverPausesAtItsHalfUntilTheScriptsResumeIt) {
    game::SwitchSceneControl* cover = Cover();
    EXPECT_FALSE(cover->gameObject()->activeSelf());
    // Comparing t with screen shows that a handler receives the very table that was set, as a Lua
    // method's self.
    lua.DoString(
        "screen = { OnStartHandler = function(t) record('start', t == screen) end,"
        "           OnHalfHandler = function(t) record('half') end, OnEndHandler = function(t) record('end') end }");
    cover->SetLuaTable(lua.GetGlobal<lua::Table>("screen"));
    cover->RePlayAnim();
    EXPECT_TRUE(cover->gameObject()->activeSelf());
    // Five seconds are far more than the clip lasts, so a cover that did not wait at its half
    // would have ended by now.
    Frames(40, 0.125f);
    EXPECT_THAT(Calls(), ElementsAre("start true", "half"));
    EXPECT_FLOAT_EQ(cover->animator->stateTime(), 0.5f);
    EXPECT_TRUE(cover->gameObject()->activeSelf()) << "the cover stays without PlayAnim";

    // Resumes from the half: the remaining 0.5 s fits into the next second, after which the end
    // handler runs and the cover hides itself.
    cover->PlayAnim();
    Frames(8, 0.125f);
    EXPECT_THAT(Calls(), ElementsAre("start true", "half", "end"));
    EXPECT_FALSE(cover->gameObject()->activeSelf());
}

TEST_F(SwitchSceneTest, ARestartFiresTheStartAgainAndATableWithoutAHalfStillPauses) {
    game::SwitchSceneControl* cover = Cover();
    lua.DoString("screen = { OnStartHandler = function(t) record('start') end }");
    cover->SetLuaTable(lua.GetGlobal<lua::Table>("screen"));
    cover->RePlayAnim();
    // The restart comes at 0.25 s, before the half, so the first run reports nothing but its
    // start.
    Frames(2, 0.125f);
    cover->RePlayAnim();
    Frames(40, 0.125f);
    EXPECT_THAT(Calls(), ElementsAre("start", "start"));
    EXPECT_FLOAT_EQ(cover->animator->stateTime(), 0.5f);
}

// --- list view, follower, layout -------------------------------------------------------

TEST_F(WidgetsTest, AListHidesItsSurplusItemsAndTakesThemBackBeforeCloningMore) {
    engine::GameObject* object = Build(R"({"name": "List", "rectTransform": {},
        "components": [{"type": "ListViewNoLoop", "fields": {"m_TempItem": {"object": "item"}}}],
        "children": [{"name": "item", "rectTransform": {},
                      "components": [{"type": "LuaGameObjectHelper"}, {"type": "ListViewItemNoLoop"}]}]})");
    auto* list = object->GetComponent<game::ListViewNoLoop>();
    // Show also notes whether LuaHelper is set, because an entry needs its item's helper by the
    // time it is shown.
    lua.DoString(
        "function entries(n) local list = {} for i = 1, n do list[i] = { name = 'e' .. i,"
        "  Show = function(t) record('show', t.name, t.LuaHelper ~= nil) end,"
        "  Hide = function(t) record('hide', t.name) end } end return list end");
    const auto entries = [this](int n) {
        lua.DoString("made = entries(" + std::to_string(n) + ")");
        return lua.GetGlobal<lua::Table>("made");
    };
    list->Init(entries(5), 5);
    EXPECT_EQ(Calls().size(), 5u);
    EXPECT_EQ(Calls()[0], "show e1 true");
    lua.DoString("calls = {}");
    // The surplus is hidden from the end, under the entries those items were showing, and only
    // then are the new entries shown. The two hidden items go to the pool.
    list->Init(entries(4), 3);
    EXPECT_THAT(Calls(), ElementsAre("hide e5", "hide e4", "show e1 true", "show e2 true", "show e3 true"))
        << "a fourth entry for three items is ignored";
    EXPECT_EQ(list->m_ItemPool.size(), 2u);
    // Six items are made up of the three in use, the two from the pool and one new clone.
    list->Init(entries(6), 6);
    EXPECT_EQ(list->m_ItemPool.size(), 0u);
    EXPECT_EQ(object->transform()->childCount(), 7) << "the template and six items: one more was cloned";
    EXPECT_FALSE(list->m_TempItem->gameObject()->activeSelf());
}

TEST_F(WidgetsTest, AFollowerTracksItsTargetBeforeItsPointAndWithNeitherStaysPut) {
    auto* camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    uiRoot->InitSceneCamera(camera);
    auto* follower = Widget<game::FollowTargetUI>("Follower");
    follower->SetCamera(camera);
    // Neither a target nor a point is set yet, so this position must survive the frame.
    follower->rect->SetAnchoredPosition({7, 7});
    Frame();
    EXPECT_EQ(follower->rect->anchoredPosition(), engine::Vector2(7, 7));

    engine::GameObject* target = engine::GameObject::Create("Target");
    target->transform()->SetPosition({1, 2, 0});
    // Both are set now, and the point lies elsewhere than the target, so the result tells which of
    // them was used.
    follower->followPos = {5, 5, 0};
    follower->followTarget = target->transform();
    Frame();
    const auto [x, y, z] = game::CameraExtensions::WorldToScreenPointScale(camera, engine::Vector3(1, 2, 0));
    EXPECT_EQ(follower->rect->anchoredPosition(), engine::Vector2(x, y));
    (void)z;
}

TEST_F(WidgetsTest, ALabelBackgroundGrowsWithItsTextButNeverBelowItsMargins) {
    // The margins come from the template: 100 - 80 = 20 across and 40 - 20 = 20 down. They are
    // what the background adds around its text.
    engine::GameObject* object = Build(R"({"name": "Tip", "rectTransform": {"sizeDelta": [100, 40]},
        "components": [{"type": "FixLabelImage"}],
        "children": [{"name": "LabContext", "rectTransform": {"sizeDelta": [80, 20]},
                      "components": [{"type": "Text", "fields": {"fontSize": 10}}]}]})");
    auto* fix = object->GetComponent<game::FixLabelImage>();
    auto* bg = static_cast<engine::RectTransform*>(object->transform());
    Frame();
    EXPECT_EQ(bg->sizeDelta(), engine::Vector2(100, 40)) << "an empty text keeps the template's size";
    fix->LabContext->SetText("a");
    fix->Refresh();
    EXPECT_EQ(bg->sizeDelta(), engine::Vector2(25, 30)) << "margins 20 and 20 around 5 by 10";
    // The tags take no room. The wider line is 5 + 5 + 10 = 20 across and the two lines are 20
    // high; with the margins that makes 40 by 40.
    fix->LabContext->SetText("ab<b>你</b>\ncd");
    fix->Refresh();
    EXPECT_EQ(bg->sizeDelta(), engine::Vector2(40, 40));
}

TEST_F(WidgetsTest, ADropdownListAboveTenThousandTakesItsOrderWithItsTemplateAndBlocker) {
    engine::GameObject* object = Build(R"({"name": "Root", "rectTransform": {}, "children": [
        {"name": "Blocker", "rectTransform": {}, "components": [{"type": "Canvas"}]},
        {"name": "Dropdown", "rectTransform": {}, "children": [
            {"name": "Template", "rectTransform": {}, "components": [{"type": "Canvas"}]},
            {"name": "List", "rectTransform": {}, "components": [{"type": "Canvas", "fields": {"sortingOrder": 30000}},
                                                                  {"type": "UIDropdownLayerOrder"}]}]}]})");
    object->transform()->SetParent(nullptr, false);  // the blocker stands under the hierarchy's root
    // Reads the order of the canvas at a path below the root, since all three canvases are changed
    // by the one component on the list.
    const auto order = [object](const char* path) {
        return object->transform()->Find(path)->gameObject()->GetComponent<engine::Canvas>()->sortingOrder();
    };
    Frame();
    // The list's 30000 is above the limit, so list and template get the same order, with the
    // blocker one below them.
    EXPECT_EQ(order("Dropdown/List"), 402);
    EXPECT_EQ(order("Dropdown/Template"), 402);
    EXPECT_EQ(order("Blocker"), 401);

    auto* low = Widget<engine::Canvas>("Low");
    // Exactly 10000 is not above the limit, so this canvas keeps its order.
    low->SetSortingOrder(10000);
    low->gameObject()->AddComponent<game::UIDropdownLayerOrder>();
    Frame();
    EXPECT_EQ(low->sortingOrder(), 10000);
}

}  // namespace
}  // namespace uitest
