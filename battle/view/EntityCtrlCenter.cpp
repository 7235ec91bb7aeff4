/*
 * Keeps the view entities of a battle under their serials and turns battle events into changes on
 * them. The create calls take an entity from SpawnEntityClass, initialise it and in most cases
 * hang it under the root of its type; the sync calls look it up by serial and ignore an unknown
 * one. m_EntityDict answers lookups while m_Entitys holds the update order, so both must change
 * together. Entities go back to the class pool through RemoveEntity or Dispose.
 */
#include "battle/view/EntityCtrlCenter.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/EAssetResourceType.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/view/AirShipEntity.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/BulletEntities.h"
#include "battle/view/CbaEntity.h"
#include "battle/view/EffectEntities.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityAttrCom.h"
#include "battle/view/FlyWordCtrlCenter.h"
#include "battle/view/IBattleViewCentres.h"
#include "battle/view/MonsterEntity.h"
#include "battle/view/TurretEntity.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ExactCast.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::EntityCtrlCenter;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

constexpr int32_t kHpFlyWord = 1;
constexpr int32_t kShieldFlyWord = 2;
constexpr int32_t kLineRender = static_cast<int32_t>(EAssetResourceType::LineRender);

// Gates both the hit animation in BulletHitTarget and the attribute changes in EntityAttrChanged;
// for a turret or a summon those calls skip these steps.
bool ShowsAttributes(EEntityType type) {
    return type == EEntityType::AirShip || type == EEntityType::Monster || type == EEntityType::CarrierBaseAircraft;
}

// A hit's bullet: its two final classes by a type compare each (most hits), any other
// class through dynamic_cast, with the cast's answers.
BulletEntityBase* AsBullet(EntityBase* entity) {
    if (auto* bullet = engine::ExactCast<BulletEntity>(entity)) {
        return bullet;
    }
    if (auto* laser = engine::ExactCast<BulletLREntity>(entity)) {
        return laser;
    }
    return dynamic_cast<BulletEntityBase*>(entity);
}

// The entity's SyncPosition, its body run in place while no method patch is installed.
void MoveEntity(EntityBase& entity, engine::Vector2 pos) {
    if (hotfix::AnyPatchInstalled()) {
        entity.SyncPosition(pos);
    } else {
        entity.SyncPositionInPlace(pos);
    }
}

// An entity without an asset row counts as no line render, so callers need no check of their own.
bool IsLineRender(const EntityBase& entity) {
    return entity.AssetConfig() && entity.AssetConfig()->iResourceType == kLineRender;
}

}  // namespace

EntityCtrlCenter::~EntityCtrlCenter() {
    // Unpatched, this empties m_Entitys and the loop below finds nothing to do.
    Dispose();
    // What a patched Dispose left registered keeps no link to this count.
    for (EntityBase* entity : m_Entitys) {
        StopCountingTurns(entity);
    }
}

// An entity's turn flag adds to m_TurningEntities while linked, so the link has to end before the
// entity goes to the pool or this centre dies.
void EntityCtrlCenter::StopCountingTurns(EntityBase* entity) { entity->m_Turns.LinkTo(nullptr); }

void EntityCtrlCenter::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    InitRootEntity();
}

void EntityCtrlCenter::InitRootEntity() {
    // The root entities are owned here through unique_ptr and are never put into m_Entitys or
    // m_EntityDict, so Update does not visit them and the pool never receives them.
    m_EntityCtrlCenterRoot = std::make_unique<EntityBase>();
    m_EntityCtrlCenterRoot->SetRootEntityInfo(engine::GameObject::Create("EntityCtrlCenter")->transform());
    m_EntityRootDict.clear();
    // RootEntity uses the enum's value as an index into this list, so kEntityTypes has to run
    // through the types in value order without gaps: the type with value 2 must be pushed third.
    for (const EEntityType type : kEntityTypes) {
        auto root = std::make_unique<EntityBase>();
        root->SetRootEntityInfo(engine::GameObject::Create(std::string(EEntityTypeName(type)))->transform());
        root->SetParentEntity(m_EntityCtrlCenterRoot.get());
        m_EntityRootDict.push_back(std::move(root));
    }
}

EntityBase* EntityCtrlCenter::RootEntity(EEntityType type) const {
    const auto index = static_cast<size_t>(type);
    // The list is empty before Init and after Dispose, and each type then gives null instead of
    // reading past the end.
    return index < m_EntityRootDict.size() ? m_EntityRootDict[index].get() : nullptr;
}

