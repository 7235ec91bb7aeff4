/*
 * Keeps the scene views of the preview's fighters by serial and turns calls about a serial into
 * calls on its view. Each Create call takes an entity from the class pool, registers it through
 * SpawnEntityClass, and only then initialises and places it. The sync calls look the view up with
 * Find and do nothing when there is none, so a fighter may report its state while it has no view.
 * Removal, whether asked for by serial or caused by an entity's own update, ends in
 * RemoveEntity(EntityBase*). Init has to run before the first Create call, because the parents
 * come from the roots it builds.
 */
#include "preview/XFighterEntityCenter.h"

#include <algorithm>
#include <string>

#include "battle/core/EAssetResourceType.h"
#include "battle/view/BulletEntities.h"
#include "battle/view/EntityCtrlCenter.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/XAirShipEntity.h"
#include "preview/XTurretEntity.h"

namespace game::NerroBattle {
namespace {

using Method = methods::XFighterEntityCenter;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// Gives null for a missing entity, for one without an asset config and for one whose config is not
// of the line-render kind, so callers need a single test. The dynamic_cast also gives null when
// the config says line render but the object is of another class.
BulletLREntity* AsLaser(EntityBase* entity) {
    const bool isLine = entity != nullptr && entity->AssetConfig() &&
                        entity->AssetConfig()->iResourceType == static_cast<int32_t>(EAssetResourceType::LineRender);
    return isLine ? dynamic_cast<BulletLREntity*>(entity) : nullptr;
}

}  // namespace

void XFighterEntityCenter::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    // Clearing first keeps a second Init from leaving the former roots behind in the scene and
    // from appending a second set to m_EntityRootDict.
    Clear();
    m_EntityCtrlCenterRoot = std::make_unique<EntityBase>();
    m_EntityCtrlCenterRoot->SetRootEntityInfo(engine::GameObject::Create("ShowEquipSkillEntityCtrl")->transform());
    // RootEntity uses the enum value as the index into m_EntityRootDict, so kEntityTypes must list
    // the kinds in value order, starting at 0 and without gaps.
    for (const EEntityType type : kEntityTypes) {
        auto root = std::make_unique<EntityBase>();
        root->SetRootEntityInfo(engine::GameObject::Create(std::string(EEntityTypeName(type)))->transform());
        root->SetParentEntity(m_EntityCtrlCenterRoot.get());
        m_EntityRootDict.push_back(std::move(root));
    }
}

EntityBase* XFighterEntityCenter::RootEntity(EEntityType type) const {
    const auto index = static_cast<size_t>(type);
    // Null before Init and after Clear, when the list of roots is empty, as well as for a kind
    // beyond its end.
    return index < m_EntityRootDict.size() ? m_EntityRootDict[index].get() : nullptr;
}

void XFighterEntityCenter::AddEntity(uint32_t srl, EntityBase* entity) {
    HOTFIX_HOOK(Method::AddEntity, void, this, srl, entity);
    // The first entity keeps the serial. If serial 7 is added twice, Find(7) still gives the first
    // one, and the second waits in m_Strays, neither stepped nor found. It is not despawned here
    // because SpawnEntityClass still returns it and the Create call goes on to initialise it.
    if (m_EntityDict.contains(srl)) {
        m_Strays.push_back(entity);
        return;
    }
    m_Entitys.push_back(entity);
    m_EntityDict.emplace(srl, entity);
}

EntityBase* XFighterEntityCenter::Find(uint32_t srl) const {
    const auto found = m_EntityDict.find(srl);
    return found != m_EntityDict.end() ? found->second : nullptr;
}

bool XFighterEntityCenter::GetEntityBySrl(uint32_t srl, EntityBase*& entity) const {
    HOTFIX_HOOK(Method::GetEntityBySrl, bool, const_cast<XFighterEntityCenter*>(this), srl, &entity);
    // The out parameter is written on a miss too, so the caller is left with null and not with its
    // former pointer.
    entity = Find(srl);
    return entity != nullptr;
}

