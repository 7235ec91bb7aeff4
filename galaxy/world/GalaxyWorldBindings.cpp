// The galaxy world's classes as the method patches see them.

#include "galaxy/world/GalaxyCameraCtrl.h"
#include "galaxy/world/GalaxySelectFactionsCameraCtrl.h"
#include "platform/lua/Lua.h"

LUA_BINDING(GalaxyWorld) {
    using namespace game;
    lua::Class<GalaxyCameraCtrl>(state, "GalaxyCameraCtrl");
    lua::Class<GalaxySelectFactionsCameraCtrl>(state, "GalaxySelectFactionsCameraCtrl");
}
