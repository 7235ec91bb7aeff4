/*
 * Keeps a player id and a dungeon room id, set from Lua and read by either side, and passes
 * developer commands to an installed sender, all in static state that starts as zero or null.
 */
#include "core/lua/GetDataFromLua.h"

#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::Gameplay {

using Method = methods::GetDataFromLua;

std::int64_t GetDataFromLua::PlayerID() {
    HOTFIX_HOOK(Method::PlayerID, std::int64_t);
    return playerID;
}

void GetDataFromLua::SetMyID(std::int64_t id) {
    HOTFIX_HOOK(Method::SetMyID, void, id);
    playerID = id;
}

std::int64_t GetDataFromLua::DungeonRoomId() {
    HOTFIX_HOOK(Method::DungeonRoomId, std::int64_t);
    return dungeonRoomId;
}

void GetDataFromLua::SetDungeonRoomId(std::int64_t roomId) {
    HOTFIX_HOOK(Method::SetDungeonRoomId, void, roomId);
    dungeonRoomId = roomId;
}

void GetDataFromLua::GM(const std::string& param) {
    HOTFIX_HOOK(Method::GM, void, param);
    if (gmSender) gmSender->SendGm(param);
}

// Stores the bare pointer without owning it, so the sender must outlive its use here or be
// replaced first; null turns GM into a no-op.
void GetDataFromLua::SetGmCommandSender(IGmCommandSender* sender) { gmSender = sender; }

}  // namespace game::Gameplay

LUA_BINDING(GetDataFromLua) {
    using game::Gameplay::GetDataFromLua;
    // PlayerID is bound without a setter, so scripts change it through SetMyID, while
    // DungeonRoomId accepts both assignment and SetDungeonRoomId.
    lua::Class<GetDataFromLua>(state, "Gameplay.GetDataFromLua")
        .StaticProperty("PlayerID", &GetDataFromLua::PlayerID)
        .StaticFunction<&GetDataFromLua::SetMyID>("SetMyID")
        .StaticProperty("DungeonRoomId", &GetDataFromLua::DungeonRoomId, &GetDataFromLua::SetDungeonRoomId)
        .StaticFunction<&GetDataFromLua::SetDungeonRoomId>("SetDungeonRoomId")
        .StaticFunction<&GetDataFromLua::GM>("GM");
}
