#pragma once

// The scene cameras' world: the shared scene root with its three virtual cameras and the
// impulse source, a scene camera with its brain and impulse listener, map 5 with its
// camera rows, loads that complete at once, a 1000 x 1000 screen, and the screens and
// galaxy scenes above the view as fakes the tests set.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/view/BattleViewServices.h"
#include "core/assets/IAssetLoader.h"
#include "platform/engine/Screen.h"
#include "tests/battle/view/ViewFixture.h"

namespace vcam {
class ImpulseSource;
class VirtualCamera;
}  // namespace vcam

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

    tasks::Task<> Init() override;
    void LoadAssetAsync(const std::string&, AssetType, AssetAction action) override;
    tasks::Task<engine::Ref<engine::Object>> LoadAsset(std::string path, AssetType) override;
    tasks::Task<> LoadFmodBank(std::string) override;
    std::optional<std::vector<uint8_t>> GetLuaBytes(const std::string&) override;
    std::optional<std::vector<uint8_t>> GetCompiledHotFixPatch(const std::string&) override;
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

    void SetUp() override;
    void TearDown() override;

    static vcam::VirtualCamera* Virtual(const char* name);
    static bool Active(const char* name);
    static vcam::ImpulseSource* Impulses();
    engine::Vector3 Eye() const;
    bool Listening() const;
    static void Frame(float seconds = 0.125f);

    // The posts of FollowCameraSizeChanged from now on.
    std::vector<float>& HearSizes();

    engine::Camera* sceneCamera = nullptr;
    FakeCameraScreens screens;
    FakeGalaxyScenes galaxy;

private:
    void HeardSize(float size);

    std::vector<float> m_Sizes;
    engine::Resolution m_Resolution{};
};

}  // namespace game::testing
