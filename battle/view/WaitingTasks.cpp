/*
 * Runs the deferred commands of entities: the factory fills a pooled task and queues it on an
 * entity, and Execute later runs it there and returns it to its pool. Attaching needs both sides
 * loaded, so the add-child and set-parent tasks hand over to each other: one that finds the other
 * entity not loaded queues its counterpart there. Other entities are held through TaskEntityRef,
 * which turns a stale one into null.
 */
#include "battle/view/WaitingTasks.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

}  // namespace

void WaitingTaskBase::Execute(EntityBase* entity) {
    OnExecute(entity);
    // Reached after an early return in OnExecute too. The task belongs to the pool from here on
    // and must not be touched.
    RecycleSelf();
}

void TaskEntityRef::Set(EntityBase* entity) {
    m_Entity = entity;
    // Widened to 64 bits, so that -1 for no entity differs from any 32-bit serial.
    m_Srl = entity != nullptr ? static_cast<int64_t>(entity->Srl()) : -1;
    m_Life = entity != nullptr ? entity->Life() : std::weak_ptr<const void>();
}

void TaskEntityRef::Reset() {
    m_Entity = nullptr;
    m_Srl = -1;
    m_Life.reset();
}

EntityBase* TaskEntityRef::Current() const {
    // The life is tested before the pointer is followed, as Srl() on a destroyed entity would read
    // freed memory. The serial catches an object reused while alive: recorded with 7 and now
    // bearing 9, it gives null.
    if (m_Entity == nullptr || m_Life.expired() || static_cast<int64_t>(m_Entity->Srl()) != m_Srl) {
        return nullptr;
    }
    return m_Entity;
}

void AddChildTask::OnExecute(EntityBase* entity) {
    HOTFIX_HOOK(methods::AddChildTask::OnExecute, void, this, entity);
    EntityBase* child = m_ChildEntity.Current();
    if (child == nullptr) {
        return;
    }
    if (!child->IsLoaded()) {
        // The new task waits on the child and names this entity as the parent.
        WaitingTaskFactory::CreatSetParentTask(child, entity);
        return;
    }
    child->SetParentEntity(entity);
    // The position is relative to the parent, so it is applied after the attachment.
    child->SyncLocalPosition(child->LocalPosition());
}

void AddChildTask::RecycleSelf() {
    HOTFIX_HOOK(methods::AddChildTask::RecycleSelf, void, this);
    Pools().DespawnClass(this);
}

void AddChildTask::Clear() {
    HOTFIX_HOOK(methods::AddChildTask::Clear, void, this);
    m_ChildEntity.Reset();
}

void SetParentTask::OnExecute(EntityBase* entity) {
    HOTFIX_HOOK(methods::SetParentTask::OnExecute, void, this, entity);
    EntityBase* parent = m_ParentEntity.Current();
    if (parent == nullptr) {
        return;
    }
    if (parent->IsLoaded()) {
        entity->SetParentEntity(parent);
    } else {
        // The roles turn round: the parent now holds the task, and this entity is the child it
        // names.
        WaitingTaskFactory::CreatAddChildTask(parent, entity);
    }
}

void SetParentTask::RecycleSelf() {
    HOTFIX_HOOK(methods::SetParentTask::RecycleSelf, void, this);
    Pools().DespawnClass(this);
}

void SetParentTask::Clear() {
    HOTFIX_HOOK(methods::SetParentTask::Clear, void, this);
    m_ParentEntity.Reset();
}

void SetActiveTask::OnExecute(EntityBase* entity) {
    HOTFIX_HOOK(methods::SetActiveTask::OnExecute, void, this, entity);
    // The value is the one given at queueing; true queued before false leaves the entity inactive.
    entity->SetActiveSelf(m_Active);
}

void SetActiveTask::RecycleSelf() {
    HOTFIX_HOOK(methods::SetActiveTask::RecycleSelf, void, this);
    Pools().DespawnClass(this);
}

