#pragma once

// One player's fleet on the galaxy map: its main ship (ships[0]) and escort ships laid
// out on a small grid around it, the server's position targets for the main ship, who it
// follows and who follows it, and its galaxy skill buffs with the percentages that the
// movement, fuel and mining rules read. The own fleet (GalaxyFleetMain) and the NPC
// fleets (GalaxyNpc) derive from it.
//
// Fleets come from the class pools; their manager takes them out, fills them (Init) and
// gives them back, which runs Clear: the ships go back to their pools, the skill
// dictionaries, follow ids and layout fields stay (the own fleet is filled again in
// place when the server changes it). Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "core/boot/IClear.h"
#include "core/util/Dictionary.h"
#include "core/util/HashSet.h"
#include "galaxy/objects/ITrigger.h"
#include "galaxy/objects/SkillBuffData.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "protocol/messages/galaxy_fleet.pb.h"

namespace game {

class GalaxyShip;

// A layout grid cell.
struct FleetCell {
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool operator==(const FleetCell&) const = default;
};
struct FleetCellHash {
    std::size_t operator()(const FleetCell& cell) const {
        return std::hash<std::int64_t>()((static_cast<std::int64_t>(cell.x) << 32) ^
                                         static_cast<std::uint32_t>(cell.y));
    }
};

class GalaxyFleet : public IClear, public ITrigger {
public:
    using BuffTables = Dictionary<std::int32_t, SkillBuffData>;

    GalaxyFleet() = default;
    GalaxyFleet(const GalaxyFleet&) = delete;
    GalaxyFleet& operator=(const GalaxyFleet&) = delete;
    ~GalaxyFleet() override;

    void Clear() override;
    std::int32_t Priority() const override;
    // A player fleet never holds the notice itself (its main ship does).
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;
    // Builds the fleet from a fighter record under `parent`; false (logged) when it has no
    // ship to show or a shown ship has no design row: the caller does not register it.
    virtual bool Init(std::shared_ptr<pb::ProtoFighterInfo> data, bool isPlayer, engine::Transform* parent);
    virtual void Update();
    // The own fleet's reaction to a gained skill buff; nothing here.
    virtual void AddSkillBuffExtend(ESkillBuffType buffType, std::int32_t addValue, std::int32_t conditionValue);

    void SetFollow(std::vector<std::int64_t> players, std::int64_t leader);
    void SyncStatus(std::int32_t status);
    void Sync(engine::Vector2 pos, engine::Vector2 dir);
    void SyncStartMove(engine::Vector2 pos, engine::Vector2 dir);
    void SyncStopMove(engine::Vector2 pos, engine::Vector2 dir);
    void Reset(engine::Vector2 pos, engine::Vector2 dir);
    const std::vector<GalaxyShip*>& BattleShips() const;
    float GetAverageSpeed() const;
    void SetAllShipSpeedupEffect();

    // The layout grid (GalaxyFleetLayout.cpp).
    void SetLayout();
    void RefreshLayout();

    // Skill buffs (GalaxyFleetSkills.cpp); types and values as the design tables give them.
    void AddSkillBuff(std::int32_t buffType, std::int32_t addValue, std::int32_t conditionValue);
    void RemoveSkillBuff(std::int32_t buffType, std::int32_t reduceValue, std::int32_t conditionValue);
    std::int32_t GetExtraSkillBuffValue(std::int32_t buffType, std::int32_t conditionValue) const;
    bool CheckExtraSkillBuffExist(std::int32_t buffType) const;
    bool CheckOtherSkillBuffExist(std::int32_t buffType) const;
    void AddPassiveSkill(std::int32_t skillId, std::int32_t level);
    void UpdatePassiveSkill(std::int32_t skillId, std::int32_t newLevel);
    void AddOtherPlayerPassiveSkill(const std::vector<pb::ProtoGalaxySkillEffect>& effects);
    void AddActiveSkillBuff(std::int32_t skillId, std::int32_t skillLevel);
    void RemoveActiveSkillBuff(std::int32_t skillId, std::int32_t skillLevel);
    void LoadActiveSkill(const std::vector<std::int32_t>& ids);
    void setActSkillInEffect(std::int32_t skillId, bool on);
    bool CheckActSkillInEffect(std::int32_t skillId) const;
    void SetOtherPlayerSkillBuffState(std::int32_t skillId, std::int32_t skillLevel, bool isExist);
    void ClearAllSkill();

    // Percentages in 1/10000: the fleet's skill buff plus the current galaxy buff.
    std::int32_t SpeedAddPer() const;
    std::int32_t SpeedReducePer() const;
    std::int32_t FuelCostAddPer() const;
    std::int32_t FuelCostReducePer() const;
    std::int32_t MiningTimeReducePer() const;
    std::int32_t MiningTimeAddPer() const;

    const BuffTables& SkillBuffs() const { return skillBuffValueDict; }
    std::int64_t PlayerId() const { return mPlayerId; }
    float TotalCircleSize() const { return totalCircleSize; }
    const std::vector<std::int64_t>& FollowPlayers() const { return followPlayers; }
    std::int64_t LeaderPlayerId() const { return leaderPlayerId; }

    std::vector<GalaxyShip*> ships;
    GalaxyShip* Main = nullptr;

protected:
    // Adds a pooled ship of the fleet under `parent` (escort when `main` is set).
    void AddShip(GalaxyShip* ship, engine::Transform* parent);
    std::int32_t Percentage(ESkillBuffType skillBuff, std::int32_t galaxyBuffType) const;

    std::vector<GalaxyShip*> battleShips;
    Dictionary<std::int64_t, CSV::CSVAirShipConfig::Ptr> confs;
    Dictionary<std::int64_t, CSV::CSVShipSkinConfig::Ptr> skinConfs;
    std::int64_t mPlayerId = 0;
    float totalCircleSize = 0.0f;
    std::vector<std::int64_t> followPlayers;
    std::int64_t leaderPlayerId = 0;
    Dictionary<std::int32_t, bool> ActSkillInEffect;
    BuffTables skillBuffValueDict;
    Dictionary<std::int32_t, std::int32_t> passiveSkillDict;
    Dictionary<std::int32_t, bool> showBuffDict;
    BuffTables mOtherPlayersFleetSkillDict;
    std::int32_t min_x = 0;
    std::int32_t max_x = 0;
    std::int32_t height = 8;
    std::int32_t state = 0;
    HashSet<FleetCell, FleetCellHash> emptyPoints;

private:
    void SetLayoutOne(GalaxyShip* ship, float mainHalfY, std::int32_t heightOffset);
    void ExpandRight(std::int32_t width, std::int32_t shipHeight, std::int32_t heightOffset);
    void ExpandLeft(std::int32_t width, std::int32_t shipHeight, std::int32_t heightOffset);
    bool CanLayout(std::int32_t width, std::int32_t shipHeight, FleetCell& found) const;
    void PlaceOne(FleetCell cell, std::int32_t width, std::int32_t shipHeight);
    SkillBuffData& BuffOf(BuffTables& tables, std::int32_t buffType);
};

}  // namespace game
