// The small components of the Lua screens (health bar, pager, blink and breathe
// animator, resource bar, line angles), the turret's fire arc and the universe map's
// locate arrow on a fake galaxy room.

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVTurretConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "tests/ui/ScreenWidgetFixture.h"
#include "ui/framework/IUniversalLocator.h"
#include "ui/framework/LayoutComponents.h"
#include "ui/framework/ScreenSmallWidgets.h"
#include "ui/framework/UIAirShipLoadFireRadius.h"
#include "ui/framework/UIUniversalOnekeyLocate.h"

namespace uitest {
namespace {

using engine::Vector2;
using engine::Vector3;
using ::testing::ElementsAre;

// Tests small screen components on laid-out objects, driving them with swipes, taps and timed
// frames and reading the result from transforms, images, meshes and recorded Lua calls. This
// fixture adds nothing to its base. The fire-arc fixture first loads configuration rows from Lua
// and then inspects the meshes drawn from them. The locate-arrow fixture installs a fake locator
// and a camera with a simple pixel scale, and has to withdraw the locator before it goes away.
class SmallScreenWidgetsTest : public ScreenWidgetTest {};

TEST_F(SmallScreenWidgetsTest, AHealthBarShowsTheLeftPartOfItsTextureBySliderValue) {
    engine::GameObject* bar = uievents::MakeRect(canvas, "Bar", 0, 0, 400, 20);
    bar->AddComponent<engine::Slider>()->SetValue(0.25f);
    engine::GameObject* fill =
        uievents::MakeRect(uievents::MakeRect(bar, "Area", 0, 0, 400, 20), "Fill", 0, 0, 400, 20);
    auto* image = fill->AddComponent<game::BloodImage>();
    // The fill is now half as wide as the bar, yet the expected texture part is 0.25, so it
    // follows the slider and not the size. No frame runs in between, so the value has to be right
    // straight away.
    static_cast<engine::RectTransform*>(fill->transform())->SetSizeDelta({200, 20});
    EXPECT_EQ(image->uvRect().width, 0.25f);
    EXPECT_EQ(image->uvRect().height, 1.0f);
}

TEST_F(SmallScreenWidgetsTest, ThePagerTurnsBetweenTwoPagesAndTellsTheScript) {
    engine::GameObject* list = uievents::MakeGraphic(canvas, "List", 0, 0, 600, 300);
    engine::GameObject* content = uievents::MakeRect(list, "Content", 0, 0, 1200, 300);
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetContent(static_cast<engine::RectTransform*>(content->transform()));
    scroll->SetVertical(false);
    auto* pager = list->AddComponent<game::ScrollViewTool>();
    // Records whether the function got its own table as self, and then the page, so "true 2" means
    // a proper method call for page 2.
    lua.DoString("pages = { turned = function(self, page) record(self == pages, page) end }");
    pager->InitIndex(lua.GetGlobal<lua::Table>("pages"), 1, 2, "turned");
    EXPECT_EQ(scroll->horizontalNormalizedPosition(), 0.0f);

    Swipe({400, 150}, {{380, 150}, {200, 150}});
    EXPECT_THAT(Calls(), ElementsAre("true 2"));
    // The page is reported when the swipe ends, while the content still has to glide. These 1.2 s
    // give it time to arrive.
    Frames(12, 0.1f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1.0f, 1e-5f);
    Swipe({400, 150}, {{380, 150}, {200, 150}});
    // The earlier "true 2" is no longer listed, so Calls hands out what was recorded since it was
    // last asked.
    EXPECT_TRUE(Calls().empty()) << "no page after the last";
    engine::PointerEventData still;
    // Begin and end share the same event data, so the distance is exactly 0. That still has to
    // choose a direction, and it turns back to page 1.
    pager->OnBeginDrag(still);
    pager->OnEndDrag(still);
    EXPECT_THAT(Calls(), ElementsAre("true 1")) << "a swipe of no length counts as rightward";
    Frames(12, 0.1f);
    EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 0.0f, 1e-5f);
}

// With an interval of 0.2 s and frames of 0.05 s, four frames use the time up without going below
// 0 and the fifth does. The alpha therefore drops to 0 at frame 5 and comes back at frame 10, now
// as 127 of 255 instead of the image's first value of 1.
TEST_F(SmallScreenWidgetsTest, TheImageBlinkTogglesItsAlphaEachTimeTheIntervalRunsOut) {
    engine::GameObject* object = uievents::MakeGraphic(canvas, "Blink", 0, 0, 10, 10);
    auto* blink = object->AddComponent<game::UIBallRotate>();
    const auto alpha = [object] { return object->GetComponent<engine::Image>()->color().a; };
    blink->SetImgAlpha(true, 0.2f, 127.0f);
    std::vector<float> seen;
    for (int frame = 0; frame < 10; ++frame) {
        Frames(1, 0.05f);
        seen.push_back(alpha());
    }
    const float shown = 127.0f / 255.0f;
    // The countdown restarts from the interval once it falls below 0: a toggle every 5 frames.
    EXPECT_THAT(seen, ElementsAre(1, 1, 1, 1, 0, 0, 0, 0, 0, shown));
    // Switching the blink off leaves the alpha as it stands: the 255 passed here is not applied,
    // and ten more frames change nothing.
    blink->SetImgAlpha(false, 0.2f, 255.0f);
    Frames(10, 0.05f);
    EXPECT_EQ(alpha(), shown);
}

TEST_F(SmallScreenWidgetsTest, BreathingRunsBetweenItsScalesAndEndsAtOneOnUnscaledTime) {
    engine::GameObject* object = uievents::MakeRect(canvas, "Breathe", 0, 0, 10, 10);
    auto* breathe = object->AddComponent<game::UIBallRotate>();
    breathe->MinScale = 0.8f;
    breathe->MaxScale = 1.2f;
    breathe->SetBreatheShow(true, 2.0f);
    // Both trackers start outside the expected range, so the first frame replaces them.
    float highest = 0.0f;
    float lowest = 2.0f;
    // Eighteen frames make 1.8 of the 2 seconds, enough to touch both limits while the breathing
    // still runs.
    for (int frame = 0; frame < 18; ++frame) {
        Frames(1, 0.1f);
        highest = std::max(highest, object->transform()->localScale().x);
        lowest = std::min(lowest, object->transform()->localScale().x);
    }
    EXPECT_NEAR(highest, 1.2f, 1e-5f);
    EXPECT_NEAR(lowest, 0.8f, 1e-5f);
    EXPECT_TRUE(breathe->m_isBreathe);
    // At time scale 0 the three extra frames add no game time, but they bring the unscaled time to
    // 2.1 s. The end also puts the scale back to 1, wherever the breathing was.
    engine::Time::SetTimeScale(0.0f);
    Frames(3, 0.1f);
    EXPECT_FALSE(breathe->m_isBreathe) << "the time counts unscaled";
    EXPECT_EQ(object->transform()->localScale(), Vector3(1, 1, 1));
}

TEST_F(SmallScreenWidgetsTest, LineAnglesAreSignedByTheDirectionsHeight) {
    auto* line = uievents::MakeRect(canvas, "Line", 0, 0, 1, 1)->AddComponent<game::UIMechaLine>();
    struct Case {
        Vector3 end;
        float degrees;
    };
    // A direction of height 0 that points left gives -180 and not 180, since the sign is positive
    // for a rising line alone. Two equal points have no direction and give 0.
    for (const Case& c : {Case{{0, -5, 0}, -90}, Case{{-3, 0, 0}, -180}, Case{{2, 2, 0}, 45}, Case{{0, 0, 0}, 0}})
        EXPECT_NEAR(line->GetAngle({0, 0, 0}, c.end), c.degrees, 1e-4f) << c.end.x << "," << c.end.y;
    auto* rect = static_cast<engine::RectTransform*>(uievents::MakeRect(canvas, "Bar", 0, 0, 1, 8)->transform());
    // The points are 20 apart and the first factor divides that length by 2, which gives a width
    // of 10. The other number is taken as the height, and a line straight up is turned by 90
    // degrees.
    line->Set_Line(rect, {10, 10, 0}, {10, 30, 0}, 2.0f, 4.0f);
    EXPECT_EQ(rect->rect().width, 10.0f);
    EXPECT_EQ(rect->rect().height, 4.0f);
    EXPECT_NEAR(rect->eulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(SmallScreenWidgetsTest, ClosingTheResourceBarShowsTheOpenButtonOnlyOnArrival) {
    // The description ties each field to a child by name. The bar moves between "shut" at x = 0
    // and "out" at x = -300, while "open" and "close" are the two buttons that take turns.
    engine::GameObject* root = Build(R"({"name": "Res", "rectTransform": {},
        "components": [{"type": "UICommonResMove", "fields": {"m_openTrans": {"object": "open"},
            "m_closeTrans": {"object": "close"}, "m_initPos": {"object": "shut"}, "m_endPos": {"object": "out"},
            "m_item": {"object": "bar"}}}],
        "children": [{"name": "open", "rectTransform": {}}, {"name": "close", "rectTransform": {}},
                     {"name": "shut", "rectTransform": {"anchoredPosition": [0, 0]}},
                     {"name": "out", "rectTransform": {"anchoredPosition": [-300, 0]}},
                     {"name": "bar", "rectTransform": {}}]})");
    auto* res = root->GetComponent<game::UICommonResMove>();
    const auto shown = [root](const char* name) { return root->transform()->Find(name)->gameObject()->activeSelf(); };
    res->SetInitPos();
    EXPECT_TRUE(shown("open"));
    res->SetMove(true);
    EXPECT_TRUE(shown("close")) << "opening switches the buttons at once";
    EXPECT_FALSE(shown("open"));
    Frames(6, 0.1f);
    EXPECT_NEAR(res->m_item->localPosition().x, -300.0f, 1e-3f);
    res->SetMove(false);
    // After 0.3 s the bar is still moving and the open button must stay hidden. By 0.6 s it has
    // arrived and the buttons change over.
    Frames(3, 0.1f);
    EXPECT_FALSE(shown("open")) << "still on its way";
    Frames(3, 0.1f);
    EXPECT_TRUE(shown("open"));
    EXPECT_FALSE(shown("close"));
}

TEST_F(SmallScreenWidgetsTest, TheShipCarouselKeepsItsCentredPanelAndSnapsAfterADrag) {
    // The carousel is 300 wide, which is also the distance between panels. The ship is an inactive
    // template, so a panel made from it has to be switched on separately.
    engine::GameObject* root = Build(R"({"name": "Carousel", "rectTransform": {"anchorMin": [0, 0],
            "anchorMax": [0, 0], "pivot": [0, 0], "sizeDelta": [300, 200], "anchoredPosition": [100, 100]},
        "components": [{"type": "Image"}, {"type": "ScrollSnap", "fields": {"Content": {"object": "Content"}}},
                       {"type": "ShipScroll", "fields": {"scrollSnap": {"object": ""}, "item": {"object": "ship"}}}],
        "children": [{"name": "Content", "rectTransform": {}},
                     {"name": "ship", "active": false, "rectTransform": {}}]})");
    auto* carousel = root->GetComponent<game::ShipScroll>();
    // The start index is set while there are no panels yet and must take effect once they have
    // been added.
    carousel->SetStart(1);
    for (int32_t i = 0; i < 3; ++i) ASSERT_NE(carousel->Add(i), nullptr);
    Frames(1);
    EXPECT_EQ(carousel->GetIndex(), 1) << "the starting panel";
    const auto* content = carousel->scrollSnap->Content.get();
    // The content moves left by the index times the panel width: 1 * 300 here, and 2 * 300 after
    // the swipe.
    EXPECT_EQ(content->anchoredPosition().x, -300.0f);
    // Kept as an object and not as an index, because adding or removing a panel in front changes
    // its index while it should stay the centred one.
    engine::GameObject* centred = carousel->scrollSnap->Panel(1);
    EXPECT_EQ(centred->transform()->localPosition().x, 300.0f);
    EXPECT_TRUE(centred->activeSelf());

