#pragma once

// What the battle view shows of one fighter, bullet or effect: a plain pooled object that
// owns one scene object (from the object pool, by the asset table's path), its
// components and its child entities. The object may arrive several logic steps after the
// entity was created and driven, so every transform value is kept as data and applied at
// arrival, and the operations that need the scene graph (attaching, local placement,
// showing, hiding) become waiting tasks that run oldest first once the object is there.
// Root entities wrap a scene object of their own and never run InitEnity.
//
// Ownership: the entity centre owns the entity while it is registered and gives it back
// to the class pool; the entity owns its containers, components, queued tasks and load
// handle. ParentEntity and the children are borrowed: each is registered on its own. The
// life token lets a waiting task or a child tell whether an entity it names still exists
// (the class pool deletes idle instances).
//
// The four containers are the entity's own storage, present from InitEnity to Clear and
// absent outside; the components of a life are cleared with the entity and kept, so the
// next life takes back those of the classes it asks for again. Neither goes through a
// class pool: a pooled entity already keeps their room from one life to the next.

#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/view/EEntityType.h"
#include "battle/view/EntityComBase.h"
#include "battle/view/EntityWorkFlag.h"
#include "config/tables/CSVAssetConfig.h"
#include "core/boot/IClear.h"
#include "core/pool/ListRecycle.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/TypeDictionaryRecycle.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class WaitingTaskBase;

class EntityBase : public IClear {
public:
    using PositionHandler = engine::Delegate<void(engine::Vector2)>;

    // The serial of a cleared entity, which no recorded serial equals.
    static constexpr uint32_t kClearedSrl = 4294967295u;

    EntityBase();
    EntityBase(const EntityBase&) = delete;
    EntityBase& operator=(const EntityBase&) = delete;
    ~EntityBase() override;

    // Each kind answers its own constant.
    virtual EEntityType EntityType() const { return EEntityType::Base; }
    // A kind may replace the asset before it is resolved.
    virtual void ChangeAssetID(int32_t& assetId) { (void)assetId; }
    // Run by the class pool when the entity is given back.
    void Clear() override;
    // False asks the entity centre to remove the entity.
    virtual bool Update(int32_t detalTime);
    // Whether Update has anything to do at this step: a component at work, the kind's own
    // step, or the removal it reports. Otherwise Update only reports that the entity stays,
    // and the centre's walk passes it over while no method patch is installed.
    bool HasStepWork() const { return m_WorkTally != 0 || m_BattleEntityState == EBattleEntityState::WaitingRecycle; }
    // Whether the base's Update would call a component at this step (the tally less the
    // kind's own step). A kind whose own step does not read the base's answer passes the
    // base's Update over without it, while no method patch is installed.
    bool HasComponentWork() const { return m_WorkTally != (m_OwnStepWork.IsUp() ? 1 : 0); }
    virtual void UsedSkill(int32_t skillId) { (void)skillId; }
    // Detaches the object and marks the entity for removal.
    virtual void RecycleSelf();
    // After each attach under the parent's object; must be repeatable.
    virtual void OnSetParent() {}
    // After the object arrived and the stored pose was applied.
    virtual void OnLoaded() {}

    void InitEnity(EFactionType factionType, uint32_t entitySrl, int32_t assetId);
    // Makes an existing scene transform the object of a root entity.
    void SetRootEntityInfo(engine::Transform* transform);

    void SyncPosition(float x, float y);
    void SyncPosition(engine::Vector2 pos) { SyncPosition(pos.x, pos.y); }
    // SyncPosition's body, for a caller that runs it in place while no method patch is
    // installed (the entity centre's moves).
    void SyncPositionInPlace(engine::Vector2 pos) {
        m_Position = pos;
        RaisePositionChanged(m_Position);
        if (IsLoaded()) {
            m_CacheTransform->SetPosition({pos.x, pos.y, 0.0f});
        }
    }
    void SyncLocalPosition(float x, float y);
    void SyncLocalPosition(engine::Vector2 pos) { SyncLocalPosition(pos.x, pos.y); }
    void SyncRotation(float x, float y, float z, float w);
    void SyncRotation(engine::Quaternion q) { SyncRotation(q.x, q.y, q.z, q.w); }
    void SyncLocalScale(float x, float y, float z);
    // The ActiveSelf setter.
    void SetActiveSelf(bool active);

