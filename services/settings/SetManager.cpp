/*
 * Keeps the player's device settings and offers them to the Lua scripts. Changes to sound, push,
 * permissions and quality go through the four group objects, which apply them; the frame rate is
 * handled here directly. Init must run to bring the stored quality and frame rate into effect,
 * since the constructor applies nothing. The getters for quality, frame rate, push and permissions
 * read the preferences rather than the groups' fields, while volumes come from the sound manager.
 * Permission answers are further masked by two flags that InitPermission sets.
 */
#include "services/settings/SetManager.h"

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "services/DeviceMethodNumbers.h"
#include "services/sound/FmodManager.h"

namespace game {

using engine::PlayerPrefs;
using Method = methods::SetManager;

// Creates all four groups up front, because the methods below use them without a null test.
SetManager::SetManager()
    : m_audio(std::make_unique<VoiceSet>()),
      m_quality(std::make_unique<QualitySet>()),
      m_permission(std::make_unique<PeimissionSet>()),
      m_push(std::make_unique<PushSet>()) {}

void SetManager::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    // With nothing stored the index is 0, which is High. The switch also writes the index back and
    // saves.
    SwitchScreenQuality(PlayerPrefs::GetInt(SCREEN_QUALITY, 0));
    const int32_t frameRate = PlayerPrefs::GetInt(FRAME_RATE, 0);
    // 0 stands for no stored rate and becomes 60. ChangeFrameRate then stores the 60, so later
    // reads find it instead of the default.
    ChangeFrameRate(frameRate == 0 ? 60 : frameRate);
}

void SetManager::SwitchScreenQuality(int32_t index) {
    HOTFIX_HOOK(Method::SwitchScreenQuality, void, this, index);
    // QualitySet ignores the option, so the 0 has no meaning; only the index counts.
    m_quality->ExcuteSet(0, index);
    PlayerPrefs::SetInt(SCREEN_QUALITY, index);
    PlayerPrefs::Save();
}

void SetManager::ChangeFrameRate(int32_t frameRate) {
    HOTFIX_HOOK(Method::ChangeFrameRate, void, this, frameRate);
    PlayerPrefs::SetInt(FRAME_RATE, frameRate);
    // Only the engine call is skipped when the rate already matches. The preference is written
    // before the test, so a choice equal to the current rate is still recorded.
    if (frameRate != engine::Application::targetFrameRate()) engine::Application::SetTargetFrameRate(frameRate);
}

int32_t SetManager::GetQualityValue() {
    HOTFIX_HOOK(Method::GetQualityValue, int32_t, this);
    return PlayerPrefs::GetInt(SCREEN_QUALITY, 0);
}

int32_t SetManager::GetTargetFrameLevel() {
    HOTFIX_HOOK(Method::GetTargetFrameLevel, int32_t, this);
    // Turns the stored rate into a level: 30 gives 0 and 45 gives 1. Everything else gives 2,
    // including 60 and a rate never stored.
    switch (PlayerPrefs::GetInt(FRAME_RATE, 0)) {
        case 30: return 0;
        case 45: return 1;
        default: return 2;
    }
}

std::tuple<float, float> SetManager::GetVoiceVolume() {
    using Result = std::tuple<float, float>;
    // The alias is needed because the preprocessor would split the tuple type at its comma and
    // pass it to the macro as two arguments.
    HOTFIX_HOOK(Method::GetVoiceVolume, Result, this);
    FmodManager& sound = FmodManager::Instance();
    return {sound.GetBgmVolume(), sound.GetSoundVolume()};
}

void SetManager::SetSoundSwitch(int32_t option, int32_t value) {
    HOTFIX_HOOK(Method::SetSoundSwitch, void, this, option, value);
    m_audio->ExcuteSet(option, value);
}

void SetManager::SetSoundVolume(int32_t option, float value) {
    HOTFIX_HOOK(Method::SetSoundVolume, void, this, option, value);
    m_audio->SetVoiceVolume(option, value);
}

std::tuple<int32_t, int32_t, int32_t, int32_t> SetManager::GetPushValue() {
    using Result = std::tuple<int32_t, int32_t, int32_t, int32_t>;
    HOTFIX_HOOK(Method::GetPushValue, Result, this);
    // These are the stored integers as PushSet wrote them, not its bool fields; a switch never
    // stored reads as 0, though the field starts true.
    return {PlayerPrefs::GetInt(PUSH_UPDATE, 0), PlayerPrefs::GetInt(PUSH_FRIEND, 0),
            PlayerPrefs::GetInt(PUSH_UNION, 0), PlayerPrefs::GetInt(PUSH_ACTIVITY, 0)};
}

