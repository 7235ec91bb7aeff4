#pragma once

// The scene cameras' world: the shared scene root with its three virtual cameras and the
// impulse source, a scene camera with its brain and impulse listener, map 5 with its
// camera rows, loads that complete at once, a 1000 x 1000 screen, and the screens and
// galaxy scenes above the view as fakes the tests set.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/units/ShipJoystick.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/SceneCtrlBase.h"
#include "config/tables/CSVCameraAnimConfig.h"
#include "config/tables/CSVCameraImpulseConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/PointerInput.h"
#include "platform/tween/Tween.h"
#include "platform/vcam/CameraBrain.h"
#include "platform/vcam/ImpulseListener.h"
#include "platform/vcam/ImpulseSource.h"
#include "platform/vcam/VirtualCamera.h"
#include "tests/battle/view/ViewFixture.h"

namespace game::testing {

// Templates delivered inside the load: the scene root with its cameras, any other path an
// empty object of that name.
class SceneAssets final : public IAssetLoader {
public:
    static constexpr const char* ROOT_TEMPLATE = R"({"name": "TestScene", "children": [
        {"name": "defaultVirtualCamera", "components": [{"type": "VirtualCamera"}]},
        {"name": "followVirtualCamera", "components": [{"type": "VirtualCamera"}]},
        {"name": "dragMoveCamera", "components": [{"type": "VirtualCamera"}]},
        {"name": "impulse", "components": [{"type": "ImpulseSource"}]}]})";

    tasks::Task<> Init() override { co_return; }
    void LoadAssetAsync(const std::string&, AssetType, AssetAction action) override { action(nullptr); }
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType) override {
        std::string error;
        const std::string json =
            path == SceneCtrlBase::SCENE_ROOT_PATH ? std::string(ROOT_TEMPLATE) : R"({"name": ")" + path + R"("})";
        co_return engine::Ref<engine::Object>(engine::ObjectTemplate::FromJson(json, error));
    }
    tasks::Task<> LoadFmodBank(std::string) override { co_return; }
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string&) override { return std::nullopt; }
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string&) override { return std::nullopt; }
    void UnloadAssetByPath(const std::string&) override {}
    bool TryGetBundleCache(const std::string&, ABInfo*&) override { return false; }
    bool TryGetAssetRefInfo(const std::string&, const std::string&, AssetRefInfo*&) override { return false; }
    void Update() override {}
    void UnloadUnusedAssetAndGC() override {}
};

class FakeCameraScreens final : public ICameraScreens {
public:
    bool AnyPopupExist() override { return anyPopup; }
    bool GalaxyBuildingResourcePopupExist() override { return buildingPopup; }

    bool anyPopup = false;
    bool buildingPopup = false;
};

class FakeGalaxyScenes final : public IGalaxyScenes {
public:
    EGalaxySceneType SceneType() override { return sceneType; }
    BattleFieldRender* GetBattleFieldRender() override { return render; }
    void LockRoomCamera(bool lockCamera, float cameraSize) override {
        if (!lockCamera && cameraSize == 0.0f) ++unlocks;
    }

    EGalaxySceneType sceneType = EGalaxySceneType::None;
    BattleFieldRender* render = nullptr;
    int32_t unlocks = 0;
};

class CameraSceneTest : public BattleViewTest {
protected:
    static constexpr int32_t MAP = 5;
    static constexpr int32_t LEVEL = 200;

    void SetUp() override {
        BattleViewTest::SetUp();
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
        BattleViewServices::InstallSceneCamera(
            [camera = engine::Ref<engine::Camera>(sceneCamera)] { return camera.get(); });
        BattleViewServices::InstallCameraScreens(&screens);
        BattleViewServices::InstallGalaxyScenes(&galaxy);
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
        Load<CSV::CSVLevelDataConfig>("{ [200] = Row{ BarrierID = 200, BarrierType = 1, RoomId = 5 } }");
    }

    void TearDown() override {
        BattleViewServices::InstallSceneCamera({});
        BattleViewServices::InstallCameraScreens(nullptr);
        BattleViewServices::InstallGalaxyScenes(nullptr);
        ShipJoystick::SetIsOn(false);
        BattleViewTest::TearDown();
        AssetsManager::Instance().SetLoader(nullptr);
        tween::Tween::ClearAll();
        vcam::ImpulseSource::ResetForTests();
        engine::Screen::SetResolution(m_Resolution.width, m_Resolution.height, false);
    }

    static vcam::VirtualCamera* Virtual(const char* name) {
        engine::Transform* child = SceneCtrlBase::GetSceneGo()->transform()->Find(name);
        return child != nullptr ? child->gameObject()->GetComponent<vcam::VirtualCamera>() : nullptr;
    }
    static bool Active(const char* name) { return Virtual(name)->gameObject()->activeSelf(); }
    static vcam::ImpulseSource* Impulses() {
        return SceneCtrlBase::GetSceneGo()->transform()->GetChild(3)->gameObject()->GetComponent<vcam::ImpulseSource>();
    }
    engine::Vector3 Eye() const { return sceneCamera->transform()->position(); }
    bool Listening() const { return sceneCamera->GetComponent<vcam::ImpulseListener>()->enabled(); }
    static void Frame(float seconds = 0.125f) { engine::Engine::Frame(seconds); }

    // The posts of FollowCameraSizeChanged from now on.
    std::vector<float>& HearSizes() {
        GameEventCenter::Instance().RegisterEvent(GameEventID::FollowCameraSizeChanged,
                                                  ENGINE_DELEGATE(this, &CameraSceneTest::HeardSize));
        return m_Sizes;
    }

    engine::Camera* sceneCamera = nullptr;
    FakeCameraScreens screens;
    FakeGalaxyScenes galaxy;

private:
    void HeardSize(float size) { m_Sizes.push_back(size); }

    std::vector<float> m_Sizes;
    engine::Resolution m_Resolution{};
};

}  // namespace game::testing
