#include "battle/view/EntityBase.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/WaitingTasks.h"
#include "core/log/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::EntityBase;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// The object pools' key of the row's asset, without a copy per spawn and return.
const std::string& AssetPath(const CSV::CSVAssetConfig& row) {
    static const std::string none;
    return row.sPath ? *row.sPath : none;
}

}  // namespace

EntityBase::EntityBase() {
    m_OwnStepWork.LinkTo(&m_WorkTally);
    m_OwnStepWork.Set(true);
}

// Only the class pool's release and the global reset delete entities, and only parked
// ones: their components are all spares then.
EntityBase::~EntityBase() {
    for (EntityComBase* com : m_EntityComStore.List()) {
        delete com;
    }
    for (EntityComBase* com : m_SpareComs) {
        delete com;
    }
}

// Built into Clear and the load's delivery, its two callers.
[[gnu::always_inline]] inline void EntityBase::DeSpawnAssetHandler() {
    if (m_AssetHandler != nullptr) {
        BrennoAsset::AsssetHandler* handler = m_AssetHandler;
        m_AssetHandler = nullptr;
        Pools().DespawnClass(handler);
    }
}

void EntityBase::InitEnity(EFactionType factionType, uint32_t entitySrl, int32_t assetId) {
    HOTFIX_HOOK(Method::InitEnity, void, this, factionType, entitySrl, assetId);
    m_Srl = entitySrl;
    m_FactionType = factionType;
    // A new life is not marked for removal, even when it never loads.
    if (m_BattleEntityState == EBattleEntityState::WaitingRecycle) {
        m_BattleEntityState = EBattleEntityState::None;
    }
    m_ChildEntitys = &m_ChildEntitysStore;
    m_WaitingTasksList = &m_WaitingTasksStore;
    m_EntityComList = &m_EntityComStore;
    m_EntityComDict = &m_EntityComDictStore;
    ChangeAssetID(assetId);
    if (assetId <= 0) {
        return;
    }
    m_AssetConfig = CSV::CSVAssetConfig::Get(assetId);
    if (!m_AssetConfig) {
        Log::err(fmt::format("实体资源配置不存在 AssetConfig {0}  Srl {1}", assetId, entitySrl));
        return;
    }
    SetTowardType(m_AssetConfig->iToward);
    LoadEntity();
}

void EntityBase::LoadEntity() {
    HOTFIX_HOOK(Method::LoadEntity, void, this);
    m_BattleEntityState = EBattleEntityState::LoadingEntity;
    const std::string& path = AssetPath(*m_AssetConfig);
    // A parked object arrives inside the request, and its handle only waits for the
    // entity's Clear: while no patch is installed, the object is lent without the
    // request's layers and handle, and arrives as the request would deliver it.
    if (!hotfix::AnyPatchInstalled()) {
        if (engine::GameObject* parked = Pools().LendParkedInPlace(path)) {
            LoadedCall(parked);
            return;
        }
    }
    BrennoAsset::AsssetHandler* handler =
        Pools().SpawnGameObjectSync(path, [this](engine::GameObject* obj) { LoadedCall(obj); });
    // Delivered at once, the entity keeps the handle until its Clear.
    m_AssetHandler = handler;
}

void EntityBase::LoadedCall(engine::GameObject* obj) {
    HOTFIX_HOOK(Method::LoadedCall, void, this, obj);
    DeSpawnAssetHandler();
    m_BattleEntityState = EBattleEntityState::LoadedEntity;
    m_CacheTransform = obj->transform();
    if (EntityBase* parent = ParentEntity()) {
        SetParentEntity(parent);
    }
    engine::Transform* transform = m_CacheTransform.get();
    transform->SetPosition({m_Position.x, m_Position.y, 0.0f});
    transform->SetRotation(m_Rotation);
    transform->SetLocalScale(m_LocalScale);
    OnLoaded();
    if (m_EntityComList != nullptr) {
        for (int32_t i = 0; i < m_EntityComList->Count(); ++i) {
            (*m_EntityComList)[i]->OnEntityLoaded();
        }
    }
    ExecuteAllTasks();
}

void EntityBase::ExecuteAllTasks() {
    if (m_WaitingTasksList == nullptr) {
        return;
    }
    // A task may queue more: the count is read again before each one.
    for (int32_t i = 0; m_WaitingTasksList != nullptr && i < m_WaitingTasksList->Count(); ++i) {
        (*m_WaitingTasksList)[i]->Execute(this);
    }
    if (m_WaitingTasksList != nullptr) {
        m_WaitingTasksList->Clear();
    }
}

void EntityBase::SetRootEntityInfo(engine::Transform* transform) {
    HOTFIX_HOOK(Method::SetRootEntityInfo, void, this, transform);
    m_CacheTransform = transform;
    m_BattleEntityState = EBattleEntityState::LoadedEntity;
}

