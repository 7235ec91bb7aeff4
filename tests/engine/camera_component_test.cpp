/*
 * Checks the camera component against a known screen: projection from its transform, its pixel
 * rectangle, the choice of the main camera, and the pool of temporary render textures. The fixture
 * resets both the engine and the screen before and after a test, since one test changes the
 * resolution and the others count on 1920 x 1080. Expected pixels follow from that size and from
 * the camera's default settings. Screen points carry the distance in front of the camera as z.
 */
#include <gtest/gtest.h>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RenderTexture.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "tests/engine/MathExpectations.h"

using engine::Camera;
using engine::GameObject;
using engine::Quaternion;
using engine::Rect;
using engine::RenderTexture;
using engine::Screen;
using engine::Vector3;

namespace {

using enginetest::ExpectNear;

// In pixels for screen points, whose values reach 1920; world points use tighter bounds of their
// own.
constexpr float kTolerance = 1e-2f;

class CameraTest : public testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        Screen::Reset();
    }
    void TearDown() override {
        engine::Engine::Reset();
        Screen::Reset();
    }

    static Camera* NewCamera(const char* name, Vector3 position, Quaternion rotation = Quaternion::identity()) {
        GameObject* object = GameObject::Create(name);
        object->transform()->SetPosition(position);
        object->transform()->SetRotation(rotation);
        return object->AddComponent<Camera>();
    }
};

}  // namespace

TEST_F(CameraTest, ProjectsFromItsTransformOntoTheScreen) {
    Camera* camera = NewCamera("Camera", Vector3(2, 3, -10));
    // The point lies straight ahead, so it lands on the screen's centre (960, 540), and its depth
    // is 0 - (-10) = 10.
    ExpectNear(camera->WorldToScreenPoint(Vector3(2, 3, 0)), Vector3(960, 540, 10), kTolerance);
    ExpectNear(camera->ScreenToWorldPoint(Vector3(960, 540, 10)), Vector3(2, 3, 0), 1e-4f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1920.0f / 1080.0f);

    // Turned to look along +x.
    camera->transform()->SetRotation(Quaternion::Euler(0, 90, 0));
    // From x = 2 to x = 7 along the new view direction is a depth of 5.
    ExpectNear(camera->WorldToScreenPoint(Vector3(7, 3, -10)), Vector3(960, 540, 5), kTolerance);
    ExpectNear(camera->ViewportToWorldPoint(Vector3(0.5f, 0.5f, 5)), Vector3(7, 3, -10), 1e-4f);

    // Scale does not change the view.
    camera->transform()->SetLocalScale(Vector3(3, 3, 3));
    ExpectNear(camera->WorldToScreenPoint(Vector3(7, 3, -10)), Vector3(960, 540, 5), kTolerance);

    camera->SetOrthographic(true);
    camera->transform()->SetRotation(Quaternion::identity());
    // The default orthographic half height is 5 and the half width 5 * 16 / 9, about 8.89. That
    // offset from the camera's (2, 3) is the upper right corner, and the depth no longer affects x
    // and y.
    ExpectNear(camera->WorldToScreenPoint(Vector3(2 + 5 * 16 / 9.0f, 3 + 5, 0)), Vector3(1920, 1080, 10), kTolerance);
    // Orthographic rays are parallel, so even one from a corner pixel points straight forward.
    ExpectNear(camera->ScreenPointToRay(Vector3(0, 0, 0)).direction, Vector3::forward(), 1e-5f);
}

TEST_F(CameraTest, PixelRectFollowsTheScreenOrTheTargetTexture) {
    Camera* camera = NewCamera("Camera", Vector3(0, 0, -10));
    // The rectangle would end at 0.5 + 0.7 = 1.2; its width is cut to 0.5, which is 960 pixels,
    // with the centre at 960 + 480 = 1440.
    camera->SetRect(Rect(0.5f, 0, 0.7f, 1));  // clamped to the right half
    EXPECT_EQ(camera->pixelRect(), Rect(960, 0, 960, 1080));
    EXPECT_EQ(camera->pixelWidth(), 960);
    ExpectNear(camera->WorldToScreenPoint(Vector3::zero()), Vector3(1440, 540, 10), kTolerance);

    // Nothing is set on the camera here: the pixel rectangle and the aspect are derived from the
    // current screen, 500 x 500 and thus 1.
    Screen::SetResolution(1000, 500, true);
    EXPECT_EQ(camera->pixelRect(), Rect(500, 0, 500, 500));
    EXPECT_FLOAT_EQ(camera->aspect(), 1.0f);

    auto* texture = engine::NewObject<RenderTexture>(512, 256, 16, engine::RenderTextureFormat::ARGB32);
    camera->SetRect(Rect(0, 0, 1, 1));
    // From here the texture's size replaces the screen's: 512 / 256 gives an aspect of 2.
    camera->SetTargetTexture(texture);
    EXPECT_EQ(camera->pixelRect(), Rect(0, 0, 512, 256));
    EXPECT_FLOAT_EQ(camera->aspect(), 2.0f);
    ExpectNear(camera->WorldToScreenPoint(Vector3::zero()), Vector3(256, 128, 10), kTolerance);

    // An aspect set by hand wins over the 2.0 derived from the texture.
    camera->SetAspect(1.5f);
    EXPECT_FLOAT_EQ(camera->aspect(), 1.5f);
    camera->ResetAspect();

    // A destroyed target leaves the camera on the screen.
    engine::Object::DestroyImmediate(texture);
    // The getter reports a destroyed texture as null, and the rectangle is that of the current
    // 1000 x 500 screen.
    EXPECT_EQ(camera->targetTexture(), nullptr);
    EXPECT_EQ(camera->pixelRect(), Rect(0, 0, 1000, 500));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    Camera* other = NewCamera("UICamera", Vector3::zero());
    // A camera without the tag is never the main one, even when it is the only camera.
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = NewCamera("Main", Vector3::zero());
    first->gameObject()->SetTag("MainCamera");
    Camera* second = NewCamera("Second", Vector3::zero());
    second->gameObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), first);
    EXPECT_EQ(Camera::allCamerasCount(), 3);

    first->SetEnabled(false);
    EXPECT_EQ(Camera::main(), second);
    // An inactive game object takes its camera out just as disabling the component does, both for
    // main and for the list of cameras.
    second->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
    EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{other});

    first->SetEnabled(true);
    EXPECT_EQ(Camera::main(), first);
    // The second camera is still inactive, so no tagged camera is left to take over.
    engine::Object::DestroyImmediate(first->gameObject());
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, TemporaryTexturesAreReusedOnceReleased) {
    RenderTexture* a = RenderTexture::GetTemporary(256, 128, 0, engine::RenderTextureFormat::ARGB4444);
    RenderTexture* b = RenderTexture::GetTemporary(256, 128, 0, engine::RenderTextureFormat::ARGB4444);
    EXPECT_NE(a, b);
    RenderTexture::ReleaseTemporary(a);
    // Same size, depth and format: the released texture itself comes back. With a depth of 16
    // instead of 0, the next request gets another one.
    EXPECT_EQ(RenderTexture::GetTemporary(256, 128, 0, engine::RenderTextureFormat::ARGB4444), a);
    EXPECT_NE(RenderTexture::GetTemporary(256, 128, 16, engine::RenderTextureFormat::ARGB4444), a);
}
