/*
 * Loads and drops what one scene shows. InitScene stores the map id before LoadScene reads it, and
 * go_Scene is static, so a later controller reuses the root and loads just its own background.
 */
#include "battle/view/SceneCtrlBase.h"

#include "battle/view/BattleSceneMethodNumbers.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/SceneRows.h"
#include "config/tables/CSVMapConfig.h"
#include "core/assets/AssetsManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

tasks::Task<> SceneCtrlBase::InitScene(int32_t mapId, tasks::CancellationToken token) {
    MapID = mapId;
    m_BattleCamera = BattleViewServices::SceneCamera();
    co_await LoadScene(token);
}

tasks::Task<> SceneCtrlBase::LoadScene(tasks::CancellationToken token) {
    // Throws before any loading when the map has no row, while PlayMapBgm passes over the same
    // gap.
    const CSV::CSVMapConfig::Ptr map = RequireSceneRow<CSV::CSVMapConfig>(MapID);
    if (!go_Scene) {
        go_Scene = co_await AssetsManager::Instance().LoadPrefab(SCENE_ROOT_PATH, nullptr, 0);
    }
    // A cancel during the root's load leaves the root in place for the next scene, but no
    // background or music starts.
    if (token.IsCancellationRequested()) co_return;
    if (map->sBackground && !map->sBackground->empty()) {
        engine::GameObject* root = go_Scene.get();
        go_SceneBg = co_await AssetsManager::Instance().LoadPrefab(*map->sBackground,
                                                                   root != nullptr ? root->transform() : nullptr, 0);
    }
    PlayMapBgm();
}

void SceneCtrlBase::PlayMapBgm() {
    HOTFIX_HOOK(methods::SceneCtrlBase::PlayMapBgm, void, this);
    if (const CSV::CSVMapConfig::Ptr map = CSV::CSVMapConfig::Get(MapID)) {
        BattleViewServices::Sound().PlayBGM(map->iBgmID);
    }
}

void SceneCtrlBase::Dispose() {
    HOTFIX_HOOK(methods::SceneCtrlBase::Dispose, void, this);
    if (engine::GameObject* background = go_SceneBg.get()) AssetsManager::Instance().DestroyPrefab(background);
    // The static go_Scene is left out on purpose of this cleanup, as other controllers share it.
    go_SceneBg = nullptr;
    m_BattleCamera = nullptr;
}

}  // namespace game
