// The scene-object, layout and camera helpers, with the engine pieces they lean on
// (2D and 3D ray casts, scroll lists, renderers).

#include <gmock/gmock.h>

#include "core/util/CameraExtensions.h"
#include "core/util/ComponentExpand.h"
#include "core/util/GameObjectExtensions.h"
#include "core/util/RectTransformExtensions.h"
#include "core/util/SetPropertyUtilityExt.h"
#include "core/util/TransformExtensions.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/physics/Physics.h"
#include "platform/engine/physics/Physics2D.h"
#include "platform/engine/ui/ScrollRect.h"

namespace assetstest {
namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;
using game::GameObjectExtensions;
using game::TransformExtensions;

// Reads the actual value through std::get and the expected one through x, y and z, so helpers that
// return three numbers can be checked against a Vector3. The bound is inclusive: a tolerance of
// 0.0f demands exact equality.
MATCHER_P2(Near3, expected, tolerance, "") {
    return std::fabs(std::get<0>(arg) - expected.x) <= tolerance &&
           std::fabs(std::get<1>(arg) - expected.y) <= tolerance &&
           std::fabs(std::get<2>(arg) - expected.z) <= tolerance;
}

// Every test starts from a reset engine and leaves one behind, with the screen restored too,
// because objects, time settings and resolution are shared by the whole process. The log listener
// captures this, so TearDown removes it before the fixture goes away.
class Helpers : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        m_Token = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(message);
            });
    }
    void TearDown() override {
        engine::Debug::RemoveLogMessageReceived(m_Token);
        engine::Screen::Reset();
        engine::Engine::Reset();
    }

    // Places the object by its world position. The tests hold the result as a plain pointer and do
    // not delete it.
    static GameObject* At(const char* name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object;
    }

    // Holds messages of type Error only, added up over the whole test, which is why the checks
    // look for one with Contains instead of comparing the list.
    std::vector<std::string> errors;

private:
    int m_Token = 0;
};

TEST_F(Helpers, PositionsAndRotationsChangeOnlyWhatTheyName) {
    GameObject* go = At("Ship", {5, 6, 7});
    // The height is read from the object and written back: (5, 6, 7) becomes (1, 6, 2).
    GameObjectExtensions::SetPositionXZ(go, 1, 2);
    EXPECT_THAT(GameObjectExtensions::GetPosition(go), Near3(Vector3(1, 6, 2), 0.0f));

    // Moving to where it stands keeps the rotation; a move along x faces x.
    go->transform()->SetEulerAngles({0, 30, 0});
    GameObjectExtensions::SetPositionAndRotation(go, 1, 6, 2);
    EXPECT_NEAR(GameObjectExtensions::GetEulerAnglesY(go), 30.0f, 1e-4f);
    // The object stands at x = 1, so the step is (10, 0, 0) and its direction (1, 0, 0) becomes
    // the new forward.
    GameObjectExtensions::SetPositionAndRotation(go, 11, 6, 2);
    EXPECT_THAT(TransformExtensions::GetForward(go->transform()), Near3(Vector3(1, 0, 0), 1e-6f));
    EXPECT_THAT(GameObjectExtensions::GetPosition(go), Near3(Vector3(11, 6, 2), 0.0f));

    engine::Transform* t = go->transform();
    t->SetEulerAngles({10, 20, 30});
    // Replaces one Euler angle and does not add to it: 20 becomes 90, not 110.
    TransformExtensions::RotateTo(t, TransformExtensions::ExtAxis::y, 90);
    EXPECT_THAT(TransformExtensions::GetEulerAngles(t), Near3(Vector3(10, 90, 30), 1e-3f));
    // Axis 3 is one past z. The exception must leave the rotation untouched, which the check after
    // it confirms.
    EXPECT_THAT([&] { TransformExtensions::RotateTo(t, 3, 45); },
                ::testing::ThrowsMessage<std::out_of_range>(::testing::StrEq("Invalid Vector3 index!")));
    EXPECT_THAT(TransformExtensions::GetEulerAngles(t), Near3(Vector3(10, 90, 30), 1e-3f));

    EXPECT_THAT([] { GameObjectExtensions::SetPositionY(nullptr, 1); },
                ::testing::Throws<engine::MissingReferenceException>());
}