void EntityBase::AddWaitingTask(WaitingTaskBase* task) {
    HOTFIX_HOOK(Method::AddWaitingTask, void, this, task);
    if (IsLoaded()) {
        task->Execute(this);
    } else if (m_WaitingTasksList != nullptr) {
        m_WaitingTasksList->Add(task);
    } else {
        task->RecycleSelf();
    }
}

void EntityBase::SetParentEntity(EntityBase* parentEntity) {
    HOTFIX_HOOK(Method::SetParentEntity, void, this, parentEntity);
    if (parentEntity == nullptr) {
        return;
    }
    EntityBase* recorded = ParentEntity();
    if (recorded == nullptr) {
        m_ParentEntity = parentEntity;
        m_ParentLife = parentEntity->Life();
        parentEntity->AddChildEntity(this);
        recorded = parentEntity;
    }
    if (parentEntity != recorded) {
        Log::err("当前逻辑有问题!!!");
    }
    if (!IsLoaded()) {
        WaitingTaskFactory::CreatSetParentTask(this, recorded);
        return;
    }
    if (!recorded->IsLoaded()) {
        WaitingTaskFactory::CreatAddChildTask(recorded, this);
        return;
    }
    m_CacheTransform->SetParent(recorded->CacheTransform(), true);
    OnSetParent();
}

void EntityBase::AddChildEntity(EntityBase* childEntity) {
    HOTFIX_HOOK(Method::AddChildEntity, void, this, childEntity);
    if (m_ChildEntitys != nullptr) {
        m_ChildEntitys->Add(childEntity);
    }
}

void EntityBase::RemoveChildEntity(EntityBase* childEntity) {
    HOTFIX_HOOK(Method::RemoveChildEntity, void, this, childEntity);
    if (m_ChildEntitys != nullptr) {
        m_ChildEntitys->Remove(childEntity);
    }
}

void EntityBase::SyncPosition(float x, float y) {
    HOTFIX_HOOK(Method::SyncPosition, void, this, x, y);
    SyncPositionInPlace({x, y});
}

void EntityBase::SyncLocalPosition(float x, float y) {
    HOTFIX_HOOK(Method::SyncLocalPosition, void, this, x, y);
    m_LocalPosition = {x, y};
    if (!IsLoaded()) {
        WaitingTaskFactory::CreatSetLocalPositionTask(this, x, y);
        return;
    }
    m_CacheTransform->SetLocalPosition({x, y, 0.0f});
    const engine::Vector3 world = m_CacheTransform->position();
    m_Position = {world.x, world.y};
    RaisePositionChanged(m_Position);
}

void EntityBase::SyncRotation(float x, float y, float z, float w) {
    HOTFIX_HOOK(Method::SyncRotation, void, this, x, y, z, w);
    m_Rotation = engine::Quaternion(x, y, z, w);
    if (IsLoaded()) {
        m_CacheTransform->SetRotation(m_Rotation);
    }
}

void EntityBase::SyncLocalScale(float x, float y, float z) {
    HOTFIX_HOOK(Method::SyncLocalScale, void, this, x, y, z);
    m_LocalScale = {x, y, z};
    if (IsLoaded()) {
        m_CacheTransform->SetLocalScale(m_LocalScale);
    }
}

void EntityBase::SetActiveSelf(bool active) {
    HOTFIX_HOOK(Method::SetActiveSelf, void, this, active);
    if (IsLoaded()) {
        m_CacheTransform->gameObject()->SetActive(active);
    } else {
        WaitingTaskFactory::CreatSetActiveTask(this, active);
    }
}

bool EntityBase::Update(int32_t detalTime) {
    HOTFIX_HOOK(Method::Update, bool, this, detalTime);
    if (m_EntityComList != nullptr) {
        // A component may add another: the count is read again before each one. One that
        // keeps the base's Update, or whose work flag is down, is called only while a patch
        // is installed (a patch of the component may replace any step its Update reaches).
        const std::vector<EntityComBase*>& coms = m_EntityComList->List();
        for (std::size_t i = 0; i < coms.size(); ++i) {
            EntityComBase* com = coms[i];
            if ((com->UpdatesItself() && com->HasWork()) || hotfix::AnyPatchInstalled()) {
                com->Update(detalTime);
            }
        }
    }
    return m_BattleEntityState != EBattleEntityState::WaitingRecycle;
}

void EntityBase::PauseAnim(bool isPause) {
    HOTFIX_HOOK(Method::PauseAnim, void, this, isPause);
    if (EntityAnimCom* anim = GetEntityCom<EntityAnimCom>()) {
        anim->PauseAnim(isPause);
    }
}