void EntityCtrlCenter::AddEntity(uint32_t entitySrl, EntityBase* entity) {
    HOTFIX_HOOK(Method::AddEntity, void, this, entitySrl, entity);
    // An entity the dictionary refuses is set aside as a stray: it is not listed, so Update does
    // not run it, and Find does not return it. The next Update or Dispose hands it to the pool.
    // The entity that already holds the serial is left as it was.
    if (!m_EntityDict.Add(entitySrl, entity)) {
        m_Strays.push_back(entity);
        return;
    }
    m_Entitys.push_back(entity);
    // Linked only once the entity is listed; RemoveEntity, Dispose and the destructor undo it by
    // walking or searching that list.
    entity->m_Turns.LinkTo(&m_TurningEntities);
}

bool EntityCtrlCenter::GetEntityBySrl(uint32_t entitySrl, EntityBase*& entity, bool isShowTip) const {
    (void)isShowTip;
    // The caller's pointer is overwritten even on a miss, when it becomes null.
    entity = Find(entitySrl);
    return entity != nullptr;
}

EntityBase* EntityCtrlCenter::Find(uint32_t srl) const { return m_EntityDict.Find(srl); }

void EntityCtrlCenter::RemoveEntity(uint32_t entitySrl) {
    HOTFIX_HOOK(Method::RemoveEntity, void, this, entitySrl);
    // An unknown serial does nothing, so a destroy event that arrives after the entity has already
    // gone has no effect.
    if (EntityBase* entity = Find(entitySrl)) {
        RemoveEntity(entity);
    }
}

void EntityCtrlCenter::RemoveEntity(EntityBase* entity) {
    // An entity is listed once; the short-lived bullets and effects stand near the end.
    const auto at = std::find(m_Entitys.rbegin(), m_Entitys.rend(), entity);
    if (at != m_Entitys.rend()) {
        // A reverse iterator's base() stands one element further on, hence the std::next. In the
        // list A, B, C with B found, at.base() is C while std::next(at).base() is B. Erasing in
        // place keeps the order of the others.
        m_Entitys.erase(std::next(at).base());
    }
    // By the serial it was registered under: an entity that never initialised (a turret
    // without its ship) does not bear it.
    if (!m_EntityDict.Remove(entity->Srl(), entity)) {
        m_EntityDict.RemoveEntity(entity);
    }
    // Unlinked before the pool takes the entity, so that an object waiting for reuse no longer
    // counts as turning here.
    StopCountingTurns(entity);
    Pools().DespawnClass(entity);
}

void EntityCtrlCenter::Update(int32_t detalTime) {
    HOTFIX_HOOK(Method::Update, void, this, detalTime);
    if (!m_Strays.empty()) {
        ReleaseStrays();
    }
    // From the last to the first. Only an update changes the list (it may remove other
    // entities too), so the place is brought back inside the list after each one.
    std::size_t i = m_Entitys.size();
    // Example with five entities: the one at place 4 is updated and three entities are removed
    // meanwhile. The size is now 2, so i drops from 4 to 2 and the walk goes on at place 1 instead
    // of reading beyond the end.
    while (i > 0) {
        EntityBase* entity = m_Entitys[--i];
        // An entity with nothing to do would only report that it stays; a patch of any step
        // its Update reaches must still be reached.
        if (!entity->HasStepWork() && !hotfix::AnyPatchInstalled()) {
            continue;
        }
        // False means the entity is finished. This is how entities without a destroy event of
        // their own, such as timed effects, leave the list.
        if (!entity->Update(detalTime)) {
            RemoveEntity(entity);
        }
        i = std::min(i, m_Entitys.size());
    }
}

void EntityCtrlCenter::ReleaseStrays() {
    std::vector<EntityBase*> strays;
    // The list is swapped out first, so a stray added while these are being released goes to the
    // emptied member and does not disturb the loop.
    strays.swap(m_Strays);
    for (EntityBase* stray : strays) {
        Pools().DespawnClass(stray);
    }
}

void EntityCtrlCenter::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    ReleaseStrays();
    std::vector<EntityBase*> entities;
    // Both the list and the dictionary are emptied before the first entity is released, so a
    // lookup made during a release finds nothing rather than an entity already in the pool. A
    // second Dispose finds empty containers and no root, and does nothing more.
    entities.swap(m_Entitys);
    m_EntityDict.Clear();
    for (EntityBase* entity : entities) {
        StopCountingTurns(entity);
        Pools().DespawnClass(entity);
    }
    if (m_EntityCtrlCenterRoot) {
        if (engine::Transform* root = m_EntityCtrlCenterRoot->CacheTransform()) {
            engine::Object::Destroy(root->gameObject());
        }
    }
    // The type roots were given a raw pointer to the centre's root as their parent, so they are
    // dropped before it.
    m_EntityRootDict.clear();
    m_EntityCtrlCenterRoot.reset();
}

