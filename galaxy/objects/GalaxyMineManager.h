#pragma once

// The mines of a galaxy room, by mine id, under "GalaxyMine": the 2 s tick that gives
// the ore notice to the mine the own ship is in range of and takes it back when the ship
// leaves, the holder's attempt count as the economy replies change it, and the player's
// daily mining allowance, reset when the local date changes.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/util/DateTime.h"
#include "galaxy/objects/GalaxyBaseManager.h"
#include "galaxy/objects/GalaxyMine.h"

namespace game {

class GalaxyMineManager : public GalaxyBaseManager<std::int32_t, GalaxyMine> {
public:
    // The buff type of the extra daily mining attempts.
    static constexpr std::int32_t kMiningTimeAdditionalValue = 12;

    using GalaxyBaseManager::GalaxyBaseManager;

    void Init(const std::vector<pb::ProtoGalaxyMineInfo>& list);
    void CreateMine(const pb::ProtoGalaxyMineInfo& record);
    void Update() override;
    void Tick();
    // The first mine in order whose range holds `ship` (rim excluded); null for none.
    GalaxyMine* Check(const IGalaxyMapShip* ship) const;
    void Refresh(const std::vector<pb::ProtoGalaxyMineInfo>& list);
    void Remove(std::int32_t id);
    // Moves every tip to its mine; the own fleet calls it every frame.
    void TickMove();
    // Releases the holder when it is a mine, silently.
    void ClearMark();
    void Clear() override;
    void Pause() override;
    std::int64_t GetCurMineId() const;
    std::int32_t DeductMineLeftCnt();
    void ResetTickMineLeftCnt(std::int32_t leftCount);
    void ResetDayData();
    void RefreshDayData();

    float time = 0.0f;
    float interval = 2.0f;
    std::int32_t DayTotalGet = 0;
    std::int32_t DayResiDuedegree = 0;
    std::optional<LocalDateTime> mRefreshDayDataCurTime;
    std::vector<GalaxyMine*> mTickMove;

protected:
    void OnTakenOff(GalaxyMine* object) override;

private:
    GalaxyMine* HeldMine() const;
};

}  // namespace game
