#pragma once

#include <exception>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

namespace engine {

// Delivery of a UI event to the handlers of one interface, named by its method:
//   ExecuteEvents::Execute(target, data, &IPointerClickHandler::OnPointerClick).
// A component handles an event when it implements the interface and, if it is a
// behaviour, is active and enabled.
struct ExecuteEvents {
    template <class Handler>
    static bool CanHandle(const GameObject* target) {
        if (target == nullptr) return false;
        for (int32_t i = 0; i < target->componentCount(); ++i) {
            if (Handles<Handler>(target->GetComponentAtIndex(i)) != nullptr) return true;
        }
        return false;
    }

    // The target or its nearest ancestor that handles the event; null when none does.
    template <class Handler>
    static GameObject* GetEventHandler(GameObject* target) {
        for (Transform* at = target != nullptr ? target->transform() : nullptr; at != nullptr; at = at->parent()) {
            if (CanHandle<Handler>(at->gameObject())) return at->gameObject();
        }
        return nullptr;
    }

    // Calls every handler on the target, in component order. A handler that throws is
    // logged and the others still run; one that a handler before it removed or disabled
    // is skipped. False when nothing handled it.
    template <class Handler, class Data>
    static bool Execute(GameObject* target, Data& eventData, void (Handler::*method)(Data&)) {
        if (target == nullptr) return false;
        std::vector<Ref<Component>> handlers;
        for (int32_t i = 0; i < target->componentCount(); ++i) {
            Component* component = target->GetComponentAtIndex(i);
            if (Handles<Handler>(component) != nullptr) handlers.emplace_back(component);
        }
        for (const Ref<Component>& component : handlers) {
            if (Handler* handler = Handles<Handler>(component.get())) {
                try {
                    (handler->*method)(eventData);
                } catch (...) {
                    LogHandlerFailure(std::current_exception());
                }
            }
        }
        return !handlers.empty();
    }

    // Execute on GetEventHandler(target); the object that handled it, or null (also
    // when a handler destroyed it).
    template <class Handler, class Data>
    static GameObject* ExecuteHierarchy(GameObject* target, Data& eventData, void (Handler::*method)(Data&)) {
        const Ref<GameObject> handler = GetEventHandler<Handler>(target);
        Execute(handler.get(), eventData, method);
        return handler.get();
    }

private:
    template <class Handler>
    static Handler* Handles(Component* component) {
        auto* handler = dynamic_cast<Handler*>(component);
        if (handler == nullptr) return nullptr;
        const auto* behaviour = dynamic_cast<const Behaviour*>(component);
        return behaviour == nullptr || behaviour->isActiveAndEnabled() ? handler : nullptr;
    }

    static void LogHandlerFailure(std::exception_ptr error);
};

}  // namespace engine