    carousel->Remove(0);
    EXPECT_EQ(carousel->scrollSnap->Panel(carousel->GetIndex()), centred) << "removing before it keeps it centred";
    carousel->Add(0);
    EXPECT_EQ(carousel->scrollSnap->Panel(carousel->GetIndex()), centred);
    // Index 9 lies beyond the three panels and -1 before them. Both requests are refused with a
    // log entry, which makes the two entries counted below.
    EXPECT_EQ(carousel->Add(9), nullptr);
    carousel->Remove(-1);
    EXPECT_EQ(Logged("ScrollSnap on Carousel(Clone)"), 2);

    Swipe({250, 150}, {{240, 150}, {50, 150}});
    EXPECT_EQ(carousel->GetIndex(), 2) << "200 of 300 pixels: the next panel";
    EXPECT_EQ(content->anchoredPosition().x, -600.0f);
}

// --- the turret's fire arc --------------------------------------------------------------

class FireRadiusTest : public ScreenWidgetTest {
protected:
    // A Lua function `name` that fills the row's missing number columns with 0.
    template <class T>
    void DefineRow(const std::string& name) {
        // Makes a C++ function callable from Lua as name{...}. It lets the tables in set-up list
        // just the columns a test cares about.
        lua.SetGlobal(name, std::function<lua::Table(lua::Table)>([](lua::Table row) {
                          T::Columns().ForEach([&](const auto& column) {
                              using Cell = std::remove_reference_t<decltype(std::declval<T&>().*(column.member))>;
                              // Decided at compile time for each column's member type. Columns
                              // that hold no number are left as the row has them.
                              if constexpr (std::is_arithmetic_v<Cell>) {
                                  // A raw read ignores metamethods, so this asks whether the row
                                  // itself holds the key. A value that was given, even 0, is kept.
                                  if (!row.template RawGet<lua::Ref>(column.key).Valid())
                                      row.RawSet(column.key, Cell{});
                              }
                          });
                          return row;
                      }));
    }

