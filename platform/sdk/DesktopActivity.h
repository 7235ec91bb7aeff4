#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/sdk/ActivityBridge.h"

namespace sdk {

// The stand-in for the phone's activity class on a machine without one. It
// records every call and answers each with the JSON texts chosen for its method,
// delivered one per message in the next frame, as the platform's callback would
// come. Out of the box it plays a phone that has the game's activity class
// "com.vostrel.kestasdk.KestaActivity": "getDeviceInfo" answers event 12 with this
// desktop's description, "Login" a login (event 1), "LogOut" a logout (event 8),
// "Exit" the platform's quit (event 2), and "RequestLocation" / "RequestAlbum" a
// granted permission (event 11). Tests and the client's "--sdk-answer" flag choose
// other answers.
class DesktopActivity final : public ActivityBridge {
public:
    static constexpr const char* kActivityClass = "com.vostrel.kestasdk.KestaActivity";

    struct Call {
        std::string className;
        std::string method;
        std::vector<std::string> args;
    };

    DesktopActivity();

    void FindClass(const std::string& className) override;
    void CallStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& args) override;

    // The stand-in in use, installing one when another bridge is installed.
    static DesktopActivity& Use();

    // Replaces the answers of a method; an empty list makes it answer nothing.
    void SetAnswers(const std::string& method, std::vector<std::string> jsonTexts);
    // "Method=JSON": the first answer given for a method replaces its defaults, later
    // ones are added after it; "Method=" makes it answer nothing. False for a text
    // without "=" or without a method name.
    bool AddAnswerFlag(const std::string& flag);
    // The next call of the method throws JavaException with this message.
    void FailNext(const std::string& method, std::string message);
    // Classes that FindClass knows (the activity class at first).
    void SetKnownClasses(std::set<std::string> classNames);

    // Where answers go: the scene object and method of the game's receiver.
    void SetCallbackTarget(std::string objectName, std::string method);
    // Delivers one callback text at once, as the platform would.
    void Send(const std::string& jsonText) const;

    const std::vector<Call>& Calls() const { return m_Calls; }
    void ClearCalls() { m_Calls.clear(); }
    // Back to the answers, classes and target above, with no calls recorded.
    void Reset();

private:
    std::vector<Call> m_Calls;
    std::map<std::string, std::vector<std::string>> m_Answers;
    std::set<std::string> m_AnswersFromFlags;
    std::map<std::string, std::string> m_Failures;
    std::set<std::string> m_KnownClasses;
    std::string m_TargetObject;
    std::string m_TargetMethod;
};

}  // namespace sdk
