/*
 * Connects the engine's frame callbacks to global Lua functions. Start looks up the functions and
 * the three beat tables once, through Begin; after that each callback calls its stored function if
 * there is one. The beat events are not called from here, just held for others to use through the
 * accessors. Destroy releases all of it and is reached from the engine's OnDestroy, from scripts
 * and from a failed Start.
 */
#include "core/lua/LuaLooper.h"

#include "core/lua/LuaMethodNumbers.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

#include <fmt/format.h>

namespace game {

using BeatMethod = methods::LuaBeatEvent;
using LooperMethod = methods::LuaLooper;

LuaBeatEvent::LuaBeatEvent(const lua::Table& table)
    : self(table), _add(table.Get<lua::Function>("Add")), _remove(table.Get<lua::Function>("Remove")) {}

void LuaBeatEvent::Dispose() {
    HOTFIX_HOOK(BeatMethod::Dispose, void, this);
    self.Reset();
    Clear();
}

void LuaBeatEvent::Clear() {
    HOTFIX_HOOK(BeatMethod::Clear, void, this);
    self.Reset();
    _add.Reset();
    _remove.Reset();
}

// Begin can fail halfway: if "LateUpdateBeat" is missing, the functions and the first beat event
// are already set. The handler therefore empties everything before passing the error on.
void LuaLooper::Start() {
    HOTFIX_HOOK(LooperMethod::Start, void, this);
    try {
        Begin();
    } catch (...) {
        // Removed at the end of the frame; nothing runs meanwhile.
        Destroy();
        // Qualified because the class's own Destroy hides the engine's, which is the one that
        // removes the component.
        engine::Object::Destroy(this);
        throw;
    }
}

// The functions are optional and an absent one is skipped each frame, but a missing beat table is
// an error. Globals are read just here, so a script that later redefines "Update" must also assign
// UpdateLua.
void LuaLooper::Begin() {
    lua::State* state = LuaScriptManager::Instance().Luaenv();
    if (!state) throw lua::LuaException("the Lua state is not created", "");
    const lua::Table globals = state->Globals();
    LateUpdateLua = globals.Get<lua::Function>("LateUpdate");
    UpdateLua = globals.Get<lua::Function>("Update");
    FixedUpdateLua = globals.Get<lua::Function>("FixedUpdate");
    const auto beat = [&](const char* name) {
        // Read as an optional so that a missing table can be reported by name.
        const auto table = globals.Get<std::optional<lua::Table>>(name);
        if (!table) throw lua::LuaException(fmt::format("Lua table {0} not exists", name), "");
        return LuaBeatEvent(*table);
    };
    m_UpdateEvent = beat("UpdateBeat");
    m_LateUpdateEvent = beat("LateUpdateBeat");
    m_FixedUpdateEvent = beat("FixedUpdateBeat");
}

void LuaLooper::Update() {
    HOTFIX_HOOK(LooperMethod::Update, void, this);
    if (UpdateLua) UpdateLua.Call(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime());
}

void LuaLooper::LateUpdate() {
    HOTFIX_HOOK(LooperMethod::LateUpdate, void, this);
    if (LateUpdateLua) LateUpdateLua.Call();
}

void LuaLooper::FixedUpdate() {
    HOTFIX_HOOK(LooperMethod::FixedUpdate, void, this);
    if (FixedUpdateLua) FixedUpdateLua.Call(engine::Time::fixedDeltaTime());
}

void LuaLooper::OnDestroy() {
    HOTFIX_HOOK(LooperMethod::OnDestroy, void, this);
    // After a failed Start this is a second pass over references that are already empty.
    Destroy();
}

void LuaLooper::Destroy() {
    HOTFIX_HOOK(LooperMethod::Destroy, void, this);
    m_UpdateEvent.Dispose();
    m_LateUpdateEvent.Dispose();
    m_FixedUpdateEvent.Dispose();
    UpdateLua.Reset();
    LateUpdateLua.Reset();
    FixedUpdateLua.Reset();
}

}  // namespace game

LUA_BINDING(LuaLooper) {
    using game::LuaBeatEvent;
    using game::LuaLooper;
    lua::Class<LuaBeatEvent>(state, "LuaBeatEvent")
        .ReadOnlyField("self", &LuaBeatEvent::self)
        .ReadOnlyField("_add", &LuaBeatEvent::_add)
        .ReadOnlyField("_remove", &LuaBeatEvent::_remove)
        .Method<&LuaBeatEvent::Dispose>("Dispose");
    lua::Class<LuaLooper, engine::Behaviour>(state, "LuaLooper")
        .Property("UpdateEvent", &LuaLooper::UpdateEvent)
        .Property("LateUpdateEvent", &LuaLooper::LateUpdateEvent)
        .Property("FixedUpdateEvent", &LuaLooper::FixedUpdateEvent)
        .Field("UpdateLua", &LuaLooper::UpdateLua)
        .Field("LateUpdateLua", &LuaLooper::LateUpdateLua)
        .Field("FixedUpdateLua", &LuaLooper::FixedUpdateLua)
        .Method<&LuaLooper::Destroy>("Destroy");
}
