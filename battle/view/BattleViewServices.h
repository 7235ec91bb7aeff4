#pragma once

// What the battle view needs of the layers above it, installed by them: the sound of
// bullets and the content of the in-world bars. Until something is installed, bullets
// are silent (a loop sound's serial is 0) and a bar shows its object without content.

#include <cstdint>
#include <functional>

#include "battle/view/EEntityType.h"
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
};

}  // namespace game
