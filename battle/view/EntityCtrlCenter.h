#pragma once

// Turns the presenter's view commands into entities: it registers every entity under its
// battle serial, keeps one root entity per kind (each over a scene object named after its
// kind, under "EntityCtrlCenter"), updates them once per logic step from the last to the
// first, removes those whose update reports false, and gives them all back at disposal.
// A command on a serial it does not know does nothing.
//
// The centre counts its registered entities of a turning toward type (each one's turning
// flag is linked to the count while it is registered), so the presenter can pass over the
// turn commands while none turns.
//
// Ownership: registered entities belong to the centre until removed, when they go back to
// the class pool; an entity made for a serial already registered is initialised and placed
// but stays out of the registry, and goes back to the pool at the next update. Root
// entities are plain objects of the centre.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/core/IEntityCtrlCenter.h"
#include "battle/view/EEntityType.h"
#include "battle/view/EntityBase.h"
#include "battle/view/EntitySerialMap.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class AirShipEntity;

// The battle camera's shake by id; the camera implements it beside its own interface.
class IBattleCameraImpulse {
public:
    virtual ~IBattleCameraImpulse() = default;
    virtual void TriggerCameraImpulseById(int32_t impulseId) = 0;
};

class EntityCtrlCenter final : public IEntityCtrlCenter {
public:
    EntityCtrlCenter() { m_TurningEntities = 0; }
    EntityCtrlCenter(const EntityCtrlCenter&) = delete;
    EntityCtrlCenter& operator=(const EntityCtrlCenter&) = delete;
    ~EntityCtrlCenter() override;

    void Init();
    void Update(int32_t detalTime);
    void Dispose();

    // Takes a T from the class pool and registers it (also when the serial is taken). A
    // kind that keeps the base's Update has no step of its own.
    template <class T>
    T* SpawnEntityClass(uint32_t entitySrl);
    void AddEntity(uint32_t entitySrl, EntityBase* entity);
    bool GetEntityBySrl(uint32_t entitySrl, EntityBase*& entity, bool isShowTip) const;
    void RemoveEntity(uint32_t entitySrl);
    void RemoveEntity(EntityBase* entity);
    engine::Vector2 GetEndDieMonsterPos() const override { return m_EndDieMonsterPos; }

    EntityBase* RootEntity(EEntityType type) const;
    // Turns the entity by its toward type: 1 points its up axis along dir, 3 mirrors it
    // when dir points right and unmirrors it when it points left, others stay.
    static void EntitySyncRotation(EntityBase* entity, engine::Vector2 dir);
    EntityBase* CenterRoot() const { return m_EntityCtrlCenterRoot.get(); }
    const std::vector<EntityBase*>& Entitys() const { return m_Entitys; }

