#pragma once

#include <cstdint>
#include <functional>

namespace game {

// The click sound of the UI widgets. The sound manager lives above the UI, so the
// client installs the player (the widgets' sound-id rule: a positive id plays that
// sound, an id below -10 the path of that custom id, the rest nothing).
class UISound {
public:
    static void SetPlayer(std::function<void(int32_t soundId)> player) { s_Player = std::move(player); }
    // Nothing until a player is installed.
    static void PlayClickSound(int32_t soundId);

private:
    static inline std::function<void(int32_t)> s_Player;
};

}  // namespace game