TEST_F(Helpers, AForwardMoveIsUndoneOutsideItsHeightLimits) {
    // The frame below lasts a full second. A lower cap on the delta time would shorten the move,
    // and the expected heights would no longer follow from speed times one second.
    engine::Time::SetMaximumDeltaTime(1.0f);
    GameObject* go = GameObject::Create("Camera");
    engine::Transform* t = go->transform();
    t->SetLocalEulerAngles({-90, 0, 0});  // forward points up
    struct Case {
        float startY;
        float speed;
        float expectedY;
    };
    // With limits 5 and 10, 6 + 5 = 11 is too high and the move is taken back to 6, not clamped to
    // 10. The second case starts at 3, below the lower limit, yet 3 + 4 = 7 is kept: the height
    // reached decides, not the one left.
    for (const Case& c : {Case{6, 5, 6}, Case{3, 4, 7}}) {  // would end at 11; ends at 7
        t->SetLocalPosition({0, c.startY, 0});
        float y = 0;
        // Runs the helper from inside Update, so that it moves by the delta time of a real frame.
        struct Mover : engine::Behaviour {
            std::function<void()> step;
            void Update() override { step(); }
        };
        auto* mover = go->AddComponent<Mover>();
        // Must be set before the frame runs, since calling an empty std::function throws. It
        // captures y and c by reference, which is fine only while this round of the loop lasts.
        mover->step = [&] { y = TransformExtensions::TranslateForwardUpdateLimitY(t, c.speed, 5, 10); };
        engine::Engine::Frame(1.0f);
        // Removed at once, not at the end of a frame: a mover left over would run again in the
        // next round, with references to variables that are gone.
        engine::Object::DestroyImmediate(mover);
        EXPECT_NEAR(y, c.expectedY, 1e-4f) << c.startY;
        EXPECT_NEAR(t->localPosition().y, c.expectedY, 1e-4f);
    }
}

TEST_F(Helpers, ChildrenRemovedStayUntilTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("Parent");
    for (int i = 0; i < 3; ++i) GameObject::Create("Child")->transform()->SetParent(parent->transform());
    // Only marks the children for destruction. Code that counts or walks them in the same frame
    // still meets all three.
    GameObjectExtensions::RemoveAllChildren(parent);
    EXPECT_EQ(parent->transform()->childCount(), 3);
    engine::Engine::Frame(1.0f / 60);
    EXPECT_EQ(parent->transform()->childCount(), 0);

    // The component search walks up: the grandparent's, or none from a bare root.
    GameObject* grandparent = GameObject::Create("Grandparent");
    grandparent->AddComponent<engine::MeshRenderer>();
    GameObject* middle = GameObject::Create("Middle");
    middle->transform()->SetParent(grandparent->transform());
    parent->transform()->SetParent(middle->transform());
    // Neither the parent nor the middle object has a renderer, so the search has to climb two
    // levels. The lookup by type name below must find the same component.
    EXPECT_EQ(GameObjectExtensions::GetCompentInParent<engine::MeshRenderer>(parent),
              grandparent->GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(GameObjectExtensions::GetCompentInParent(parent, "MeshRenderer"),
              grandparent->GetComponent<engine::MeshRenderer>());
    EXPECT_EQ(GameObjectExtensions::GetCompentInParent<engine::MeshRenderer>(GameObject::Create("Root")), nullptr);

    // A per-renderer colour leaves the shared material alone.
    engine::Material shared;
    auto* renderer = grandparent->GetComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(&shared);
    GameObjectExtensions::SetMaterialColor(grandparent, 1, 0, 0, 1);
    // The colour is read back from the renderer's property block, where the helper put it. Had it
    // gone into the material, every renderer sharing that material would change colour.
    engine::MaterialPropertyBlock block;
    renderer->GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), engine::Color(1, 0, 0, 1));
    EXPECT_FALSE(shared.HasProperty("_Color"));

    auto* line = GameObject::Create("Line")->AddComponent<engine::LineRenderer>();
    // Two positions mean indices 0 and 1. Index 2 is logged as an error and does not grow the
    // list, while index 0, never written, stays at zero.
    line->SetPositionCount(2);
    line->SetPosition(1, {1, 2, 3});
    line->SetPosition(2, {4, 5, 6});
    EXPECT_EQ(line->GetPositions(), (std::vector<Vector3>{Vector3::zero(), Vector3(1, 2, 3)}));
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr("index 2 out of bounds")));

    // A lookup by name that fails returns null and also logs an error naming the object and the
    // type asked for.
    EXPECT_EQ(game::ComponentExpand::GetComponent(renderer, "Camera"), nullptr);
    EXPECT_THAT(errors, ::testing::Contains(::testing::HasSubstr(
                            "对象名: Grandparent ，尝试获取没有挂载的Component  ComponentType  Camera")));
}

