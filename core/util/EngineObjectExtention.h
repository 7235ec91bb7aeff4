#pragma once

#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"

namespace game {

class EngineObjectExtention {
public:
    // The engine's null test: true for a missing object and for one already destroyed.
    static bool IsNull(const engine::Object* object) { return object == nullptr || !object->IsAlive(); }

    // The object itself; a missing or destroyed one raises MissingReferenceException
    // naming `what`, so a caller error in a helper reaches its caller (a script error
    // from Lua) instead of crashing the client.
    template <class T>
    static T& Checked(T* object, const char* what) {
        if (IsNull(object))
            throw engine::MissingReferenceException(std::string("The ") + what + " is missing or destroyed.");
        return *object;
    }
};

}  // namespace game
