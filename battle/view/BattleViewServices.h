#pragma once

// What the battle view needs of the layers above it, installed by them: the sound of
// bullets and the content of the in-world bars, what the cameras ask of the screens and
// of the galaxy scenes. Until something is installed, bullets are silent (a loop sound's
// serial is 0), a bar shows its object without content, no popup is open and no
// galaxy-side scene is shown. The logic server that the view's requests go to is the
// network's unless a test installs its own.

#include <cstdint>
#include <functional>

#include "battle/view/EEntityType.h"
#include "battle/view/EGalaxySceneType.h"
#include "core/boot/IClear.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"

namespace game {

class IBattleViewSound {
public:
    virtual ~IBattleViewSound() = default;
    virtual void PlaySound(int32_t soundId) = 0;
    // The serial of the started loop, 0 when refused.
    virtual tasks::Task<uint32_t> PlayLoopSound(int32_t soundId) = 0;
    virtual void StopSoundBySrl(uint32_t soundSrl) = 0;
    // Started and never awaited: the music of a battle scene.
    virtual void PlayBGM(int32_t soundId) = 0;
};

// The content of one bar: taken from a class pool, shown for an entity, given back to
// its pool (which clears it and makes it stop listening).
class IBarProgressItem : public IClear {
public:
    virtual void Init(engine::Transform* itemTrans, uint32_t rootSrl, EEntityType enityType) = 0;
};

class BattleFieldRender;
class LogicServerProxy;

// What the camera controllers ask of the screens.
class ICameraScreens {
public:
    virtual ~ICameraScreens() = default;
    // Whether any popup is registered with the window manager.
    virtual bool AnyPopupExist() = 0;
    // Whether the galaxy building-resource popup is registered.
    virtual bool GalaxyBuildingResourcePopupExist() = 0;
};

// What the battle view asks of the galaxy-side scenes: the kind shown, its view root and
// the current galaxy room's camera lock.
class IGalaxyScenes {
public:
    virtual ~IGalaxyScenes() = default;
    virtual EGalaxySceneType SceneType() = 0;
    // The view root of the galaxy-side scene shown, or null.
    virtual BattleFieldRender* GetBattleFieldRender() = 0;
    // The galaxy room's LockCamera; nothing while there is no room.
    virtual void LockRoomCamera(bool lockCamera, float cameraSize) = 0;
};

class BattleViewServices {
public:
    // Null restores the silent default; `sound` must outlive its installation.
    static void InstallSound(IBattleViewSound* sound);
    static IBattleViewSound& Sound();

    // Spawns a bar item from its class pool; empty restores "no content".
    static void InstallBarItems(std::function<IBarProgressItem*()> spawn);
    // Null when nothing is installed.
    static IBarProgressItem* SpawnBarItem();

    // The camera the battle scenes are seen through; empty restores "no camera".
    static void InstallSceneCamera(std::function<engine::Camera*()> camera);
    // Null when nothing is installed.
    static engine::Camera* SceneCamera();

    // Null restores the defaults; each must outlive its installation.
    static void InstallCameraScreens(ICameraScreens* screens);
    static ICameraScreens& CameraScreens();
    static void InstallGalaxyScenes(IGalaxyScenes* scenes);
    static IGalaxyScenes& GalaxyScenes();

    // Null goes back to the network's proxy. Not owned.
    static void InstallLogicServer(LogicServerProxy* proxy);
    // Null before the first logic connect (and without an installed proxy).
    static LogicServerProxy* LogicServer();
};

}  // namespace game
