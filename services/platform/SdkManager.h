#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "platform/lua/Lua.h"
#include "platform/sdk/MessageReceiver.h"
#include "services/platform/PayData.h"
#include "services/platform/SDKBase.h"
#include "services/platform/VostrelData.h"

namespace game {

// The client's only channel to the phone platform's SDK: login and logout, payment,
// role reports, permissions, device information and rewarded adverts. The platform
// answers with one JSON text per event, sent to OnSdkCallBack of the "SdkManager"
// scene object. Main thread only.
class SdkManager : public TSingletonComponent<SdkManager>, public IClear, public sdk::IMessageReceiver {
public:
    enum class EUpLoadType : int32_t { creat = 1, start = 2, upgrade = 3, quit = 4, pay = 5 };

    using OnLoginDelegage = std::function<void(bool)>;
    using OnRewardAdvisorDelegage = std::function<void(const std::string&)>;
    using OnPayDelegage = std::function<void()>;
    using OnShowDelegage = std::function<void()>;

    std::unique_ptr<SDKBase> mSdk;
    std::optional<std::string> LoginToken;
    std::optional<std::string> LoginUid;
    std::string CurrentPlatform = "ios";
    std::optional<std::string> OpenId;
    int32_t platformChannel = 0;
    lua::Table luaSdkMgr;
    bool showSusWindow = false;
    bool showGiftCode = true;
    bool showShop = true;
    ESdkPayType eSdkPayType = ESdkPayType::VostrelAndroid;
    OnLoginDelegage OnLogin;
    OnLoginDelegage OnLogout;
    OnRewardAdvisorDelegage OnRewardAdvisor;
    OnPayDelegage OnPaySuccess;
    OnShowDelegage OnShow;

    // " Android " once the Android device information arrived.
    static inline std::optional<std::string> platform;
    // The device information of the last event 12, for the UI adaptation and the
    // tutorial guide (notch height); nullopt until it arrives.
    static inline std::optional<VostrelData> deviceInfo;

    void Initialize();
    void SetLuaTable(const lua::Table& table);
    void Login();
    void Exit();
    void LogOut();
    void LoadAdvisor();
    void LogExit();
    void ShowSuspenWindow(bool show);
    void RewardAdvisor(int32_t adId);
    void UpLoadRole(const std::string& roleId, const std::string& roleName, int32_t type);
    void NotifyZone(const std::string& name, const std::string& id);
    void Pay(const std::string& order_id, const std::string& order_sign, const std::string& product_id,
             const std::string& product_name, int32_t product_price, const std::string& roleId,
             const std::string& roleName, int32_t serverId, const std::string& serverName, int32_t store_id,
             const std::string& extend, const std::string& wx_signData, const std::string& wx_paySig,
             const std::string& wx_signature);
    void ShareAppMessage(const std::string& title, const std::string& query, const std::string& imgurl);
    void RequestPermission(int32_t type);
    void ContactServer();
    void Clear() override;
    void OpenUrl(const std::string& url);
    void SetClipboardContent(const std::string& text);
    void SetOpenid(const std::string& openid);
    void OnSdkCallBack(const std::string& text);
    void AnalysisSdkMsg(const std::string& text);
    void CallRequestResult(const std::string& methodName, const std::string& permissionType, int32_t code);

    bool ReceiveMessage(std::string_view method, const std::string& text) override;

    // "creat", "start", "upgrade", "quit", "pay" for 1 to 5; "" otherwise.
    static std::string UpLoadTypeName(int32_t type);

private:
    template <class Operation>
    void Forward(Operation operation);
    void ReceiveDeviceInfo(VostrelData& data);
};

std::string ToString(SdkManager::EUpLoadType value);

}  // namespace game
