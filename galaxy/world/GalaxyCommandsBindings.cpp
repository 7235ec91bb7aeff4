// The auto-run and the follow as the method patches and the scripts see them (the
// manager's commands are bound with the manager, GalaxyWorldBindings.cpp).

#include "galaxy/world/FloydShortestPath.h"
#include "galaxy/world/GalaxyFollow.h"
#include "galaxy/world/GalaxyRunMgr.h"
#include "platform/lua/Lua.h"

// Registers three classes with the Lua state, so that scripts can steer the auto-run, read and
// drive the follow, and ask for a path. The string in each binding is the name scripts use, so it
// has to stay the same when a C++ member is renamed.
LUA_BINDING(GalaxyCommands) {
    using namespace game;
    // isAuto is read through the getter IsAuto and is given no setter here; SetAuto is bound as a
    // separate method.
    lua::Class<GalaxyRunMgr>(state, "GalaxyRunMgr")
        .Property("isAuto", &GalaxyRunMgr::IsAuto)
        .Method<&GalaxyRunMgr::SetAutoRunto>("SetAutoRunto")
        .Method<&GalaxyRunMgr::RunTo>("RunTo")
        .Method<&GalaxyRunMgr::SetAuto>("SetAuto")
        .Method<&GalaxyRunMgr::ShowFindPath>("ShowFindPath")
        .Method<&GalaxyRunMgr::Stop>("Stop")
        .Method<&GalaxyRunMgr::Clear>("Clear");
    // The first three names are bound to the data members themselves. Test leaderPlayerId for 0
    // before relying on playerName, which keeps the last leader's name after a follow ends.
    lua::Class<GalaxyFollow>(state, "GalaxyFollow")
        .Field("leaderPlayerId", &GalaxyFollow::leaderPlayerId)
        .Field("followPlayers", &GalaxyFollow::followPlayers)
        .Field("playerName", &GalaxyFollow::playerName)
        .Method<&GalaxyFollow::OpenCancelFollowTip>("OpenCancelFollowTip")
        .Method<&GalaxyFollow::ReceiveFollowSkipGalaxy>("ReceiveFollowSkipGalaxy")
        .Method<&GalaxyFollow::NotifyFollowSkipGalaxy>("NotifyFollowSkipGalaxy")
        .Method<&GalaxyFollow::CheckInviteDistance>("CheckInviteDistance")
        .Method<&GalaxyFollow::CheckFollowingLevel>("CheckFollowingLevel")
        .Method<&GalaxyFollow::GetFollowingLevel>("GetFollowingLevel");
    lua::Class<FloydShortestPath>(state, "FloydShortestPath").Method<&FloydShortestPath::FindPath>("FindPath");
}
