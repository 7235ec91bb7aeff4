// The live virtual camera drives the scene camera through its brain, each frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/VirtualCamera.h"

namespace vcamtest {
namespace {

using engine::GameObject;
using engine::Object;
using engine::Quaternion;
using engine::Vector3;
using vcam::VirtualCamera;

// Sets up virtual cameras, runs a frame and reads the scene camera's transform and lens to see
// which of them drove it. The fixture builds one object with a Camera and a CameraBrain, and
// Virtual adds the candidates. Changes to priority, activity, pose or lens reach the scene camera
// when the next frame runs, while VirtualCamera::Live can be asked without one. Error messages are
// collected through a log callback for the tests that check them.
class CameraBrainTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        // The callback captures the fixture, so the token is kept and TearDown removes it before
        // the fixture goes away.
        m_Token = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                if (type == engine::LogType::Error) errors.push_back(message);
            });
        GameObject* eye = GameObject::Create("SceneCamera");
        camera = eye->AddComponent<engine::Camera>();
        eye->AddComponent<vcam::CameraBrain>();
    }
    void TearDown() override {
        engine::Debug::RemoveLogMessageReceived(m_Token);
        engine::Engine::Reset();
    }

    // With the default priority of 0 the cameras of a test tie, and the order of activation
    // decides between them.
    static VirtualCamera* Virtual(const char* name, Vector3 position, int32_t priority = 0) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        auto* virtualCamera = object->AddComponent<VirtualCamera>();
        virtualCamera->SetPriority(priority);
        return virtualCamera;
    }
    static void Frame() { engine::Engine::Frame(1.0f / 60.0f); }
    Vector3 Eye() const { return camera->transform()->position(); }

    engine::Camera* camera = nullptr;
    std::vector<std::string> errors;

private:
    int m_Token = 0;
};

TEST_F(CameraBrainTest, HighestPriorityDrivesAndTheLatestActivatedWinsATie) {
    VirtualCamera* fixed = Virtual("defaultVirtualCamera", {1, 0, -10});
    VirtualCamera* follow = Virtual("followVirtualCamera", {2, 0, -10});
    VirtualCamera* drag = Virtual("dragMoveCamera", {3, 0, -10});
    // Drag was created last and would win the tie, so it is switched off and follow becomes the
    // latest active one.
    drag->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(Eye(), Vector3(2, 0, -10));

    fixed->gameObject()->SetActive(false);
    // Switching it off and on again counts as a new activation, which puts fixed ahead of follow
    // at equal priority.
    fixed->gameObject()->SetActive(true);
    Frame();
    EXPECT_EQ(Eye(), Vector3(1, 0, -10));

    // Priority outranks activation order: follow wins with 1 against 0, although fixed was
    // activated later.
    follow->SetPriority(1);
    Frame();
    EXPECT_EQ(Eye(), Vector3(2, 0, -10));

    drag->gameObject()->SetActive(true);
    // With follow disabled, fixed and drag are left at priority 0, and drag was activated last.
    follow->SetEnabled(false);
    Frame();
    EXPECT_EQ(Eye(), Vector3(3, 0, -10));

    Object::DestroyImmediate(drag->gameObject());
    // No frame runs in between: the destroyed camera is out of the choice at once, and follow is
    // still disabled.
    EXPECT_EQ(VirtualCamera::Live(), fixed);
}

TEST_F(CameraBrainTest, TheCameraTakesPoseAndLensInTheFrameTheyChange) {
    VirtualCamera* live = Virtual("v", {0, 0, -5});
    live->transform()->SetRotation(Quaternion::Euler(0, 0, 30));
    live->SetLens(
        {.orthographicSize = 7, .orthographic = true, .nearClipPlane = 0.5f, .farClipPlane = 300, .fieldOfView = 40});
    Frame();
    EXPECT_EQ(Eye(), Vector3(0, 0, -5));
    EXPECT_TRUE(camera->transform()->rotation() == Quaternion::Euler(0, 0, 30));
    EXPECT_TRUE(camera->orthographic());
    EXPECT_EQ(camera->orthographicSize(), 7.0f);
    EXPECT_EQ(camera->nearClipPlane(), 0.5f);
    EXPECT_EQ(camera->farClipPlane(), 300.0f);
    EXPECT_EQ(camera->fieldOfView(), 40.0f);

    // Lens gives access to the stored settings, so changing one field in place is enough and the
    // next frame picks it up without SetLens.
    live->Lens().orthographicSize = 9;
    Frame();
    EXPECT_EQ(camera->orthographicSize(), 9.0f);
}

