#pragma once

// What the screens' volume controls write to the player's settings (channel 1 music, 2
// sound effects, 3 dubbing): a channel switched on (1) or off (0) and its volume. The
// settings service lives above the screens; the client installs it. Without one, a
// write is logged and dropped.

#include <cstdint>

namespace game {

class ISoundSettings {
public:
    virtual ~ISoundSettings() = default;
    virtual void SetSoundSwitch(int32_t option, int32_t value) = 0;
    virtual void SetSoundVolume(int32_t option, float value) = 0;

    static ISoundSettings* Current() { return s_Current; }
    // Not owned; null removes it.
    static void Install(ISoundSettings* settings) { s_Current = settings; }

private:
    static inline ISoundSettings* s_Current = nullptr;
};

}  // namespace game
