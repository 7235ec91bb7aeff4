#pragma once

// The bosses and minions of a battle sun: each its row's model scaled by the row's
// size, taking the notice with priority 1 (the sun-monster pop-up). The manager follows
// the battle server's one-by-one changes and indexes the bosses (row type 1) by
// monster id for the scripts.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/CSVStellarMonsteConfig.h"
#include "core/util/Dictionary.h"
#include "galaxy/objects/GalaxyObject.h"
#include "galaxy/objects/GalaxyTriggerManager.h"
#include "protocol/messages/galaxy_objects.pb.h"
#include "protocol/messages/galaxy_planet.pb.h"

namespace game {

class SunMonster : public GalaxyObject {
public:
    std::int32_t Priority() const override;
    // False, logged, when the monster id has no row.
    bool Init(const pb::ProtoBattleSunMonsterInfo& data);
    // The new record; the monster moves to its position at once.
    void SysncData(const pb::ProtoBattleSunMonsterInfo& data);
    void OnLoadComplete() override;
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    std::shared_ptr<pb::ProtoBattleSunMonsterInfo> Data;
    CSV::CSVStellarMonsteConfig::Ptr Conf;
};

class SunMonsterManager : public GalaxyTriggerManager<std::int64_t, SunMonster, false> {
public:
    using GalaxyTriggerManager::GalaxyTriggerManager;

    // Records of monster id 0 are not built.
    void Init(const std::vector<pb::ProtoBattleSunMonsterInfo>& list);
    void SetBossMonster(const pb::ProtoBattleSunMonsterInfo& record, SunMonster* monster);
    void Refresh(const std::vector<pb::ProtoBattleSunMonsterInfo>& list);
    // Change 2 adds, 1 removes, 0 updates; other codes and unknown serials do nothing.
    void OnMonsterChange(const pb::S2CBattleSunMonsterChange& message);

    Dictionary<std::int32_t, SunMonster*> bossMonsters;

protected:
    void OnTakenOff(SunMonster* object) override;

private:
    void BuildAll(const std::vector<pb::ProtoBattleSunMonsterInfo>& list);
};

}  // namespace game
