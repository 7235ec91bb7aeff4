/*
 * Finds the scene object by name and offers the message to its components in index order. The
 * first that returns true ends the search, so later components never see the message.
 */
#include "platform/sdk/MessageReceiver.h"

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"

namespace sdk {

bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text) {
    engine::GameObject* target = engine::GameObject::Find(objectName);
    if (target == nullptr) {
        engine::Debug::LogErrorFormat("SendMessage: no object named {}", objectName);
        return false;
    }
    for (int32_t i = 0; i < target->componentCount(); ++i) {
        // Components that are no message receivers give null here and are passed over.
        auto* receiver = dynamic_cast<IMessageReceiver*>(target->GetComponentAtIndex(i));
        if (receiver != nullptr && receiver->ReceiveMessage(method, text)) return true;
    }
    engine::Debug::LogErrorFormat("SendMessage: {} has no receiver of {}", objectName, method);
    return false;
}

}  // namespace sdk
