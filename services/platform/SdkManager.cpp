#include "services/platform/SdkManager.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/util/TextForm.h"
#include "platform/engine/Application.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/sdk/Device.h"
#include "services/DeviceMethodNumbers.h"
#include "services/platform/AndroidSdk.h"
#include "services/platform/SdkLogText.h"
#include "services/settings/SetManager.h"

namespace game {
namespace {

using Method = methods::SdkManager;

constexpr const char* kAndroidPlatform = " Android ";

// The function `name` of the table; nullopt when the table has none (or no table is set).
std::optional<lua::Function> FindFunction(const lua::Table& table, const std::string& name) {
    if (!table) return std::nullopt;
    lua::Ref value = table.Get<lua::Ref>(name);
    if (value.Type() != LUA_TFUNCTION) return std::nullopt;
    return lua::Function(std::move(value));
}

}  // namespace

std::string ToString(SdkManager::EUpLoadType value) {
    switch (value) {
        case SdkManager::EUpLoadType::creat: return "creat";
        case SdkManager::EUpLoadType::start: return "start";
        case SdkManager::EUpLoadType::upgrade: return "upgrade";
        case SdkManager::EUpLoadType::quit: return "quit";
        case SdkManager::EUpLoadType::pay: return "pay";
    }
    return std::to_string(static_cast<int32_t>(value));
}

std::string SdkManager::UpLoadTypeName(int32_t type) {
    if (type < 1 || type > 5) return "";
    return ToString(static_cast<EUpLoadType>(type));
}

template <class Operation>
void SdkManager::Forward(Operation operation) {
    if (mSdk) operation(*mSdk);
}

void SdkManager::Initialize() {
    HOTFIX_HOOK(Method::Initialize, void, this);
    const ChannelSetting& settings = ChannelSetting::Instance();
    platformChannel = static_cast<int32_t>(settings.platfromChannel);
    if (mSdk || (settings.channelKey != EChannelID::none && settings.channelKey != EChannelID::vostrel)) return;
    mSdk = std::make_unique<AndroidSdk>();
    mSdk->Initialize(settings.platfromChannel);
}

void SdkManager::SetLuaTable(const lua::Table& table) {
    HOTFIX_HOOK(Method::SetLuaTable, void, this, table);
    luaSdkMgr = table;
    const auto runtime = sdk::Device::platform();
    if (runtime != sdk::RuntimePlatform::Android && runtime != sdk::RuntimePlatform::WebGLPlayer) return;
    if (!deviceInfo) return;
    if (auto setDeviceInfo = FindFunction(luaSdkMgr, "SetDeviceInfo")) {
        const VostrelData& info = *deviceInfo;
        setDeviceInfo->Call(luaSdkMgr, info.liuhaiping_height, info.device_model, info.device_id, info.mac,
                            info.os_version, info.network_type, platform, LoginUid, info.channel);
    }
}

void SdkManager::Login() {
    HOTFIX_HOOK(Method::Login, void, this);
    Forward([](SDKBase& sdk) { sdk.Login({}); });
}

void SdkManager::Exit() {
    HOTFIX_HOOK(Method::Exit, void, this);
    Forward([](SDKBase& sdk) { sdk.Exit({}); });
}

void SdkManager::LogOut() {
    HOTFIX_HOOK(Method::LogOut, void, this);
    Forward([](SDKBase& sdk) { sdk.LogOut({}); });
}

void SdkManager::LoadAdvisor() {
    HOTFIX_HOOK(Method::LoadAdvisor, void, this);
    Forward([](SDKBase& sdk) { sdk.LoadAdvisor({}); });
}

void SdkManager::LogExit() {
    HOTFIX_HOOK(Method::LogExit, void, this);
    Forward([this](SDKBase& sdk) { sdk.LogExit({LoginUid.value_or("")}); });
}

void SdkManager::ShowSuspenWindow(bool show) {
    HOTFIX_HOOK(Method::ShowSuspenWindow, void, this, show);
    Log::d("是否显示悬浮窗：" + ToText(show));
    Forward([show](SDKBase& sdk) { sdk.ShowSuspenWindow(show); });
}

void SdkManager::RewardAdvisor(int32_t adId) {
    HOTFIX_HOOK(Method::RewardAdvisor, void, this, adId);
    Log::d(fmt::format("展示激励广告{0}", adId));
    Forward([adId](SDKBase& sdk) { sdk.RewardAdvisor({std::to_string(adId)}); });
}

void SdkManager::UpLoadRole(const std::string& roleId, const std::string& roleName, int32_t type) {
    HOTFIX_HOOK(Method::UpLoadRole, void, this, roleId, roleName, type);
    Log::d(fmt::format("上传角色信息,type:{0}", type));
    Forward([&](SDKBase& sdk) { sdk.UpLoadRole({roleId, roleName, UpLoadTypeName(type)}); });
}

void SdkManager::NotifyZone(const std::string& name, const std::string& id) {
    HOTFIX_HOOK(Method::NotifyZone, void, this, name, id);
    Forward([&](SDKBase& sdk) { sdk.NotifyZone({name, id}); });
}

void SdkManager::Pay(const std::string& order_id, const std::string& order_sign, const std::string& product_id,
                     const std::string& product_name, int32_t product_price, const std::string& roleId,
                     const std::string& roleName, int32_t serverId, const std::string& serverName, int32_t store_id,
                     const std::string& extend, const std::string& wx_signData, const std::string& wx_paySig,
                     const std::string& wx_signature) {
    HOTFIX_HOOK(Method::Pay, void, this, order_id, order_sign, product_id, product_name, product_price, roleId,
                roleName, serverId, serverName, store_id, extend, wx_signData, wx_paySig, wx_signature);
    PayData order;
    order.out_trade_no = order_id;
    order.order_sign = order_sign;
    order.storeId = store_id;
    order.subject = product_name;
    order.total_fee = product_price;
    order.uid = LoginUid.value_or("");
    order.role = roleId;
    order.username = roleName;
    order.serverId = serverId;
    order.serverName = serverName;
    order.productId = product_id;
    order.extension_info = extend;
    order.wx_signData = wx_signData;
    order.wx_paySig = wx_paySig;
    order.wx_signature = wx_signature;
    Forward([&order](SDKBase& sdk) { sdk.Pay(order); });
}

void SdkManager::ShareAppMessage(const std::string& title, const std::string& query, const std::string& imgurl) {
    HOTFIX_HOOK(Method::ShareAppMessage, void, this, title, query, imgurl);
    Forward([&](SDKBase& sdk) { sdk.ShareAppMessage({title, query, imgurl}); });
}

void SdkManager::RequestPermission(int32_t type) {
    HOTFIX_HOOK(Method::RequestPermission, void, this, type);
    if (type == 1) {
        Forward([](SDKBase& sdk) { sdk.RequestLocation({}); });
    } else if (type == 2) {
        Forward([](SDKBase& sdk) { sdk.RequestAlbum({}); });
    }
}

void SdkManager::ContactServer() { HOTFIX_HOOK(Method::ContactServer, void, this); }

void SdkManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

void SdkManager::OpenUrl(const std::string& url) {
    HOTFIX_HOOK(Method::OpenUrl, void, this, url);
    sdk::Device::OpenURL(url);
}

void SdkManager::SetClipboardContent(const std::string& text) {
    HOTFIX_HOOK(Method::SetClipboardContent, void, this, text);
    if (mSdk) sdk::Device::SetClipboard(text);
}

void SdkManager::SetOpenid(const std::string& openid) {
    HOTFIX_HOOK(Method::SetOpenid, void, this, openid);
    OpenId = openid;
}

bool SdkManager::ReceiveMessage(std::string_view method, const std::string& text) {
    if (method != "OnSdkCallBack") return false;
    OnSdkCallBack(text);
    return true;
}

void SdkManager::OnSdkCallBack(const std::string& text) {
    HOTFIX_HOOK(Method::OnSdkCallBack, void, this, text);
    AnalysisSdkMsg(text);
}

void SdkManager::ReceiveDeviceInfo(VostrelData& data) {
    platform = kAndroidPlatform;
    CurrentPlatform = "android";
    eSdkPayType = ESdkPayType::VostrelAndroid;
    data.channel = ToString(ChannelSetting::Instance().platfromChannel);
    data.plantform = kAndroidPlatform;
    Log::d("java 传入的数据：mac:" + RedactedIdentifier(data.mac) + " id:" + RedactedIdentifier(data.device_id) +
           " model :" + data.device_model + ",network:" + data.network_type + ",osVersion:" + data.os_version + " " +
           fmt::format("liuhaiping_height:{0} ", data.liuhaiping_height));
    deviceInfo.emplace();
    deviceInfo->Clone(data);
}

void SdkManager::AnalysisSdkMsg(const std::string& text) {
    HOTFIX_HOOK(Method::AnalysisSdkMsg, void, this, text);
    Log::d("AnalysisSdkMsg", RedactSdkText(text));
    std::optional<VostrelData> data = mSdk ? mSdk->AnalysisSdkMsg(text) : std::nullopt;
    if (!data) {
        Log::err("sdk返回参数解析失败：" + RedactSdkText(text));
        return;
    }
    switch (data->EventID) {
        case 1:
            LoginToken = data->token;
            LoginUid = data->uid;
            if (OnLogin) OnLogin(true);
            break;
        case 2: engine::Application::Quit(); break;
        case 5:
            LoginToken = "";
            if (OnLogout) OnLogout(false);
            break;
        case 8:
            if (OnLogout) OnLogout(true);
            break;
        case 9: Exit(); break;
        case 10:
            if (!luaSdkMgr) break;
            if (auto onResult = FindFunction(luaSdkMgr, "OnRequestResult")) {
                onResult->Call(luaSdkMgr, data->permissionType, data->code);
            } else {
                Log::err("不存在方法：OnRequestResult");
            }
            break;
        case 11:
            if (data->permissionType == "android.permission.ACCESS_FINE_LOCATION") {
                SetManager::Instance().InitPermission(1, data->code);
            } else if (data->permissionType == "android.permission.READ_EXTERNAL_STORAGE") {
                SetManager::Instance().InitPermission(2, data->code);
            }
            break;
        case 12: ReceiveDeviceInfo(*data); break;
        case 13:
            if (OnRewardAdvisor) OnRewardAdvisor(data->ext);
            break;
        default: break;
    }
}

void SdkManager::CallRequestResult(const std::string& methodName, const std::string& permissionType, int32_t code) {
    HOTFIX_HOOK(Method::CallRequestResult, void, this, methodName, permissionType, code);
    if (auto function = FindFunction(luaSdkMgr, methodName)) function->Call(luaSdkMgr, permissionType, code);
}

}  // namespace game

