/*
 * Builds the world a scene camera test runs in, takes it down again, and gives tests short ways to
 * reach its objects. SetUp runs the base fixture first, then replaces process-wide state: the
 * screen size, the tweens, the impulse source state, the asset loader and the services the view
 * asks for its camera, screens and galaxy scenes. SceneAssets answers the load of the shared scene
 * root from a JSON template, and the lookup helpers then find cameras and impulses under that root
 * by name or by position. TearDown undoes the installs, because that state would otherwise reach
 * the next test.
 */
#include "tests/battle/view/CameraSceneFixture.h"

#include <memory>

#include "battle/units/ShipJoystick.h"
#include "battle/view/SceneCtrlBase.h"
#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/tween/Tween.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/ImpulseListener.h"
#include "platform/vcam/ImpulseSource.h"
#include "platform/vcam/VirtualCamera.h"

namespace game::testing {

tasks::Task<> SceneAssets::Init() { co_return; }

// The callback runs with null before this returns, so only LoadAsset yields objects.
void SceneAssets::LoadAssetAsync(const std::string&, AssetType, AssetAction action) { action(nullptr); }

// A path such as A/B gives an empty object named A/B. The path enters the JSON unescaped, so it
// must hold no quote or backslash, and parse errors are dropped.
tasks::Task<engine::Ref<engine::Object>> SceneAssets::LoadAsset(std::string path, AssetType) {
    std::string error;
    const std::string json =
        path == SceneCtrlBase::SCENE_ROOT_PATH ? std::string(ROOT_TEMPLATE) : R"({"name": ")" + path + R"("})";
    co_return engine::Ref<engine::Object>(engine::ObjectTemplate::FromJson(json, error));
}

tasks::Task<> SceneAssets::LoadFmodBank(std::string) { co_return; }

std::optional<std::vector<uint8_t>> SceneAssets::GetLuaBytes(const std::string&) { return std::nullopt; }

std::optional<std::vector<uint8_t>> SceneAssets::GetCompiledHotFixPatch(const std::string&) { return std::nullopt; }

void CameraSceneTest::SetUp() {
    BattleViewTest::SetUp();
    // Saved before the override, so TearDown can put back the size the process had.
    m_Resolution = engine::Screen::currentResolution();
    engine::Screen::SetResolution(1000, 1000, false);
    tween::Tween::ClearAll();
    vcam::ImpulseSource::ResetForTests();
    AssetsManager::Instance().SetLoader(std::make_unique<SceneAssets>());
    // The shared root of an earlier test is gone with that test's engine.
    if (engine::GameObject* root = SceneCtrlBase::GetSceneGo()) engine::Object::DestroyImmediate(root);
    engine::GameObject* eye = engine::GameObject::Create("SceneCamera");
    sceneCamera = eye->AddComponent<engine::Camera>();
    sceneCamera->SetOrthographic(true);
    eye->AddComponent<vcam::CameraBrain>();
    eye->AddComponent<vcam::ImpulseListener>();
    // The lambda captures a reference to the camera and not the fixture, so it does not depend on
    // this.
    BattleViewServices::InstallSceneCamera(
        [camera = engine::Ref<engine::Camera>(sceneCamera)] { return camera.get(); });
    // The fakes are members passed by address, so TearDown must uninstall them before the fixture
    // dies.
    BattleViewServices::InstallCameraScreens(&screens);
    BattleViewServices::InstallGalaxyScenes(&galaxy);
    // The three camera ids pick rows 1, 2 and 3 of the next table; rows 4 and 7 are not named by
    // the map.
    Load<CSV::CSVMapConfig>(
        "{ [5] = Row{ MapID = 5, FieldRange = '-10#-10;10#10', HardCapRange = '-20#-20;20#20', "
        "CameraMotionTime = 500, CameraID = 1, CameraFollowID = 2, CameraFreeId = 3 } }");
    Load<CSV::CSVCameraAnimConfig>(
        "{ [1] = Row{ Id = 1, Size = 8, PositionY = 2, SizeMin = 4, SizeMax = 12 },"
        "  [2] = Row{ Id = 2, Size = 6, PositionY = 1, SizeMin = 3, SizeMax = 9, ScrollSpeed = 2, "
        "TouchScalingFactor = 0.01 },"
        "  [3] = Row{ Id = 3, Size = 8, SizeMin = 1, SizeMax = 16, ScrollSpeed = 1, TouchScalingFactor = 0.01 },"
        "  [4] = Row{ Id = 4, Size = 10, PositionY = 5, SizeTime = 1, PositionYTime = 2 },"
        "  [7] = Row{ Id = 7, PositionY = 3 } }");
    // RoomId 5 is the map above, which ties LEVEL to MAP.
    Load<CSV::CSVLevelDataConfig>("{ [200] = Row{ BarrierID = 200, BarrierType = 1, RoomId = 5 } }");
}

void CameraSceneTest::TearDown() {
    BattleViewServices::InstallSceneCamera({});
    BattleViewServices::InstallCameraScreens(nullptr);
    BattleViewServices::InstallGalaxyScenes(nullptr);
    ShipJoystick::SetIsOn(false);
    BattleViewTest::TearDown();
    // The loader stays in place until the base TearDown has run.
    AssetsManager::Instance().SetLoader(nullptr);
    tween::Tween::ClearAll();
    vcam::ImpulseSource::ResetForTests();
    engine::Screen::SetResolution(m_Resolution.width, m_Resolution.height, false);
}

// The root must exist. An unknown name gives null, which Active does not check.
vcam::VirtualCamera* CameraSceneTest::Virtual(const char* name) {
    engine::Transform* child = SceneCtrlBase::GetSceneGo()->transform()->Find(name);
    return child != nullptr ? child->gameObject()->GetComponent<vcam::VirtualCamera>() : nullptr;
}

bool CameraSceneTest::Active(const char* name) { return Virtual(name)->gameObject()->activeSelf(); }

vcam::ImpulseSource* CameraSceneTest::Impulses() {
    // Index 3 is the fourth child of ROOT_TEMPLATE; a child inserted before it would shift this
    // lookup.
    return SceneCtrlBase::GetSceneGo()->transform()->GetChild(3)->gameObject()->GetComponent<vcam::ImpulseSource>();
}

engine::Vector3 CameraSceneTest::Eye() const { return sceneCamera->transform()->position(); }

bool CameraSceneTest::Listening() const { return sceneCamera->GetComponent<vcam::ImpulseListener>()->enabled(); }

void CameraSceneTest::Frame(float seconds) { engine::Engine::Frame(seconds); }

// The returned reference stays live: later posts append to the same vector.
std::vector<float>& CameraSceneTest::HearSizes() {
    GameEventCenter::Instance().RegisterEvent(GameEventID::FollowCameraSizeChanged,
                                              ENGINE_DELEGATE(this, &CameraSceneTest::HeardSize));
    return m_Sizes;
}

void CameraSceneTest::HeardSize(float size) { m_Sizes.push_back(size); }

}  // namespace game::testing
