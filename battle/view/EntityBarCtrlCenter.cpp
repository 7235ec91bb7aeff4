/*
 * Builds each bar from three pooled parts: the logic object, the prefab instance and the content
 * item. The centre spawns the logic under an entity's serial, the logic requests the prefab, and
 * the delivery attaches it to the root, fills it and places it. Later moves only write the
 * transform. The centre's Init has to run before the first bar is created, since each bar takes
 * the root at its creation. Giving a bar back to the class pool runs its Clear, which returns the
 * other two parts.
 */
#include "battle/view/EntityBarCtrlCenter.h"

#include <fmt/format.h>

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/CurrentLevel.h"
#include "battle/view/EntityBase.h"
#include "battle/view/EntityCtrlCenter.h"
#include "battle/view/IBattleViewCentres.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

constexpr int32_t kMainLineLevel = 4;

}  // namespace

void EntityBarLogic::Init(engine::Transform* rootTrans, uint32_t followEntitySrl, EEntityType followEntityType,
                          engine::Vector2 offset) {
    HOTFIX_HOOK(methods::EntityBarLogic::Init, void, this, rootTrans, followEntitySrl, followEntityType, offset);
    m_RootRect = rootTrans;
    m_followEntitySrl = followEntitySrl;
    m_FollowEntityType = followEntityType;
    m_Offset = offset;
    // Comes last because a parked object can be delivered inside the request, and LoadedCall reads
    // the fields set above.
    LoadEntityBar();
}

void EntityBarLogic::LoadEntityBar() {
    HOTFIX_HOOK(methods::EntityBarLogic::LoadEntityBar, void, this);
    // The callback captures a bare this, so the handle is kept until Clear, where the request is
    // cancelled before the bar is reused.
    BrennoAsset::AsssetHandler* handler =
        Pools().SpawnGameObjectSync(kPath, [this](engine::GameObject* obj) { LoadedCall(obj); });
    m_AsssetHandler = handler;
}

void EntityBarLogic::LoadedCall(engine::GameObject* obj) {
    HOTFIX_HOOK(methods::EntityBarLogic::LoadedCall, void, this, obj);
    m_CacheRect = obj->transform();
    obj->transform()->SetParent(m_RootRect.get(), true);
    com_BarProgressItem = BattleViewServices::SpawnBarItem();
    if (com_BarProgressItem != nullptr) {
        com_BarProgressItem->Init(m_CacheRect.get(), m_followEntitySrl, m_FollowEntityType);
    }
    IBattleViewCentres* view = IBattleViewCentres::Current();
    EntityCtrlCenter* entities = view != nullptr ? view->GetEntityCtrlCenter() : nullptr;
    EntityBase* entity = nullptr;
    // Moves made before the object arrived were dropped by SyncEntityPos, so the bar catches up
    // with the entity's current position here. If the entity is not found, the bar waits for the
    // next move.
    if (entities != nullptr && entities->GetEntityBySrl(m_followEntitySrl, entity, false)) {
        SyncEntityPos(entity->Position());
    }
}

void EntityBarLogic::SyncEntityPos(engine::Vector2 entityPos) {
    HOTFIX_HOOK(methods::EntityBarLogic::SyncEntityPos, void, this, entityPos);
    if (engine::Transform* bar = m_CacheRect.get()) {
        // An entity at (3, 2) with offset (0, 1.5) puts the bar at (3, 3.5, -0.1).
        bar->SetPosition({entityPos.x + m_Offset.x, entityPos.y + m_Offset.y, -0.1f});
    }
}

// The content item goes back before the object whose transform it was given. Serial, kind and
// offset keep their old values, as the next Init overwrites them.
void EntityBarLogic::Clear() {
    HOTFIX_HOOK(methods::EntityBarLogic::Clear, void, this);
    m_RootRect = nullptr;
    DeSpawnBarProgressItem();
    DeSpawnAssetHandler();
    DisposeEntityBar();
}

void EntityBarLogic::DeSpawnBarProgressItem() {
    if (com_BarProgressItem != nullptr) {
        IBarProgressItem* item = com_BarProgressItem;
        // Cleared before the despawn, so the field never names an item already returned.
        com_BarProgressItem = nullptr;
        Pools().DespawnClass(item);
    }
}

