#include "services/platform/LoginManager.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/Application.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "platform/engine/NetworkReachability.h"
#include "services/DeviceMethodNumbers.h"
#include "services/platform/OssManager.h"
#include "services/platform/SdkManager.h"
#include "services/update/ChannelSetting.h"

namespace game {
namespace {

using Method = methods::LoginManager;

LoginManager::CommonPopOpener& InstalledPopOpener() {
    static auto* opener = new LoginManager::CommonPopOpener();
    return *opener;
}

// An object-store key in the form the platform's path join gives it.
std::string StoreKey(const std::string& folder, const std::string& file) {
    std::string key = folder + "/" + file;
    std::replace(key.begin(), key.end(), '\\', '/');
    return key;
}

// How a request address is logged: object-store addresses carry the store's host and
// a signature, so they are logged by their key.
std::string LoggedAddress(const std::string& address, const std::string& storeKey) {
    return storeKey.empty() ? address : "oss:" + storeKey;
}

std::string Lang(const char* key) { return LuaScriptManager::Instance().GetLang(std::string(key)).value_or(""); }

}  // namespace

std::string ToString(ELoginLoadWebType value) {
    switch (value) {
        case ELoginLoadWebType::None: return "None";
        case ELoginLoadWebType::ServerList: return "ServerList";
        case ELoginLoadWebType::MaintenanceNotice: return "MaintenanceNotice";
        case ELoginLoadWebType::ChatServerList: return "ChatServerList";
        case ELoginLoadWebType::LoginNotice: return "LoginNotice";
        case ELoginLoadWebType::ServerURL: return "ServerURL";
    }
    return std::to_string(static_cast<int32_t>(value));
}

void LoginManager::SetCommonPopOpener(CommonPopOpener opener) { InstalledPopOpener() = std::move(opener); }

std::string LoginManager::EscapeQueryValue(const std::string& value) {
    std::string escaped;
    for (const unsigned char c : value) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) {
            escaped += static_cast<char>(c);
        } else {
            escaped += fmt::format("%{:02X}", c);
        }
    }
    return escaped;
}

void LoginManager::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    TSingletonComponent::Awake();
    CheckFeatures();
}

void LoginManager::Fetch(const std::string& url, std::function<void(engine::WebRequest& request)> onDone) {
    m_Requests.push_back(std::make_unique<engine::WebRequest>(url));
    engine::WebRequest& request = *m_Requests.back();
    request.OnCompleted([this, onDone = std::move(onDone)](engine::WebRequest& done) {
        const auto found = std::find_if(m_Requests.begin(), m_Requests.end(),
                                        [&done](const auto& owned) { return owned.get() == &done; });
        const std::unique_ptr<engine::WebRequest> finished = std::move(*found);  // freed after the callback
        m_Requests.erase(found);
        onDone(done);
    });
    request.SendWebRequest();
}

void LoginManager::CheckFeatures() {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    const std::string key =
        StoreKey("Feature", fmt::format("{0}.txt?t={1}", ChannelSetting::Instance().AppKey, seconds));
    Fetch(OssManager::Instance().GetAliyunCDNUrl(key), [](engine::WebRequest& request) {
        if (!request.isSuccess()) return;
        SdkManager& sdk = SdkManager::Instance();
        sdk.showSusWindow = request.text().find("showExit|true") != std::string::npos;
        sdk.showGiftCode = request.text().find("showGift|true") != std::string::npos;
    });
}

void LoginManager::SetServerURL(const std::string& url) {
    HOTFIX_HOOK(Method::SetServerURL, void, this, url);
    URL = url;
}

