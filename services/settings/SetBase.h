#pragma once

#include <cstdint>
#include <functional>

#include "services/settings/SettingTypes.h"

namespace game {

// One group of the player's settings, set by option number and value.
class SetBase {
public:
    virtual ~SetBase() = default;
    virtual void ExcuteSet(int32_t option, int32_t value) = 0;
};

// Music and effect switches and volumes, applied through the sound manager.
class VoiceSet : public SetBase {
public:
    EVoiceType m_voiceType{};
    EVoiceType m_volumeType{};

    // Option 2 switches the effects, option 1 the music (value 1: on).
    void ExcuteSet(int32_t option, int32_t value) override;
    // Option 2 the effect volume ("EffectVolume"), option 1 the music volume
    // ("MusciVolume"); the preferences are saved in every case.
    void SetVoiceVolume(int32_t option, float value);
};

// Screen quality: engine quality level, bullet visuals and resolution.
class QualitySet : public SetBase {
public:
    // The battle manager's switch between full and simplified bullet visuals; the
    // battle installs it. Without one, quality changes leave the bullets alone.
    static void SetBulletThumbnailSwitch(std::function<void(bool)> changeBulletIsThumbnail);

    // The option is ignored; the value is an EQualityType.
    void ExcuteSet(int32_t option, int32_t value) override;

private:
    static inline std::function<void(bool)> s_ChangeBulletIsThumbnail;
};

// The four push-notification switches.
class PushSet : public SetBase {
public:
    bool m_update = true;
    bool m_friend = true;
    bool m_union = true;
    bool m_activity = true;
    EPushType ePushType{};

    void ExcuteSet(int32_t option, int32_t value) override;
};

// The location and album switches; switching one on asks the platform first.
class PeimissionSet : public SetBase {
public:
    bool m_location = true;
    bool m_album = true;
    EPermissionType ePermissionType{};

    void ExcuteSet(int32_t option, int32_t value) override;
};

}  // namespace game
