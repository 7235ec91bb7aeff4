#pragma once

// Waiting tasks: small pooled commands an entity queues while its scene object has not
// arrived, run oldest first once it has. Every task runs once and goes back to the
// class pool of its class. A task that names another entity records that entity's
// serial and does nothing when the entity no longer bears it (cleared, or reused for
// another fighter) or no longer exists.

#include <cstdint>
#include <memory>

#include "core/boot/IClear.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class EntityBase;

// SetChildEntityLocalPosition has no task class.
enum class EWaitingTaskType : int32_t {
    None = 0,
    AddChild = 1,
    SetParent = 2,
    SetActive = 3,
    SetLocalPosition = 4,
    SetChildEntityLocalPosition = 5,
    ATKRangeSetParent = 6,
};

class WaitingTaskBase : public IClear {
public:
    explicit WaitingTaskBase(EWaitingTaskType taskType) : TaskType(taskType) {}

    // OnExecute, then back to the pool.
    void Execute(EntityBase* entity);
    virtual void OnExecute(EntityBase* entity) = 0;
    virtual void RecycleSelf() = 0;

    const EWaitingTaskType TaskType;
};

// Another entity named by a task: its pointer, its serial as recorded (-1 for none)
// and its life.
class TaskEntityRef {
public:
    void Set(EntityBase* entity);
    void Reset();
    // The entity while it exists and still bears the recorded serial, else null.
    EntityBase* Current() const;

private:
    EntityBase* m_Entity = nullptr;
    int64_t m_Srl = -1;
    std::weak_ptr<const void> m_Life;
};

// Queued on a parent: attaches the child once the parent is loaded.
class AddChildTask final : public WaitingTaskBase {
public:
    AddChildTask() : WaitingTaskBase(EWaitingTaskType::AddChild) {}
    void SetData(EntityBase* childEntity) { m_ChildEntity.Set(childEntity); }
    void OnExecute(EntityBase* entity) override;
    void RecycleSelf() override;
    void Clear() override;

private:
    TaskEntityRef m_ChildEntity;
};

// Queued on a child: attaches it once it is loaded.
class SetParentTask final : public WaitingTaskBase {
public:
    SetParentTask() : WaitingTaskBase(EWaitingTaskType::SetParent) {}
    void SetData(EntityBase* parentEntity) { m_ParentEntity.Set(parentEntity); }
    void OnExecute(EntityBase* entity) override;
    void RecycleSelf() override;
    void Clear() override;

private:
    TaskEntityRef m_ParentEntity;
};

class SetActiveTask final : public WaitingTaskBase {
public:
    SetActiveTask() : WaitingTaskBase(EWaitingTaskType::SetActive) {}
    void SetData(bool active) { m_Active = active; }
    void OnExecute(EntityBase* entity) override;
    void RecycleSelf() override;
    void Clear() override {}

private:
    bool m_Active = false;
};

class SetChildLocalPositionTask final : public WaitingTaskBase {
public:
    SetChildLocalPositionTask() : WaitingTaskBase(EWaitingTaskType::SetLocalPosition) {}
    void SetData(float x, float y) { m_LocalPosition = {x, y}; }
    void OnExecute(EntityBase* entity) override;
    void RecycleSelf() override;
    void Clear() override {}

private:
    engine::Vector2 m_LocalPosition{0.0f, 0.0f};
};

// Attaches a scene transform that belongs to no entity (a turret's range display).
class ATKRangeAddChildTask final : public WaitingTaskBase {
public:
    ATKRangeAddChildTask() : WaitingTaskBase(EWaitingTaskType::ATKRangeSetParent) {}
    void SetData(engine::Transform* childTrans, float x, float y, float z);
    void OnExecute(EntityBase* entity) override;
    void RecycleSelf() override;
    void Clear() override;

private:
    engine::Ref<engine::Transform> m_ChildTrans;
    engine::Vector3 m_LocalPosition{0.0f, 0.0f, 0.0f};
};

// Takes a task from its pool, fills it and hands it to the source entity.
class WaitingTaskFactory {
public:
    static void CreatSetParentTask(EntityBase* sourceEntity, EntityBase* targetEntity);
    static void CreatAddChildTask(EntityBase* sourceEntity, EntityBase* targetEntity);
    static void CreatSetActiveTask(EntityBase* sourceEntity, bool isActive);
    static void CreatSetLocalPositionTask(EntityBase* sourceEntity, float x, float y);
    static void CreatATKRangeAddChildTask(EntityBase* sourceEntity, engine::Transform* childTrans, float x, float y,
                                          float z);
};

}  // namespace game