void EntityBase::ModifyTowardType(int32_t towardType) {
    HOTFIX_HOOK(Method::ModifyTowardType, void, this, towardType);
    SetTowardType(towardType);
}

void EntityBase::RecycleSelf() {
    HOTFIX_HOOK(Method::RecycleSelf, void, this);
    if (IsLoaded()) {
        m_CacheTransform->SetParent(nullptr, true);
    }
    m_BattleEntityState = EBattleEntityState::WaitingRecycle;
}

void EntityBase::AddPositionChanged(const PositionHandler& handler) { m_PositionChanged.push_back(handler); }

void EntityBase::RemovePositionChanged(const PositionHandler& handler) {
    // The last added of equal handlers goes, as an event's removal does.
    for (auto at = m_PositionChanged.rbegin(); at != m_PositionChanged.rend(); ++at) {
        if (*at == handler) {
            m_PositionChanged.erase(std::next(at).base());
            return;
        }
    }
}

void EntityBase::RaiseToPositionHandlers(engine::Vector2 pos) {
    // A handler may add or remove handlers: the raise reaches those present when it began.
    const std::vector<PositionHandler> handlers = m_PositionChanged;
    for (const PositionHandler& handler : handlers) {
        handler(pos);
    }
}

// The steps of Clear, built into it (their one caller): each entity's return enters them all.
[[gnu::always_inline]] inline void EntityBase::ClearWaitingTasksList() {
    if (m_WaitingTasksList == nullptr) {
        return;
    }
    for (int32_t i = 0; i < m_WaitingTasksList->Count(); ++i) {
        (*m_WaitingTasksList)[i]->RecycleSelf();
    }
    m_WaitingTasksList->Clear();
    m_WaitingTasksList = nullptr;
}

[[gnu::always_inline]] inline void EntityBase::ClearEntityComDict() {
    if (m_EntityComList == nullptr) {
        return;
    }
    // Each component is cleared where the class pool cleared it, in the order added; it
    // stays with the entity for the next life.
    for (int32_t i = 0; i < m_EntityComList->Count(); ++i) {
        (*m_EntityComList)[i]->Clear();
    }
    const std::vector<EntityComBase*>& cleared = m_EntityComList->List();
    m_SpareComs.insert(m_SpareComs.end(), cleared.begin(), cleared.end());
    m_WorkTally -= m_AlwaysWorkingComs;
    m_AlwaysWorkingComs = 0;
    m_EntityComList->Clear();
    m_EntityComDict->Clear();
    m_EntityComList = nullptr;
    m_EntityComDict = nullptr;
}

EntityComBase* EntityBase::TakeSpareCom(const std::type_info& type) {
    for (auto at = m_SpareComs.begin(); at != m_SpareComs.end(); ++at) {
        if (typeid(**at) == type) {
            EntityComBase* com = *at;
            m_SpareComs.erase(at);
            return com;
        }
    }
    return nullptr;
}

[[gnu::always_inline]] inline void EntityBase::ClearAllChildEntity() {
    if (m_ChildEntitys == nullptr) {
        return;
    }
    // A child's RecycleSelf does not touch this list; its own Clear comes later.
    ListRecycle<EntityBase*>* children = m_ChildEntitys;
    m_ChildEntitys = nullptr;
    for (int32_t i = 0; i < children->Count(); ++i) {
        (*children)[i]->RecycleSelf();
    }
    children->Clear();
}

[[gnu::always_inline]] inline void EntityBase::DisposeEntity() {
    if (!IsLoaded()) {
        return;
    }
    if (m_AssetConfig) {
        Pools().DespawnObject(AssetPath(*m_AssetConfig), engine::Ref<engine::Object>(m_CacheTransform->gameObject()));
    }
    m_BattleEntityState = EBattleEntityState::Recycle;
    m_CacheTransform = nullptr;
}

void EntityBase::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Position = kStartPosition;
    m_Rotation = engine::Quaternion::identity();
    m_LocalScale = engine::Vector3::one();
    m_LocalPosition = {0.0f, 0.0f};
    DeSpawnAssetHandler();
    ClearWaitingTasksList();
    ClearEntityComDict();
    ClearAllChildEntity();
    DisposeEntity();
    if (EntityBase* parent = ParentEntity()) {
        parent->RemoveChildEntity(this);
    }
    m_Srl = kClearedSrl;
    m_AssetConfig.reset();
    m_ParentEntity = nullptr;
    m_ParentLife.reset();
    m_PositionChanged.clear();
}

void EntityBase::ReportDuplicateCom(const char* typeName) { Log::err(fmt::format("实体组件重复添加 {0}", typeName)); }

}  // namespace game
