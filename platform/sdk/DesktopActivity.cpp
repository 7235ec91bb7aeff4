/*
 * Plays the phone's activity class in memory. CallStatic checks the class, records the call, then
 * either throws the failure set for that method or posts the method's answers, which reach the
 * receiver through SendMessage when the scheduler runs them. Answers and failures are looked up by
 * method name alone, whatever the class.
 */
#include "platform/sdk/DesktopActivity.h"

#include <nlohmann/json.hpp>

#include "platform/sdk/MessageReceiver.h"
#include "platform/tasks/Scheduler.h"

namespace sdk {
namespace {

std::map<std::string, std::vector<std::string>> DefaultAnswers() {
    using nlohmann::json;
    const json deviceInfo = {
        {"EventID", 12},         {"liuhaiping_height", 0}, {"device_model", "Desktop"},    {"mac", "02:00:00:00:00:00"},
        {"os_version", "Linux"}, {"network_type", "WIFI"}, {"device_id", "desktop-device"}};
    const auto permission = [](const char* name) {
        return json{{"EventID", 11}, {"permissionType", name}, {"code", 0}}.dump();
    };
    return {
        {"getDeviceInfo", {deviceInfo.dump()}},
        {"Login", {json{{"EventID", 1}, {"uid", "10001"}, {"token", "desktop-login-token"}}.dump()}},
        {"LogOut", {json{{"EventID", 8}}.dump()}},
        {"Exit", {json{{"EventID", 2}}.dump()}},
        {"RequestLocation", {permission("android.permission.ACCESS_FINE_LOCATION")}},
        {"RequestAlbum", {permission("android.permission.READ_EXTERNAL_STORAGE")}},
    };
}

}  // namespace

DesktopActivity::DesktopActivity() { Reset(); }

void DesktopActivity::Reset() {
    m_Calls.clear();
    m_Answers = DefaultAnswers();
    m_AnswersFromFlags.clear();
    m_Failures.clear();
    m_KnownClasses = {kActivityClass};
    m_TargetObject = "SdkManager";
    m_TargetMethod = "OnSdkCallBack";
}

DesktopActivity& DesktopActivity::Use() {
    if (auto* desktop = dynamic_cast<DesktopActivity*>(&ActivityBridge::Current())) return *desktop;
    auto desktop = std::make_unique<DesktopActivity>();
    // Taken before the pointer is moved: the object stays where it is, owned by the installed
    // bridge slot from then on.
    DesktopActivity& used = *desktop;
    ActivityBridge::Install(std::move(desktop));
    return used;
}

void DesktopActivity::FindClass(const std::string& className) {
    if (!m_KnownClasses.contains(className)) throw JavaException("java.lang.ClassNotFoundException: " + className);
}

void DesktopActivity::CallStatic(const std::string& className, const std::string& method,
                                 const std::vector<std::string>& args) {
    // An unknown class throws before the call is recorded, while a call that fails through
    // FailNext stays in the record.
    FindClass(className);
    m_Calls.push_back({className, method, args});
    if (auto failure = m_Failures.find(method); failure != m_Failures.end()) {
        // Copied out because the erase destroys the stored string. The erase is what makes the
        // failure strike once.
        const std::string message = failure->second;
        m_Failures.erase(failure);
        throw JavaException(message);
    }
    const auto answers = m_Answers.find(method);
    if (answers == m_Answers.end()) return;
    for (const std::string& text : answers->second) {
        // The task holds copies, so a target or answers changed before it runs do not affect it.
        tasks::Post([object = m_TargetObject, target = m_TargetMethod, text] { SendMessage(object, target, text); });
    }
}

void DesktopActivity::SetAnswers(const std::string& method, std::vector<std::string> jsonTexts) {
    m_Answers[method] = std::move(jsonTexts);
}

bool DesktopActivity::AddAnswerFlag(const std::string& flag) {
    // The first '=' splits the flag, so the JSON text may contain more of them.
    const auto equals = flag.find('=');
    if (equals == std::string::npos || equals == 0) return false;
    const std::string method = flag.substr(0, equals);
    const std::string text = flag.substr(equals + 1);
    auto& answers = m_Answers[method];
    // Only the first flag of a method is new to the set and clears the list: after "Login=A" and
    // "Login=B" the answers are A and B, without the default. Answers given by SetAnswers before
    // that first flag are cleared too.
    if (m_AnswersFromFlags.insert(method).second) answers.clear();
    if (!text.empty()) answers.push_back(text);
    return true;
}

void DesktopActivity::FailNext(const std::string& method, std::string message) {
    m_Failures[method] = std::move(message);
}

void DesktopActivity::SetKnownClasses(std::set<std::string> classNames) { m_KnownClasses = std::move(classNames); }

void DesktopActivity::SetCallbackTarget(std::string objectName, std::string method) {
    m_TargetObject = std::move(objectName);
    m_TargetMethod = std::move(method);
}

void DesktopActivity::Send(const std::string& jsonText) const { SendMessage(m_TargetObject, m_TargetMethod, jsonText); }

}  // namespace sdk
