/*
 * Builds three preference keys that start with the signed-in player's id, so two ids never share a
 * key.
 */
#include "battle/core/BattlePlayerPrefs.h"

#include <fmt/format.h>

#include "network/PlayerManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void BattlePlayerPrefs::InitPlayerPrefsKey() {
    HOTFIX_HOOK(methods::BattlePlayerPrefs::InitPlayerPrefsKey, void);
    // Id 42 gives "42_UniversalUnionPlayerPrefsKey"; all three keys are overwritten together, so
    // none keeps an earlier id.
    const int64_t playerId = Player::PlayerManager::Instance().GetPlayerID();
    UniversalUnionPlayerPrefsKey = fmt::format("{0}_UniversalUnionPlayerPrefsKey", playerId);
    UniversalConstellationPlayerPrefsKey = fmt::format("{0}_UniversalConstellationPlayerPrefsKey", playerId);
    UniversalGalaxyPlayerPrefsKey = fmt::format("{0}_UniversalGalaxyPlayerPrefsKey", playerId);
}

void BattlePlayerPrefs::Install() {
    HOTFIX_HOOK(methods::BattlePlayerPrefs::Install, void);
    // Only hands over the function; no key is built here.
    Player::PlayerManager::SetPlayerPrefsKeyInit(&BattlePlayerPrefs::InitPlayerPrefsKey);
}

}  // namespace game