void SetManager::SetPushSwitch(int32_t option, int32_t value) {
    HOTFIX_HOOK(Method::SetPushSwitch, void, this, option, value);
    m_push->ExcuteSet(option, value);
}

std::tuple<int32_t, int32_t> SetManager::GetPermissionValue() {
    using Result = std::tuple<int32_t, int32_t>;
    HOTFIX_HOOK(Method::GetPermissionValue, Result, this);
    // The flag outranks the stored switch: with LOCATION_PERMISSION stored as 1, the first number
    // is 2 while m_has_location is false and 1 after InitPermission(1, 0).
    return {m_has_location ? PlayerPrefs::GetInt(LOCATION_PERMISSION, 0) : 2,
            m_hasalbum ? PlayerPrefs::GetInt(ALBUM_PERMISSION, 0) : 2};
}

void SetManager::SetPermissionSwitch(int32_t option, int32_t value) {
    HOTFIX_HOOK(Method::SetPermissionSwitch, void, this, option, value);
    // Value 1 leads to an SDK request and changes no stored switch; other values are stored
    // directly. SetPermissionPrefs is the way to record a switch without asking.
    m_permission->ExcuteSet(option, value);
}

void SetManager::SetPermissionPrefs(int32_t option, int32_t value) {
    HOTFIX_HOOK(Method::SetPermissionPrefs, void, this, option, value);
    // The numbers are those of EPermissionType: 2 album, 1 location. Preference and group field
    // are written together so that they agree; other options change nothing. It makes no Save
    // call, unlike SetPermissionSwitch.
    if (option == 2) {
        PlayerPrefs::SetInt(ALBUM_PERMISSION, value);
        m_permission->m_album = value == 1;
    } else if (option == 1) {
        PlayerPrefs::SetInt(LOCATION_PERMISSION, value);
        m_permission->m_location = value == 1;
    }
}

// Records whether the platform holds a permission: code 0 sets the flag and any other code clears
// it. The flags live in memory only and start false, so this has to be called in each run before
// GetPermissionValue can show the stored switches. The preferences stay untouched.
void SetManager::InitPermission(int32_t permissionType, int32_t code) {
    HOTFIX_HOOK(Method::InitPermission, void, this, permissionType, code);
    if (permissionType == 1) {
        m_has_location = code == 0;
    } else if (permissionType == 2) {
        m_hasalbum = code == 0;
    }
}

// Apart from the hook there is no work here: preferences, groups and permission flags keep their
// state.
void SetManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

std::string PlayerPrefUtils::GetStringByKey(const std::string& key) {
    HOTFIX_HOOK(methods::PlayerPrefUtils::GetStringByKey, std::string, key);
    return PlayerPrefs::GetString(key, "");
}

// A missing key and a stored 0 look the same to the caller.
int32_t PlayerPrefUtils::GetIntByKey(const std::string& key) {
    HOTFIX_HOOK(methods::PlayerPrefUtils::GetIntByKey, int32_t, key);
    return PlayerPrefs::GetInt(key, 0);
}

void PlayerPrefUtils::SetStringByKey(const std::string& key, const std::string& value) {
    HOTFIX_HOOK(methods::PlayerPrefUtils::SetStringByKey, void, key, value);
    PlayerPrefs::SetString(key, value);
}

void PlayerPrefUtils::SetIntByKey(const std::string& key, int32_t value) {
    HOTFIX_HOOK(methods::PlayerPrefUtils::SetIntByKey, void, key, value);
    PlayerPrefs::SetInt(key, value);
}

}  // namespace game

