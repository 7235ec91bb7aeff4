/*
 * Supplies the view root with a controller for each galaxy-side scene kind and lets the client
 * plug in the galaxy music. The galaxy and stellar controllers look up their table row, keep it in
 * Conf and then await the map named by it. The maker and the music player are shared by the whole
 * process.
 */
#include "galaxy/world/GalaxySceneCtrls.h"

#include "battle/view/BattleFieldRender.h"
#include "battle/view/SceneRows.h"
#include "config/tables/CSVGalaxySunConfig.h"
#include "core/assets/AssetsManager.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Object.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

class SceneCtrlMaker final : public IGalaxySceneCtrlMaker {
public:
    std::unique_ptr<GalaxySceneCtrlBase> Make(EGalaxySceneType kind) override {
        switch (kind) {
            case EGalaxySceneType::Universe: return std::make_unique<UniverseSceneCtrl>();
            case EGalaxySceneType::Galaxy: return std::make_unique<GalaxySceneCtrl>();
            case EGalaxySceneType::StellarWarfare: return std::make_unique<StellarSceneCtrl>();
            case EGalaxySceneType::None: break;
        }
        // Reached for None and for a value outside the enum.
        return nullptr;
    }
};

// Holds no state; static storage keeps the pointer handed to the view root valid while the game
// runs.
SceneCtrlMaker g_SceneCtrlMaker;

// Built on first use, so installing does not depend on the initialisation order of other globals.
GalaxyBgmPlayer& GalaxyBgm() {
    static GalaxyBgmPlayer player;
    return player;
}

}  // namespace

tasks::Task<> GalaxySceneCtrl::Init(int32_t galaxyId, tasks::CancellationToken token) {
    Conf = RequireSceneRow<CSV::CSVGalaxyConfig>(galaxyId);
    engine::Debug::Log("GalaxySceneCtrl.Init 111");
    co_await InitScene(Conf->iMapID, token);
    engine::Debug::Log("GalaxySceneCtrl.Init 222");
}

void GalaxySceneCtrl::PlayMapBgm() {
    HOTFIX_HOOK(methods::GalaxySceneCtrl::PlayMapBgm, void, this);
    // Calling an empty std::function throws, so the player is tested as well as the row.
    if (Conf && Conf->iBgmID > 0 && GalaxyBgm()) GalaxyBgm()(Conf->iBgmID, Conf->iGalaxyID);
}

tasks::Task<> StellarSceneCtrl::Init(int32_t sundId, tasks::CancellationToken token) {
    // Two lookups: the sun id finds the sun's row, whose iStarFightID finds the star-fight row
    // that names the map.
    const CSV::CSVGalaxySunConfig::Ptr sun = RequireSceneRow<CSV::CSVGalaxySunConfig>(sundId);
    Conf = RequireSceneRow<CSV::CSVStellarWarfareConfig>(sun->iStarFightID);
    co_await InitScene(Conf->iMapID, token);
}

void StellarSceneCtrl::PlayMapBgm() { HOTFIX_HOOK(methods::StellarSceneCtrl::PlayMapBgm, void, this); }

void InstallGalaxyBgm(GalaxyBgmPlayer player) {
    HOTFIX_HOOK(methods::GalaxySceneCtrls::InstallGalaxyBgm, void, player);
    GalaxyBgm() = std::move(player);
}

void InstallGalaxySceneCtrls() {
    HOTFIX_HOOK(methods::GalaxySceneCtrls::InstallGalaxySceneCtrls, void);
    BattleFieldRender::InstallGalaxySceneCtrls(&g_SceneCtrlMaker);
}

}  // namespace game
