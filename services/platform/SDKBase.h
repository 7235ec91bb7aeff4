#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/platform/PayData.h"
#include "services/platform/VostrelData.h"
#include "services/update/ChannelSetting.h"

namespace game {

// One platform's SDK, reached by the SDK manager. Operations take the argument
// array of their platform call.
class SDKBase {
public:
    using Args = std::vector<std::string>;

    virtual ~SDKBase() = default;

    virtual void Initialize(EPlatformChannel channel) = 0;
    virtual void Login(const Args& args) = 0;
    virtual void Exit(const Args& args) = 0;
    virtual void Pay(const PayData& payData) = 0;
    virtual void NotifyZone(const Args& args) = 0;
    virtual void LogOut(const Args& args) = 0;
    virtual void UpLoadRole(const Args& args) = 0;
    // The event of a callback text; nullopt when it is none.
    virtual std::optional<VostrelData> AnalysisSdkMsg(const std::string& text) = 0;
    virtual void RequestLocation(const Args& args) = 0;
    virtual void RequestAlbum(const Args& args) = 0;
    virtual void ShowSuspenWindow(bool show) = 0;
    virtual void LogExit(const Args& args) = 0;
    virtual void LoadAdvisor(const Args& args) = 0;
    virtual void RewardAdvisor(const Args& args) = 0;
    virtual void ShareAppMessage(const Args& args) = 0;
};

}  // namespace game