TEST_F(CameraBrainTest, WithoutALiveVirtualCameraTheCameraKeepsWhatItHas) {
    // The position and size differ from those of the inactive virtual camera, so any influence
    // from it would show.
    camera->transform()->SetPosition({4, 4, -4});
    camera->SetOrthographicSize(3);
    VirtualCamera* gone = Virtual("v", {0, 0, -5});
    gone->gameObject()->SetActive(false);
    Frame();
    EXPECT_EQ(Eye(), Vector3(4, 4, -4));
    EXPECT_EQ(camera->orthographicSize(), 3.0f);
    EXPECT_EQ(VirtualCamera::Live(), nullptr);
}

TEST_F(CameraBrainTest, AFollowerTracksItsTargetAcrossTheViewPlaneWithoutAFrameLate) {
    GameObject* ship = GameObject::Create("Ship");
    ship->transform()->SetPosition({10, 20, 3});
    // The depth of -1000 is far from the ship's, so a follower that copied z as well would be
    // noticed.
    VirtualCamera* follow = Virtual("followVirtualCamera", {0, 0, -1000});
    follow->SetFollow(ship->transform());
    follow->SetFollowOffset({0, 5});
    Frame();
    // The offset is added in x and y only: 10 + 0 and 20 + 5. The z of 3 is ignored and the
    // follower keeps its -1000.
    EXPECT_EQ(follow->transform()->position(), Vector3(10, 25, -1000));
    EXPECT_EQ(Eye(), Vector3(10, 25, -1000));

    ship->transform()->SetPosition({-1, -2, 0});
    Frame();
    // One frame is enough for both steps, the follower catching up with the ship and the scene
    // camera with the follower; y is -2 + 5 = 3.
    EXPECT_EQ(Eye(), Vector3(-1, 3, -1000));

    Object::DestroyImmediate(ship);
    // The follower does not hold on to a destroyed target: it reads as null, and the next frame
    // leaves the camera at its last position.
    EXPECT_EQ(follow->Follow(), nullptr);
    Frame();
    EXPECT_EQ(Eye(), Vector3(-1, 3, -1000));
}

TEST_F(CameraBrainTest, SceneContentCarriesVirtualCameras) {
    std::string error;
    const auto* scene = engine::ObjectTemplate::FromJson(R"({
        "name": "SceneGo",
        "children": [
            {"name": "Ship"},
            {"name": "followVirtualCamera", "transform": {"position": [0, 0, -10]},
             "components": [{"type": "VirtualCamera", "fields": {
                 "priority": 3, "follow": {"object": "Ship"}, "followOffset": [1, 2],
                 "orthographicSize": 12, "orthographic": true, "nearClipPlane": 0.1,
                 "farClipPlane": 500, "fieldOfView": 30}}]}
        ]})",
                                                         error);
    // Stops the test when the text cannot be parsed, since the template is dereferenced next.
    ASSERT_NE(scene, nullptr) << error;
    GameObject* root = scene->Instantiate();
    auto* follow = root->transform()->Find("followVirtualCamera")->gameObject()->GetComponent<VirtualCamera>();
    ASSERT_NE(follow, nullptr);
    EXPECT_EQ(follow->Priority(), 3);
    // The follow field names its target, and the name resolves to the Ship inside this instance.
    EXPECT_EQ(follow->Follow(), root->transform()->Find("Ship"));
    EXPECT_EQ(follow->FollowOffset(), engine::Vector2(1, 2));
    const vcam::LensSettings& lens = follow->Lens();
    EXPECT_EQ(lens.orthographicSize, 12.0f);
    EXPECT_TRUE(lens.orthographic);
    EXPECT_EQ(lens.nearClipPlane, 0.1f);
    EXPECT_EQ(lens.farClipPlane, 500.0f);
    EXPECT_EQ(lens.fieldOfView, 30.0f);
    EXPECT_TRUE(errors.empty());
}

TEST_F(CameraBrainTest, ABrainWithoutACameraSaysSoAndDrivesNothing) {
    GameObject* stray = GameObject::Create("Stray");
    stray->AddComponent<vcam::CameraBrain>();
    Virtual("v", {1, 1, -1});
    Frame();
    // The fixture's own brain has a camera and stays silent, so the single error comes from the
    // stray one.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Stray"), std::string::npos);
    // The live camera stands at (1, 1, -1), so a brain that moved its object without a camera
    // would have left zero.
    EXPECT_EQ(stray->transform()->position(), Vector3::zero());
}

}  // namespace
}  // namespace vcamtest
