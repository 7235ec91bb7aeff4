#pragma once

#include <string>
#include <string_view>

namespace sdk {

// A component that the platform can reach with a message: a method name and one
// text, addressed to the scene object that carries the component.
class IMessageReceiver {
public:
    virtual ~IMessageReceiver() = default;
    // False when the receiver has no method of that name.
    virtual bool ReceiveMessage(std::string_view method, const std::string& text) = 0;
};

// Delivers the message to the first active scene object of that name: to the
// first of its components that accepts the method. Logs an error and answers false
// when no object or no component takes it. Main thread only.
bool SendMessage(std::string_view objectName, std::string_view method, const std::string& text);

}  // namespace sdk
