#include "services/platform/AndroidSdk.h"

#include <cmath>

#include "core/log/Log.h"
#include "core/util/Exceptions.h"
#include "core/util/TextForm.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/sdk/ActivityBridge.h"
#include "services/DeviceMethodNumbers.h"
#include "services/platform/SdkLogText.h"

namespace game {
namespace {

using Method = methods::AndroidSdk;

}  // namespace

AndroidSdk::AndroidSdk()
    : mDic{{EPlatformChannel::DouYin, javaClass},
           {EPlatformChannel::None, javaClass},
           {EPlatformChannel::TapTap, javaClass},
           {EPlatformChannel::Official, javaClass}} {}

std::string AndroidSdk::PriceText(int32_t cents) {
    const float yuan = static_cast<float>(cents) / 100.0f;
    std::string text = ToText(yuan);
    if (text.find_first_of(".E") == std::string::npos && std::isfinite(yuan)) text += ".0";
    return text;
}

void AndroidSdk::Initialize(EPlatformChannel channel) {
    HOTFIX_HOOK(Method::Initialize, void, this, channel);
    if (!mDic.contains(channel)) {
        Log::err("错误的android 渠道");
        return;
    }
    try {
        Log::d("AndroidSdk.Initialize channel  :" + ToString(channel));
        sdk::ActivityBridge::Current().FindClass(javaClass);
        jc = javaClass;
        CallSdkApi("getDeviceInfo", {});
    } catch (const std::exception& failure) {
        Log::err("_sdk init_error", failure.what());
        throw;
    }
}

void AndroidSdk::CallSdkApi(const std::string& apiName, const Args& args) {
    HOTFIX_HOOK(Method::CallSdkApi, void, this, apiName, args);
    try {
        if (!jc) throw InvalidOperationException("the activity class of the SDK was never found");
        sdk::ActivityBridge::Current().CallStatic(*jc, apiName, args);
        Log::d("调用API:" + apiName);
    } catch (const std::exception& failure) {
        Log::err(failure.what());
        throw;
    }
}

void AndroidSdk::Login(const Args& args) {
    HOTFIX_HOOK(Method::Login, void, this, args);
    CallSdkApi("Login", {});
}

void AndroidSdk::Exit(const Args& args) {
    HOTFIX_HOOK(Method::Exit, void, this, args);
    CallSdkApi("Exit", {});
}

void AndroidSdk::Pay(const PayData& payData) {
    HOTFIX_HOOK(Method::Pay, void, this, payData);
    CallSdkApi("Pay", {payData.out_trade_no, payData.order_sign, payData.productId, payData.subject, payData.username,
                       PriceText(payData.total_fee), payData.serverName, payData.extension_info});
}

void AndroidSdk::NotifyZone(const Args& args) {
    HOTFIX_HOOK(Method::NotifyZone, void, this, args);
    CallSdkApi("NotifyZone", args);
}

void AndroidSdk::LogOut(const Args& args) {
    HOTFIX_HOOK(Method::LogOut, void, this, args);
    CallSdkApi("LogOut", {});
}

void AndroidSdk::UpLoadRole(const Args& args) {
    HOTFIX_HOOK(Method::UpLoadRole, void, this, args);
    CallSdkApi("Upload", args);
}

std::optional<VostrelData> AndroidSdk::AnalysisSdkMsg(const std::string& text) {
    HOTFIX_HOOK(Method::AnalysisSdkMsg, std::optional<VostrelData>, this, text);
    if (text.find("EventID") == std::string::npos) {
        Log::err("sdk返回参数没有定义事件ID：" + RedactSdkText(text));
        return std::nullopt;
    }
    return VostrelData::FromJson(text);
}

void AndroidSdk::RequestLocation(const Args& args) {
    HOTFIX_HOOK(Method::RequestLocation, void, this, args);
    CallSdkApi("RequestLocation", {});
}

void AndroidSdk::RequestAlbum(const Args& args) {
    HOTFIX_HOOK(Method::RequestAlbum, void, this, args);
    CallSdkApi("RequestAlbum", {});
}

void AndroidSdk::ShowSuspenWindow(bool show) { HOTFIX_HOOK(Method::ShowSuspenWindow, void, this, show); }

void AndroidSdk::LogExit(const Args& args) { HOTFIX_HOOK(Method::LogExit, void, this, args); }

void AndroidSdk::LoadAdvisor(const Args& args) { HOTFIX_HOOK(Method::LoadAdvisor, void, this, args); }

void AndroidSdk::RewardAdvisor(const Args& args) { HOTFIX_HOOK(Method::RewardAdvisor, void, this, args); }

void AndroidSdk::ShareAppMessage(const Args& args) {
    HOTFIX_HOOK(Method::ShareAppMessage, void, this, args);
    throw std::logic_error("The method or operation is not implemented.");
}

}  // namespace game
