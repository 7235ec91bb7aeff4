/*
 * Ties a component's life to a Lua table: SetBehaviour looks up the three functions once, the
 * engine callbacks call those that were found, and Destroy lets go of everything. A function
 * replaced in the table later is not picked up until the table is bound again.
 */
#include "core/lua/LuaBehaviour.h"

#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::LuaBehaviour;

void LuaBehaviour::SetBehaviour(const lua::Table& table) {
    HOTFIX_HOOK(Method::SetBehaviour, void, this, table);
    // Must come before the lookups, since it empties the same fields they fill.
    Destroy();
    luaUpdate = table.Get<lua::Function>("Update");
    luaLateUpdate = table.Get<lua::Function>("LateUpdate");
    luaOnDestroy = table.Get<lua::Function>("OnDestroy");
    scriptEnv = table;
}

void LuaBehaviour::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (luaUpdate) luaUpdate.Call(scriptEnv);
}

void LuaBehaviour::LateUpdate() {
    HOTFIX_HOOK(Method::LateUpdate, void, this);
    if (luaLateUpdate) luaLateUpdate.Call(scriptEnv);
}

void LuaBehaviour::OnDestroy() {
    HOTFIX_HOOK(Method::OnDestroy, void, this);
    if (luaOnDestroy) luaOnDestroy.Call(scriptEnv);
}

void LuaBehaviour::Destroy() {
    HOTFIX_HOOK(Method::Destroy, void, this);
    // Runs while luaOnDestroy and scriptEnv are still set, as the call needs both. A second
    // Destroy finds the function empty and does not call it again.
    OnDestroy();
    luaUpdate.Reset();
    luaLateUpdate.Reset();
    luaOnDestroy.Reset();
    UnloadBehaviour();
}

void LuaBehaviour::UnloadBehaviour() {
    HOTFIX_HOOK(Method::UnloadBehaviour, void, this);
    scriptEnv.Reset();
}

}  // namespace game

LUA_BINDING(LuaBehaviour) {
    using game::LuaBehaviour;
    lua::Class<LuaBehaviour, engine::Behaviour>(state, "LuaBehaviour")
        .Method<&LuaBehaviour::SetBehaviour>("SetBehaviour")
        .Method<&LuaBehaviour::Destroy>("Destroy")
        .Method<&LuaBehaviour::UnloadBehaviour>("UnloadBehaviour")
        .Field("scriptEnv", &LuaBehaviour::scriptEnv);
}