    // An entity keeps its first parent.
    void SetParentEntity(EntityBase* parentEntity);
    void AddChildEntity(EntityBase* childEntity);
    void RemoveChildEntity(EntityBase* childEntity);

    // Null on an entity without containers. A second component of one class is refused
    // with an error and the first is returned.
    template <class T>
    T* AddEntityCom();
    // The component registered under exactly T, or null.
    template <class T>
    T* GetEntityCom() const;

    // Runs the task at once when loaded, else queues it; without a queue it goes back
    // to its pool unrun.
    void AddWaitingTask(WaitingTaskBase* task);

    void PauseAnim(bool isPause);
    void ModifyTowardType(int32_t towardType);

    // PositionChanged: raised with the new world position.
    void AddPositionChanged(const PositionHandler& handler);
    void RemovePositionChanged(const PositionHandler& handler);

    bool IsLoaded() const { return static_cast<bool>(m_CacheTransform); }

    EFactionType FactionType() const { return m_FactionType; }
    void SetFactionType(EFactionType value) { m_FactionType = value; }
    const CSV::CSVAssetConfig::Ptr& AssetConfig() const { return m_AssetConfig; }
    void SetAssetConfig(CSV::CSVAssetConfig::Ptr value) { m_AssetConfig = std::move(value); }
    int32_t TowardType() const { return m_TowardType; }
    void SetTowardType(int32_t value) {
        m_TowardType = value;
        m_Turns.Set(TurnsToward(value));
    }
    // Whether the entity centre's turn commands turn an entity of this toward type
    // (`EntityCtrlCenter::EntitySyncRotation`: 1 and 3; any other leaves it as it is).
    static constexpr bool TurnsToward(int32_t towardType) { return towardType == 1 || towardType == 3; }
    bool Turns() const { return m_Turns.IsUp(); }
    uint32_t Srl() const { return m_Srl; }
    void SetSrl(uint32_t value) { m_Srl = value; }
    EBattleEntityState BattleEntityState() const { return m_BattleEntityState; }
    void SetBattleEntityState(EBattleEntityState value) { m_BattleEntityState = value; }
    EntityBase* ParentEntity() const { return m_ParentLife.expired() ? nullptr : m_ParentEntity; }
    engine::Transform* CacheTransform() const { return m_CacheTransform.get(); }
    engine::Vector2 Position() const { return m_Position; }
    void SetPosition(engine::Vector2 value) { m_Position = value; }
    engine::Vector2 LocalPosition() const { return m_LocalPosition; }
    void SetLocalPosition(engine::Vector2 value) { m_LocalPosition = value; }
    engine::Quaternion Rotation() const { return m_Rotation; }
    void SetRotation(engine::Quaternion value) { m_Rotation = value; }
    engine::Vector3 LocalScale() const { return m_LocalScale; }
    void SetLocalScale(engine::Vector3 value) { m_LocalScale = value; }
    // Null outside InitEnity..Clear and in root entities.
    const ListRecycle<EntityBase*>* ChildEntitys() const { return m_ChildEntitys; }
    int32_t WaitingTaskCount() const { return m_WaitingTasksList ? m_WaitingTasksList->Count() : 0; }

    // Expires when this object is deleted.
    std::weak_ptr<const void> Life() const { return m_Life; }

protected:
    void LoadEntity();
    void LoadedCall(engine::GameObject* obj);
    // Whether the kind's own part of Update has work at this step. Up for a new entity; the
    // centre lowers it for a kind that keeps the base's Update, and a kind with its own
    // step may keep it by its state.
    void SetOwnStepWork(bool work) { m_OwnStepWork.Set(work); }

private:
    friend class EntityComBase;
    friend class EntityCtrlCenter;

    template <class T>
    static constexpr bool kStepsItself = !std::is_same_v<decltype(&T::Update), bool (EntityBase::*)(int32_t)>;

