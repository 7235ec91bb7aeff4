/*
 * Plugs the galaxy mode into the battle view, the screens, the sound manager and the server
 * handlers. InstallGalaxySeams passes out adapter objects and callbacks; the calls then come back
 * through them to GalaxySceneManager, GalaxyManager or the window manager. The adapters hold no
 * state, and the callbacks look their singleton up when they run, so installing them does not
 * itself fetch those managers. The screens can ask for answers only after this has run.
 */
#include "app/ClientGalaxySeams.h"

#include "app/AppMethodNumbers.h"
#include "app/ClientGalaxyBattleRoad.h"
#include "app/ClientGalaxyScreensSeams.h"
#include "battle/view/BattleViewServices.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "galaxy/objects/SkillBuffData.h"
#include "galaxy/world/GalaxyBattleServerHandlers.h"
#include "galaxy/world/GalaxyLogicHandlers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/GalaxyRoomFleets.h"
#include "galaxy/world/GalaxySceneCtrls.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/sound/FmodManager.h"
#include "ui/battle/UIFightFastResult.h"
#include "ui/battle/UIJoystickPanel.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenBase.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/UIUniverseView.h"

namespace app {
namespace {

// The battle view's galaxy scenes are the galaxy scene manager's, made when first asked.
class ClientGalaxyScenes final : public game::IGalaxyScenes {
public:
    game::EGalaxySceneType SceneType() override {
        HOTFIX_HOOK(game::methods::ClientGalaxyScenes::SceneType, game::EGalaxySceneType, this);
        return game::GalaxySceneManager::Instance().SceneType();
    }
    game::BattleFieldRender* GetBattleFieldRender() override {
        HOTFIX_HOOK(game::methods::ClientGalaxyScenes::GetBattleFieldRender, game::BattleFieldRender*, this);
        return game::GalaxySceneManager::Instance().GetBattleFieldRender();
    }
    void LockRoomCamera(bool lockCamera, float cameraSize) override {
        HOTFIX_HOOK(game::methods::ClientGalaxyScenes::LockRoomCamera, void, this, lockCamera, cameraSize);
        game::GalaxySceneManager::Instance().LockRoomCamera(lockCamera, cameraSize);
    }
};

// The screens the galaxy scene manager asks: the window manager's blocking panels and the
// universe panel (nothing while no screen registered its template name).
class ClientGalaxySceneScreens final : public game::IGalaxySceneScreens {
public:
    bool GetIsCanShow() override {
        HOTFIX_HOOK(game::methods::ClientGalaxySceneScreens::GetIsCanShow, bool, this);
        return game::UIBatteManager::Instance().GetIsCanShow();
    }
    void CloseUniverseView() override {
        HOTFIX_HOOK(game::methods::ClientGalaxySceneScreens::CloseUniverseView, void, this);
        // Checked first because the universe panel's template may not be registered; closing is
        // then a no-op.
        if (game::UIScreenTable::Contains(game::GalaxySceneManager::UNIVERSE_VIEW)) {
            game::UIScreenTable::Close(game::GalaxySceneManager::UNIVERSE_VIEW);
        }
    }
    // Completes when the panel is open, so the scene manager's next step finds it.
    tasks::Task<> OpenUniverseView(const std::string& path) override {
        // An unregistered panel ends the task normally, so the caller's await goes on with no
        // panel open and no error. `path` is a reference and the coroutine frame does not copy the
        // string, so the caller must keep it alive until the task is done.
        if (!game::UIScreenTable::Contains(game::GalaxySceneManager::UNIVERSE_VIEW)) co_return;
        co_await game::UIBatteManager::Instance().Open<UI::UIUniverseView>(path, {});
    }
};

}  // namespace

// The three adapters are static because bare pointers to them are handed out below and must
// outlive this function. The galaxy screens' own worlds are installed last, by
// InstallGalaxyScreensSeams.
void InstallGalaxySeams() {
    static ClientGalaxyScenes scenes;
    static ClientGalaxySceneScreens screens;
    static ClientGalaxyBattleRoad battleRoad;
    game::InstallGalaxySceneCtrls();
    game::InstallGalaxyBgm(
        [](int32_t soundId, int32_t galaxyId) { game::FmodManager::Instance().PlayGlaxyBGM(soundId, galaxyId); });
    game::BattleViewServices::InstallGalaxyScenes(&scenes);
    game::GalaxySceneManager::InstallScreens(&screens);
    game::GalaxyRoom::InstallFleetMakers(&game::RoomFleets::Make, &game::RoomNpcs::Make);
    game::GalaxyBattleServerHandlers::Install(&battleRoad);
    game::GalaxyLogicHandlers::Install();
    UI::UIFightFastResult::SetBattleResultToGalaxy([] { game::GalaxyManager::Instance().BattleResultToGalaxy(); });
    UI::UIJoystickPanel::SetRestrainCheck([] {
        // The world is fetched on each check, not captured, so the joystick follows whichever
        // world is installed at the time. With none, the answer is "not restrained".
        const game::IGalaxyWorld* world = game::GalaxyObjectsServices::World();
        return world != nullptr && world->CheckSelfFleetBuffExist(static_cast<int32_t>(game::ESkillBuffType::Restrain));
    });
    game::UIBattleBase::SetDeviceLandscapeCheck([] { return game::GalaxyManager::Instance().CheckDeviceLandscape(); });
    InstallGalaxyScreensSeams();
}

}  // namespace app
