/*
 * Carries out single settings changes: the option picks what to change, the value says how, and
 * the matching sound, engine, preference or SDK call follows. The voice, push and permission
 * groups also note the last option given, even one they have no branch for. Volumes, push switches
 * and permissions switched off are stored here; the quality level is not, as SetManager stores it
 * after calling QualitySet.
 */
#include "services/settings/SetBase.h"

#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/sdk/Device.h"
#include "services/DeviceMethodNumbers.h"
#include "services/platform/SdkManager.h"
#include "services/settings/SetManager.h"
#include "services/sound/FmodManager.h"

namespace game {

using engine::PlayerPrefs;

void VoiceSet::ExcuteSet(int32_t option, int32_t value) {
    HOTFIX_HOOK(methods::VoiceSet::ExcuteSet, void, this, option, value);
    m_voiceType = static_cast<EVoiceType>(option);
    // Dub (3) matches neither branch, so it is noted in m_voiceType and changes no sound.
    if (option == static_cast<int32_t>(EVoiceType::Effect)) {
        FmodManager::Instance().SetSoundEnabled(value == 1);
    } else if (option == static_cast<int32_t>(EVoiceType::Music)) {
        FmodManager::Instance().SetBGMEnabled(value == 1);
    }
}

void VoiceSet::SetVoiceVolume(int32_t option, float value) {
    HOTFIX_HOOK(methods::VoiceSet::SetVoiceVolume, void, this, option, value);
    m_volumeType = static_cast<EVoiceType>(option);
    if (option == static_cast<int32_t>(EVoiceType::Effect)) {
        PlayerPrefs::SetFloat("EffectVolume", value);
        FmodManager::Instance().SetSoundVolume(value);
    } else if (option == static_cast<int32_t>(EVoiceType::Music)) {
        PlayerPrefs::SetFloat("MusciVolume", value);
        FmodManager::Instance().SetBGMVolume(value);
    }
    PlayerPrefs::Save();
}

void QualitySet::SetBulletThumbnailSwitch(std::function<void(bool)> changeBulletIsThumbnail) {
    s_ChangeBulletIsThumbnail = std::move(changeBulletIsThumbnail);
}

void QualitySet::ExcuteSet(int32_t option, int32_t value) {
    HOTFIX_HOOK(methods::QualitySet::ExcuteSet, void, this, option, value);
    struct Level {
        int32_t engineLevel;
        bool thumbnailBullets;
        int32_t width;
    };
    // Indexed by EQualityType, whose numbers run opposite to the engine levels: High (0) gives
    // engine level 2, Low (2) gives 0. Medium (1) gives level 1, thumbnail bullets and width 720.
    static constexpr Level kLevels[] = {{2, false, 1080}, {1, true, 720}, {0, true, 360}};
    int32_t width = 1080;
    if (value >= 0 && value < 3) {
        const Level& level = kLevels[value];
        sdk::Device::SetQualityLevel(level.engineLevel);
        if (s_ChangeBulletIsThumbnail) s_ChangeBulletIsThumbnail(level.thumbnailBullets);
        width = level.width;
    }
    // Scales the height to keep the current aspect ratio: Medium on a 1080 by 1920 screen gives
    // 720 * 1920 / 1080 = 1280. A value outside 0 to 2 still gets here, with width 1080, while
    // engine level and bullets stay unchanged.
    engine::Screen::SetResolution(width, width * engine::Screen::height() / engine::Screen::width(), true);
}

void PushSet::ExcuteSet(int32_t option, int32_t value) {
    HOTFIX_HOOK(methods::PushSet::ExcuteSet, void, this, option, value);
    ePushType = static_cast<EPushType>(option);
    struct Switch {
        bool PushSet::*field;
        const char* key;
    };
    static constexpr Switch kSwitches[] = {{&PushSet::m_update, SetManager::PUSH_UPDATE},
                                           {&PushSet::m_friend, SetManager::PUSH_FRIEND},
                                           {&PushSet::m_union, SetManager::PUSH_UNION},
                                           {&PushSet::m_activity, SetManager::PUSH_ACTIVITY}};
    // Guards the table index: options start at 1, so Union (3) uses entry 2. The field becomes
    // true only for value 1, while the preference takes the value as given.
    if (option >= 1 && option <= 4) {
        const Switch& which = kSwitches[option - 1];
        this->*which.field = value == 1;
        PlayerPrefs::SetInt(which.key, value);
    }
    PlayerPrefs::Save();
}

void PeimissionSet::ExcuteSet(int32_t option, int32_t value) {
    HOTFIX_HOOK(methods::PeimissionSet::ExcuteSet, void, this, option, value);
    ePermissionType = static_cast<EPermissionType>(option);
    // Switching on only sends the request; field and preference keep their old state until
    // SetManager::SetPermissionPrefs or another writer changes them. Switching off needs no answer
    // from the platform and takes effect at once.
    const auto apply = [value](int32_t permission, const char* key, bool& field) {
        if (value == 1) {
            SdkManager::Instance().RequestPermission(permission);
        } else {
            PlayerPrefs::SetInt(key, value);
            field = false;
        }
    };
    if (option == static_cast<int32_t>(EPermissionType::Album)) {
        apply(2, SetManager::ALBUM_PERMISSION, m_album);
    } else if (option == static_cast<int32_t>(EPermissionType::Location)) {
        apply(1, SetManager::LOCATION_PERMISSION, m_location);
    }
    PlayerPrefs::Save();
}

}  // namespace game
