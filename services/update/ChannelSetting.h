#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/assets/EAssetLoadMode.h"

namespace game {

// The distribution channel of a build.
enum class EChannelID : int32_t { none = 0, vostrel = 1001, dravikIOS = 2001, WXMiniGame = 3001 };

// The store channel of a build.
enum class EPlatformChannel : int32_t {
    None = 0,
    TapTap = 1,
    KuaiBao = 2,
    Official = 3,
    Game4399 = 4,
    DouYin = 5,
    MuMu = 6,
    IOS = 7,
    WXxiaoyouxi = 8,
};

// Member names as the logs and requests print them ("none", "vostrel", "TapTap", ...);
// the number for a value that is no member.
std::string ToString(EChannelID value);
std::string ToString(EPlatformChannel value);
std::string ToString(EAssetLoadMode value);

// The build's channel settings: set when the application is built (the settings
// file "GameSetting/ChannelSetting" among the built-in resources, JSON with the
// field names as keys; enumerations by number or member name) and never written by
// the client.
class ChannelSetting {
public:
    static constexpr std::string_view ResourcePath = "GameSetting/ChannelSetting";

    EChannelID channelKey = EChannelID::none;
    int32_t channelId = 0;
    std::string ossPath = "Local";
    EAssetLoadMode assetLoadMode = EAssetLoadMode::Delelop;
    int32_t abEncryptOffset = 0;
    int64_t AppKey = 0;
    EPlatformChannel platfromChannel = EPlatformChannel::None;

    std::string name = "ChannelSetting";

    // Loaded on first use and kept for the process. Without a settings file (or with
    // one that does not parse) the defaults apply, after the errors
    // "Creat ChannelSetting！" and "CreateInstanceChannelSetting".
    static ChannelSetting& Instance();

    // The settings of a file's text. A field of the wrong type is logged and keeps its
    // default; unknown keys are ignored. nullopt (logged) when the text is no JSON object.
    static std::optional<ChannelSetting> FromJson(std::string_view text);

    // Forgets the loaded settings, so the next Instance() loads them again.
    static void ResetForTests();
};

}  // namespace game
