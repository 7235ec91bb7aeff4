#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "platform/engine/web/WebRequest.h"
#include "platform/tasks/Task.h"

namespace game {

enum class ELoginLoadWebType : int32_t {
    None = 0,
    ServerList = 1,
    MaintenanceNotice = 2,
    ChatServerList = 3,
    LoginNotice = 4,
    ServerURL = 5,
};

std::string ToString(ELoginLoadWebType value);

// What a common pop-up shows: the window manager's common pop-up opens it. The four
// texts are language keys; the pop-up shows their language texts.
struct CommonPopRequest {
    std::string templatePath;
    std::string message;
    std::string title;
    std::string cancelLabel;
    std::string confirmLabel;
    std::function<void()> cancelAction;
    std::function<void()> confirmAction;
    bool showCancel = true;
};

// The texts the login screens need before the player logs in: the server list,
// notices and the chat server list from the login web service, two link texts from
// the object store, and the feature file from the CDN (read when the component is
// created). Each request answers through its callback with the UTF-8 body and
// true, or "" and false. Main thread only.
class LoginManager : public TSingletonComponent<LoginManager>, public IClear {
public:
    using LoadCallBack = std::function<void(const std::string& text, bool success)>;
    using TextCallBack = std::function<void(const std::string& text)>;
    using NetCallBack = std::function<void(bool hasNetwork)>;
    // Opens the common pop-up and completes once it shows; the window manager installs it.
    using CommonPopOpener = std::function<tasks::Task<>(CommonPopRequest request)>;

    static constexpr const char* ServerListURLParam = "serverlist?channel={0}&account={1}";
    static constexpr const char* LoginNoticeParam = "loginnotice?channel={0}";
    static constexpr const char* MaintenanceNoticeParam = "notice?channel={0}";
    static constexpr const char* ChatServerListURLParam = "chatList";
    static constexpr const char* CommonPopPath = "UI/Prefabs/common/commonPop1.prefab";

    std::string URL;
    std::string QQLink = "QQLink/QQLink.txt";
    std::string InviteLink = "InviteLink/InviteLink.txt";
    LoadCallBack LoadServerListCallBack;
    LoadCallBack LoadLoginNoticeCallBack;
    LoadCallBack LoadMaintenanceNoticeCallBack;
    LoadCallBack LoadChatServerListCallBack;
    LoadCallBack LoadServerURLCallBack;

    static void SetCommonPopOpener(CommonPopOpener opener);
    // Letters and digits as they are, every other byte as %XX.
    static std::string EscapeQueryValue(const std::string& value);

    void Awake() override;
    void SetServerURL(const std::string& url);
    void LoadInfo(ELoginLoadWebType loadType);
    tasks::Task<> CheckNet(NetCallBack luaAction);
    void GetQQLinkUrl(TextCallBack callback);
    void GetInviteLinkUrl(TextCallBack callback);
    void Clear() override;

    std::string GetURLByLoadType(ELoginLoadWebType loadType);
    void ExecuteCallback(ELoginLoadWebType loadType, const std::string& text, bool success);
    void ExecuteLoadServerListCallBack(const std::string& text, bool success);
    void ExecuteLoadLoginNotice(const std::string& text, bool success);
    void ExecuteLoadMaintenanceNotice(const std::string& text, bool success);
    void ExecuteLoadChatServerListCallBack(const std::string& text, bool success);
    void ExecuteLoadServerURLCallBack(const std::string& text, bool success);

private:
    void CheckFeatures();
    void LoadLink(const std::string& key, TextCallBack callback, bool logFailure);
    // Sends a GET that this component owns: `onDone` runs when it completes, in a
    // later frame, unless the component is gone by then (its requests go with it).
    void Fetch(const std::string& url, std::function<void(engine::WebRequest& request)> onDone);

    std::vector<std::unique_ptr<engine::WebRequest>> m_Requests;
};

}  // namespace game
