#pragma once

// The patch-hook numbers of the battle field render, the scene controllers, the entity
// clicks and the turret range display (block 920000-939999, 100 per class).

#include <cstdint>

namespace game::methods {

enum class BattleFieldRender : std::int32_t {
    Update = 920001,
    DisposeBattle,
    SetBattleBarActive,
    InstallGalaxySceneCtrls
};
enum class SceneCtrlBase : std::int32_t { PlayMapBgm = 920101, Dispose };
enum class PVESceneCtrl : std::int32_t { InitBgSpeed = 920201, PlayLevelBgm, PlayMapBgm };
enum class PVPSceneCtrl : std::int32_t { PickMapId = 920301 };
enum class FreedomSceneCtrl : std::int32_t { PlayLevelBgm = 920401, PlayMapBgm };
enum class EntityClickEventCenter : std::int32_t { Init = 920501, Update, HitHandler, Dispose };
enum class TurretATKRangeShowCtrl : std::int32_t {
    Init = 920601,
    HideTurretAtkRange,
    Dispose,
    GenAnnulus,
    GenEdgeLine,
};

}  // namespace game::methods