void SetChildLocalPositionTask::OnExecute(EntityBase* entity) {
    HOTFIX_HOOK(methods::SetChildLocalPositionTask::OnExecute, void, this, entity);
    entity->SyncLocalPosition(m_LocalPosition);
}

void SetChildLocalPositionTask::RecycleSelf() {
    HOTFIX_HOOK(methods::SetChildLocalPositionTask::RecycleSelf, void, this);
    Pools().DespawnClass(this);
}

void ATKRangeAddChildTask::SetData(engine::Transform* childTrans, float x, float y, float z) {
    m_ChildTrans = childTrans;
    m_LocalPosition = {x, y, z};
}

void ATKRangeAddChildTask::OnExecute(EntityBase* entity) {
    HOTFIX_HOOK(methods::ATKRangeAddChildTask::OnExecute, void, this, entity);
    engine::Transform* child = m_ChildTrans.get();
    engine::Transform* parent = entity->CacheTransform();
    if (child == nullptr || parent == nullptr) {
        return;
    }
    // Parent first, since the three local values below are relative to it; together they replace
    // whatever pose the child had.
    child->SetParent(parent, true);
    child->SetLocalPosition(m_LocalPosition);
    child->SetLocalRotation(engine::Quaternion::identity());
    child->SetLocalScale(engine::Vector3::one());
}

void ATKRangeAddChildTask::RecycleSelf() {
    HOTFIX_HOOK(methods::ATKRangeAddChildTask::RecycleSelf, void, this);
    Pools().DespawnClass(this);
}

void ATKRangeAddChildTask::Clear() {
    HOTFIX_HOOK(methods::ATKRangeAddChildTask::Clear, void, this);
    m_ChildTrans = nullptr;
}

namespace {

// The task is filled before it is queued, so it is complete whenever the entity runs it. The
// source must not be null.
template <class Task, class... Data>
void Queue(EntityBase* sourceEntity, Data... data) {
    Task* task = Pools().SpawnClass<Task>();
    task->SetData(data...);
    sourceEntity->AddWaitingTask(task);
}

}  // namespace

// The source is the child here and the target its parent; CreatAddChildTask takes them the other
// way round.
void WaitingTaskFactory::CreatSetParentTask(EntityBase* sourceEntity, EntityBase* targetEntity) {
    HOTFIX_HOOK(methods::WaitingTaskFactory::CreatSetParentTask, void, sourceEntity, targetEntity);
    Queue<SetParentTask>(sourceEntity, targetEntity);
}

void WaitingTaskFactory::CreatAddChildTask(EntityBase* sourceEntity, EntityBase* targetEntity) {
    HOTFIX_HOOK(methods::WaitingTaskFactory::CreatAddChildTask, void, sourceEntity, targetEntity);
    Queue<AddChildTask>(sourceEntity, targetEntity);
}

void WaitingTaskFactory::CreatSetActiveTask(EntityBase* sourceEntity, bool isActive) {
    HOTFIX_HOOK(methods::WaitingTaskFactory::CreatSetActiveTask, void, sourceEntity, isActive);
    Queue<SetActiveTask>(sourceEntity, isActive);
}

void WaitingTaskFactory::CreatSetLocalPositionTask(EntityBase* sourceEntity, float x, float y) {
    HOTFIX_HOOK(methods::WaitingTaskFactory::CreatSetLocalPositionTask, void, sourceEntity, x, y);
    Queue<SetChildLocalPositionTask>(sourceEntity, x, y);
}

void WaitingTaskFactory::CreatATKRangeAddChildTask(EntityBase* sourceEntity, engine::Transform* childTrans, float x,
                                                   float y, float z) {
    HOTFIX_HOOK(methods::WaitingTaskFactory::CreatATKRangeAddChildTask, void, sourceEntity, childTrans, x, y, z);
    Queue<ATKRangeAddChildTask>(sourceEntity, childTrans, x, y, z);
}

}  // namespace game