void XFighterEntityCenter::CreateAirShip(EFactionType factionType, uint32_t srl, int32_t airShipId, int32_t skinModeId,
                                         engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::CreateAirShip, void, this, factionType, srl, airShipId, skinModeId, pos, dir);
    auto* ship = SpawnEntityClass<XAirShipEntity>(srl);
    ship->Init(factionType, srl, airShipId, skinModeId);
    ship->SetParentEntity(RootEntity(EEntityType::AirShip));
    ship->SyncPosition(pos);
    EntitySyncRotation(ship, dir);
}

void XFighterEntityCenter::CreateTurret(EFactionType factionType, uint32_t srl, int32_t turretId, int32_t modelId,
                                        uint32_t shipSrl, engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::CreateTurret, void, this, factionType, srl, turretId, modelId, shipSrl, pos, dir);
    auto* turret = SpawnEntityClass<XTurretEntity>(srl);
    // The start position and the ship's serial go in through Init; unlike the other Create calls,
    // this one attaches no kind root itself.
    turret->Init(factionType, srl, turretId, modelId, shipSrl, pos);
    EntitySyncRotation(turret, dir);
}

void XFighterEntityCenter::CreateBullet(EFactionType factionType, uint32_t srl, int32_t assetId, int32_t skillId,
                                        int32_t skillLevel, engine::Vector2 pos, engine::Vector2 dir, float scale) {
    HOTFIX_HOOK(Method::CreateBullet, void, this, factionType, srl, assetId, skillId, skillLevel, pos, dir, scale);
    auto* bullet = SpawnEntityClass<BulletEntity>(srl);
    bullet->Init(factionType, srl, assetId, skillId, skillLevel);
    bullet->SyncPosition(pos);
    bullet->SyncLocalScale(scale, scale, 1.0f);
    EntitySyncRotation(bullet, dir);
    bullet->SetParentEntity(RootEntity(EEntityType::Bullet));
}

void XFighterEntityCenter::CreatBullet_LineRender(EFactionType factionType, uint32_t srl, int32_t assetId,
                                                  int32_t skillId, int32_t skillLevel, engine::Vector2 pos,
                                                  float scale) {
    HOTFIX_HOOK(Method::CreatBullet_LineRender, void, this, factionType, srl, assetId, skillId, skillLevel, pos, scale);
    auto* laser = SpawnEntityClass<BulletLREntity>(srl);
    // A laser takes no direction: it starts at a point, and its line is set later by
    // BulletJiGuangSyncPos.
    laser->Init(factionType, srl, assetId, skillId, skillLevel, pos.x, pos.y);
    laser->SyncLocalScale(scale, scale, 1.0f);
    laser->SetParentEntity(RootEntity(EEntityType::Bullet));
}

void XFighterEntityCenter::EntitySyncRotation(EntityBase* entity, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::EntitySyncRotation, void, this, entity, dir);
    EntityCtrlCenter::EntitySyncRotation(entity, dir);
}

void XFighterEntityCenter::BulletSyncDir(uint32_t srl, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::BulletSyncDir, void, this, srl, dir);
    if (EntityBase* entity = Find(srl)) EntitySyncRotation(entity, dir);
}

void XFighterEntityCenter::SyncPosition(uint32_t srl, engine::Vector2 pos) {
    HOTFIX_HOOK(Method::SyncPosition, void, this, srl, pos);
    if (EntityBase* entity = Find(srl)) entity->SyncPosition(pos);
}

void XFighterEntityCenter::BulletJiGuangSyncPos(uint32_t srl, engine::Vector2 startPos, engine::Vector2 endPos) {
    HOTFIX_HOOK(Method::BulletJiGuangSyncPos, void, this, srl, startPos, endPos);
    // AsLaser filters out plain bullets, so a call with the serial of a non-laser view changes
    // nothing.
    if (BulletLREntity* laser = AsLaser(Find(srl))) laser->SetBulletJiGuangPos(startPos, endPos);
}