uint32_t EntityCtrlCenter::GenEffectSrl() {
    FighterLogicColletion* fighters = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    // Without a fighter collection there is no serial source; 0 stands for that, and the callers
    // then create no effect.
    return fighters != nullptr ? fighters->srlGenerator().GenEffectSrl() : 0;
}

void EntityCtrlCenter::EntitySyncRotation(EntityBase* entity, engine::Vector2 dir) {
    // Toward type 1 turns the entity's up axis to the direction: (1, 0) gives a quarter turn
    // clockwise. Type 3 only mirrors it by the sign of x: (0.5, -2) turns it half round the
    // vertical axis, (-0.5, -2) puts it back to identity, and x of 0 keeps the present facing. Any
    // other type leaves the rotation alone. The entity must not be null.
    switch (entity->TowardType()) {
        case 1:
            entity->SyncRotation(engine::Quaternion::FromToRotation(engine::Vector3::up(), {dir.x, dir.y, 0.0f}));
            break;
        case 3:
            if (dir.x > 0.0f) {
                entity->SyncRotation(engine::Quaternion::AngleAxis(-180.0f, engine::Vector3::up()));
            } else if (dir.x < 0.0f) {
                entity->SyncRotation(engine::Quaternion::identity());
            }
            break;
        default: break;
    }
}

void EntityCtrlCenter::EntitySyncPosition(uint32_t srl, engine::Vector2 pos) {
    if (EntityBase* entity = Find(srl)) {
        MoveEntity(*entity, pos);
    }
}

void EntityCtrlCenter::EntitySyncRotation(uint32_t srl, engine::Vector2 dir) {
    if (EntityBase* entity = Find(srl)) {
        EntitySyncRotation(entity, dir);
    }
}

void EntityCtrlCenter::CreateEffect(int32_t assetId, int32_t effectLifeTime, engine::Vector2 position) {
    const uint32_t srl = GenEffectSrl();
    if (srl == 0) {
        return;
    }
    auto* effect = SpawnEntityClass<limitedTimeEffectEntity>(srl);
    // The life time goes to the effect itself. Nobody else learns this serial, so the effect has
    // to end through its own Update or with Dispose.
    effect->Init(srl, assetId, effectLifeTime, position.x, position.y);
    effect->SetParentEntity(RootEntity(EEntityType::Effect));
}

void EntityCtrlCenter::AddShipModelEffect(AirShipEntity* shipEntity) {
    const CSV::CSVAirShipConfig::Ptr& row = shipEntity->AirShipConfig();
    // Needs the ship to be initialised, since the config row is read from it; an effect id of 0 or
    // less means the ship has none.
    if (!row || row->iModeEffect <= 0) {
        return;
    }
    const uint32_t srl = GenEffectSrl();
    if (srl == 0) {
        return;
    }
    auto* effect = SpawnEntityClass<ModelEffectEntity>(srl);
    effect->Init(srl, row->iModeEffect);
    // Hung under the ship instead of the effect root, so that it moves with the ship.
    effect->SetParentEntity(shipEntity);
}

void EntityCtrlCenter::CreatSkillEffect(EntityBase* ownerEntity, int32_t skillId) {
    const CSV::CSVSkillConfig_N::Ptr skill = CSV::CSVSkillConfig_N::Get(skillId);
    if (!skill || skill->iEffectId <= 0) {
        return;
    }
    const uint32_t srl = GenEffectSrl();
    if (srl == 0) {
        return;
    }
    // The owner goes to Init and no parent is set here. It can be null, because EntityUsedSkill
    // passes on its lookup without a check.
    SpawnEntityClass<SkillEffectEntity>(srl)->Init(srl, *skill, ownerEntity);
}

void EntityCtrlCenter::CreatBuffEffect(EntityBase* ownerEntity, uint32_t buffEffectSrl, int32_t assetID, bool isScale,
                                       engine::Vector2 offsetPos) {
    const CSV::CSVAssetConfig::Ptr& ownerAsset = ownerEntity->AssetConfig();
    // Reads as (isScale and an asset row) ? row's scale : 1. With a row value of 1.5 the effect
    // becomes 1.5 times as large if isScale is set, and keeps size 1 if it is not or if the owner
    // has no row.
    const float scale = isScale && ownerAsset ? ownerAsset->fBuffEffectScale : 1.0f;
    auto* effect = SpawnEntityClass<BuffEffectEntity>(buffEffectSrl);
    effect->Init(buffEffectSrl, assetID);
    // The parent is set before the local position and scale, so both are relative to the owner.
    effect->SetParentEntity(ownerEntity);
    effect->SyncLocalPosition(offsetPos);
    effect->SyncLocalScale(scale, scale, scale);
}