    void SetUp() override {
        ScreenWidgetTest::SetUp();
        // The row functions must exist before the Lua text below runs, because it calls Turret and
        // Equip while building its tables.
        DefineRow<game::CSV::CSVTurretConfig>("Turret");
        DefineRow<game::CSV::CSVEquipConfigNew>("Equip");
        // The values are chosen so that a wrong source shows. Turret 1 has a view of 170 and a
        // range of 99, unlike any equipment. Equipment 10 sees 30 degrees to each side, 11 the
        // full circle, and 12 reaches 80, past the limit of 50. Turret 2 differs by its mounting
        // angle of 90.
        lua.DoString(R"(
            turrets = { [1] = Turret{ Id = 1, InitialAngle = 0, ViewAngle = {170, 170}, ViewRange = 99 },
                        [2] = Turret{ Id = 2, InitialAngle = 90 } }
            equips = { [10] = Equip{ ID = 10, ViewAngle = {30, 30}, ViewRange = 10 },
                       [11] = Equip{ ID = 11, ViewAngle = {180, 180}, ViewRange = 10 },
                       [12] = Equip{ ID = 12, ViewAngle = {30, 30}, ViewRange = 80 } }
            params = { [1] = { ID = 1, Type = 1, Key = 'UITunnelRangeLimit', Value = '50' } })");
        game::CSV::CSVTurretConfig::InitConfig(lua.GetGlobal<lua::Table>("turrets"));
        game::CSV::CSVEquipConfigNew::InitConfig(lua.GetGlobal<lua::Table>("equips"));
        game::CSV::CSVGlobalParam::InitConfig(lua.GetGlobal<lua::Table>("params"));
        engine::GameObject* object = Build(R"({"name": "Arc", "rectTransform": {},
            "components": [{"type": "UIAirShipLoadFireRadius", "fields": {"annulusGo": {"object": "ring"},
                "leftLineGo": {"object": "left"}, "rightLineGo": {"object": "right"}}}],
            "children": [{"name": "ring"}, {"name": "left"}, {"name": "right"}]})");
        arc = object->GetComponent<game::UIAirShipLoadFireRadius>();
    }

    // Call this after the arc has been drawn: the children are built without any component, so
    // before that there is no mesh to return. The reference is to the live mesh, which a later
    // drawing may change.
    static const engine::Mesh& MeshOf(const engine::Ref<engine::GameObject>& object) {
        return *object->GetComponent<engine::MeshFilter>()->mesh();
    }

    // The middle of a line mesh's far end.
    static Vector3 FarEnd(const engine::Ref<engine::GameObject>& object) {
        // The last two of the four corners lie at the far end. Their mean removes the line's
        // thickness, leaving the point at the full range.
        const auto& v = MeshOf(object).vertices();
        return (v[2] + v[3]) * 0.5f;
    }

    game::UIAirShipLoadFireRadius* arc = nullptr;
};

