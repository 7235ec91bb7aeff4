// The battle field render, the scene controllers, the tap centre and the turret range
// display as the method patches see them.

#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleSceneCtrls.h"
#include "battle/view/EntityClickEventCenter.h"
#include "battle/view/TurretATKRangeShowCtrl.h"
#include "platform/lua/Lua.h"

LUA_BINDING(BattleScene) {
    using namespace game;
    lua::Class<BattleFieldRender>(state, "BattleFieldRender");
    lua::Class<SceneCtrlBase>(state, "SceneCtrlBase");
    lua::Class<PVESceneCtrl, SceneCtrlBase>(state, "PVESceneCtrl");
    lua::Class<PVPSceneCtrl, SceneCtrlBase>(state, "PVPSceneCtrl");
    lua::Class<FreedomSceneCtrl, SceneCtrlBase>(state, "FreedomSceneCtrl");
    lua::Class<EntityClickEventCenter>(state, "EntityClickEventCenter");
    lua::Class<TurretATKRangeShowCtrl>(state, "TurretATKRangeShowCtrl");
}