void EntityCtrlCenter::CheckSkillCameraImpulse(int32_t skillId, int32_t skillLevel) {
    const CSV::CSVSkillAttrConfig::Ptr attr = CSV::CSVSkillAttrConfig::Get(skillId, skillLevel);
    if (!attr || attr->iShockId <= 0) {
        return;
    }
    // A camera controller that does not offer the impulse interface, or none at all, casts to null
    // and the shake is dropped.
    if (auto* camera = dynamic_cast<IBattleCameraImpulse*>(AirShipBattleMgr::Instance().GetBattleCameraCtrl())) {
        camera->TriggerCameraImpulseById(attr->iShockId);
    }
}

void EntityCtrlCenter::CreateAirShip(EFactionType factionType, uint32_t airShipSrl, int32_t airShipId,
                                     int32_t skinModeId, engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::CreateAirShip, void, this, factionType, airShipSrl, airShipId, skinModeId, pos, dir);
    auto* ship = SpawnEntityClass<AirShipEntity>(airShipSrl);
    ship->Init(factionType, airShipSrl, airShipId, skinModeId);
    ship->SetParentEntity(RootEntity(EEntityType::AirShip));
    ship->SyncPosition(pos);
    EntitySyncRotation(ship, dir);
    AddShipModelEffect(ship);
    // Posted last, so a listener that looks the ship up meets one already initialised, placed and
    // turned.
    GameEventCenter::Instance().Post(GameEventID::AirShipBirth, airShipSrl, factionType);
}

void EntityCtrlCenter::AirShipSyncDir(uint32_t airShipSrl, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::AirShipSyncDir, void, this, airShipSrl, dir);
    EntitySyncRotation(airShipSrl, dir);
}

void EntityCtrlCenter::AirShipSyncPos(uint32_t airShipSrl, engine::Vector2 pos) {
    HOTFIX_HOOK(Method::AirShipSyncPos, void, this, airShipSrl, pos);
    EntitySyncPosition(airShipSrl, pos);
}

void EntityCtrlCenter::AirShipDead(uint32_t airshipSrl) {
    HOTFIX_HOOK(Method::AirShipDead, void, this, airshipSrl);
    auto* ship = dynamic_cast<AirShipEntity*>(Find(airshipSrl));
    if (ship == nullptr) {
        return;
    }
    // The event, the config row and the position all need the ship, so its removal has to stay the
    // last step; row refers into the ship and must not be used after it. A serial that belongs to
    // another kind of entity is ignored.
    GameEventCenter::Instance().Post(GameEventID::AirShipDead, airshipSrl, ship->FactionType());
    const CSV::CSVAirShipConfig::Ptr& row = ship->AirShipConfig();
    if (row && row->iDieEffect > 0) {
        CreateEffect(row->iDieEffect, row->iDieEffectTime, ship->Position());
    }
    RemoveEntity(airshipSrl);
}

void EntityCtrlCenter::CreateTurret(EFactionType factionType, uint32_t turretSrl, int32_t turretId, int32_t modelID,
                                    uint32_t airshipSrl, engine::Vector2 pos, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::CreateTurret, void, this, factionType, turretSrl, turretId, modelID, airshipSrl, pos, dir);
    auto* turret = SpawnEntityClass<TurretEntity>(turretSrl);
    // Position and ship serial go through Init here, with no separate SyncPosition or parent root
    // as for the other kinds, because a turret belongs to its ship.
    turret->Init(factionType, turretSrl, turretId, modelID, airshipSrl, pos.x, pos.y);
    EntitySyncRotation(turret, dir);
}

void EntityCtrlCenter::TurretSyncDir(uint32_t turretSrl, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::TurretSyncDir, void, this, turretSrl, dir);
    EntitySyncRotation(turretSrl, dir);
}

// Does nothing unless a patch is installed; what is shown for a skill comes from EntityUsedSkill.
void EntityCtrlCenter::TurretUseSkill(uint32_t turretSrl, int32_t skillId) {
    HOTFIX_HOOK(Method::TurretUseSkill, void, this, turretSrl, skillId);
}

