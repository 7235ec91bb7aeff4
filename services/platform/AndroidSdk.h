#pragma once

#include <map>
#include <optional>
#include <string>

#include "services/platform/SDKBase.h"

namespace game {

// The Android SDK: static methods of one activity class, called by name through the
// platform's activity bridge. A failed call is logged and raised again to the caller.
class AndroidSdk : public SDKBase {
public:
    std::optional<std::string> jc;  // the class handle, made by Initialize
    std::string javaClass = "com.vostrel.kestasdk.KestaActivity";
    std::map<EPlatformChannel, std::string> mDic;
    std::string Channel;

    AndroidSdk();

    void Initialize(EPlatformChannel channel) override;
    void Login(const Args& args) override;
    void Exit(const Args& args) override;
    void Pay(const PayData& payData) override;
    void NotifyZone(const Args& args) override;
    void LogOut(const Args& args) override;
    void UpLoadRole(const Args& args) override;
    std::optional<VostrelData> AnalysisSdkMsg(const std::string& text) override;
    void RequestLocation(const Args& args) override;
    void RequestAlbum(const Args& args) override;
    void ShowSuspenWindow(bool show) override;
    void LogExit(const Args& args) override;
    void LoadAdvisor(const Args& args) override;
    void RewardAdvisor(const Args& args) override;
    // Not available on Android: throws std::logic_error.
    void ShareAppMessage(const Args& args) override;

    void CallSdkApi(const std::string& apiName, const Args& args);

    // total_fee / 100 as a single-precision number: "6.0" for 600, "6.5" for 650,
    // "0.01" for 1.
    static std::string PriceText(int32_t cents);
};

}  // namespace game