TEST_F(Helpers, RayTestsFindTheNearestColliderOfTheMaskWithinTheirReach) {
    // 2D, in the horizontal plane of the object: (x, z) of its position.
    GameObject* ship = At("Ship", {0, 3, 0});
    GameObject* shield = At("Shield", {4, 0, 0});
    shield->AddComponent<engine::CircleCollider2D>()->SetRadius(1);
    shield->SetLayer(8);
    // The circle's centre is 4 away and its radius is 1, so its edge is met at 3. The ship's
    // height of 3 must not count: a ray at that height would pass over the circle.
    EXPECT_NEAR(GameObjectExtensions::RaycastDistance(ship, {1, 0, 0}, 10, 1 << 8), 3.0f, 1e-4f);
    // A miss returns the full reach, here because the mask selects layer 9 while the shield is on
    // layer 8. The result alone cannot tell a miss from a hit at exactly that distance.
    EXPECT_EQ(GameObjectExtensions::RaycastDistance(ship, {1, 0, 0}, 10, 1 << 9), 10.0f);
    EXPECT_EQ(GameObjectExtensions::RaycastDistance(ship, {0, 0, 1}, 10, 1 << 8), 10.0f);
    // The edge at 3 lies beyond a reach of 2.5, so the reach itself comes back.
    EXPECT_EQ(GameObjectExtensions::RaycastDistance(ship, {1, 0, 0}, 2.5f, 1 << 8), 2.5f);

    // 3D: forward from the transform, through the camera; an unknown layer name is layer 31.
    engine::LayerMask::SetLayerName(9, "Ground");
    GameObject* ground = At("Ground", {0, 0, 150});
    // A depth of 2 around z = 150 puts the near face at 149, the value the hits below expect.
    ground->AddComponent<engine::BoxCollider>()->SetSize({100, 100, 2});
    ground->SetLayer(9);
    GameObject* eye = At("Eye", {0, 0, 0});
    EXPECT_THAT(TransformExtensions::GetFormwardHitPos(eye->transform(), "Ground"), Near3(Vector3(0, 0, 149), 1e-3f));
    EXPECT_THAT(TransformExtensions::GetFormwardHitPos(eye->transform(), "Water"), Near3(Vector3(0, 0, 0), 0.0f));

    auto* camera = eye->AddComponent<engine::Camera>();
    // The middle of the screen gives a ray straight along the camera's forward, so x and y of the
    // hit stay 0.
    const float cx = engine::Screen::width() * 0.5f;
    const float cy = engine::Screen::height() * 0.5f;
    // The 9 is a layer index, unlike the 1 << 8 masks above; taken as a mask it would select
    // layers 0 and 3 and miss the ground.
    EXPECT_THAT(game::CameraExtensions::GetHitPos(camera, cx, cy, 9), Near3(Vector3(0, 0, 149), 1e-2f));
    // The overload taking a Vector3 has a shorter reach than the one taking two numbers: the same
    // ground at 149 is missed here and found above. A miss gives the zero vector.
    EXPECT_EQ(game::CameraExtensions::GetHitPos(camera, Vector3(cx, cy, 0), 9), Vector3::zero()) << "beyond 100";
    ground->transform()->SetPosition({0, 0, 250});
    EXPECT_THAT(game::CameraExtensions::GetHitPos(camera, cx, cy, 9), Near3(Vector3(0, 0, 0), 0.0f)) << "beyond 200";
    // Finds the face at 249 that GetHitPos has just missed, so the two are not interchangeable for
    // distant ground.
    EXPECT_NEAR(game::CameraExtensions::GetHitPosOutVec(camera, cx, cy, "Ground").z, 249.0f, 1e-2f);
}