void EntityCtrlCenter::CreateBullet(EFactionType factionType, uint32_t bulletSrl, int32_t modelId, int32_t skillId,
                                    int32_t skillLevel, engine::Vector2 pos, engine::Vector2 dir, float scale) {
    HOTFIX_HOOK(Method::CreateBullet, void, this, factionType, bulletSrl, modelId, skillId, skillLevel, pos, dir,
                scale);
    auto* bullet = SpawnEntityClass<BulletEntity>(bulletSrl);
    bullet->Init(factionType, bulletSrl, modelId, skillId, skillLevel);
    bullet->SyncPosition(pos);
    // Only the plane of the battle is scaled: 0.5 gives (0.5, 0.5, 1), so the depth stays as it
    // is.
    bullet->SyncLocalScale(scale, scale, 1.0f);
    EntitySyncRotation(bullet, dir);
    bullet->SetParentEntity(RootEntity(EEntityType::Bullet));
}

void EntityCtrlCenter::CreatBullet_LineRender(EFactionType factionType, uint32_t bulletSrl, int32_t modelId,
                                              int32_t skillId, int32_t skillLevel, engine::Vector2 pos, float scale) {
    HOTFIX_HOOK(Method::CreatBullet_LineRender, void, this, factionType, bulletSrl, modelId, skillId, skillLevel, pos,
                scale);
    auto* laser = SpawnEntityClass<BulletLREntity>(bulletSrl);
    // Takes no direction: the beam gets its course from the points passed to BulletJiGuangSyncPos.
    laser->Init(factionType, bulletSrl, modelId, skillId, skillLevel, pos.x, pos.y);
    laser->SyncLocalScale(scale, scale, 1.0f);
    laser->SetParentEntity(RootEntity(EEntityType::Bullet));
}

void EntityCtrlCenter::BulletSyncDir(uint32_t bulletSrl, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::BulletSyncDir, void, this, bulletSrl, dir);
    EntitySyncRotation(bulletSrl, dir);
}

void EntityCtrlCenter::BulletSyncPos(uint32_t bulletSrl, engine::Vector2 nextPosition) {
    HOTFIX_HOOK(Method::BulletSyncPos, void, this, bulletSrl, nextPosition);
    EntitySyncPosition(bulletSrl, nextPosition);
}

void EntityCtrlCenter::BulletJiGuangSyncPos(uint32_t bulletSrl, engine::Vector2 startPos, engine::Vector2 endPos) {
    HOTFIX_HOOK(Method::BulletJiGuangSyncPos, void, this, bulletSrl, startPos, endPos);
    EntityBase* entity = Find(bulletSrl);
    // Both tests must hold: the asset row says line render and the class is the laser's. The cheap
    // comparison of the row comes first and spares other bullets the cast.
    if (entity != nullptr && IsLineRender(*entity)) {
        if (auto* laser = dynamic_cast<BulletLREntity*>(entity)) {
            laser->SetBulletJiGuangPos(startPos, endPos);
        }
    }
}

// The form for a beam through a list of points. Unlike the two-point form it has no hook of its
// own.
void EntityCtrlCenter::BulletJiGuangSyncPos(uint32_t bulletSrl, const std::vector<engine::Vector2>& points) {
    EntityBase* entity = Find(bulletSrl);
    if (entity != nullptr && IsLineRender(*entity)) {
        if (auto* laser = dynamic_cast<BulletLREntity*>(entity)) {
            laser->SetBulletJiGuangPos(points);
        }
    }
}

void EntityCtrlCenter::BulletHitTarget(EFactionType factionType, uint32_t bulletSrl, uint32_t ownerSrl,
                                       uint32_t targetSrl, DamageInfo damageInfo) {
    (void)factionType;
    BulletEntityBase* bullet = AsBullet(Find(bulletSrl));
    EntityBase* target = Find(targetSrl);
    // Bullet and target must both still be registered, so a hit has to be reported before
    // BulletDestroy or the target's removal; otherwise it shows nothing at all.
    if (bullet == nullptr || target == nullptr) {
        return;
    }
    const EEntityType targetType = target->EntityType();
    bullet->PlayHitSound();
    const CSV::CSVBulletAttrConfig::Ptr& attr = bullet->BulletAttrConfig();
    // A hit position of 1 puts the effect at the bullet; any other value, or a bullet without an
    // attribute row, puts it at the target. The damage words use the same place.
    EntityBase* anchor = attr && attr->iHitEffectPos == 1 ? static_cast<EntityBase*>(bullet) : target;
    const engine::Vector2 at = anchor->Position();
    if (attr && attr->iHitEffectId > 0) {
        CreateEffect(attr->iHitEffectId, attr->iHitEffectTime, at);
    }
    // No words appear when a fighter hits itself or when the target is a bullet. HP and shield
    // damage are shown separately: 30 HP and 0 shield give one word, 30 and 10 give two at the
    // same point.
    if (ownerSrl != targetSrl && targetType != EEntityType::Bullet) {
        IBattleViewCentres* view = IBattleViewCentres::Current();
        if (FlyWordCtrlCenter* words = view != nullptr ? view->GetFlyWordCtrlCenter() : nullptr) {
            if (damageInfo.HpDamage > 0) {
                words->ShowFlyWord(kHpFlyWord, at, damageInfo.HpDamage);
            }
            if (damageInfo.ShieldDamage > 0) {
                words->ShowFlyWord(kShieldFlyWord, at, damageInfo.ShieldDamage);
            }
        }
    }
    if (ShowsAttributes(targetType)) {
        if (EntityAnimCom* anim = target->GetEntityCom<EntityAnimCom>()) {
            anim->ShowHitEffectAnim();
        }
        // A ship entity reports its kind (its class is final), so other kinds skip the compare.
        if (auto* ship = targetType == EEntityType::AirShip ? engine::ExactCast<AirShipEntity>(target) : nullptr) {
            ship->CannonsPlayHitEffectAnim();
        }
    }
}

