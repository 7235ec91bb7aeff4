#pragma once

// The NPC fleets of the current galaxy room, by NPC serial, under "GalaxyNpc": stepped
// every frame, and every second the tick lets a friendly NPC (type 1) in range take the
// NPC battle notice, or makes a hostile one (types 2 and 4) challenge the player. NPC
// fleets enter and leave through the screen notifications, posting GalaxyPortAddNpc (84)
// and GalaxyPortDelNpc (85) with the fleet (GalaxyNpc*).

#include <cstdint>
#include <vector>

#include "galaxy/objects/GalaxyFleetsBase.h"
#include "galaxy/objects/GalaxyNpc.h"

namespace game {

class GalaxyNpcManager : public GalaxyFleetsBase<std::int64_t, GalaxyNpc> {
public:
    using GalaxyFleetsBase::GalaxyFleetsBase;

    void Init(const std::vector<pb::ProtoNPCInfo>& list);
    void Update() override;
    void Tick();
    // The first NPC fleet in order whose main ship is not `ship` and lies within 15 units
    // of it on both axes at a squared distance below 225; null for none.
    GalaxyNpc* Check(const IGalaxyMapShip* ship) const;
    void OnAddUserScreen(const std::vector<pb::ProtoNPCInfo>& list);
    void OnAddUserScreen(const pb::ProtoNPCInfo& record);
    void OnRemoveUserScreen(const std::vector<std::int64_t>& npcSrls);
    void OnRemoveUserScreen(std::int64_t npcSrl);
    // Skill pairs (id, level) whose active row targets NPCs (iTarget 2).
    void AddNpcSkillBuff(std::int64_t npcSrl, const std::vector<pb::Int2Int>& skills);
    void RemoveNpcSkillBuff(std::int64_t npcSrl, const std::vector<pb::Int2Int>& skills);

    float lastTickTime = 0.0f;
    float attackRange = 15.0f;
    float interval = 1.0f;

private:
    // A new NPC fleet from its pool, stored; null when it cannot be built or is known.
    GalaxyNpc* Build(const pb::ProtoNPCInfo& record);
    // Type 2 and 4 NPCs challenge the player when nothing protects them.
    void Challenge(const GalaxyNpc& npc);
};

}  // namespace game
