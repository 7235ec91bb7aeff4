#pragma once

// What the galaxy scene manager tells the galaxy mode and asks of the screens above it.
// The galaxy mode and the client install them (GalaxySceneManager::Install...); until
// then the notices go nowhere, no room is current, nothing blocks and no panel opens.

#include <string>

#include "platform/tasks/Task.h"

namespace game {

class IGalaxySceneMode {
public:
    virtual ~IGalaxySceneMode() = default;
    virtual void OnEnterGalaxyScene() = 0;
    virtual void OnEnterUniverseScene() = 0;
    // The mode has a current room; ExitRoom leaves it (with the break-portal effect).
    virtual bool HasRoom() = 0;
    virtual void ExitRoom(bool breakEffect) = 0;
    // The current room's LockCamera; nothing without a room.
    virtual void LockRoomCamera(bool lockCamera, float cameraSize) = 0;
};

class IGalaxySceneScreens {
public:
    virtual ~IGalaxySceneScreens() = default;
    // No blocking panel is open (UIBatteManager.GetIsCanShow).
    virtual bool GetIsCanShow() = 0;
    // Closes the universe panel; it stays registered.
    virtual void CloseUniverseView() = 0;
    // Opens the universe panel from `path`, without parameters.
    virtual tasks::Task<> OpenUniverseView(const std::string& path) = 0;
};

}  // namespace game