void EntityCtrlCenter::BulletDestroy(uint32_t bulletSrl) {
    HOTFIX_HOOK(Method::BulletDestroy, void, this, bulletSrl);
    // Plays no effect of its own; the hit effect and sound belong to BulletHitTarget.
    RemoveEntity(bulletSrl);
}

void EntityCtrlCenter::BuffAddEffect(uint32_t ownerSrl, uint32_t buffEffectSrl, int32_t assetID, bool isScale,
                                     engine::Vector2 offsetPos) {
    HOTFIX_HOOK(Method::BuffAddEffect, void, this, ownerSrl, buffEffectSrl, assetID, isScale, offsetPos);
    if (EntityBase* owner = Find(ownerSrl)) {
        // The effect is registered under the caller's serial, not a generated one, so that
        // BuffRemoveEffect can find it again. With an unknown owner nothing is created, and the
        // later removal finds nothing either.
        CreatBuffEffect(owner, buffEffectSrl, assetID, isScale, offsetPos);
    }
}

void EntityCtrlCenter::BuffRemoveEffect(uint32_t ownerSrl, uint32_t buffEffectSrl) {
    HOTFIX_HOOK(Method::BuffRemoveEffect, void, this, ownerSrl, buffEffectSrl);
    EntityBase* effect = Find(buffEffectSrl);
    if (effect == nullptr) {
        return;
    }
    if (auto* buffEffect = dynamic_cast<BuffEffectEntity*>(effect)) {
        // Detached from its owner before it goes to the pool, so the owner keeps no link to an
        // object that may be reused elsewhere.
        buffEffect->RemoveFromParentEntity();
    }
    RemoveEntity(effect);
}

void EntityCtrlCenter::CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId,
                                     engine::Vector2 pos) {
    HOTFIX_HOOK(Method::CreateMonster, void, this, factionType, monsterSrl, monsterId, pos);
    auto* monster = SpawnEntityClass<MonsterEntity>(monsterSrl);
    monster->Init(factionType, monsterSrl, monsterId);
    // No direction is given at creation; a monster is turned by MonsterSyncPos as it moves, or by
    // MonsterSyncDir.
    monster->SyncPosition(pos);
    monster->SetParentEntity(RootEntity(EEntityType::Monster));
}

void EntityCtrlCenter::MonsterUseSkill(uint32_t monsterSrl, int32_t skillId) {
    HOTFIX_HOOK(Method::MonsterUseSkill, void, this, monsterSrl, skillId);
}

void EntityCtrlCenter::MonsterSyncPos(uint32_t monsterSrl, engine::Vector2 nextPosition) {
    HOTFIX_HOOK(Method::MonsterSyncPos, void, this, monsterSrl, nextPosition);
    EntityBase* monster = Find(monsterSrl);
    if (monster == nullptr) {
        return;
    }
    // MonsterSyncDir's body on the monster found above, unless a patch replaces it; the
    // body turns only a monster of a turning toward type.
    const bool patchedTurn = hotfix::AnyPatchInstalled() && HOTFIX_PATCH_OF(Method::MonsterSyncDir) != nullptr;
    if (patchedTurn || monster->Turns()) {
        // The direction is the step from the old position to the new one, so the turn has to come
        // before MoveEntity; afterwards the difference would be zero.
        const engine::Vector2 move = nextPosition - monster->Position();
        // The limit is on the squared length and equals a step of 0.00001. A step of 0.000001
        // squares to 1e-12 and keeps the facing, since so short a vector gives no reliable
        // direction, but the monster is still moved.
        if (move.sqrMagnitude() >= 1e-10f) {
            if (patchedTurn) {
                MonsterSyncDir(monsterSrl, move);
            } else {
                EntitySyncRotation(monster, move);
            }
        }
    }
    MoveEntity(*monster, nextPosition);
}