std::string LoginManager::GetURLByLoadType(ELoginLoadWebType loadType) {
    HOTFIX_HOOK(Method::GetURLByLoadType, std::string, this, loadType);
    const std::string channel = EscapeQueryValue(ToString(ChannelSetting::Instance().channelKey));
    switch (loadType) {
        case ELoginLoadWebType::ServerList:
            return URL + fmt::format(fmt::runtime(ServerListURLParam), channel,
                                     EscapeQueryValue(SdkManager::Instance().LoginUid.value_or("")));
        case ELoginLoadWebType::MaintenanceNotice:
            return URL + fmt::format(fmt::runtime(MaintenanceNoticeParam), channel);
        case ELoginLoadWebType::ChatServerList: return URL + ChatServerListURLParam;
        case ELoginLoadWebType::LoginNotice: return URL + fmt::format(fmt::runtime(LoginNoticeParam), channel);
        case ELoginLoadWebType::ServerURL:
            return OssManager::Instance().GetAliyunOssUrl(
                StoreKey("ServerUrl", std::to_string(ChannelSetting::Instance().AppKey) + ".txt"));
        default: return "";
    }
}

void LoginManager::LoadInfo(ELoginLoadWebType loadType) {
    HOTFIX_HOOK(Method::LoadInfo, void, this, loadType);
    const std::string address = GetURLByLoadType(loadType);
    const std::string storeKey = loadType == ELoginLoadWebType::ServerURL
                                     ? StoreKey("ServerUrl", std::to_string(ChannelSetting::Instance().AppKey) + ".txt")
                                     : std::string();
    const std::string logged = LoggedAddress(address, storeKey);
    Log::w(fmt::format("LoadInfoFromWeb   {0}    {1}", ToString(loadType), logged));
    Fetch(address, [this, loadType, logged](engine::WebRequest& request) {
        const bool success = request.isSuccess();
        if (!success) Log::err("LoadInfoFromWeb failed " + logged);
        ExecuteCallback(loadType, success ? request.text() : std::string(), success);
    });
}

void LoginManager::ExecuteCallback(ELoginLoadWebType loadType, const std::string& text, bool success) {
    HOTFIX_HOOK(Method::ExecuteCallback, void, this, loadType, text, success);
    switch (loadType) {
        case ELoginLoadWebType::ServerList: ExecuteLoadServerListCallBack(text, success); break;
        case ELoginLoadWebType::MaintenanceNotice: ExecuteLoadMaintenanceNotice(text, success); break;
        case ELoginLoadWebType::ChatServerList: ExecuteLoadChatServerListCallBack(text, success); break;
        case ELoginLoadWebType::LoginNotice: ExecuteLoadLoginNotice(text, success); break;
        case ELoginLoadWebType::ServerURL: ExecuteLoadServerURLCallBack(text, success); break;
        default: break;
    }
}

void LoginManager::ExecuteLoadServerListCallBack(const std::string& text, bool success) {
    HOTFIX_HOOK(Method::ExecuteLoadServerListCallBack, void, this, text, success);
    if (LoadServerListCallBack) LoadServerListCallBack(text, success);
}

void LoginManager::ExecuteLoadLoginNotice(const std::string& text, bool success) {
    HOTFIX_HOOK(Method::ExecuteLoadLoginNotice, void, this, text, success);
    if (LoadLoginNoticeCallBack) LoadLoginNoticeCallBack(text, success);
}

void LoginManager::ExecuteLoadMaintenanceNotice(const std::string& text, bool success) {
    HOTFIX_HOOK(Method::ExecuteLoadMaintenanceNotice, void, this, text, success);
    if (LoadMaintenanceNoticeCallBack) LoadMaintenanceNoticeCallBack(text, success);
}

void LoginManager::ExecuteLoadChatServerListCallBack(const std::string& text, bool success) {
    HOTFIX_HOOK(Method::ExecuteLoadChatServerListCallBack, void, this, text, success);
    if (LoadChatServerListCallBack) LoadChatServerListCallBack(text, success);
}

void LoginManager::ExecuteLoadServerURLCallBack(const std::string& text, bool success) {
    HOTFIX_HOOK(Method::ExecuteLoadServerURLCallBack, void, this, text, success);
    if (LoadServerURLCallBack) LoadServerURLCallBack(text, success);
}