TEST_F(FireRadiusTest, ThirtyEachSideDrawsSixtySegmentsAndEdgeLinesAtPlusMinusThirty) {
    arc->SenTurretAtkRange_Mesh(1, 10);
    EXPECT_EQ(arc->turretData->LeftAngle(), 30) << "the equipment's view, not the turret's";
    const auto& ring = MeshOf(arc->annulusGo).vertices();
    // Thirty degrees to each side make 60 segments of one degree, bounded by 61 directions with an
    // inner and an outer vertex each. Even indices lie on the radius of 10 and odd ones 0.3
    // further out.
    ASSERT_EQ(ring.size(), 2u * 61u);
    for (size_t i = 0; i < ring.size(); i += 2) {
        EXPECT_NEAR(ring[i].magnitude(), 10.0f, 1e-4f) << i;
        EXPECT_NEAR(ring[i + 1].magnitude(), 10.3f, 1e-4f) << i;
    }
    // The factor turns degrees into radians. For a range of 10 the ends lie 5 to either side and
    // about 8.66 up.
    const float half = 10.0f * std::sin(30.0f * 0.017453292f);
    const float up = 10.0f * std::cos(30.0f * 0.017453292f);
    EXPECT_NEAR(FarEnd(arc->leftLineGo).x, -half, 1e-4f) << "left is counter-clockwise of +y";
    EXPECT_NEAR(FarEnd(arc->rightLineGo).x, half, 1e-4f);
    EXPECT_NEAR(FarEnd(arc->rightLineGo).y, up, 1e-4f);
    for (const auto* go : {&arc->annulusGo, &arc->leftLineGo, &arc->rightLineGo})
        EXPECT_EQ((*go)->GetComponent<engine::MeshRenderer>()->sortingOrder(), 400);
}