    void DeSpawnAssetHandler();
    void ExecuteAllTasks();
    void ClearWaitingTasksList();
    void ClearEntityComDict();
    void ClearAllChildEntity();
    void DisposeEntity();
    // Most entities have no handler: the test stays in the position writes.
    void RaisePositionChanged(engine::Vector2 pos) {
        if (!m_PositionChanged.empty()) {
            RaiseToPositionHandlers(pos);
        }
    }
    void RaiseToPositionHandlers(engine::Vector2 pos);
    static void ReportDuplicateCom(const char* typeName);
    // A cleared component of exactly `type` from an earlier life, taken out of the
    // spares, or null.
    EntityComBase* TakeSpareCom(const std::type_info& type);

    static constexpr engine::Vector2 kStartPosition{9999.0f, 9999.0f};

    EFactionType m_FactionType = EFactionType::None;
    CSV::CSVAssetConfig::Ptr m_AssetConfig;
    int32_t m_TowardType = 0;
    uint32_t m_Srl = kClearedSrl;
    EBattleEntityState m_BattleEntityState = EBattleEntityState::None;
    // The work of this step: the raised flags counted here (the components' named flags and
    // the kind's own), and the components that work at every update.
    int32_t m_WorkTally = 0;
    int32_t m_AlwaysWorkingComs = 0;
    EntityWorkFlag m_OwnStepWork;
    // Up while the toward type turns the entity; counted by the entity centre while it is
    // registered there.
    EntityWorkFlag m_Turns;
    EntityBase* m_ParentEntity = nullptr;
    std::weak_ptr<const void> m_ParentLife;
    engine::Ref<engine::Transform> m_CacheTransform;
    engine::Vector2 m_Position = kStartPosition;
    engine::Vector2 m_LocalPosition{0.0f, 0.0f};
    engine::Quaternion m_Rotation = engine::Quaternion::identity();
    engine::Vector3 m_LocalScale = engine::Vector3::one();
    std::vector<PositionHandler> m_PositionChanged;
    BrennoAsset::AsssetHandler* m_AssetHandler = nullptr;
    // The containers: each points at its store below while present, and is null while
    // absent.
    ListRecycle<EntityBase*>* m_ChildEntitys = nullptr;
    ListRecycle<WaitingTaskBase*>* m_WaitingTasksList = nullptr;
    ListRecycle<EntityComBase*>* m_EntityComList = nullptr;
    TypeDictionaryRecycle<EntityComBase*>* m_EntityComDict = nullptr;
    ListRecycle<EntityBase*> m_ChildEntitysStore;
    ListRecycle<WaitingTaskBase*> m_WaitingTasksStore;
    ListRecycle<EntityComBase*> m_EntityComStore;
    TypeDictionaryRecycle<EntityComBase*> m_EntityComDictStore;
    // Cleared components of earlier lives, owned like the live ones.
    std::vector<EntityComBase*> m_SpareComs;
    std::shared_ptr<const void> m_Life = std::make_shared<char>();
};

template <class T>
T* EntityBase::AddEntityCom() {
    if (m_EntityComList == nullptr || m_EntityComDict == nullptr) {
        return nullptr;
    }
    EntityComBase* existing = nullptr;
    if (m_EntityComDict->TryGetValue(typeid(T), existing)) {
        ReportDuplicateCom(typeid(T).name());
        return static_cast<T*>(existing);
    }
    T* com = static_cast<T*>(TakeSpareCom(typeid(T)));
    if (com == nullptr) {
        com = new T();
    }
    com->m_UpdatesItself = EntityComBase::kUpdatesItself<T>;
    com->Init(this);
    if (IsLoaded()) {
        com->OnEntityLoaded();
    }
    if (com->AlwaysWorks()) {
        ++m_AlwaysWorkingComs;
        ++m_WorkTally;
    }
    m_EntityComList->Add(com);
    m_EntityComDict->Add(typeid(T), com);
    return com;
}

template <class T>
T* EntityBase::GetEntityCom() const {
    EntityComBase* com = nullptr;
    if (m_EntityComDict == nullptr || !m_EntityComDict->TryGetValue(typeid(T), com)) {
        return nullptr;
    }
    return static_cast<T*>(com);
}

}  // namespace game
