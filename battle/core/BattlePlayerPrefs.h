#pragma once

#include <string>

namespace game {

// The preference keys that belong to the signed-in player (the universe map's
// name toggles). Empty until the player's id is known.
class BattlePlayerPrefs {
public:
    static inline std::string UniversalUnionPlayerPrefsKey;
    static inline std::string UniversalConstellationPlayerPrefsKey;
    static inline std::string UniversalGalaxyPlayerPrefsKey;

    // Rebuilds the keys from the signed-in player's id.
    static void InitPlayerPrefsKey();

    // Has the player data call InitPlayerPrefsKey whenever its player id is set.
    // The network layer cannot name this class, so the client installs it once at start.
    static void Install();
};

}  // namespace game