TEST_F(FireRadiusTest, AFullCircleKeepsTheEarlierLinesAndTheRangeStopsAtTheLimit) {
    arc->SenTurretAtkRange_Mesh(1, 10);
    // Taken by value, so a rebuilt mesh would differ from it. The first drawing is needed because
    // a full ring alone would give the right line no mesh to compare.
    const Vector3 drawn = FarEnd(arc->rightLineGo);
    arc->SenTurretAtkRange_Mesh(2, 11);
    // The full circle has 360 segments and so 361 vertex pairs. Its mounting angle is applied as a
    // rotation of the ring's object.
    EXPECT_EQ(MeshOf(arc->annulusGo).vertices().size(), 2u * 361u);
    EXPECT_EQ(FarEnd(arc->rightLineGo), drawn) << "no lines rebuilt for a full ring";
    EXPECT_NEAR(arc->annulusGo->transform()->localEulerAngles().z, 90.0f, 1e-3f) << "mounted at 90";
    arc->SenTurretAtkRange_Mesh(1, 12);
    EXPECT_EQ(arc->turretData->ViewRange(), 50.0f);
    EXPECT_NEAR(FarEnd(arc->leftLineGo).magnitude(), 50.0f, 1e-3f);
}

// --- the locate arrow -------------------------------------------------------------------

class FakeRoom : public game::IUniversalLocator {
public:
    // Counts calls and does nothing else, so a test can tell which taps got through.
    void UniversalLocate() override { ++locates; }
    int locates = 0;
};

class LocateArrowTest : public ScreenWidgetTest {
protected:
    void SetUp() override {
        ScreenWidgetTest::SetUp();
        game::IUniversalLocator::Install(&room);
        // 64 pixels a unit: a point at world x = -15 stands on the screen's left edge.
        auto* camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
        camera->SetOrthographic(true);
        // Half the height is 8.4375 units, so 1080 pixels cover 16.875 units, or 64 pixels each.
        // The 1920 pixels of width then cover 30 units, from -15 to 15.
        camera->SetOrthographicSize(8.4375f);
        camera->transform()->SetPosition({0, 0, -10});
        uiRoot->InitSceneCamera(camera);
        engine::GameObject* node = uievents::MakeRect(canvas, "Locate", 0, 0, 100, 100);
        // The names form the path Root/BtnOnekeyLocate/ImgArrows. The arrow is handed the node
        // alone and has to find its parts below it, so they are built before it is created.
        engine::GameObject* button =
            uievents::MakeGraphic(uievents::MakeRect(node, "Root", 0, 0, 100, 100), "BtnOnekeyLocate", 0, 0, 100, 100);
        button->AddComponent<engine::Button>();
        uievents::MakeRect(button, "ImgArrows", 0, 0, 10, 10);
        arrow = std::make_unique<game::UIUniversalOnekeyLocate>(node->transform());
        target = engine::GameObject::Create("Galaxy");
    }

    void TearDown() override {
        // The arrow goes first, while the objects it refers to still exist. The installed locator
        // is the address of a member of this fixture, so it is withdrawn before the fixture is
        // destroyed.
        arrow.reset();
        game::IUniversalLocator::Install(nullptr);
        ScreenWidgetTest::TearDown();
    }

    bool Shown() const { return arrow->mGo->activeSelf(); }

    FakeRoom room;
    std::unique_ptr<game::UIUniversalOnekeyLocate> arrow;
    engine::GameObject* target = nullptr;
};

