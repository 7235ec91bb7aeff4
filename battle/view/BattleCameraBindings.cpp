// The battle camera and its drag, zoom and shake companions as the method patches see them.

#include "battle/view/BattleCameraCtrl.h"
#include "battle/view/CameraFollowCtrl.h"
#include "battle/view/CameraFreeCtrl.h"
#include "battle/view/CameraImpulseEvent.h"
#include "platform/lua/Lua.h"

LUA_BINDING(BattleCamera) {
    using namespace game;
    lua::Class<BattleCameraCtrl>(state, "BattleCameraCtrl");
    lua::Class<CameraFollowCtrl>(state, "CameraFollowCtrl");
    lua::Class<CameraFreeCtrl>(state, "CameraFreeCtrl");
    lua::Class<CameraImpulseEvent, IClear>(state, "CameraImpulseEvent");
}
