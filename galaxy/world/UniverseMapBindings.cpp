// The universe map's nodes and labels as the method patches and the universe panel's
// scripts see them.

#include "galaxy/world/UniverseMapEventClick.h"
#include "galaxy/world/UniverseMapNodes.h"
#include "galaxy/world/UniverseMapScene.h"
#include "platform/lua/Lua.h"

LUA_BINDING(UniverseMap) {
    using namespace game;
    lua::Class<GalaxyPoint, GalaxyObject>(state, "GalaxyPoint")
        .Property("IsCurr", &GalaxyPoint::IsCurr)
        .Property("Scene", &GalaxyPoint::Scene)
        .Method<&GalaxyPoint::SetUnionName>("SetUnionName")
        .Method<&GalaxyPoint::SetNameActive>("SetNameActive")
        .Method<&GalaxyPoint::ShowBattleSun>("ShowBattleSun");
    lua::Class<Constellation, GalaxyObject>(state, "Constellation").Property("Scene", &Constellation::Scene);
    lua::Class<EventClick, engine::Behaviour>(state, "EventClick");
}