void EntityBarLogic::DeSpawnAssetHandler() {
    if (m_AsssetHandler != nullptr) {
        BrennoAsset::AsssetHandler* handler = m_AsssetHandler;
        m_AsssetHandler = nullptr;
        handler->Cancel();
        Pools().DespawnClass(handler);
    }
}

void EntityBarLogic::DisposeEntityBar() {
    // Empty when the object never arrived, and then there is nothing to return. The path must be
    // the one used for the spawn, as it is the pool's key.
    if (engine::Transform* bar = m_CacheRect.get()) {
        Pools().DespawnObject(kPath, engine::Ref<engine::Object>(bar->gameObject()));
    }
    m_CacheRect = nullptr;
}

void EntityBarCtrlCenter::Init() {
    HOTFIX_HOOK(methods::EntityBarCtrlCenter::Init, void, this);
    engine::Transform* root = engine::GameObject::Create("SliderBarRoot")->transform();
    root->SetLocalPosition(engine::Vector3::zero());
    root->SetLocalRotation(engine::Quaternion::identity());
    root->SetLocalScale(engine::Vector3::one());
    m_EntityBarRoot = root;
    // Other level types leave the root in the active state it was created with.
    if (CurrentPVEBarrierType() == kMainLineLevel) {
        SetBattleBarActive(LuaScriptManager::Instance().CheckIsShowMainView());
    }
}

// Only the root is switched: hidden bars still follow their entities and are in place when shown
// again.
void EntityBarCtrlCenter::SetBattleBarActive(bool isActive) {
    HOTFIX_HOOK(methods::EntityBarCtrlCenter::SetBattleBarActive, void, this, isActive);
    if (engine::Transform* root = m_EntityBarRoot.get()) {
        root->gameObject()->SetActive(isActive);
    }
}

EntityBarLogic* EntityBarCtrlCenter::CreatInfoBar(uint32_t followEntitySrl, EEntityType followEntityType,
                                                  engine::Vector2 offset) {
    HOTFIX_HOOK(methods::EntityBarCtrlCenter::CreatInfoBar, EntityBarLogic*, this, followEntitySrl, followEntityType,
                offset);
    // The old bar leaves first, so the dictionary holds one bar per serial and the new one can be
    // added under the same key. The returned pointer is borrowed and ends with DisposeInfoBar or
    // ClearAllEntityBar.
    if (m_EntityBarLogicsDict.ContainsKey(followEntitySrl)) {
        Log::err(fmt::format("EntityBarCtrlCenter: serial {0} already has a bar; it is replaced", followEntitySrl));
        DisposeInfoBar(followEntitySrl);
    }
    auto* bar = Pools().SpawnClass<EntityBarLogic>();
    bar->Init(m_EntityBarRoot.get(), followEntitySrl, followEntityType, offset);
    m_EntityBarLogicsDict.Add(followEntitySrl, bar);
    return bar;
}

void EntityBarCtrlCenter::DisposeInfoBar(uint32_t entitySrl) {
    HOTFIX_HOOK(methods::EntityBarCtrlCenter::DisposeInfoBar, void, this, entitySrl);
    EntityBarLogic* bar = nullptr;
    // A serial without a bar is ignored, so a component cleared after ClearAllEntityBar changes
    // nothing here.
    if (m_EntityBarLogicsDict.Remove(entitySrl, bar)) {
        Pools().DespawnClass(bar);
    }
}

void EntityBarCtrlCenter::ClearAllEntityBar() {
    HOTFIX_HOOK(methods::EntityBarCtrlCenter::ClearAllEntityBar, void, this);
    // A bar's Clear does not touch this dictionary, so the entries can stay until the walk ends.
    for (auto& entry : m_EntityBarLogicsDict) {
        Pools().DespawnClass(entry.second);
    }
    m_EntityBarLogicsDict.Clear();
}

void EntityBarCtrlCenter::Dispose() {
    HOTFIX_HOOK(methods::EntityBarCtrlCenter::Dispose, void, this);
    // The bars' objects hang under the root, so they return to the object pool before the root is
    // destroyed.
    ClearAllEntityBar();
    if (engine::Transform* root = m_EntityBarRoot.get()) {
        engine::Object::Destroy(root->gameObject());
    }
    m_EntityBarRoot = nullptr;
}

}  // namespace game
