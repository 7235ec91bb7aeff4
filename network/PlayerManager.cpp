/*
 * Keeps the signed-in player's values in memory and the last login's account, password and server
 * name in stores outside the object. The account name and the password go to different stores, so
 * they are written and read as a pair. Setting the player id also runs an installed callback that
 * rebuilds what depends on the id. Lookups in the two tables answer 0 for an unknown key.
 */
#include "network/PlayerManager.h"

#include <tuple>

#include "network/CredentialStore.h"
#include "network/NetworkMethodNumbers.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::Player {

using Method = methods::PlayerManager;

void PlayerManager::CacheAccount(const std::string& account, const std::string& password) {
    HOTFIX_HOOK(Method::CacheAccount, void, this, account, password);
    engine::PlayerPrefs::SetString(kAccountKey, account);
    CredentialStore::Save(password);
}

void PlayerManager::GetAccountFromCache(std::string& account, std::string& password) const {
    // A patch answers both out values, as the scripts receive them.
    if (const hotfix::Patch* patch = HOTFIX_PATCH_OF(Method::GetAccountFromCache)) [[unlikely]] {
        auto* self = const_cast<PlayerManager*>(this);
        // The patch returns one tuple and std::tie spreads it over the two references; the
        // preferences and the credential store are not read in that case.
        std::tie(account, password) = patch->Run<std::tuple<std::string, std::string>>(self);
        return;
    }
    account = engine::PlayerPrefs::GetString(kAccountKey);
    password = CredentialStore::Load();
}

void PlayerManager::CacheServer(const std::string& serverName) {
    HOTFIX_HOOK(Method::CacheServer, void, this, serverName);
    engine::PlayerPrefs::SetString(kServerKey, serverName);
}

std::string PlayerManager::GetServerNameFromChache() const {
    HOTFIX_HOOK(Method::GetServerNameFromChache, std::string, const_cast<PlayerManager*>(this));
    return engine::PlayerPrefs::GetString(kServerKey);
}

void PlayerManager::SetPlayerID(int64_t playerId) {
    HOTFIX_HOOK(Method::SetPlayerID, void, this, playerId);
    m_PlayerID = playerId;
    // The id is stored first so that a callback asking GetPlayerID sees the new one. The test is
    // needed because calling an empty std::function throws.
    if (s_PlayerPrefsKeyInit) s_PlayerPrefsKeyInit();
}

int64_t PlayerManager::GetPlayerID() const {
    HOTFIX_HOOK(Method::GetPlayerID, int64_t, const_cast<PlayerManager*>(this));
    return m_PlayerID;
}

void PlayerManager::SetPlayerLv(int32_t level) {
    HOTFIX_HOOK(Method::SetPlayerLv, void, this, level);
    m_PlayerLv = level;
}

int32_t PlayerManager::GetPlayerLv() const {
    HOTFIX_HOOK(Method::GetPlayerLv, int32_t, const_cast<PlayerManager*>(this));
    return m_PlayerLv;
}

void PlayerManager::SetGensId(int64_t gensId) {
    HOTFIX_HOOK(Method::SetGensId, void, this, gensId);
    m_gensId = gensId;
}

int64_t PlayerManager::GetGensId() const {
    HOTFIX_HOOK(Method::GetGensId, int64_t, const_cast<PlayerManager*>(this));
    return m_gensId;
}

void PlayerManager::SetGalaxyPower(int64_t power) {
    HOTFIX_HOOK(Method::SetGalaxyPower, void, this, power);
    m_galaxyPower = power;
}

int64_t PlayerManager::GetGalaxyPower() const {
    HOTFIX_HOOK(Method::GetGalaxyPower, int64_t, const_cast<PlayerManager*>(this));
    return m_galaxyPower;
}

void PlayerManager::AddHexData(int32_t type, int32_t value) {
    HOTFIX_HOOK(Method::AddHexData, void, this, type, value);
    // A later value for the same type replaces the earlier one: 5, then 7, leaves 7.
    hexData[type] = value;
}

int32_t PlayerManager::GetHexData(int32_t type) const {
    HOTFIX_HOOK(Method::GetHexData, int32_t, const_cast<PlayerManager*>(this), type);
    const int32_t* value = hexData.Find(type);
    // A type that was never added and a type stored as 0 look the same to the caller.
    return value ? *value : 0;
}

void PlayerManager::UpdateShipInfo(const pb::ProtoShipInfo& info) {
    // A further report for the same ship overwrites its entry, so there is one ShipInfo per ship
    // id.
    ShipInfo& ship = shipInfos[info.shipId()];
    ship.shipId = info.shipId();
    ship.prepare = info.prepare();
}

int32_t PlayerManager::GetPrepare(int32_t shipId) const {
    HOTFIX_HOOK(Method::GetPrepare, int32_t, const_cast<PlayerManager*>(this), shipId);
    const ShipInfo* ship = shipInfos.Find(shipId);
    return ship ? ship->prepare : 0;
}

// Resets no field: after a global reset GetPlayerID still answers the last id, and both tables
// keep their entries.
void PlayerManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

}  // namespace game::Player
