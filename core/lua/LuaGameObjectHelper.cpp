/*
 * Fills a Lua table with the objects configured on a component, so scripts reach them by name, and
 * passes named events back to that table. LoadGameObjects binds the table; UnloadGameObjects and
 * OnDestroy both go through OnClose to overwrite the names before dropping the reference.
 * Unloading keeps the configured list, so another table can be loaded afterwards, while
 * destruction clears it.
 */
#include "core/lua/LuaGameObjectHelper.h"

#include "core/lua/LuaMethodNumbers.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::LuaGameObjectHelper;

namespace {

// Item templates of Lua lists carry the helper.
const bool kRegistered = [] {
    // Runs as this file's statics are initialised; kRegistered exists just to trigger it.
    engine::ComponentFactory::Register<LuaGameObjectHelper>("LuaGameObjectHelper");
    return true;
}();

}  // namespace

void LuaGameObjectHelper::SetAnimationStopper(std::function<void(engine::Component&)> stopper) {
    s_stopAnimation = std::move(stopper);
}

void LuaGameObjectHelper::LoadGameObjects(const lua::Table& table) {
    HOTFIX_HOOK(Method::LoadGameObjects, void, this, table);
    scriptEnv = table;
    table.Set("luaHelp", this);
    InitCom(table);
}

void LuaGameObjectHelper::InitCom(const lua::Table& luaTable) {
    HOTFIX_HOOK(Method::InitCom, void, this, luaTable);
    for (const auto& prefab : gameObjectPrefabs) {
        // An empty reference is skipped, leaving the table's field as it was. If two entries share
        // a name, the later one wins.
        if (engine::Object* com = prefab.com.get()) luaTable.Set(prefab.name, com);
    }
}

void LuaGameObjectHelper::UnloadGameObjects() {
    HOTFIX_HOOK(Method::UnloadGameObjects, void, this);
    OnClose();
    scriptEnv = lua::Table();
}

void LuaGameObjectHelper::OnDestroy() {
    HOTFIX_HOOK(Method::OnDestroy, void, this);
    // Must precede the clear below, because OnClose walks gameObjectPrefabs to find the names to
    // overwrite.
    OnClose();
    scriptEnv = lua::Table();
    gameObjectPrefabs.clear();
    for (const auto& animation : animations) {
        if (engine::Component* component = animation.get(); component && s_stopAnimation) s_stopAnimation(*component);
    }
}

void LuaGameObjectHelper::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (!scriptEnv) return;
    // The fields become the number 0, not nil. Lua treats 0 as true, so a script has to compare
    // with 0 to notice a closed field.
    scriptEnv.Set("luaHelp", 0);
    for (const auto& prefab : gameObjectPrefabs) scriptEnv.Set(prefab.name, 0);
}

void LuaGameObjectHelper::OnEvent(const std::string& name) {
    HOTFIX_HOOK(Method::OnEvent, void, this, name);
    if (!scriptEnv) return;
    const auto comma = name.find(',');
    const std::string field = name.substr(0, comma);
    std::string argument;
    // Takes the text up to a second comma: "Buy,3,x" gives field "Buy" and argument "3". For
    // "Buy,3" the second find returns npos, and the huge count that results is cut by substr to
    // the end of the string.
    if (comma != std::string::npos) argument = name.substr(comma + 1, name.find(',', comma + 1) - comma - 1);
    const lua::Ref handler = scriptEnv.Get<lua::Ref>(field);
    // A missing field, or one set to 0 by OnClose, is ignored without an error.
    if (handler.Type() != LUA_TFUNCTION) return;
    lua::Function(handler).Call(scriptEnv, argument);
}

}  // namespace game

LUA_BINDING(LuaGameObjectHelper) {
    using game::LuaGameObjectHelper;
    lua::Class<LuaGameObjectHelper, engine::Behaviour>(state, "LuaGameObjectHelper")
        .Method<&LuaGameObjectHelper::LoadGameObjects>("LoadGameObjects")
        .Method<&LuaGameObjectHelper::UnloadGameObjects>("UnloadGameObjects")
        .Method<&LuaGameObjectHelper::OnEvent>("OnEvent")
        .ReadOnlyField("scriptEnv", &LuaGameObjectHelper::scriptEnv)
        .Field("animations", &LuaGameObjectHelper::animations)
        .Field("gameObjectPrefabs", &LuaGameObjectHelper::gameObjectPrefabs);
    lua::Class<LuaGameObjectHelper::GameObjectPrefab>(state, "LuaGameObjectHelper.GameObjectPrefab")
        .Constructor<>()
        .Field("name", &LuaGameObjectHelper::GameObjectPrefab::name)
        .Field("com", &LuaGameObjectHelper::GameObjectPrefab::com);
}