void XFighterEntityCenter::BulletJiGuangSyncPos(uint32_t srl, const std::vector<engine::Vector2>& points) {
    HOTFIX_HOOK(Method::BulletJiGuangSyncPoints, void, this, srl, &points);
    if (BulletLREntity* laser = AsLaser(Find(srl))) laser->SetBulletJiGuangPos(points);
}

void XFighterEntityCenter::BulletDestroy(uint32_t srl) {
    HOTFIX_HOOK(Method::BulletDestroy, void, this, srl);
    RemoveEntity(srl);
}

void XFighterEntityCenter::CannonDestroy(uint32_t srl) {
    HOTFIX_HOOK(Method::CannonDestroy, void, this, srl);
    RemoveEntity(srl);
}

void XFighterEntityCenter::RemoveEntity(uint32_t srl) {
    HOTFIX_HOOK(Method::RemoveEntity, void, this, srl);
    if (EntityBase* entity = Find(srl)) RemoveEntity(entity);
}

// Takes the entity out of both containers before the pool gets it back, so that neither a lookup
// nor the next step can reach an object the pool may hand out again.
void XFighterEntityCenter::RemoveEntity(EntityBase* entity) {
    HOTFIX_HOOK(Method::RemoveEntityObject, void, this, entity);
    const auto at = std::find(m_Entitys.begin(), m_Entitys.end(), entity);
    if (at != m_Entitys.end()) m_Entitys.erase(at);
    // Only the pointer is known here, so the map is searched by value. A stray has no entry of its
    // own, and the entry of the entity that holds its serial stays because the pointers differ.
    std::erase_if(m_EntityDict, [entity](const auto& entry) { return entry.second == entity; });
    Pools().DespawnClass(entity);
}

void XFighterEntityCenter::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // Strays go at the start of a step, when the Create calls that made them before it have
    // finished with their pointers.
    ReleaseStrays();
    for (auto i = static_cast<int32_t>(m_Entitys.size()) - 1; i >= 0; --i) {
        // An update may remove other entities: the index is checked again.
        if (i >= static_cast<int32_t>(m_Entitys.size())) continue;
        EntityBase* entity = m_Entitys[static_cast<size_t>(i)];
        if (!entity->Update(deltaTime)) RemoveEntity(entity);
    }
}

void XFighterEntityCenter::ReleaseStrays() {
    std::vector<EntityBase*> strays;
    // The list is emptied before the first despawn, so a stray added meanwhile lands in m_Strays
    // for the next release and does not disturb this loop.
    strays.swap(m_Strays);
    for (EntityBase* stray : strays) Pools().DespawnClass(stray);
}

void XFighterEntityCenter::ClearEntities() {
    HOTFIX_HOOK(Method::ClearEntities, void, this);
    ReleaseStrays();
    std::vector<EntityBase*> entities;
    // Both containers are empty before any entity is despawned, so code that runs during a despawn
    // finds no half-cleared registry. The roots stay, and new views can be created without another
    // Init.
    entities.swap(m_Entitys);
    m_EntityDict.clear();
    for (EntityBase* entity : entities) Pools().DespawnClass(entity);
}

void XFighterEntityCenter::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The entities go back to the pool before the roots that parent them are destroyed.
    ClearEntities();
    m_EntityRootDict.clear();
    if (m_EntityCtrlCenterRoot) {
        // Destroying the top scene object takes the kind roots with it, since Init parented them
        // under it. Without a transform there is no scene object to destroy, and only the wrapper
        // is dropped.
        if (engine::Transform* root = m_EntityCtrlCenterRoot->CacheTransform()) {
            engine::Object::Destroy(root->gameObject());
        }
    }
    m_EntityCtrlCenterRoot.reset();
}

}  // namespace game::NerroBattle
