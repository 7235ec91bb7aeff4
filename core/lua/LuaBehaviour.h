#pragma once

#include "platform/engine/Component.h"
#include "platform/lua/Lua.h"

namespace game {

// Forwards its object's frame, late-frame and destruction hooks to the
// functions "Update", "LateUpdate" and "OnDestroy" of a bound Lua table,
// each called with the table.
class LuaBehaviour : public engine::Behaviour {
public:
    // Destroy() first (the old table's "OnDestroy" runs and the table is
    // released), then binds `table` and reads its three functions.
    virtual void SetBehaviour(const lua::Table& table);
    void Update() override;
    void LateUpdate() override;
    // Calls "OnDestroy"; clears and releases nothing.
    void OnDestroy() override;
    // OnDestroy, empties the functions, then UnloadBehaviour.
    virtual void Destroy();
    void UnloadBehaviour();

    lua::Function luaUpdate;
    lua::Function luaLateUpdate;
    lua::Function luaOnDestroy;
    lua::Table scriptEnv;
};

}  // namespace game
