#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "services/settings/SetBase.h"

namespace game {

// The player's device settings, kept in the preferences and applied through the
// engine, the sound manager and the SDK bridge. Main thread only.
class SetManager : public TSingleton<SetManager>, public IClear {
public:
    static constexpr const char* SCREEN_QUALITY = "SCREEN_QUALITY";
    static constexpr const char* FRAME_RATE = "FRAME_RATE";
    static constexpr const char* PUSH_UPDATE = "PUSH_UPDATE";
    static constexpr const char* PUSH_FRIEND = "PUSH_FRIEND";
    static constexpr const char* PUSH_UNION = "PUSH_UNION";
    static constexpr const char* PUSH_ACTIVITY = "PUSH_ACTIVITY";
    static constexpr const char* LOCATION_PERMISSION = "LOCATION_PERMISSION";
    static constexpr const char* ALBUM_PERMISSION = "ALBUM_PERMISSION";

    SetManager();

    std::unique_ptr<VoiceSet> m_audio;
    std::unique_ptr<QualitySet> m_quality;
    std::unique_ptr<PeimissionSet> m_permission;
    std::unique_ptr<PushSet> m_push;
    bool m_has_location = false;
    bool m_hasalbum = false;

    void Init();
    void SwitchScreenQuality(int32_t index);
    void ChangeFrameRate(int32_t frameRate);
    int32_t GetQualityValue();
    int32_t GetTargetFrameLevel();
    // (music, effect).
    std::tuple<float, float> GetVoiceVolume();
    void SetSoundSwitch(int32_t option, int32_t value);
    void SetSoundVolume(int32_t option, float value);
    // (update, friend, union, activity).
    std::tuple<int32_t, int32_t, int32_t, int32_t> GetPushValue();
    void SetPushSwitch(int32_t option, int32_t value);
    // (location, album): 2 while the platform has not reported the permission granted.
    std::tuple<int32_t, int32_t> GetPermissionValue();
    void SetPermissionSwitch(int32_t option, int32_t value);
    void SetPermissionPrefs(int32_t option, int32_t value);
    void InitPermission(int32_t permissionType, int32_t code);
    void Clear() override;
};

// Plain access to text and integer preferences for the scripts; writes are not saved
// explicitly.
class PlayerPrefUtils {
public:
    static std::string GetStringByKey(const std::string& key);
    static int32_t GetIntByKey(const std::string& key);
    static void SetStringByKey(const std::string& key, const std::string& value);
    static void SetIntByKey(const std::string& key, int32_t value);
};

}  // namespace game
