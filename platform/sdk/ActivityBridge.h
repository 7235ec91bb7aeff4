#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace sdk {

// A failure raised on the Java side of the bridge (an unknown class or method, an
// exception thrown by the method).
class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The phone platform's activity classes, reached by class name and static method
// name with an array of texts. The platform answers, later, with a message to a
// scene object (MessageReceiver.h). Main thread only.
class ActivityBridge {
public:
    virtual ~ActivityBridge() = default;

    // Throws JavaException when the class does not exist.
    virtual void FindClass(const std::string& className) = 0;
    // Throws JavaException when the class or method does not exist or the method fails.
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const std::vector<std::string>& args) = 0;

    // The bridge in use: the desktop stand-in unless another was installed.
    static ActivityBridge& Current();
    // Replaces the bridge in use; null restores the desktop stand-in.
    static void Install(std::unique_ptr<ActivityBridge> bridge);
};

}  // namespace sdk
