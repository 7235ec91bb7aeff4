/*
 * Keeps the list of live fly words and drives them. ShowFlyWord takes an item from the class pool
 * and sets it up under the shared root; Update steps each item and returns the finished ones to
 * the pool. Init has to run before the first word, since it makes the root they are parented to.
 */
#include "battle/view/FlyWordCtrlCenter.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/FlyWordItemLogic.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::FlyWordCtrlCenter;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

}  // namespace

FlyWordCtrlCenter::FlyWordCtrlCenter() { m_FlyWordItems.reserve(20); }

void FlyWordCtrlCenter::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    m_FlyWordRootTrans = engine::GameObject::Create("FlyWordRoot")->transform();
}

void FlyWordCtrlCenter::ShowFlyWord(int32_t flyWordCfgId, engine::Vector2 pos, int32_t damageValue) {
    HOTFIX_HOOK(Method::ShowFlyWord, void, this, flyWordCfgId, pos, damageValue);
    // The item joins the list even when its Init found no table row: its next step then reports it
    // finished, and Update returns it.
    auto* item = Pools().SpawnClass<FlyWordItemLogic>();
    item->Init(flyWordCfgId, pos, damageValue, m_FlyWordRootTrans.get());
    m_FlyWordItems.push_back(item);
}

void FlyWordCtrlCenter::Update(int32_t detalTime) {
    HOTFIX_HOOK(Method::Update, void, this, detalTime);
    // Runs backward, so an erase shifts only words that have already been stepped.
    for (auto i = static_cast<int32_t>(m_FlyWordItems.size()) - 1; i >= 0; --i) {
        FlyWordItemLogic* item = m_FlyWordItems[static_cast<size_t>(i)];
        // Every live word steps at every update: its own body here, through its hook
        // only when a patch of it is installed (docs/hotfix.md).
        const bool lives = HOTFIX_PATCH_OF(methods::FlyWordItemLogic::Update) == nullptr ? item->Step(detalTime)
                                                                                         : item->Update(detalTime);
        if (!lives) {
            m_FlyWordItems.erase(m_FlyWordItems.begin() + i);
            Pools().DespawnClass(item);
        }
    }
}

void FlyWordCtrlCenter::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // Words go back before the root is destroyed, as their objects hang under it and would be
    // destroyed with it.
    for (auto i = static_cast<int32_t>(m_FlyWordItems.size()) - 1; i >= 0; --i) {
        Pools().DespawnClass(m_FlyWordItems[static_cast<size_t>(i)]);
    }
    m_FlyWordItems.clear();
    if (engine::Transform* root = m_FlyWordRootTrans.get()) {
        engine::Object::Destroy(root->gameObject());
    }
    m_FlyWordRootTrans = nullptr;
}

}  // namespace game