    // The commands.
    void CreateAirShip(EFactionType factionType, uint32_t airShipSrl, int32_t airShipId, int32_t skinModeId,
                       engine::Vector2 pos, engine::Vector2 dir) override;
    void AirShipSyncDir(uint32_t airShipSrl, engine::Vector2 dir) override;
    void AirShipSyncPos(uint32_t airShipSrl, engine::Vector2 pos) override;
    void AirShipDead(uint32_t airshipSrl) override;
    void CreateTurret(EFactionType factionType, uint32_t turretSrl, int32_t turretId, int32_t modelID,
                      uint32_t airshipSrl, engine::Vector2 pos, engine::Vector2 dir) override;
    void TurretSyncDir(uint32_t turretSrl, engine::Vector2 dir) override;
    void TurretUseSkill(uint32_t turretSrl, int32_t skillId) override;
    void CreateBullet(EFactionType factionType, uint32_t bulletSrl, int32_t modelId, int32_t skillId,
                      int32_t skillLevel, engine::Vector2 pos, engine::Vector2 dir, float scale) override;
    void CreatBullet_LineRender(EFactionType factionType, uint32_t bulletSrl, int32_t modelId, int32_t skillId,
                                int32_t skillLevel, engine::Vector2 pos, float scale) override;
    void BulletSyncDir(uint32_t bulletSrl, engine::Vector2 dir) override;
    void BulletSyncPos(uint32_t bulletSrl, engine::Vector2 nextPosition) override;
    void BulletJiGuangSyncPos(uint32_t bulletSrl, engine::Vector2 startPos, engine::Vector2 endPos) override;
    void BulletJiGuangSyncPos(uint32_t bulletSrl, const std::vector<engine::Vector2>& points) override;
    void BulletHitTarget(EFactionType factionType, uint32_t bulletSrl, uint32_t ownerSrl, uint32_t targetSrl,
                         DamageInfo damageInfo) override;
    void BulletDestroy(uint32_t bulletSrl) override;
    void BuffAddEffect(uint32_t ownerSrl, uint32_t buffEffectSrl, int32_t assetID, bool isScale,
                       engine::Vector2 offsetPos) override;
    void BuffRemoveEffect(uint32_t ownerSrl, uint32_t buffEffectSrl) override;
    void CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId, engine::Vector2 pos) override;
    void MonsterUseSkill(uint32_t monsterSrl, int32_t skillId) override;
    void MonsterSyncPos(uint32_t monsterSrl, engine::Vector2 nextPosition) override;
    void MonsterSyncDir(uint32_t monsterSrl, engine::Vector2 dir) override;
    void MonsterDead(uint32_t monsterSrl) override;
    void EntityUsedSkill(uint32_t ownerSrl, int32_t skillId, int32_t skillLevel) override;
    void ModifyTowardType(uint32_t entitySrl, int32_t towardType) override;
    void EntityAmmoRoload(uint32_t entitySrl, ESkillType skillType, int32_t reloadTime) override;
    void EntityAttrChanged(EFactionType factionType, uint32_t srl, int32_t oldValue, int32_t newValue,
                           EFighterAttrType attrType, EFighterAttrChangeCause changeCause) override;
    void EntityPauseAnim(uint32_t srl, bool isPause) override;
    void CreateSummons(uint32_t summonSrl, ESummonsType summonsType, int32_t configID, engine::Vector2 pos) override;
    void SummonsAddEffect(int32_t assetId, int32_t effectLifeTime, engine::Vector2 position) override;
    void SummonsDestroy(uint32_t summonSrl) override;
    void CreateCba(EFactionType factionType, uint32_t cbaSrl, uint32_t ownerSrl, int32_t cbaId, int32_t hangarId,
                   int32_t cdTimerSrl) override;
    void CbaSyncPos(uint32_t cbaSrl, engine::Vector2 nextPosition) override;
    void CbaSyncDir(uint32_t cbaSrl, engine::Vector2 dir) override;
    void CbaSyncScale(uint32_t cbaSrl, float scale) override;
    void CbaDestroy(uint32_t cbaSrl) override;
    void SpinePlayAnimation(uint32_t cbaSrl, const std::string& animationName, bool loop, int32_t trackIndex,
                            float trackEndTime) override;
    void SpineAddAnimation(uint32_t cbaSrl, const std::string& aniName, bool loop, int32_t trackIndex, float delay,
                           float trackEndTime) override;

private:
    void InitRootEntity();
    EntityBase* Find(uint32_t srl) const;
    void EntitySyncPosition(uint32_t srl, engine::Vector2 pos);
    void EntitySyncRotation(uint32_t srl, engine::Vector2 dir);
    void CreateEffect(int32_t assetId, int32_t effectLifeTime, engine::Vector2 position);
    void AddShipModelEffect(AirShipEntity* shipEntity);
    void CreatSkillEffect(EntityBase* ownerEntity, int32_t skillId);
    void CreatBuffEffect(EntityBase* ownerEntity, uint32_t buffEffectSrl, int32_t assetID, bool isScale,
                         engine::Vector2 offsetPos);
    void CheckSkillCameraImpulse(int32_t skillId, int32_t skillLevel);
    // Gives back the entities made for a serial that was already registered.
    void ReleaseStrays();
    // Ends the count of the entity's turning flag; before it leaves the registry.
    static void StopCountingTurns(EntityBase* entity);
    // A new serial of the effect range, or 0 when no battle registry is there.
    static uint32_t GenEffectSrl();

    std::unique_ptr<EntityBase> m_EntityCtrlCenterRoot;
    std::vector<std::unique_ptr<EntityBase>> m_EntityRootDict;
    std::vector<EntityBase*> m_Entitys;
    EntitySerialMap m_EntityDict;
    std::vector<EntityBase*> m_Strays;
    engine::Vector2 m_EndDieMonsterPos{0.0f, 0.0f};
};

template <class T>
T* EntityCtrlCenter::SpawnEntityClass(uint32_t entitySrl) {
    T* entity = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<T>();
    entity->SetOwnStepWork(EntityBase::kStepsItself<T>);
    AddEntity(entitySrl, entity);
    return entity;
}

}  // namespace game
