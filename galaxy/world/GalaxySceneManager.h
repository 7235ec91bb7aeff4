#pragma once

// Owns the galaxy-side scene on screen (universe map, one galaxy, one sun's star fight, or
// the faction choice): its view root and camera. A switch sets the kind at once, builds
// the view root and, unless DisposeBattle came meanwhile, the camera, the screens and the
// galaxy mode's notice. Callers dispose before each switch. Main thread only.

#include <cstdint>
#include <memory>

#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleViewServices.h"
#include "core/boot/TSingletonComponent.h"
#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxySelectFactionsCameraCtrl.h"
#include "galaxy/world/IGalaxySceneSeams.h"
#include "platform/tasks/Cancellation.h"

namespace game {

class GalaxySceneManager final : public TSingletonComponent<GalaxySceneManager>, public IClear, public IGalaxyScenes {
public:
    static constexpr int32_t UNIVERSE_SCENE_ID = 10000;
    static constexpr const char* UNIVERSE_VIEW = "galaxy/universe_panel";

    // Errors reach the caller.
    tasks::Task<> Switch2SelectGalaxyFactionsScene();
    // Fire and forget; an error is logged and ends the switch at its step.
    void SwitchUniverseScene();
    void SwitchGalaxyScene(int32_t galaxyId);
    void SwitchStellarScene(int32_t sunId);
    // Nothing while no faction choice is shown.
    void ChangeFaction(int32_t factionId);
    void DisposeBattle();
    // DisposeBattle, then the current room's exit with the break effect.
    void Clear() override;

    // The frame time in whole milliseconds to the camera, then to the view root.
    void Update() override;
    // The same milliseconds to the camera's late step.
    void LateUpdate() override;

    EGalaxySceneType SceneType() override { return m_SceneType; }
    BattleFieldRender* GetBattleFieldRender() override { return m_BattleFieldRender.get(); }
    void LockRoomCamera(bool lockCamera, float cameraSize) override;
    GalaxyCameraCtrl* CameraCtrl() const { return m_CameraCtrl.get(); }
    game::GalaxySelectFactionsCameraCtrl* GalaxySelectFactionsCameraCtrl() const {
        return m_GalaxySelectFactionsCameraCtrl.get();
    }

    // Null restores the default; not owned.
    static void InstallMode(IGalaxySceneMode* mode);
    static void InstallScreens(IGalaxySceneScreens* screens);

private:
    // Steps 1 to 5 of every switch; false when cancelled meanwhile.
    tasks::Task<bool> StartSwitch(EGalaxySceneType kind, int32_t id);
    tasks::Task<> RunUniverseScene();
    tasks::Task<> RunGalaxyScene(int32_t galaxyId);
    tasks::Task<> RunStellarScene(int32_t sunId);
    // Shared steps 6 to 8 of the galaxy and the stellar-warfare scenes.
    void EnterMapScene();
    static int32_t FrameMilliseconds();

    EGalaxySceneType m_SceneType = EGalaxySceneType::None;
    // Shared with the switch that builds it, which may outlive its disposal.
    std::shared_ptr<game::BattleFieldRender> m_BattleFieldRender;
    std::unique_ptr<GalaxyCameraCtrl> m_CameraCtrl;
    tasks::CancellationTokenSource m_CancellationTokenSource;
    std::unique_ptr<game::GalaxySelectFactionsCameraCtrl> m_GalaxySelectFactionsCameraCtrl;
};

}  // namespace game
