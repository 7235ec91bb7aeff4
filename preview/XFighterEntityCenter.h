#pragma once

// The preview's view registry: one root scene object "ShowEquipSkillEntityCtrl" with a
// child root per entity kind, and every view entity under the serial of its fighter. It
// steps the entities from the last to the first and removes those whose update reports
// false. An entity made for a serial that is already registered stays out of the registry
// and goes back to its pool at the next step.
//
// Ownership: registered entities belong to the centre until removed, when they go back to
// the class pool; the roots are plain objects of the centre and their scene objects are
// destroyed by Clear. Pooled; owned by the running preview.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/core/IUpdate.h"
#include "battle/view/EEntityType.h"
#include "battle/view/EntityBase.h"
#include "core/boot/IClear.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/math/Vector2.h"

namespace game::NerroBattle {

class XFighterEntityCenter final : public IUpdate, public IClear {
public:
    XFighterEntityCenter() = default;
    XFighterEntityCenter(const XFighterEntityCenter&) = delete;
    XFighterEntityCenter& operator=(const XFighterEntityCenter&) = delete;
    ~XFighterEntityCenter() override { Clear(); }

    void Init();
    void CreateAirShip(EFactionType factionType, uint32_t srl, int32_t airShipId, int32_t skinModeId,
                       engine::Vector2 pos, engine::Vector2 dir);
    void CreateTurret(EFactionType factionType, uint32_t srl, int32_t turretId, int32_t modelId, uint32_t shipSrl,
                      engine::Vector2 pos, engine::Vector2 dir);
    void CreateBullet(EFactionType factionType, uint32_t srl, int32_t assetId, int32_t skillId, int32_t skillLevel,
                      engine::Vector2 pos, engine::Vector2 dir, float scale);
    void CreatBullet_LineRender(EFactionType factionType, uint32_t srl, int32_t assetId, int32_t skillId,
                                int32_t skillLevel, engine::Vector2 pos, float scale);
    void BulletSyncDir(uint32_t srl, engine::Vector2 dir);
    void BulletJiGuangSyncPos(uint32_t srl, engine::Vector2 startPos, engine::Vector2 endPos);
    void BulletJiGuangSyncPos(uint32_t srl, const std::vector<engine::Vector2>& points);
    // Moves the view of the serial, if it has one.
    void SyncPosition(uint32_t srl, engine::Vector2 pos);
    void EntitySyncRotation(EntityBase* entity, engine::Vector2 dir);
    bool GetEntityBySrl(uint32_t srl, EntityBase*& entity) const;
    void BulletDestroy(uint32_t srl);
    void CannonDestroy(uint32_t srl);
    void RemoveEntity(uint32_t srl);
    void RemoveEntity(EntityBase* entity);
    void Update(int32_t deltaTime) override;
    void ClearEntities();
    void Clear() override;

    template <class T>
    T* SpawnEntityClass(uint32_t srl) {
        T* entity = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<T>();
        AddEntity(srl, entity);
        return entity;
    }
    void AddEntity(uint32_t srl, EntityBase* entity);

    EntityBase* RootEntity(EEntityType type) const;
    EntityBase* CenterRoot() const { return m_EntityCtrlCenterRoot.get(); }
    const std::vector<EntityBase*>& Entitys() const { return m_Entitys; }

private:
    EntityBase* Find(uint32_t srl) const;
    void ReleaseStrays();

    std::unique_ptr<EntityBase> m_EntityCtrlCenterRoot;
    std::vector<std::unique_ptr<EntityBase>> m_EntityRootDict;
    std::unordered_map<uint32_t, EntityBase*> m_EntityDict;
    std::vector<EntityBase*> m_Entitys;
    std::vector<EntityBase*> m_Strays;
};

}  // namespace game::NerroBattle