LUA_BINDING(SdkManager) {
    using namespace game;
    lua::Enum<ESdkPayType>(state, "ESdkPayType")
        .Value("VostrelAndroid", ESdkPayType::VostrelAndroid)
        .Value("VostrelIOS", ESdkPayType::VostrelIOS)
        .Value("WechatMiniGameIOS", ESdkPayType::WechatMiniGameIOS)
        .Value("WechatMiniGameAndroid", ESdkPayType::WechatMiniGameAndroid);
    lua::Class<VostrelData>(state, "VostrelData")
        .Constructor<>()
        .Field("EventID", &VostrelData::EventID)
        .Field("code", &VostrelData::code)
        .Field("uid", &VostrelData::uid)
        .Field("token", &VostrelData::token)
        .Field("permissionType", &VostrelData::permissionType)
        .Field("liuhaiping_height", &VostrelData::liuhaiping_height)
        .Field("device_model", &VostrelData::device_model)
        .Field("mac", &VostrelData::mac)
        .Field("os_version", &VostrelData::os_version)
        .Field("network_type", &VostrelData::network_type)
        .Field("device_id", &VostrelData::device_id)
        .Field("plantform", &VostrelData::plantform)
        .Field("channel", &VostrelData::channel)
        .Field("ext", &VostrelData::ext)
        .Method<&VostrelData::Clone>("Clone");
    lua::Class<PayData>(state, "PayData")
        .Constructor<>()
        .Field("uid", &PayData::uid)
        .Field("username", &PayData::username)
        .Field("serverId", &PayData::serverId)
        .Field("serverName", &PayData::serverName)
        .Field("role", &PayData::role)
        .Field("out_trade_no", &PayData::out_trade_no)
        .Field("total_fee", &PayData::total_fee)
        .Field("subject", &PayData::subject)
        .Field("extension_info", &PayData::extension_info)
        .Field("order_sign", &PayData::order_sign)
        .Field("storeId", &PayData::storeId)
        .Field("productId", &PayData::productId)
        .Field("wx_signData", &PayData::wx_signData)
        .Field("wx_paySig", &PayData::wx_paySig)
        .Field("wx_signature", &PayData::wx_signature);
    lua::Class<SDKBase>(state, "SDKBase")
        .Method<&SDKBase::Initialize>("Initialize")
        .Method<&SDKBase::Login>("Login")
        .Method<&SDKBase::Exit>("Exit")
        .Method<&SDKBase::Pay>("Pay")
        .Method<&SDKBase::NotifyZone>("NotifyZone")
        .Method<&SDKBase::LogOut>("LogOut")
        .Method<&SDKBase::UpLoadRole>("UpLoadRole")
        .Method<&SDKBase::AnalysisSdkMsg>("AnalysisSdkMsg")
        .Method<&SDKBase::RequestLocation>("RequestLocation")
        .Method<&SDKBase::RequestAlbum>("RequestAlbum")
        .Method<&SDKBase::ShowSuspenWindow>("ShowSuspenWindow")
        .Method<&SDKBase::LogExit>("LogExit")
        .Method<&SDKBase::LoadAdvisor>("LoadAdvisor")
        .Method<&SDKBase::RewardAdvisor>("RewardAdvisor")
        .Method<&SDKBase::ShareAppMessage>("ShareAppMessage");
    lua::Class<AndroidSdk, SDKBase>(state, "AndroidSdk")
        .ReadOnlyField("jc", &AndroidSdk::jc)
        .ReadOnlyField("javaClass", &AndroidSdk::javaClass)
        .Field("Channel", &AndroidSdk::Channel)
        .Method<&AndroidSdk::CallSdkApi>("CallSdkApi");
    lua::Class<SdkManager, engine::Behaviour>(state, "SdkManager")
        .StaticProperty("Instance", [] { return &SdkManager::Instance(); })
        .StaticField("platform", &SdkManager::platform)
        .StaticField("deviceInfo", &SdkManager::deviceInfo)
        .Property("mSdk", [](SdkManager& m) { return m.mSdk.get(); })
        .Field("LoginToken", &SdkManager::LoginToken)
        .Field("LoginUid", &SdkManager::LoginUid)
        .Field("CurrentPlatform", &SdkManager::CurrentPlatform)
        .Field("OpenId", &SdkManager::OpenId)
        .Field("platformChannel", &SdkManager::platformChannel)
        .Field("luaSdkMgr", &SdkManager::luaSdkMgr)
        .Field("showSusWindow", &SdkManager::showSusWindow)
        .Field("showGiftCode", &SdkManager::showGiftCode)
        .Field("showShop", &SdkManager::showShop)
        .Field("eSdkPayType", &SdkManager::eSdkPayType)
        .Field("OnLogin", &SdkManager::OnLogin)
        .Field("OnLogout", &SdkManager::OnLogout)
        .Field("OnRewardAdvisor", &SdkManager::OnRewardAdvisor)
        .Field("OnPaySuccess", &SdkManager::OnPaySuccess)
        .Field("OnShow", &SdkManager::OnShow)
        .Method<&SdkManager::Initialize>("Initialize")
        .Method<&SdkManager::SetLuaTable>("SetLuaTable")
        .Method<&SdkManager::Login>("Login")
        .Method<&SdkManager::Exit>("Exit")
        .Method<&SdkManager::LogOut>("LogOut")
        .Method<&SdkManager::LoadAdvisor>("LoadAdvisor")
        .Method<&SdkManager::LogExit>("LogExit")
        .Method<&SdkManager::ShowSuspenWindow>("ShowSuspenWindow")
        .Method<&SdkManager::RewardAdvisor>("RewardAdvisor")
        .Method<&SdkManager::UpLoadRole>("UpLoadRole")
        .Method<&SdkManager::NotifyZone>("NotifyZone")
        .Method<&SdkManager::Pay>("Pay")
        .Method<&SdkManager::ShareAppMessage>("ShareAppMessage")
        .Method<&SdkManager::RequestPermission>("RequestPermission")
        .Method<&SdkManager::ContactServer>("ContactServer")
        .Method<&SdkManager::Clear>("Clear")
        .Method<&SdkManager::OpenUrl>("OpenUrl")
        .Method<&SdkManager::SetClipboardContent>("SetClipboardContent")
        .Method<&SdkManager::SetOpenid>("SetOpenid")
        .Method<&SdkManager::OnSdkCallBack>("OnSdkCallBack")
        .Method<&SdkManager::AnalysisSdkMsg>("AnalysisSdkMsg")
        .Method<&SdkManager::CallRequestResult>("CallRequestResult");
    lua::Enum<SdkManager::EUpLoadType>(state, "SdkManager.EUpLoadType")
        .Value("creat", SdkManager::EUpLoadType::creat)
        .Value("start", SdkManager::EUpLoadType::start)
        .Value("upgrade", SdkManager::EUpLoadType::upgrade)
        .Value("quit", SdkManager::EUpLoadType::quit)
        .Value("pay", SdkManager::EUpLoadType::pay);
}
