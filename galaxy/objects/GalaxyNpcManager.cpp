/*
 * Creates, steps and removes the NPC fleets of a room and decides how they react to the own ship.
 * Init and the screen notifications both go through Build, which stores a fleet by its serial;
 * Update steps the stored fleets and runs Tick at a slower pace. Tick first settles an NPC that
 * already holds the shared notice, and otherwise asks Check for a fleet in range, which then takes
 * the notice or goes to Challenge. Init comes before Update, as it sets up the parent and the tick
 * clock.
 */
#include "galaxy/objects/GalaxyNpcManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyActiveConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxySend.h"
#include "galaxy/objects/GalaxyShip.h"
#include "network/C2SNet.h"
#include "platform/engine/Time.h"
#include "protocol/messages/galaxy_challenge.pb.h"

namespace game {

using Method = methods::GalaxyNpcManager;

namespace {

// 226, just above the 225 that Check uses at its default range, so a ship on the edge does not
// make the notice flicker: at a squared distance of 225.5 it neither takes the notice nor loses
// it.
constexpr float kNoticeKeepSqr = 15.0f * 15.0f + 1.0f;
constexpr std::int32_t kAttackCountKey = 1090;
constexpr std::int32_t kNpcTarget = 2;

GalaxyPlayerManager& State() { return GalaxyPlayerManager::Instance(); }

// The NPC's own notice (type 1) is hidden and the holder released.
void ReleaseNpcHolder(const GalaxyNpc& npc) {
    if (npc.Conf && npc.Conf->iType == 1) State().ShowNpcBattle(false, nullptr);
    State().SetTrigger(nullptr);
}

}  // namespace

void GalaxyNpcManager::Init(const std::vector<pb::ProtoNPCInfo>& list) {
    HOTFIX_HOOK(Method::Init, void, this, list);
    EnsureParent("GalaxyNpc");
    // Half a second is already credited, so with the default interval an Init at time 10.0 has its
    // first tick just after 10.5 instead of 11.0.
    lastTickTime = engine::Time::time() - 0.5f;
    for (const pb::ProtoNPCInfo& record : list) Build(record);
}

GalaxyNpc* GalaxyNpcManager::Build(const pb::ProtoNPCInfo& record) {
    if (dict.ContainsKey(record.npcSrl())) {
        Log::w(fmt::format("GalaxyNpcManager: NPC {0} is already on the map", record.npcSrl()));
        return nullptr;
    }
    auto shared = std::make_shared<pb::ProtoNPCInfo>(record);
    GalaxyNpc* npc = Spawn<GalaxyNpc>([&](GalaxyNpc& made) { return made.Init(shared, ParentTransform()); });
    if (npc != nullptr) dict[record.npcSrl()] = npc;
    return npc;
}

void GalaxyNpcManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    for (auto& [srl, npc] : dict) npc->Update();
    const float now = engine::Time::time();
    if (now - lastTickTime > interval) {
        lastTickTime = now;
        Tick();
    }
}

void GalaxyNpcManager::Tick() {
    HOTFIX_HOOK(Method::Tick, void, this);
    GalaxyPlayerManager& state = State();
    ITrigger* holder = state.trigger();
    IGalaxyMapShip* own = room != nullptr ? room->Fighter() : nullptr;
    if (auto* held = dynamic_cast<GalaxyNpc*>(holder)) {
        // Without a main ship there is no position to measure from, so the holder is dropped at
        // once.
        if (held->Main == nullptr) {
            state.SetTrigger(nullptr);
            return;
        }
        if (own == nullptr) return;
        if ((own->Pos() - held->Main->Pos()).sqrMagnitude() > kNoticeKeepSqr) ReleaseNpcHolder(*held);
        return;
    }
    // No holder counts as priority 0, and a tie goes to the NPC, so it can take over from a holder
    // of another kind with the same priority.
    const std::int32_t priority = holder != nullptr ? holder->Priority() : 0;
    GalaxyNpc* found = Check(own);
    if (found == nullptr || found->Priority() < priority || !found->Conf) return;
    switch (found->Conf->iType) {
        case 1:
            state.SetTrigger(found);
            state.ShowNpcBattle(true, found->Data);
            break;
        // Neither type takes the notice here, so Challenge runs again on each tick while Check
        // still finds the fleet.
        case 2:
        case 4: Challenge(*found); break;
        default: break;
    }
}

void GalaxyNpcManager::Challenge(const GalaxyNpc& npc) {
    HOTFIX_HOOK(Method::ChallengeFromTick, void, this, hotfix::Opaque(&npc));
    GalaxyPlayerManager& state = State();
    if (state.IsLifesavingShip) return;
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    const float protection = world != nullptr ? world->GetChallangeTime(state.PlayerId()) : 0.0f;
    // 0 means no protection; any other value is an end time on the engine clock.
    if (protection != 0.0f && protection > engine::Time::time()) return;
    const float maxAttacks = std::floor(CSV::CSVGlobalParam::GetNumberByKey("NpcAttackMaxNum"));
    // The limit is floored first: 5.7 becomes 5, so counts 0 to 4 pass and 5 stops.
    if (!(static_cast<float>(state.GetMyGalaxyCntValue(kAttackCountKey)) < maxAttacks)) return;
    if (npc.Conf->iType == 2) {
        pb::C2SGalaxyNPCChallenge request;
        request.SetNpcSrl(npc.Data->npcSrl());
        SendGalaxyRequest(&BattleServerProxy::C2SGalaxyNPCChallenge, request);
        return;
    }
    // Type 4 has its own allowance, reduced by the count in the own fighter's record and held at 0
    // or above: 10 with 12 used gives 0 and sends nothing. Without that record the full value
    // stands.
    float left = CSV::CSVGlobalParam::GetNumberByKey("DiggingInsectMines");
    const GalaxyRoomInfo* data = room != nullptr ? room->RoomData() : nullptr;
    if (data != nullptr && data->myFighterInfo) {
        left = std::max(left - static_cast<float>(data->myFighterInfo->mineWormCnt()), 0.0f);
    }
    if (left > 0.0f) C2SNet::Instance().C2SChallengeMonsterMine(npc.Data->mineSrlId());
}

