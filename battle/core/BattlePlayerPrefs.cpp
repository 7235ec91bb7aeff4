#include "battle/core/BattlePlayerPrefs.h"

#include <fmt/format.h>

#include "network/PlayerManager.h"

namespace game {

void BattlePlayerPrefs::InitPlayerPrefsKey() {
  const int64_t playerId = Player::PlayerManager::Instance().GetPlayerID();
  UniversalUnionPlayerPrefsKey = fmt::format("{0}_UniversalUnionPlayerPrefsKey", playerId);
  UniversalConstellationPlayerPrefsKey = fmt::format("{0}_UniversalConstellationPlayerPrefsKey", playerId);
  UniversalGalaxyPlayerPrefsKey = fmt::format("{0}_UniversalGalaxyPlayerPrefsKey", playerId);
}

void BattlePlayerPrefs::Install() { Player::PlayerManager::SetPlayerPrefsKeyInit(&BattlePlayerPrefs::InitPlayerPrefsKey); }

}  // namespace game