tasks::Task<> LoginManager::CheckNet(NetCallBack luaAction) {
    if (engine::DeviceNetwork::internetReachability() != engine::NetworkReachability::NotReachable) {
        if (luaAction) luaAction(true);
        co_return;
    }
    CommonPopRequest pop;
    pop.templatePath = CommonPopPath;
    pop.message = "No_Network";
    pop.title = "hint";
    pop.cancelLabel = "Cancel";
    pop.confirmLabel = "Determine";
    pop.confirmAction = [] { engine::Application::Quit(); };
    pop.showCancel = false;
    if (const CommonPopOpener& open = InstalledPopOpener()) {
        co_await open(std::move(pop));
    } else {
        Log::w("no common pop-up to show: " + Lang(pop.message.c_str()));
    }
    if (luaAction) luaAction(false);
}

void LoginManager::GetQQLinkUrl(TextCallBack callback) {
    HOTFIX_HOOK(Method::GetQQLinkUrl, void, this, callback);
    LoadLink(QQLink, std::move(callback), true);
}

void LoginManager::GetInviteLinkUrl(TextCallBack callback) {
    HOTFIX_HOOK(Method::GetInviteLinkUrl, void, this, callback);
    LoadLink(InviteLink, std::move(callback), false);
}

void LoginManager::LoadLink(const std::string& key, TextCallBack callback, bool logFailure) {
    Fetch(OssManager::Instance().GetAliyunOssUrl(key),
          [key, callback = std::move(callback), logFailure](engine::WebRequest& request) {
              const bool success = request.isSuccess();
              if (!success && logFailure) Log::err("LoadInfoFromWeb failed " + LoggedAddress(request.url(), key));
              if (callback) callback(success ? request.text() : std::string());
          });
}

void LoginManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

}  // namespace game

LUA_BINDING(LoginManager) {
    using game::LoginManager;
    lua::Enum<game::ELoginLoadWebType>(state, "ELoginLoadWebType")
        .Value("None", game::ELoginLoadWebType::None)
        .Value("ServerList", game::ELoginLoadWebType::ServerList)
        .Value("MaintenanceNotice", game::ELoginLoadWebType::MaintenanceNotice)
        .Value("ChatServerList", game::ELoginLoadWebType::ChatServerList)
        .Value("LoginNotice", game::ELoginLoadWebType::LoginNotice)
        .Value("ServerURL", game::ELoginLoadWebType::ServerURL);
    lua::Class<LoginManager, engine::Behaviour>(state, "LoginManager")
        .StaticProperty("Instance", [] { return &LoginManager::Instance(); })
        .ReadOnlyField("URL", &LoginManager::URL)
        .Field("QQLink", &LoginManager::QQLink)
        .Field("InviteLink", &LoginManager::InviteLink)
        .Field("LoadServerListCallBack", &LoginManager::LoadServerListCallBack)
        .Field("LoadLoginNoticeCallBack", &LoginManager::LoadLoginNoticeCallBack)
        .Field("LoadMaintenanceNoticeCallBack", &LoginManager::LoadMaintenanceNoticeCallBack)
        .Field("LoadChatServerListCallBack", &LoginManager::LoadChatServerListCallBack)
        .Field("LoadServerURLCallBack", &LoginManager::LoadServerURLCallBack)
        .Method<&LoginManager::SetServerURL>("SetServerURL")
        .Method<&LoginManager::LoadInfo>("LoadInfo")
        .Method<[](LoginManager& m, LoginManager::NetCallBack action) {
            tasks::Forget(m.CheckNet(std::move(action)));
        }>("CheckNet")
        .Method<&LoginManager::GetQQLinkUrl>("GetQQLinkUrl")
        .Method<&LoginManager::GetInviteLinkUrl>("GetInviteLinkUrl")
        .Method<&LoginManager::Clear>("Clear");
}