GalaxyNpc* GalaxyNpcManager::Check(const IGalaxyMapShip* ship) const {
    HOTFIX_HOOK(Method::Check, GalaxyNpc*, this, hotfix::Opaque(ship));
    if (ship == nullptr) return nullptr;
    const engine::Vector2 from = ship->Pos();
    for (const auto& [srl, npc] : dict) {
        const GalaxyShip* main = npc->Main;
        if (main == nullptr || static_cast<const IGalaxyMapShip*>(main) == ship) continue;
        const engine::Vector2 d = from - main->Pos();
        // The axis tests cheaply reject distant fleets before the squared length is computed. An
        // offset of (12, 12) passes them but fails at 288, and (9, 12) fails at exactly 225, so
        // the rim is outside.
        if (std::fabs(d.x) <= attackRange && std::fabs(d.y) <= attackRange &&
            d.sqrMagnitude() < attackRange * attackRange) {
            return npc;
        }
    }
    return nullptr;
}

void GalaxyNpcManager::OnAddUserScreen(const std::vector<pb::ProtoNPCInfo>& list) {
    HOTFIX_HOOK(Method::OnAddUserScreenList, void, this, list);
    for (const pb::ProtoNPCInfo& record : list) OnAddUserScreen(record);
}

void GalaxyNpcManager::OnAddUserScreen(const pb::ProtoNPCInfo& record) {
    HOTFIX_HOOK(Method::OnAddUserScreen, void, this, record);
    // Checked here too so that a repeated notification passes quietly; Build would log a warning.
    if (dict.ContainsKey(record.npcSrl())) return;
    if (GalaxyNpc* npc = Build(record)) GameEventCenter::Instance().Post(GameEventID::GalaxyPortAddNpc, npc);
}

void GalaxyNpcManager::OnRemoveUserScreen(const std::vector<std::int64_t>& npcSrls) {
    HOTFIX_HOOK(Method::OnRemoveUserScreenList, void, this, npcSrls);
    for (const std::int64_t srl : npcSrls) OnRemoveUserScreen(srl);
}

void GalaxyNpcManager::OnRemoveUserScreen(std::int64_t npcSrl) {
    HOTFIX_HOOK(Method::OnRemoveUserScreen, void, this, npcSrl);
    GalaxyNpc* npc = nullptr;
    if (!dict.Remove(npcSrl, npc)) return;
    // The notice release and the event's listeners still need the fleet, so it goes back to the
    // pool last; the reverse order would hand them a recycled object.
    if (State().trigger() == npc) ReleaseNpcHolder(*npc);
    GameEventCenter::Instance().Post(GameEventID::GalaxyPortDelNpc, npc);
    Return(npc);
}

void GalaxyNpcManager::AddNpcSkillBuff(std::int64_t npcSrl, const std::vector<pb::Int2Int>& skills) {
    HOTFIX_HOOK(Method::AddNpcSkillBuff, void, this, npcSrl, skills);
    GalaxyNpc* npc = Get(npcSrl);
    if (npc == nullptr) return;
    for (const pb::Int2Int& pair : skills) {
        const CSV::CSVGalaxyActiveConfig::Ptr row =
            CSV::CSVGalaxyActiveConfig::GetActiveCfgByLevel(pair.key(), pair.value());
        if (!row || row->iTarget != kNpcTarget) continue;
        npc->AddActiveSkillBuff(pair.key(), pair.value());
        if (npc->Main != nullptr) tasks::Forget(npc->Main->AddSkillEffect(pair.key(), pair.value(), true));
    }
}

void GalaxyNpcManager::RemoveNpcSkillBuff(std::int64_t npcSrl, const std::vector<pb::Int2Int>& skills) {
    HOTFIX_HOOK(Method::RemoveNpcSkillBuff, void, this, npcSrl, skills);
    GalaxyNpc* npc = Get(npcSrl);
    if (npc == nullptr) return;
    for (const pb::Int2Int& pair : skills) {
        const CSV::CSVGalaxyActiveConfig::Ptr row =
            CSV::CSVGalaxyActiveConfig::GetActiveCfgByLevel(pair.key(), pair.value());
        if (!row || row->iTarget != kNpcTarget) continue;
        npc->RemoveActiveSkillBuff(pair.key(), pair.value());
        // The effect is removed by skill id alone, while the buff above is removed by id and
        // level.
        if (npc->Main != nullptr) npc->Main->RemoveSkillEffect(pair.key());
    }
}

}  // namespace game
