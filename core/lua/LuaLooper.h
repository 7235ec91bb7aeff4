#pragma once

#include "platform/engine/Component.h"
#include "platform/lua/Lua.h"

namespace game {

// One beat table of the scripts ("UpdateBeat" and the like) with its "Add"
// and "Remove" functions.
class LuaBeatEvent {
public:
    LuaBeatEvent() = default;
    // Reads "Add" and "Remove" of `table`; the event keeps its own reference.
    explicit LuaBeatEvent(const lua::Table& table);
    virtual ~LuaBeatEvent() = default;

    // Releases the table reference, then Clear.
    virtual void Dispose();
    // Drops all three references.
    void Clear();

    lua::Table self;
    lua::Function _add;
    lua::Function _remove;
};

// Drives the scripts' per-frame functions: "Update"(deltaTime,
// unscaledDeltaTime), "LateUpdate"() and "FixedUpdate"(fixedDeltaTime).
class LuaLooper : public engine::Behaviour {
public:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;
    void OnDestroy() override;
    // Disposes the beat events and drops the functions.
    void Destroy();

    LuaBeatEvent& UpdateEvent() { return m_UpdateEvent; }
    LuaBeatEvent& LateUpdateEvent() { return m_LateUpdateEvent; }
    LuaBeatEvent& FixedUpdateEvent() { return m_FixedUpdateEvent; }

    lua::Function UpdateLua;
    lua::Function LateUpdateLua;
    lua::Function FixedUpdateLua;

private:
    void Begin();

    LuaBeatEvent m_UpdateEvent;
    LuaBeatEvent m_LateUpdateEvent;
    LuaBeatEvent m_FixedUpdateEvent;
};

}  // namespace game
