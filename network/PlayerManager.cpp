#include "network/PlayerManager.h"

#include "network/CredentialStore.h"
#include "platform/engine/PlayerPrefs.h"

namespace game::Player {

void PlayerManager::CacheAccount(const std::string& account, const std::string& password) {
  engine::PlayerPrefs::SetString(kAccountKey, account);
  CredentialStore::Save(password);
}

void PlayerManager::GetAccountFromCache(std::string& account, std::string& password) const {
  account = engine::PlayerPrefs::GetString(kAccountKey);
  password = CredentialStore::Load();
}

void PlayerManager::CacheServer(const std::string& serverName) { engine::PlayerPrefs::SetString(kServerKey, serverName); }

std::string PlayerManager::GetServerNameFromChache() const { return engine::PlayerPrefs::GetString(kServerKey); }

void PlayerManager::SetPlayerID(int64_t playerId) {
  m_PlayerID = playerId;
  if (s_PlayerPrefsKeyInit) s_PlayerPrefsKeyInit();
}

int32_t PlayerManager::GetHexData(int32_t type) const {
  const int32_t* value = hexData.Find(type);
  return value ? *value : 0;
}

void PlayerManager::UpdateShipInfo(const pb::ProtoShipInfo& info) {
  ShipInfo& ship = shipInfos[info.shipId()];
  ship.shipId = info.shipId();
  ship.prepare = info.prepare();
}

int32_t PlayerManager::GetPrepare(int32_t shipId) const {
  const ShipInfo* ship = shipInfos.Find(shipId);
  return ship ? ship->prepare : 0;
}

}  // namespace game::Player