TEST_F(Helpers, ListsScrollToAnItemAndRectanglesFollowTheirNeighbours) {
    GameObject* list = GameObject::Create<RectTransform>("List");
    // The cast is valid only because the object was created with a RectTransform as its transform.
    auto* listRect = static_cast<RectTransform*>(list->transform());
    listRect->SetSizeDelta({300, 400});
    GameObject* content = GameObject::Create<RectTransform>("Content");
    content->transform()->SetParent(list->transform());
    auto* contentRect = static_cast<RectTransform*>(content->transform());
    contentRect->SetAnchoredPosition({7, 0});
    list->AddComponent<engine::ScrollRect>()->SetContent(contentRect);
    TransformExtensions::ScrollToIndex(list->transform(), 101, 10, 3);
    // Only the vertical offset is scrolled; the x of 7 set above is kept.
    EXPECT_EQ(contentRect->anchoredPosition(), Vector2(7, 183));

    // t1: anchored (100, 50), size delta x 40, a 200 x 60 rectangle in a 160-wide parent.
    GameObject* panel = GameObject::Create<RectTransform>("Panel");
    static_cast<RectTransform*>(panel->transform())->SetSizeDelta({160, 100});
    auto* t1 = static_cast<RectTransform*>(GameObject::Create<RectTransform>("T1")->transform());
    auto* t = static_cast<RectTransform*>(GameObject::Create<RectTransform>("T")->transform());
    t1->SetParent(panel->transform(), false);
    t->SetParent(panel->transform(), false);
    // Stretched anchors in x make the width the parent's 160 plus the size delta of 40, so 200. In
    // y both anchors are 0.5, and the height is the size delta alone, 60.
    t1->SetAnchorMin({0, 0.5f});
    t1->SetAnchorMax({1, 0.5f});
    t1->SetSizeDelta({40, 60});
    t1->SetAnchoredPosition({100, 50});
    game::RectTransformExtensions::PositionToPosition(t, t1, true);
    // The target takes the reference's actual rectangle less a margin, 200 - 12 by 60 - 4, and not
    // its size delta of 40 by 60. It ends up mirrored in x and 20 to the left of the reference's
    // anchored x.
    EXPECT_EQ(t->rect().size(), Vector2(188, 56));
    EXPECT_EQ(t->localScale(), Vector3(-1, 1, 1));
    EXPECT_EQ(t->anchoredPosition(), Vector2(80, 50));

    game::RectTransformExtensions::TurnTo(t, t1, 7);
    // Both rectangles have an anchored y of 50, so the line between them is horizontal; the angle
    // comes out as 180, not 0.
    EXPECT_NEAR(t->localEulerAngles().z, 180.0f, 1e-3f);
    // Returns a flag and a point; when the flag is false the point is zero, so test the flag
    // first.
    const auto [inside, point] = game::RectTransformExtensions::IsPointIn(t);
    EXPECT_FALSE(inside);
    EXPECT_EQ(point, Vector2::zero());
}

