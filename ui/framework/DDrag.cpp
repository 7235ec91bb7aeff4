/*
 * Routes an object's begin-drag, drag and end-drag events to three script functions through one
 * event trigger, which is added when the object has none.
 */
#include "ui/framework/DDrag.h"

#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::DDrag;

// The callback is moved into the entry's closure, so the entry keeps it alive after the caller's
// copy is gone. An empty callback is allowed and makes that one event do nothing.
engine::EventTrigger::Entry EntryFor(engine::EventTriggerType type,
                                     DDrag::LuaFuncWithPointerEventDataDelegate callback) {
    return {type, [callback = std::move(callback)](engine::PointerEventData& eventData) {
                if (callback) callback(eventData);
            }};
}

}  // namespace

void DDrag::AddDragLister(engine::GameObject* object, LuaFuncWithPointerEventDataDelegate begin,
                          LuaFuncWithPointerEventDataDelegate drag, LuaFuncWithPointerEventDataDelegate end) {
    HOTFIX_HOOK(Method::AddDragLister, void, object);
    if (object == nullptr) {
        engine::Debug::LogError("DDrag.AddDragLister: no object to listen to");
        return;
    }
    // An existing trigger is reused, so calling this again for the same object swaps in the new
    // functions and no event is handed out twice.
    auto* trigger = object->GetComponent<engine::EventTrigger>();
    if (trigger == nullptr) trigger = object->AddComponent<engine::EventTrigger>();
    trigger->SetTriggers({EntryFor(engine::EventTriggerType::BeginDrag, std::move(begin)),
                          EntryFor(engine::EventTriggerType::Drag, std::move(drag)),
                          EntryFor(engine::EventTriggerType::EndDrag, std::move(end))});
}

}  // namespace UI

LUA_BINDING(DDrag) { lua::Class<UI::DDrag>(state, "DDrag").StaticFunction<&UI::DDrag::AddDragLister>("AddDragLister"); }
