#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "core/util/Dictionary.h"
#include "network/ShipInfo.h"
#include "protocol/messages/common.pb.h"

namespace game::Player {

// The signed-in player as compiled code knows it: id, level, union id, galaxy
// power, a small table the Lua scripts fill and each ship's preparation value.
// It also remembers the last login account (the name in the preferences, the
// password in the credential store) and the last server. Nothing is cleared
// by a global reset: the next login overwrites it. Main thread.
class PlayerManager : public TSingleton<PlayerManager>, public IClear {
public:
    static constexpr const char* kAccountKey = "Name";
    static constexpr const char* kServerKey = "ServerName";

    void CacheAccount(const std::string& account, const std::string& password);
    void GetAccountFromCache(std::string& account, std::string& password) const;
    void CacheServer(const std::string& serverName);
    std::string GetServerNameFromChache() const;

    // Sets the id, then has the per-player preference keys rebuilt from it.
    void SetPlayerID(int64_t playerId);
    int64_t GetPlayerID() const;
    void SetPlayerLv(int32_t level);
    int32_t GetPlayerLv() const;
    void SetGensId(int64_t gensId);
    int64_t GetGensId() const;
    void SetGalaxyPower(int64_t power);
    int64_t GetGalaxyPower() const;
    void AddHexData(int32_t type, int32_t value);
    int32_t GetHexData(int32_t type) const;
    void UpdateShipInfo(const pb::ProtoShipInfo& info);
    int32_t GetPrepare(int32_t shipId) const;

    void Clear() override;

    // What rebuilds the per-player preference keys (the battle's player
    // preferences install it); called after every SetPlayerID.
    static void SetPlayerPrefsKeyInit(std::function<void()> init) { s_PlayerPrefsKeyInit = std::move(init); }

private:
    int64_t m_PlayerID = 0;
    int32_t m_PlayerLv = 0;
    int64_t m_gensId = 0;
    int64_t m_galaxyPower = 0;
    Dictionary<int32_t, int32_t> hexData;
    Dictionary<int32_t, ShipInfo> shipInfos;

    static inline std::function<void()> s_PlayerPrefsKeyInit;
};

}  // namespace game::Player
