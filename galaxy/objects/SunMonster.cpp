/*
 * Builds sun monsters from server records, updates them as newer records come, and keeps an index
 * of bosses by monster id. Init and Refresh build a whole list through BuildAll, while
 * OnMonsterChange applies one record and posts an event for it. Both ways pass each built monster
 * to SetBossMonster. OnTakenOff undoes that step, using the record the monster still holds to find
 * its index entry.
 */
#include "galaxy/objects/SunMonster.h"

#include <fmt/format.h>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

constexpr std::int32_t kChangeUpdate = 0;
constexpr std::int32_t kChangeRemove = 1;
constexpr std::int32_t kChangeAdd = 2;

engine::Vector2 PosOf(const pb::Pos* pos) {
    // A record without a position yields the default vector rather than failing.
    return pos != nullptr ? engine::Vector2(pos->x(), pos->y()) : engine::Vector2();
}

}  // namespace

std::int32_t SunMonster::Priority() const {
    HOTFIX_HOOK(methods::SunMonster::Priority, std::int32_t, this);
    return 1;
}

bool SunMonster::Init(const pb::ProtoBattleSunMonsterInfo& data) {
    HOTFIX_HOOK(methods::SunMonster::Init, bool, this, data);
    // Looked up before anything is stored, so a refused record leaves Data, Conf and the scene
    // object as they were.
    CSV::CSVStellarMonsteConfig::Ptr conf = CSV::CSVStellarMonsteConfig::Get(data.monsterId());
    if (!conf) {
        Log::err(fmt::format("恒星怪物 {0} 没有配置, 不显示", data.monsterId()));
        return false;
    }
    Data = std::make_shared<pb::ProtoBattleSunMonsterInfo>(data);
    Conf = std::move(conf);
    SetGameObject(engine::GameObject::Create(fmt::format("sunmonster_{0}", Conf->iId)));
    SetCoord(PosOf(Data->pos()));
    SetRadius(static_cast<float>(Conf->iRadius));
    // Started after Conf is stored, because OnLoadComplete takes the model's scale from it.
    tasks::Forget(Load(Conf->iResourcesID));
    return true;
}

void SunMonster::SysncData(const pb::ProtoBattleSunMonsterInfo& data) {
    HOTFIX_HOOK(methods::SunMonster::SysncData, void, this, data);
    // A fresh copy replaces the old one instead of editing it, so whoever still holds the pointer
    // passed on by ShowNotice keeps an unchanged record.
    Data = std::make_shared<pb::ProtoBattleSunMonsterInfo>(data);
    const engine::Vector2 pos = PosOf(Data->pos());
    SetCoord(pos);
    // Without a scene object only the stored coordinate changes.
    if (engine::GameObject* own = gameObject()) own->transform()->SetPosition(engine::Vector3(pos.x, pos.y, 0.0f));
}

void SunMonster::OnLoadComplete() {
    HOTFIX_HOOK(methods::SunMonster::OnLoadComplete, void, this);
    SetLoadedScale(Conf ? Conf->fSize : 1.0f);
}

void SunMonster::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(methods::SunMonster::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
    state.ShowSunMonster(bShow, Data);
}

void SunMonsterManager::Init(const std::vector<pb::ProtoBattleSunMonsterInfo>& list) {
    HOTFIX_HOOK(methods::SunMonsterManager::Init, void, this, list);
    CreateParent("SunMonster");
    MakeTrigger();
    bossMonsters.Clear();
    BuildAll(list);
}

void SunMonsterManager::SetBossMonster(const pb::ProtoBattleSunMonsterInfo& record, SunMonster* monster) {
    HOTFIX_HOOK(methods::SunMonsterManager::SetBossMonster, void, this, record, hotfix::Opaque(monster));
    CSV::CSVStellarMonsteConfig::Ptr conf = CSV::CSVStellarMonsteConfig::Get(record.monsterId());
    // The index is keyed by monster id, not serial: when two bosses share an id, the one set last
    // takes the entry.
    if (conf && conf->iType == 1) bossMonsters[record.monsterId()] = monster;
}

void SunMonsterManager::Refresh(const std::vector<pb::ProtoBattleSunMonsterInfo>& list) {
    HOTFIX_HOOK(methods::SunMonsterManager::Refresh, void, this, list);
    ReturnAll();
    // The index holds raw pointers, so it is emptied before the rebuild and keeps none to the
    // returned monsters.
    bossMonsters.Clear();
    BuildAll(list);
}

void SunMonsterManager::OnMonsterChange(const pb::S2CBattleSunMonsterChange& message) {
    HOTFIX_HOOK(methods::SunMonsterManager::OnMonsterChange, void, this, message);
    const pb::ProtoBattleSunMonsterInfo* info = message.monsterInfo();
    if (info == nullptr) return;
    switch (message.change()) {
        case kChangeAdd:
            // A null from Build skips both the index and the event. The boss is indexed before the
            // post, so a listener can already find it in bossMonsters.
            if (SunMonster* monster = Build(info->srlId(), *info)) {
                SetBossMonster(*info, monster);
                GameEventCenter::Instance().Post(GameEventID::SunMonsterAdd, monster);
            }
            break;
        case kChangeRemove:
            if (SunMonster* monster = Get(info->srlId())) {
                // The event carries the monster as it leaves; it goes to its pool right after.
                GameEventCenter::Instance().Post(GameEventID::SunMonsterRemove, monster);
                Remove(info->srlId());
            }
            break;
        case kChangeUpdate:
            if (SunMonster* monster = Get(info->srlId())) {
                // The record is replaced first, so listeners of the sync event read the new data
                // from the monster.
                monster->SysncData(*info);
                SetBossMonster(*info, monster);
                GameEventCenter::Instance().Post(GameEventID::SunMonsterSync, monster);
            }
            break;
        default: break;
    }
}

void SunMonsterManager::OnTakenOff(SunMonster* object) {
    GalaxyTriggerManager::OnTakenOff(object);
    if (object->Data) {
        // The pointer is compared because the entry may belong to another monster of the same id.
        // If A and then B were indexed under id 7, taking A off leaves B's entry alone, and taking
        // B off removes it.
        if (SunMonster** boss = bossMonsters.Find(object->Data->monsterId()); boss != nullptr && *boss == object) {
            bossMonsters.Remove(object->Data->monsterId());
        }
    }
}

void SunMonsterManager::BuildAll(const std::vector<pb::ProtoBattleSunMonsterInfo>& list) {
    for (const pb::ProtoBattleSunMonsterInfo& record : list) {
        if (record.monsterId() == 0) continue;
        // A record that Build turns down is left out of the index, and the rest of the list still
        // gets built.
        if (SunMonster* monster = Build(record.srlId(), record)) SetBossMonster(record, monster);
    }
}

}  // namespace game
