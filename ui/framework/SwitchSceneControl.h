#pragma once

// The full-screen cover of a scene change: one animation clip whose first half covers
// the screen and whose second half uncovers it. The animation pauses exactly at the half
// so that the scripts switch the scene behind the cover, and the scripts hear of the
// start, the half and the end. The scripts own the object and call every operation.

#include "platform/engine/Animator.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/lua/Lua.h"

namespace game {

class SwitchSceneControl : public engine::Behaviour, public engine::IAnimationEventReceiver {
public:
    engine::Ref<engine::Animator> animator;
    lua::Table scriptEnv;
    lua::Function startEvent;
    lua::Function halfEvent;
    lua::Function endEvent;

    // Keeps the table and its "OnStartHandler", "OnHalfHandler" and "OnEndHandler".
    void SetLuaTable(const lua::Table& luaTable);
    // Plays the cover from its beginning and shows it.
    void RePlayAnim();
    // Resumes after the half.
    void PlayAnim();
    void StopAnim();
    void OnStartHandler();
    void OnHalfHandler();
    void OnEndHandler();

    // Adds the three events to the first clip, then hides the cover.
    void Awake() override;
    void OnAnimationEvent(const std::string& functionName) override;
};

}  // namespace game
