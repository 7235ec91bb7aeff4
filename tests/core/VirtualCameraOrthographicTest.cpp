// SetOrthographic on a virtual camera: its lens (and, for a perspective lens, its
// position) take the view size, the brain hands both to the scene camera, and
// scripts and method patches reach it under the camera helper's name.

#include <cmath>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/lua/LuaScriptManager.h"
#include "core/util/CameraExtensions.h"
#include "core/util/HelperMethodNumbers.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/hotfix/PatchRuntime.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/core/EngineFixture.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector3;
using vcam::VirtualCamera;

// Base for tests that build virtual cameras in a fresh engine and may install method patches.
class VirtualCameraOrthographic : public testing::EngineTest {
protected:
    void TearDown() override {
        // The patch registry is one object for the whole process. A patch left in it would go on
        // replacing SetOrthographic in the tests that follow.
        hotfix::PatchRegistry::Instance().Clear();
        testing::EngineTest::TearDown();
    }

    // Makes a named object at a world position and returns the camera added to it. The object
    // holds the component, so the caller does not delete it.
    static VirtualCamera* Virtual(const char* name, Vector3 position) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        return object->AddComponent<VirtualCamera>();
    }
};

TEST_F(VirtualCameraOrthographic, APerspectiveLensStandsInForTheSizeAnOrthographicOneOnlyTakesIt) {
    VirtualCamera* follow = Virtual("followVirtualCamera", {3, 4, 5});
    // Set explicitly because the camera is moved back by this distance.
    follow->Lens().farClipPlane = 1000;
    CameraExtensions::SetOrthographic(follow, 10);
    EXPECT_EQ(follow->Lens().orthographicSize, 10.0f);
    // x and y stay, and z becomes minus the far clip distance, whatever it was before.
    EXPECT_EQ(follow->transform()->position(), Vector3(3, 4, -1000));
    // The angle at which a half height of 10 fills the view from 1000 away: 2 * atan(10 / 1000) is
    // about 1.1459 degrees.
    EXPECT_NEAR(follow->Lens().fieldOfView, 1.1459f, 1e-3f);
    EXPECT_EQ(follow->Lens().nearClipPlane, 0.3f);

    VirtualCamera* fixed = Virtual("defaultVirtualCamera", {1, 2, 3});
    // With an orthographic lens the size alone sets the view, so the position and the field of
    // view of 60 must stay as they were.
    fixed->Lens().orthographic = true;
    CameraExtensions::SetOrthographic(fixed, 10);
    EXPECT_EQ(fixed->Lens().orthographicSize, 10.0f);
    EXPECT_EQ(fixed->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(fixed->Lens().fieldOfView, 60.0f);

    // The cast names the overload, since a bare nullptr does not say which kind of camera is
    // meant.
    EXPECT_THROW(CameraExtensions::SetOrthographic(static_cast<VirtualCamera*>(nullptr), 1),
                 engine::MissingReferenceException);
}

TEST_F(VirtualCameraOrthographic, TheDrivenCameraSeesThePlaneZeroSpanTwiceTheSize) {
    GameObject* eye = GameObject::Create("SceneCamera");
    auto* camera = eye->AddComponent<engine::Camera>();
    eye->AddComponent<vcam::CameraBrain>();
    GameObject* ship = GameObject::Create("Ship");
    ship->transform()->SetPosition({50, 60, 0});
    VirtualCamera* follow = Virtual("followVirtualCamera", {0, 0, -10});
    follow->SetFollow(ship->transform());
    CameraExtensions::SetOrthographic(follow, 10);
    // The brain passes the lens and position on while a frame runs, so the scene camera is checked
    // only after one.
    Frames(1, 0.02f);

    // x and y come from the followed ship, z from SetOrthographic and not from the starting -10.
    EXPECT_EQ(eye->transform()->position(), Vector3(50, 60, -1000));
    // The point lies on the plane z = 0, 70 - 60 = 10 above the centre of the view. That equals
    // the size, so it must land on the top edge of the screen, within half a pixel.
    const Vector3 top = camera->WorldToScreenPoint({50, 70, 0});
    EXPECT_NEAR(top.y, static_cast<float>(engine::Screen::height()), 0.5f);
    EXPECT_EQ(camera->orthographicSize(), 10.0f);
}

TEST_F(VirtualCameraOrthographic, ScriptsReachEitherFormUnderOneName) {
    LuaScriptManager& lua = LuaScriptManager::Instance();
    lua.Init();
    auto* camera = GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    VirtualCamera* follow = Virtual("followVirtualCamera", {0, 0, 0});
    lua.GetGlobal().Set("camera", camera);
    lua.GetGlobal().Set("follow", follow);
    // The first call on follow finds a perspective lens and moves the camera back. The script then
    // makes the lens orthographic, so the second call changes only the size, from 8 to 6. The last
    // line passes nil through pcall to show that the failure reaches the script as an error it can
    // catch.
    lua.DoString(R"(
        CameraExtensions.SetOrthographic(camera, 4)
        CameraExtensions.SetOrthographic(follow, 8)
        follow.Lens.orthographic = true
        CameraExtensions.SetOrthographic(follow, 6)
        size = follow.Lens.orthographicSize
        ok = pcall(CameraExtensions.SetOrthographic, nil, 1)
    )");
    EXPECT_EQ(camera->orthographicSize(), 4.0f);
    EXPECT_EQ(follow->transform()->position(), Vector3(0, 0, -1000));
    // The script's write to follow.Lens must reach the camera's own lens, not a copy.
    EXPECT_TRUE(follow->Lens().orthographic);
    EXPECT_EQ(lua.GetGlobal().Get<float>("size"), 6.0f);
    EXPECT_FALSE(lua.GetGlobal().Get<bool>("ok"));
}

TEST_F(VirtualCameraOrthographic, APatchReplacesTheVirtualCameraForm) {
    LuaScriptManager::Instance().Init();
    hotfix::PatchRuntime runtime(hotfix::PatchRegistry::Instance());
    // The chunk returns a table from method number to replacement function. The key is taken from
    // the enum, so the text stays right if the numbers change.
    const std::string chunk =
        "return { [" + std::to_string(static_cast<int32_t>(methods::CameraExtensions::SetOrthographicVirtualCamera)) +
        "] = function(c, size) c.Lens.orthographicSize = size * 2 end }";
    // An assertion, because the checks below mean nothing unless exactly one patch went in.
    ASSERT_EQ(runtime.Load({reinterpret_cast<const uint8_t*>(chunk.data()), chunk.size()}, true).installed, 1);

    VirtualCamera* follow = Virtual("followVirtualCamera", {3, 4, 5});
    CameraExtensions::SetOrthographic(follow, 10);
    // The doubled size shows that the replacement ran. The unmoved position shows that the
    // built-in body did not, as it would have set z to minus the far clip distance.
    EXPECT_EQ(follow->Lens().orthographicSize, 20.0f);
    EXPECT_EQ(follow->transform()->position(), Vector3(3, 4, 5));
}

}  // namespace
}  // namespace game