// Publishes the settings types to Lua. The quoted names are what scripts use, so changing one
// breaks the scripts that mention it, while the C++ name beside it can change freely.
LUA_BINDING(SetManager) {
    using namespace game;
    lua::Enum<EVoiceType>(state, "EVoiceType")
        .Value("Music", EVoiceType::Music)
        .Value("Effect", EVoiceType::Effect)
        .Value("Dub", EVoiceType::Dub);
    lua::Enum<EQualityType>(state, "EQualityType")
        .Value("High", EQualityType::High)
        .Value("Medium", EQualityType::Medium)
        .Value("Low", EQualityType::Low);
    lua::Enum<EPushType>(state, "EPushType")
        .Value("Update", EPushType::Update)
        .Value("FriendMessage", EPushType::FriendMessage)
        .Value("Union", EPushType::Union)
        .Value("Activity", EPushType::Activity);
    lua::Enum<EPermissionType>(state, "EPermissionType")
        .Value("Location", EPermissionType::Location)
        .Value("Album", EPermissionType::Album);
    // ExcuteSet is bound once, on the base. It is virtual, so a call on any group runs that
    // group's own version.
    lua::Class<SetBase>(state, "SetBase").Method<&SetBase::ExcuteSet>("ExcuteSet");
    lua::Class<VoiceSet, SetBase>(state, "VoiceSet")
        .Field("m_voiceType", &VoiceSet::m_voiceType)
        .Field("m_volumeType", &VoiceSet::m_volumeType)
        .Method<&VoiceSet::SetVoiceVolume>("SetVoiceVolume");
    // No members of its own are bound; the bullet switch is installed from C++ through
    // SetBulletThumbnailSwitch.
    lua::Class<QualitySet, SetBase>(state, "QualitySet");
    lua::Class<PushSet, SetBase>(state, "PushSet")
        .Field("m_update", &PushSet::m_update)
        .Field("m_friend", &PushSet::m_friend)
        .Field("m_union", &PushSet::m_union)
        .Field("m_activity", &PushSet::m_activity)
        .Field("ePushType", &PushSet::ePushType);
    lua::Class<PeimissionSet, SetBase>(state, "PeimissionSet")
        .Field("m_location", &PeimissionSet::m_location)
        .Field("m_album", &PeimissionSet::m_album)
        .Field("ePermissionType", &PeimissionSet::ePermissionType);
    // The group properties hand out raw pointers while SetManager keeps ownership, so a script
    // must not use one after the manager is gone. Init is bound as well, and calling it again
    // reapplies the stored quality and frame rate.
    lua::Class<SetManager>(state, "SetManager")
        .StaticProperty("Instance", [] { return &SetManager::Instance(); })
        .Constant("SCREEN_QUALITY", std::string(SetManager::SCREEN_QUALITY))
        .Constant("FRAME_RATE", std::string(SetManager::FRAME_RATE))
        .Constant("PUSH_UPDATE", std::string(SetManager::PUSH_UPDATE))
        .Constant("PUSH_FRIEND", std::string(SetManager::PUSH_FRIEND))
        .Constant("PUSH_UNION", std::string(SetManager::PUSH_UNION))
        .Constant("PUSH_ACTIVITY", std::string(SetManager::PUSH_ACTIVITY))
        .Constant("LOCATION_PERMISSION", std::string(SetManager::LOCATION_PERMISSION))
        .Constant("ALBUM_PERMISSION", std::string(SetManager::ALBUM_PERMISSION))
        .Property("m_audio", [](SetManager& m) { return m.m_audio.get(); })
        .Property("m_quality", [](SetManager& m) { return m.m_quality.get(); })
        .Property("m_permission", [](SetManager& m) { return m.m_permission.get(); })
        .Property("m_push", [](SetManager& m) { return m.m_push.get(); })
        .Field("m_has_location", &SetManager::m_has_location)
        .Field("m_hasalbum", &SetManager::m_hasalbum)
        .Method<&SetManager::Init>("Init")
        .Method<&SetManager::SwitchScreenQuality>("SwitchScreenQuality")
        .Method<&SetManager::ChangeFrameRate>("ChangeFrameRate")
        .Method<&SetManager::GetQualityValue>("GetQualityValue")
        .Method<&SetManager::GetTargetFrameLevel>("GetTargetFrameLevel")
        .Method<&SetManager::GetVoiceVolume>("GetVoiceVolume")
        .Method<&SetManager::SetSoundSwitch>("SetSoundSwitch")
        .Method<&SetManager::SetSoundVolume>("SetSoundVolume")
        .Method<&SetManager::GetPushValue>("GetPushValue")
        .Method<&SetManager::SetPushSwitch>("SetPushSwitch")
        .Method<&SetManager::GetPermissionValue>("GetPermissionValue")
        .Method<&SetManager::SetPermissionSwitch>("SetPermissionSwitch")
        .Method<&SetManager::SetPermissionPrefs>("SetPermissionPrefs")
        .Method<&SetManager::InitPermission>("InitPermission")
        .Method<&SetManager::Clear>("Clear");
    // Static functions only, so scripts need no object. Keys are passed through unchecked, which
    // lets a script reach the same entries that SetManager uses.
    lua::Class<PlayerPrefUtils>(state, "PlayerPrefUtils")
        .StaticFunction<&PlayerPrefUtils::GetStringByKey>("GetStringByKey")
        .StaticFunction<&PlayerPrefUtils::GetIntByKey>("GetIntByKey")
        .StaticFunction<&PlayerPrefUtils::SetStringByKey>("SetStringByKey")
        .StaticFunction<&PlayerPrefUtils::SetIntByKey>("SetIntByKey");
}
