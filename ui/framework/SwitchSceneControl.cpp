/*
 * Plays a scene-change cover and passes three moments of its clip on to the scripts. Awake plants
 * the events in the clip, they come back by name to OnAnimationEvent, and that picks the handler
 * which calls the Lua function kept by SetLuaTable. Half way the clip halts at speed 0 until
 * PlayAnim is called; at the end the object hides itself until RePlayAnim.
 */
#include "ui/framework/SwitchSceneControl.h"

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/WidgetsMethodNumbers.h"

namespace game {
namespace {

using Method = methods::SwitchSceneControl;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<SwitchSceneControl>("SwitchSceneControl");
    return true;
}();

}  // namespace

void SwitchSceneControl::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    animator = GetComponent<engine::Animator>();
    if (animator && !animator->animationClips().empty()) {
        // The event times follow from the clip's length: a clip of 1.2 seconds gets them at 0, 0.6
        // and 1.2. The names must match those OnAnimationEvent compares with.
        const float length = animator->animationClips().front().length;
        animator->AddClipEvent(0, {0.0f, "OnStartHandler"});
        animator->AddClipEvent(0, {length / 2.0f, "OnHalfHandler"});
        animator->AddClipEvent(0, {length, "OnEndHandler"});
        animator->Rebind();
    } else {
        Log::err("SwitchSceneControl: " + gameObject()->name() + " has no animator with a clip");
    }
    gameObject()->SetActive(false);
    StopAnim();
}

void SwitchSceneControl::OnAnimationEvent(const std::string& functionName) {
    if (functionName == "OnStartHandler") {
        OnStartHandler();
    } else if (functionName == "OnHalfHandler") {
        OnHalfHandler();
    } else if (functionName == "OnEndHandler") {
        OnEndHandler();
    }
}

void SwitchSceneControl::SetLuaTable(const lua::Table& luaTable) {
    HOTFIX_HOOK(Method::SetLuaTable, void, this, luaTable);
    scriptEnv = luaTable;
    // A table that tests false clears all three functions, so none from an earlier table stays.
    startEvent = scriptEnv ? scriptEnv.Get<lua::Function>("OnStartHandler") : lua::Function();
    halfEvent = scriptEnv ? scriptEnv.Get<lua::Function>("OnHalfHandler") : lua::Function();
    endEvent = scriptEnv ? scriptEnv.Get<lua::Function>("OnEndHandler") : lua::Function();
}

void SwitchSceneControl::RePlayAnim() {
    HOTFIX_HOOK(Method::RePlayAnim, void, this);
    if (animator) {
        // Awake and OnHalfHandler leave the speed at 0, so it has to be 1 again before the clip
        // can run from time 0.
        animator->SetSpeed(1.0f);
        animator->Play("sceneSwitch", 0, 0.0f);
    }
    gameObject()->SetActive(true);
}

void SwitchSceneControl::PlayAnim() {
    HOTFIX_HOOK(Method::PlayAnim, void, this);
    if (animator) animator->SetSpeed(1.0f);
}

void SwitchSceneControl::StopAnim() {
    HOTFIX_HOOK(Method::StopAnim, void, this);
    if (animator) animator->SetSpeed(0.0f);
}

void SwitchSceneControl::OnStartHandler() {
    HOTFIX_HOOK(Method::OnStartHandler, void, this);
    CallLua(startEvent, "SwitchSceneControl.OnStartHandler", scriptEnv);
}

void SwitchSceneControl::OnHalfHandler() {
    HOTFIX_HOOK(Method::OnHalfHandler, void, this);
    // The pause comes before the callback, so a script may call PlayAnim inside it and the clip
    // runs on.
    StopAnim();
    CallLua(halfEvent, "SwitchSceneControl.OnHalfHandler", scriptEnv);
}

void SwitchSceneControl::OnEndHandler() {
    HOTFIX_HOOK(Method::OnEndHandler, void, this);
    // The script hears of the end while the object is still active.
    CallLua(endEvent, "SwitchSceneControl.OnEndHandler", scriptEnv);
    gameObject()->SetActive(false);
}

}  // namespace game

LUA_BINDING(SwitchSceneControl) {
    using game::SwitchSceneControl;
    lua::Class<SwitchSceneControl, engine::Behaviour>(state, "SwitchSceneControl")
        .Method<&SwitchSceneControl::SetLuaTable>("SetLuaTable")
        .Method<&SwitchSceneControl::RePlayAnim>("RePlayAnim")
        .Method<&SwitchSceneControl::PlayAnim>("PlayAnim")
        .Method<&SwitchSceneControl::StopAnim>("StopAnim");
}
