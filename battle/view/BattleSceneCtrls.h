#pragma once

// The scene controllers of the three battle types.

#include <cstdint>

#include "battle/view/SceneCtrlBase.h"
#include "config/tables/CSVLevelDataConfig.h"

namespace game {

// A chapter level: its room's map; the map's music while it loads, then the level's
// (none at all for barrier type 4).
class PVESceneCtrl final : public SceneCtrlBase {
public:
    tasks::Task<> Init(int32_t dungeonID, tasks::CancellationToken token);
    // With exactly two speeds: "_Noies1Param3" of the background's first two children.
    void InitBgSpeed(const CSV::CSVLevelDataConfig& levelConfig);
    void PlayLevelBgm(const CSV::CSVLevelDataConfig& levelConfig);
    void PlayMapBgm() override;
};

// A ranked match: a map of the tier drawn by the general generator, and its music.
class PVPSceneCtrl final : public SceneCtrlBase {
public:
    tasks::Task<> Init(tasks::CancellationToken token);

private:
    int32_t PickMapId();
};

// A free battle: the room of the free battle (the level's own when none is given); the
// level's music for barrier type 3, the map's otherwise.
class FreedomSceneCtrl final : public SceneCtrlBase {
public:
    tasks::Task<> Init(int32_t dungeonID, int32_t freeBattleId, tasks::CancellationToken token);
    void PlayLevelBgm(const CSV::CSVLevelDataConfig& levelConfig);
    void PlayMapBgm() override;
};

}  // namespace game
