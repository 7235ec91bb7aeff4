/*
 * Puts a box sprite around an attacker's entity in battles that are not PVE, sized from the
 * entity's asset row. Loading the entity requests the box from the pool, and the callback attaches
 * and sizes it. Clearing gives back both the load handler and the box, which are held separately.
 */
#include "battle/view/EntityRedBoxCom.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "core/pool/GetComponentCache.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::EntityRedBoxCom;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

}  // namespace

void EntityRedBoxCom::OnEntityLoaded() {
    HOTFIX_HOOK(Method::OnEntityLoaded, void, this);
    EntityComBase::OnEntityLoaded();
    if (AirShipBattleMgr::Instance().BattleType() == EBattleType::PVE) {
        return;
    }
    const CSV::CSVAssetConfig::Ptr& asset = m_Entity->AssetConfig();
    // The callback reads the size list without checking it, so a missing or empty list has to end
    // here, before the box is requested.
    if (m_Entity->FactionType() != EFactionType::Attacker || !asset || !asset->fListSize || asset->fListSize->empty()) {
        return;
    }
    BrennoAsset::AsssetHandler* handler =
        Pools().SpawnGameObjectSync(kPath, [this](engine::GameObject* obj) { LoadRedBoxCall(obj); });
    m_AsssetHandler = handler;
}

void EntityRedBoxCom::LoadRedBoxCall(engine::GameObject* obj) {
    HOTFIX_HOOK(Method::LoadRedBoxCall, void, this, obj);
    m_EnemyRedBoxGo = obj;
    m_SpriteRenderer = GetComponentCache::GetComponentInCache<engine::SpriteRenderer>(obj);
    engine::Transform* box = obj->transform();
    // The parent is set with the world pose kept, so the local position, rotation and scale are
    // reset afterwards to make the box follow the entity exactly.
    box->SetParent(m_Entity->CacheTransform(), true);
    box->SetLocalPosition(engine::Vector3::zero());
    box->SetLocalRotation(engine::Quaternion::identity());
    box->SetLocalScale(engine::Vector3::one());
    const std::vector<float>& size = *m_Entity->AssetConfig()->fListSize;
    // A row with one value gives a square box.
    const float width = size[0];
    // A list of {3, 5} gives a box 3 wide and 5 high; values after the second are ignored.
    const float height = size.size() > 1 ? size[1] : size[0];
    if (engine::SpriteRenderer* sprite = m_SpriteRenderer.get()) {
        sprite->SetSize({width, height});
    }
}

void EntityRedBoxCom::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    EntityComBase::Clear();
    DeSpawnAssetHandler();
    RecycleRedBox();
}

void EntityRedBoxCom::DeSpawnAssetHandler() {
    if (m_AsssetHandler != nullptr) {
        BrennoAsset::AsssetHandler* handler = m_AsssetHandler;
        // The field is emptied before the handler goes back, so a repeated call finds nothing to
        // return.
        m_AsssetHandler = nullptr;
        Pools().DespawnClass(handler);
    }
}

void EntityRedBoxCom::RecycleRedBox() {
    if (engine::GameObject* box = m_EnemyRedBoxGo.get()) {
        Pools().DespawnObject(kPath, engine::Ref<engine::Object>(box));
    }
    // Both references are dropped even when the box object no longer exists and nothing was
    // returned.
    m_EnemyRedBoxGo = nullptr;
    m_SpriteRenderer = nullptr;
}

}  // namespace game