TEST_F(Helpers, CamerasMapToTheScreenCentreAndTakeOrthographicSizes) {
    engine::Screen::SetResolution(1920, 1080, true);
    GameObject* eye = At("Eye", {0, 0, -10});
    auto* camera = eye->AddComponent<engine::Camera>();
    // The origin lies on the camera's axis and maps to (0, 0), not to the pixel (960, 540). The
    // depth of 10 is dropped: z is 0.
    EXPECT_THAT(game::CameraExtensions::WorldToScreenPoint(camera, 0, 0, 0), Near3(Vector3(0, 0, 0), 1e-3f));
    // Throws as long as no scale factor function has been set, so this check has to come before
    // the setter below.
    EXPECT_THAT([&] { game::CameraExtensions::WorldToScreenPointScale(camera, 0, 0, 0); },
                ::testing::Throws<engine::MissingReferenceException>());
    game::CameraExtensions::SetUIRootScaleFactor([] { return 2.0f; });
    const Vector3 corner = camera->ScreenToWorldPoint({1920, 1080, 10});
    // The corner is (960, 540) from the centre, and dividing by the factor 2 gives (480, 270).
    EXPECT_THAT(game::CameraExtensions::WorldToScreenPointScale(camera, corner), Near3(Vector3(480, 270, 0), 1e-2f));
    // The function is set for the class and not for one camera. Clearing it keeps it out of later
    // tests and lets the check for the exception above hold again.
    game::CameraExtensions::SetUIRootScaleFactor(nullptr);

    eye->transform()->SetPosition({3, 4, 5});
    camera->SetFarClipPlane(1000);
    // A perspective camera is made to look nearly orthographic: it moves back to z = -1000,
    // matching its far plane, and narrows its view to 2 * atan(10 / 1000), about 1.1459 degrees.
    // At z = 0 the view is then 10 high on each side of the axis. The old z of 5 is lost; x and y
    // are kept.
    game::CameraExtensions::SetOrthographic(camera, 10);
    EXPECT_EQ(camera->orthographicSize(), 10.0f);
    EXPECT_EQ(eye->transform()->position(), Vector3(3, 4, -1000));
    EXPECT_EQ(camera->nearClipPlane(), 0.001f);
    EXPECT_NEAR(camera->fieldOfView(), 1.1459f, 1e-3f);

    auto* flat = At("Flat", {1, 2, 3})->AddComponent<engine::Camera>();
    flat->SetOrthographic(true);
    // A camera that is already orthographic only gets the new size. Its position and near plane
    // stay as they were.
    game::CameraExtensions::SetOrthographic(flat, 10);
    EXPECT_EQ(flat->orthographicSize(), 10.0f);
    EXPECT_EQ(flat->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(flat->nearClipPlane(), 0.3f);

    engine::Screen::SetResolution(2000, 1000, true);
    // The aspect is 2000 / 1000 = 2, so the vertical angle is 2 * atan(tan(45) / 2), about 53.13
    // degrees.
    EXPECT_NEAR(game::CameraExtensions::ConvertHorizontalFOVToVertically(90), 53.13f, 1e-2f);
}

TEST_F(Helpers, SetClassStoresOnlyAChange) {
    struct Case {
        std::optional<std::string> current;
        std::optional<std::string> next;
        bool changed;
    };
    // An empty optional plays the part of null. Two nulls count as equal, while going from null to
    // a value or back is a change like any other.
    const Case cases[] = {
        {std::nullopt, std::nullopt, false}, {std::nullopt, "a", true}, {"a", "a", false}, {"a", "b", true},
        {"a", std::nullopt, true},
    };
    for (const Case& c : cases) {
        std::optional<std::string> value = c.current;
        // The value is passed by reference and overwritten only when the result is true, so
        // callers can use the result to decide whether to refresh.
        EXPECT_EQ(game::SetPropertyUtilityExt::SetClass(value, c.next), c.changed);
        EXPECT_EQ(value, c.changed ? c.next : c.current);
    }
}

TEST_F(Helpers, ScriptsCallTheHelpersAndGetTheirNumbersAsResults) {
    game::LuaScriptManager& lua = game::LuaScriptManager::Instance();
    lua.Init();
    GameObject* go = At("Ship", {5, 6, 7});
    go->transform()->SetEulerAngles({10, 20, 30});
    lua.GetGlobal().Set("ship", go);
    // The script assigns globals, not locals, so that the test can read them afterwards.
    // GetPosition hands Lua three separate results, and pcall turns the failure for axis 3 into
    // false plus a message instead of ending the script.
    lua.DoString(R"(
        GameObjectExtensions.SetPositionXZ(ship, 1, 2)
        x, y, z = GameObjectExtensions.GetPosition(ship)
        TransformExtensions.RotateTo(ship.transform, TransformExtensions.ExtAxis.y, 90)
        ok, err = pcall(TransformExtensions.RotateTo, ship.transform, 3, 45)
        null = EngineObjectExtention.IsNull(nil)
    )");
    const lua::Table globals = lua.GetGlobal();
    EXPECT_EQ(std::make_tuple(globals.Get<float>("x"), globals.Get<float>("y"), globals.Get<float>("z")),
              std::make_tuple(1.0f, 6.0f, 2.0f));
    // The failed call with axis 3 and 45 degrees has left the 90 set before it in place.
    EXPECT_NEAR(go->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(globals.Get<bool>("ok"));
    EXPECT_THAT(globals.Get<std::string>("err"), ::testing::HasSubstr("Invalid Vector3 index!"));
    EXPECT_TRUE(globals.Get<bool>("null"));
}

}  // namespace
}  // namespace assetstest