TEST_F(LocateArrowTest, TheArrowShowsFromTheLeftEdgeOnAndPointsAlongTheRay) {
    EXPECT_FALSE(Shown());
    // This is 0.1 units inside the left edge, or 6.4 pixels, and counts as on screen.
    target->transform()->SetPosition({-14.9f, 0, 0});
    arrow->SetGuid(target);
    EXPECT_FALSE(Shown()) << "on screen";
    target->transform()->SetPosition({-15.0f, 0, 0});
    ASSERT_EQ(arrow->mCamera->WorldToScreenPoint(target->transform()->position()).x, 0.0f);
    // Without an argument the stored target is checked again at once, with no wait for the timed
    // check.
    arrow->SetGuid();
    EXPECT_TRUE(Shown()) << "x = 0 is off screen";
    EXPECT_NEAR(arrow->mImgArrows->localEulerAngles().z, 180.0f, 1e-3f);
    // The left edge is at -960 from the centre and half the arrow's width is 50, which gives -910.
    EXPECT_NEAR(arrow->mTrans->localPosition().x, -910.0f, 1e-3f) << "half its width in from the left edge";
    EXPECT_NEAR(arrow->mTrans->localPosition().y, 0.0f, 1e-3f);

    target->transform()->SetPosition({0, 30, 0});
    arrow->SetGuid();
    EXPECT_NEAR(arrow->mImgArrows->localEulerAngles().z, 90.0f, 1e-3f);
    EXPECT_NEAR(arrow->mTrans->localPosition().y, arrow->mMaxH, 1e-3f) << "held below the top bar";
}

TEST_F(LocateArrowTest, ATargetBehindTheCameraIsMirroredThroughTheScreenOrigin) {
    // The camera stands at z = -10 and looks along +z, so the target is 10 units behind it.
    target->transform()->SetPosition({5, 2, -20});
    arrow->SetGuid(target);
    ASSERT_TRUE(Shown());
    const Vector3 p = arrow->mCamera->WorldToScreenPoint(target->transform()->position());
    // The screen point is (1280, 668). Negating it and then taking off half the screen gives
    // (-2240, -1208), an angle of about -151.7 degrees. Euler angles read from 0 to 360, so 360 is
    // added in the check, giving about 208.3. Mirroring about the screen's centre would give a
    // different angle.
    const float expected = std::atan2(-p.y - 540.0f, -p.x - 960.0f) * 57.29578f;
    EXPECT_NEAR(arrow->mImgArrows->localEulerAngles().z, expected + 360.0f, 1e-2f) << "down and to the left";
    EXPECT_LT(arrow->mTrans->localPosition().x, 0.0f);
}

TEST_F(LocateArrowTest, ChecksRunEveryFifthOfASecondOfGameTimeAndTapsLocateOncePerSecond) {
    target->transform()->SetPosition({-40, 0, 0});
    arrow->SetGuid(target);
    ASSERT_TRUE(Shown());
    // The target is now in view, but the arrow has to stay until the next timed check notices.
    // OnUpdate is called by hand after each group of frames.
    target->transform()->SetPosition({0, 0, 0});
    Frames(1, 0.1f);
    arrow->OnUpdate();
    EXPECT_TRUE(Shown()) << "0.1 s since the check";
    engine::Time::SetTimeScale(0.0f);
    Frames(5, 0.1f);
    arrow->OnUpdate();
    EXPECT_TRUE(Shown()) << "paused: no game time passes";
    engine::Time::SetTimeScale(1.0f);
    // With the 0.1 s from before the pause, 0.3 s of game time have now passed since the check, so
    // the next one is due.
    Frames(2, 0.1f);
    arrow->OnUpdate();
    EXPECT_FALSE(Shown());

    engine::Button* button = arrow->mTrans->Find("Root/BtnOnekeyLocate")->GetComponent<engine::Button>();
    button->onClick().Invoke();
    Frames(9, 0.1f);
    button->onClick().Invoke();
    EXPECT_EQ(room.locates, 1) << "two taps within 1 s";
    // This is 1.1 s after the first tap but 0.2 s after the ignored one, so an ignored tap does
    // not start the wait again.
    Frames(2, 0.1f);
    button->onClick().Invoke();
    EXPECT_EQ(room.locates, 2);
    game::IUniversalLocator::Install(nullptr);
    // Waits out the second again, so that it is the missing room and not the tap limit that keeps
    // the count at 2.
    Frames(11, 0.1f);
    button->onClick().Invoke();
    EXPECT_EQ(room.locates, 2) << "no galaxy room";
}

}  // namespace
}  // namespace uitest
