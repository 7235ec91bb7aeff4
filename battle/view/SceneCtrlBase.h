#pragma once

// The visible scene of one battle or galaxy scene: its map, the shared scene root (made
// once per process from "shipScene/TestScene.prefab" and never destroyed), the map's
// background under it, the music and the camera it is seen through.

#include <cstdint>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace game {

class SceneCtrlBase {
public:
    static constexpr const char* SCENE_ROOT_PATH = "shipScene/TestScene.prefab";

    virtual ~SceneCtrlBase() = default;

    int32_t MapID = 0;

    // Sets the map and the UI root's scene camera, then loads.
    tasks::Task<> InitScene(int32_t mapId, tasks::CancellationToken token);
    // The scene root when none is alive (whatever the token), then, unless cancelled by
    // then, the background and the music; the token is not looked at after the background.
    tasks::Task<> LoadScene(tasks::CancellationToken token);
    // The map row's music; nothing without the row.
    virtual void PlayMapBgm();
    // Destroys the background and drops the camera; the scene root stays.
    virtual void Dispose();

    engine::Camera* GetBattleCamera() const { return m_BattleCamera.get(); }
    static engine::GameObject* GetSceneGo() { return go_Scene.get(); }
    engine::GameObject* GetScenrGoBg() const { return go_SceneBg.get(); }

protected:
    engine::Ref<engine::Camera> m_BattleCamera;
    static inline engine::Ref<engine::GameObject> go_Scene;
    engine::Ref<engine::GameObject> go_SceneBg;
};

}  // namespace game