void EntityCtrlCenter::MonsterSyncDir(uint32_t monsterSrl, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::MonsterSyncDir, void, this, monsterSrl, dir);
    EntitySyncRotation(monsterSrl, dir);
}

void EntityCtrlCenter::MonsterDead(uint32_t monsterSrl) {
    HOTFIX_HOOK(Method::MonsterDead, void, this, monsterSrl);
    auto* monster = dynamic_cast<MonsterEntity*>(Find(monsterSrl));
    if (monster == nullptr) {
        return;
    }
    // Kept in the centre so that the place of the last death can be read after the monster has
    // gone.
    m_EndDieMonsterPos = monster->Position();
    // Unlike AirShipDead, nothing here removes the entity: it stays registered after Dead and
    // leaves when its Update returns false or another call removes it.
    monster->Dead();
    const CSV::CSVMonsterConfig_N::Ptr& row = monster->MonsterConfig_N();
    if (row && row->iEffect_Die > 0) {
        CreateEffect(row->iEffect_Die, row->iEffect_time, monster->Position());
    }
}

void EntityCtrlCenter::EntityUsedSkill(uint32_t ownerSrl, int32_t skillId, int32_t skillLevel) {
    HOTFIX_HOOK(Method::EntityUsedSkill, void, this, ownerSrl, skillId, skillLevel);
    // The camera shake depends on the skill and its level alone, so it happens even when the owner
    // has no view entity.
    CheckSkillCameraImpulse(skillId, skillLevel);
    EntityBase* owner = Find(ownerSrl);
    CreatSkillEffect(owner, skillId);
    if (owner != nullptr) {
        owner->UsedSkill(skillId);
    }
}

void EntityCtrlCenter::ModifyTowardType(uint32_t entitySrl, int32_t towardType) {
    HOTFIX_HOOK(Method::ModifyTowardType, void, this, entitySrl, towardType);
    if (EntityBase* entity = Find(entitySrl)) {
        entity->ModifyTowardType(towardType);
    }
}

void EntityCtrlCenter::EntityAmmoRoload(uint32_t entitySrl, ESkillType skillType, int32_t reloadTime) {
    HOTFIX_HOOK(Method::EntityAmmoRoload, void, this, entitySrl, skillType, reloadTime);
    auto* turret = dynamic_cast<TurretEntity*>(Find(entitySrl));
    // Only a turret's active skill is passed on; other skill types and other kinds of entity are
    // ignored. The turret supplies the serial of its ship, which the statistics need beside its
    // own.
    if (skillType != ESkillType::ActiveSkill || turret == nullptr) {
        return;
    }
    if (auto* stats = dynamic_cast<PlayerFightDataCtrl*>(AirShipBattleMgr::Instance().GetPlayerFightDataCtrl())) {
        stats->RefreshReloadTime(turret->OwnerSrl(), entitySrl, reloadTime);
    }
}

void EntityCtrlCenter::EntityAttrChanged(EFactionType factionType, uint32_t srl, int32_t oldValue, int32_t newValue,
                                         EFighterAttrType attrType, EFighterAttrChangeCause changeCause) {
    HOTFIX_HOOK(Method::EntityAttrChanged, void, this, factionType, srl, oldValue, newValue, attrType, changeCause);
    EntityBase* entity = Find(srl);
    if (entity == nullptr || !ShowsAttributes(entity->EntityType())) {
        return;
    }
    // The component is optional: an entity of a fitting type that carries none lets the change
    // pass unseen.
    if (EntityAttrCom* attr = entity->GetEntityCom<EntityAttrCom>()) {
        attr->AttrChange(attrType, changeCause, static_cast<float>(oldValue), static_cast<float>(newValue));
    }
}

void EntityCtrlCenter::EntityPauseAnim(uint32_t srl, bool isPause) {
    HOTFIX_HOOK(Method::EntityPauseAnim, void, this, srl, isPause);
    if (EntityBase* entity = Find(srl)) {
        entity->PauseAnim(isPause);
    }
}

