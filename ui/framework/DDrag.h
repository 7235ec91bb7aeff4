#pragma once

// Drag events of any object for the Lua screens: the object's event trigger gets three
// entries, begin drag, drag and end drag, each handing the event data to its script
// function. Any entries the trigger had before are dropped.

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/ui/EventSystems.h"

namespace UI {

class DDrag {
public:
    using LuaFuncWithPointerEventDataDelegate = std::function<void(engine::PointerEventData*)>;

    // A missing object is logged and nothing is added.
    static void AddDragLister(engine::GameObject* object, LuaFuncWithPointerEventDataDelegate begin,
                              LuaFuncWithPointerEventDataDelegate drag, LuaFuncWithPointerEventDataDelegate end);
};

}  // namespace UI
