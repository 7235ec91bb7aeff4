/*
 * Loads the build's channel settings from a JSON resource, keeps one instance of them and exposes
 * it to Lua. Instance() loads the text, FromJson() parses it and Read() fills one field per key,
 * leaving the default wherever a key is missing or does not fit. The EnumNames tables are shared
 * by ToString(), the JSON reader and the Lua binding, so a changed name there changes all three.
 */
#include "services/update/ChannelSetting.h"

#include <limits>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/log/Log.h"
#include "platform/engine/Application.h"
#include "platform/engine/bundle/Resources.h"
#include "platform/lua/Lua.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/update/UpdateMethodNumbers.h"

namespace game {
namespace {

// Declared without a body, so using an enumeration that has no table fails to compile.
template <class Enum>
struct EnumNames;

// A member left out of its table prints as its number, cannot be given by name in the settings and
// is not bound for Lua.
template <>
struct EnumNames<EChannelID> {
    static constexpr std::pair<EChannelID, std::string_view> table[] = {
        {EChannelID::none, "none"},
        {EChannelID::vostrel, "vostrel"},
        {EChannelID::dravikIOS, "dravikIOS"},
        {EChannelID::WXMiniGame, "WXMiniGame"},
    };
};

template <>
struct EnumNames<EPlatformChannel> {
    static constexpr std::pair<EPlatformChannel, std::string_view> table[] = {
        {EPlatformChannel::None, "None"},
        {EPlatformChannel::TapTap, "TapTap"},
        {EPlatformChannel::KuaiBao, "KuaiBao"},
        {EPlatformChannel::Official, "Official"},
        {EPlatformChannel::Game4399, "Game4399"},
        {EPlatformChannel::DouYin, "DouYin"},
        {EPlatformChannel::MuMu, "MuMu"},
        {EPlatformChannel::IOS, "IOS"},
        {EPlatformChannel::WXxiaoyouxi, "WXxiaoyouxi"},
    };
};

// The strings are matched as spelled here, so a settings file has to say "Delelop" to select that
// member by name.
template <>
struct EnumNames<EAssetLoadMode> {
    static constexpr std::pair<EAssetLoadMode, std::string_view> table[] = {
        {EAssetLoadMode::Delelop, "Delelop"},
        {EAssetLoadMode::NewLocal, "NewLocal"},
        {EAssetLoadMode::Build, "Build"},
        {EAssetLoadMode::MiniGame, "MiniGame"},
    };
};

// For EChannelID, 1001 gives "vostrel", while 7 is in no row and gives "7".
template <class Enum>
std::string EnumText(Enum value) {
    for (const auto& [member, name] : EnumNames<Enum>::table) {
        if (member == value) return std::string(name);
    }
    return std::to_string(static_cast<int32_t>(value));
}

void Misread(std::string_view key, const nlohmann::json& value) {
    Log::err(fmt::format("ChannelSetting: '{0}' cannot hold {1}; the default stays", key, value.dump()));
}

// Reads a key of the settings object into a field, logging a value of the wrong type.
template <class Field>
void Read(const nlohmann::json& settings, std::string_view key, Field& field) {
    auto found = settings.find(key);
    // A missing key is normal and is not logged.
    if (found == settings.end()) return;
    const nlohmann::json& value = *found;
    if constexpr (std::is_enum_v<Field>) {
        // A number is not checked against the table: a channelKey of 5 is stored and later prints
        // as "5".
        if (value.is_number_integer()) {
            field = static_cast<Field>(value.get<int32_t>());
            return;
        }
        if (value.is_string()) {
            for (const auto& [member, name] : EnumNames<Field>::table) {
                // The comparison is exact, so "taptap" matches no row and ends in Misread().
                if (name == value.get<std::string>()) {
                    field = member;
                    return;
                }
            }
        }
    } else if constexpr (std::is_same_v<Field, std::string>) {
        if (value.is_string()) {
            field = value.get<std::string>();
            return;
        }
    } else if (value.is_number_integer() && value.get<int64_t>() >= std::numeric_limits<Field>::min() &&
               value.get<int64_t>() <= std::numeric_limits<Field>::max()) {
        // The range was checked before this cast: 3000000000 does not fit the 32-bit
        // abEncryptOffset and is reported instead of wrapping. A fraction such as 1.5 or a quoted
        // number is refused as well.
        field = static_cast<Field>(value.get<int64_t>());
        return;
    }
    // Each successful branch has returned, so only an unusable value gets here, with the field
    // untouched.
    Misread(key, value);
}

// Hands out the pointer itself by reference, so Instance() can fill it and ResetForTests() can
// empty it.
std::unique_ptr<ChannelSetting>& Loaded() {
    static std::unique_ptr<ChannelSetting> instance;
    return instance;
}

}  // namespace

std::string ToString(EChannelID value) { return EnumText(value); }
std::string ToString(EPlatformChannel value) { return EnumText(value); }
std::string ToString(EAssetLoadMode value) { return EnumText(value); }

std::optional<ChannelSetting> ChannelSetting::FromJson(std::string_view text) {
    HOTFIX_HOOK(methods::ChannelSetting::FromJson, std::optional<ChannelSetting>, std::string(text));
    // With exceptions turned off, broken JSON gives a discarded value. That is no object, so it
    // fails the check below just as a valid array would.
    const nlohmann::json settings = nlohmann::json::parse(text, nullptr, false);
    if (!settings.is_object()) {
        Log::err("ChannelSetting: the settings file is no JSON object");
        return std::nullopt;
    }
    // Starts from the defaults in the class, which is what a field keeps when Read() does not set
    // it. `name` is not read from the file.
    ChannelSetting result;
    Read(settings, "channelKey", result.channelKey);
    Read(settings, "channelId", result.channelId);
    Read(settings, "ossPath", result.ossPath);
    Read(settings, "assetLoadMode", result.assetLoadMode);
    Read(settings, "abEncryptOffset", result.abEncryptOffset);
    Read(settings, "AppKey", result.AppKey);
    Read(settings, "platfromChannel", result.platfromChannel);
    return result;
}

ChannelSetting& ChannelSetting::Instance() {
    HOTFIX_HOOK_REF(methods::ChannelSetting::Instance, ChannelSetting);
    std::unique_ptr<ChannelSetting>& instance = Loaded();
    if (instance) return *instance;
    // Outside play mode the resource is not read, and the defaults below are installed instead.
    if (engine::Application::isPlaying()) {
        if (auto text = engine::Resources::LoadText(ResourcePath)) {
            if (auto settings = FromJson(*text)) instance = std::make_unique<ChannelSetting>(std::move(*settings));
        }
    }
    // No text and unusable text both end here. The defaults are then kept like loaded settings:
    // the file is not tried again until ResetForTests().
    if (!instance) {
        Log::err("Creat ChannelSetting！");
        instance = std::make_unique<ChannelSetting>();
        Log::err("CreateInstanceChannelSetting");
    }
    return *instance;
}

// Destroys the object, so references obtained from Instance() earlier must not be used afterwards.
void ChannelSetting::ResetForTests() { Loaded().reset(); }

namespace {

// Registers every row of the table, so scripts see the same member names as the settings file and
// the logs.
template <class Enum>
void BindEnum(lua::State& state, const char* name) {
    lua::Enum<Enum> bound(state, name);
    // The member names are literals, so their views end in a NUL.
    for (const auto& [member, memberName] : EnumNames<Enum>::table) bound.Value(memberName.data(), member);
}

}  // namespace
}  // namespace game

LUA_BINDING(ChannelSetting) {
    using namespace game;
    BindEnum<EChannelID>(state, "EChannelID");
    BindEnum<EPlatformChannel>(state, "EPlatformChannel");
    BindEnum<EAssetLoadMode>(state, "EAssetLoadMode");
    // The getter goes through Instance(), so a script's access can be what first loads the
    // settings. Field names keep the spelling of the JSON keys, "platfromChannel" included.
    lua::Class<ChannelSetting>(state, "ChannelSetting")
        .StaticProperty("Instance", [] { return &ChannelSetting::Instance(); })
        .Field("channelKey", &ChannelSetting::channelKey)
        .Field("channelId", &ChannelSetting::channelId)
        .Field("ossPath", &ChannelSetting::ossPath)
        .Field("assetLoadMode", &ChannelSetting::assetLoadMode)
        .Field("abEncryptOffset", &ChannelSetting::abEncryptOffset)
        .Field("AppKey", &ChannelSetting::AppKey)
        .Field("platfromChannel", &ChannelSetting::platfromChannel)
        .Field("name", &ChannelSetting::name);
}