void EntityCtrlCenter::CreateSummons(uint32_t summonSrl, ESummonsType summonsType, int32_t configID,
                                     engine::Vector2 pos) {
    HOTFIX_HOOK(Method::CreateSummons, void, this, summonSrl, summonsType, configID, pos);
    auto* summon = SpawnEntityClass<SummonEntity>(summonSrl);
    summon->Init(summonSrl, static_cast<int32_t>(summonsType), configID, pos.x, pos.y);
    summon->SetParentEntity(RootEntity(EEntityType::Summon));
}

void EntityCtrlCenter::SummonsAddEffect(int32_t assetId, int32_t effectLifeTime, engine::Vector2 position) {
    HOTFIX_HOOK(Method::SummonsAddEffect, void, this, assetId, effectLifeTime, position);
    // The effect is independent of any summon: it runs for its own life time, and SummonsDestroy
    // does not end it.
    CreateEffect(assetId, effectLifeTime, position);
}

void EntityCtrlCenter::SummonsDestroy(uint32_t summonSrl) {
    HOTFIX_HOOK(Method::SummonsDestroy, void, this, summonSrl);
    RemoveEntity(summonSrl);
}

void EntityCtrlCenter::CreateCba(EFactionType factionType, uint32_t cbaSrl, uint32_t ownerSrl, int32_t cbaId,
                                 int32_t hangarId, int32_t cdTimerSrl) {
    HOTFIX_HOOK(Method::CreateCba, void, this, factionType, cbaSrl, ownerSrl, cbaId, hangarId, cdTimerSrl);
    auto* plane = SpawnEntityClass<CbaEntity>(cbaSrl);
    // This call takes no position, direction or scale; those arrive through CbaSyncPos, CbaSyncDir
    // and CbaSyncScale, which need the plane to be registered first.
    plane->Init(factionType, cbaSrl, ownerSrl, cbaId, hangarId, cdTimerSrl);
    plane->SetParentEntity(RootEntity(EEntityType::CarrierBaseAircraft));
}

void EntityCtrlCenter::CbaSyncPos(uint32_t cbaSrl, engine::Vector2 nextPosition) {
    HOTFIX_HOOK(Method::CbaSyncPos, void, this, cbaSrl, nextPosition);
    EntitySyncPosition(cbaSrl, nextPosition);
}

void EntityCtrlCenter::CbaSyncDir(uint32_t cbaSrl, engine::Vector2 dir) {
    HOTFIX_HOOK(Method::CbaSyncDir, void, this, cbaSrl, dir);
    EntitySyncRotation(cbaSrl, dir);
}

void EntityCtrlCenter::CbaSyncScale(uint32_t cbaSrl, float scale) {
    HOTFIX_HOOK(Method::CbaSyncScale, void, this, cbaSrl, scale);
    if (EntityBase* plane = Find(cbaSrl)) {
        // Scales all three axes alike, whereas a bullet keeps its z at 1.
        plane->SyncLocalScale(scale, scale, scale);
    }
}

void EntityCtrlCenter::CbaDestroy(uint32_t cbaSrl) {
    HOTFIX_HOOK(Method::CbaDestroy, void, this, cbaSrl);
    RemoveEntity(cbaSrl);
}

void EntityCtrlCenter::SpinePlayAnimation(uint32_t cbaSrl, const std::string& animationName, bool loop,
                                          int32_t trackIndex, float trackEndTime) {
    HOTFIX_HOOK(Method::SpinePlayAnimation, void, this, cbaSrl, animationName, loop, trackIndex, trackEndTime);
    // Only a CbaEntity is accepted. A missing serial, another kind of entity or a plane without an
    // animation component all end in a null component, and the call does nothing.
    auto* plane = dynamic_cast<CbaEntity*>(Find(cbaSrl));
    if (EntityAnimCom* anim = plane != nullptr ? plane->GetEntityCom<EntityAnimCom>() : nullptr) {
        anim->PlaySpineAnim(animationName, loop, trackIndex, trackEndTime);
    }
}

void EntityCtrlCenter::SpineAddAnimation(uint32_t cbaSrl, const std::string& aniName, bool loop, int32_t trackIndex,
                                         float delay, float trackEndTime) {
    HOTFIX_HOOK(Method::SpineAddAnimation, void, this, cbaSrl, aniName, loop, trackIndex, delay, trackEndTime);
    // Follows the same lookup as SpinePlayAnimation and hands a delay on as well.
    auto* plane = dynamic_cast<CbaEntity*>(Find(cbaSrl));
    if (EntityAnimCom* anim = plane != nullptr ? plane->GetEntityCom<EntityAnimCom>() : nullptr) {
        anim->SpinAddAnim(aniName, loop, trackIndex, delay, trackEndTime);
    }
}

}  // namespace game
