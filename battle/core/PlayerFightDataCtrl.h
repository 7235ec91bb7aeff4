#pragma once

// The statistics of one battle, per player of its data: the fighters register and report
// into them as they spawn and fight, and game events keep hp and shield current. They stay
// readable after the battle's logic is gone, until Dispose. Main thread.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/IBattleLogicParts.h"
#include "battle/core/PlayerFightInfo.h"
#include "core/util/Dictionary.h"

namespace game {

class BattleData;

class PlayerFightDataCtrl final : public IPlayerFightDataCtrl {
public:
    PlayerFightDataCtrl() = default;
    PlayerFightDataCtrl(const PlayerFightDataCtrl&) = delete;
    PlayerFightDataCtrl& operator=(const PlayerFightDataCtrl&) = delete;
    // Leaves the events, as Dispose does.
    ~PlayerFightDataCtrl();

    // A record per player of `battleData` not yet known, then the hp and shield events.
    void Init(std::shared_ptr<const BattleData> battleData) override;

    // Null when the player has no record.
    PlayerFightInfo* GetPlayer(int64_t playerId) const;
    IAirShipFightRecorder* GetPlayerFightInfo(int64_t playerId) override { return GetPlayer(playerId); }
    // The signed-in player's record, or null.
    PlayerFightInfo* GetPlayer() const;
    const Dictionary<int64_t, std::unique_ptr<PlayerFightInfo>>& GetPlayers() const { return playerInfos; }

    // The signed-in player's ships and planes, largest damage first (a new list).
    std::vector<EntityFightData*> GetDefenseFightDatas() const;
    // The damage of every Defense player together.
    int64_t GetDefenseDamageValue() const;
    void RefreshReloadTime(uint32_t shipSrl, uint32_t cannonSrl, int32_t reloadTime);

    // Clears every record, drops them and leaves the events; records handed out are gone.
    void Dispose() override;

    void OnAirShipHpChanged(uint32_t srl, int32_t value);
    void OnAirShipShieldChanged(uint32_t srl, int32_t value);
    void OnAirShipMaxHpChanged(uint32_t srl, int32_t value);
    void OnAirShipMaxShieldChanged(uint32_t srl, int32_t value);
    void OnMechaHpChanged(uint32_t srl, int32_t value);

private:
    // Calls `action(eventId, handler)` for every event the statistics follow.
    template <class Action>
    void ForEachEvent(Action&& action);
    void UpdateShip(uint32_t srl, int32_t value, void (PlayerFightInfo::*update)(uint32_t, int32_t)) const;
    void UpdatePlane(uint32_t srl, int32_t value, void (PlayerFightInfo::*update)(uint32_t, int32_t)) const;
    // The players whose faction is Defense.
    std::vector<PlayerFightInfo*> DefensePlayers() const;

    Dictionary<int64_t, std::unique_ptr<PlayerFightInfo>> playerInfos;
};

}  // namespace game
