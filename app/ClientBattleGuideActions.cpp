/*
 * Carries out the actions of the battle tutorial's steps. The battle's and the guide's parts are
 * looked up at the moment of the call and not kept, so a step works on whatever battle is running
 * then. The two pop-up actions also take the step's completion: the selection passes it through a
 * task that waits for the template, the dialogue puts it among the screen's parameters. The other
 * actions have no completion and simply return.
 */
#include "app/ClientBattleGuideActions.h"

#include <fmt/format.h>

#include <utility>

#include "app/AppMethodNumbers.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/units/MonsterLogic.h"
#include "battle/units/PVEModeCtrl.h"
#include "battle/view/BattleCameraCtrl.h"
#include "config/tables/CSVBattleGuideConfig.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/Task.h"
#include "services/sound/FmodManager.h"
#include "ui/battle/BattleGuidePanel.h"
#include "ui/battle/GuildeSelectPop.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace app {
namespace {

using Method = game::methods::ClientBattleGuideActions;
using game::Log;

constexpr const char* kDialoguePop = "guide/GuideDialoguePop";

game::AirShipBattleMgr& Battle() { return game::AirShipBattleMgr::Instance(); }

// The row is looked up again by its id so that the pop-up gets a row the table still
// holds once the template has loaded.
tasks::Task<> ShowSelectPop(game::EBattleGuideTriggerType triggerType, int32_t guideId,
                            std::function<void()> complete) {
    // The coroutine may be suspended here while the template loads. Its parameters are taken by
    // value and so live in the coroutine itself, which lets OpenSelectPop return in the meantime.
    UI::GuildeSelectPop* pop = co_await game::UIBatteManager::Instance().OpenPop<UI::GuildeSelectPop>(
        game::UIBatteManager::FightPath(UI::GuildeSelectPop::kTemplateName), {});
    const game::CSV::CSVBattleGuideConfig::Ptr row = game::CSV::CSVBattleGuideConfig::Get(guideId);
    if (pop == nullptr || !row) {
        // Covers both a pop-up that did not open and an id the table does not have. The completion
        // is dropped uncalled here, which is why the step waits.
        Log::err(
            fmt::format("battle guide: the selection pop-up of step {0} could not be shown; the step waits", guideId));
        co_return;
    }
    pop->SetGuideData(triggerType, *row, std::move(complete));
}

}  // namespace

void ClientBattleGuideActions::PlayBGM(int32_t bgmId) {
    HOTFIX_HOOK(Method::PlayBGM, void, this, bgmId);
    game::FmodManager::Instance().PlayBGM(bgmId);
}

void ClientBattleGuideActions::PlayCameraAnimation(int32_t cameraId, float delaySeconds) {
    HOTFIX_HOOK(Method::PlayCameraAnimation, void, this, cameraId, delaySeconds);
    // The battle hands out its camera as an interface, while PlayCameraAnimById is called on the
    // concrete class. A missing camera and a camera of another class both come out of the cast as
    // null and end in the warning.
    auto* camera = dynamic_cast<game::BattleCameraCtrl*>(Battle().GetBattleCameraCtrl());
    if (camera == nullptr) {
        Log::w(fmt::format("battle guide: no battle camera plays camera animation {0}", cameraId));
        return;
    }
    camera->PlayCameraAnimById(cameraId, delaySeconds, nullptr);
}

void ClientBattleGuideActions::OpenSelectPop(game::EBattleGuideTriggerType triggerType,
                                             const game::CSV::CSVBattleGuideConfig& row,
                                             std::function<void()> complete) {
    HOTFIX_HOOK(Method::OpenSelectPop, void, this, triggerType, const_cast<game::CSV::CSVBattleGuideConfig*>(&row));
    // Only the row's id goes into the task, not the reference, which may no longer hold when the
    // pop-up is ready. Nobody awaits the task, so a return from here does not mean that the pop-up
    // is shown.
    tasks::Forget(ShowSelectPop(triggerType, row.iID, std::move(complete)));
}

void ClientBattleGuideActions::OpenDialoguePop(int32_t guideId, std::function<void()> complete) {
    HOTFIX_HOOK(Method::OpenDialoguePop, void, this, guideId);
    // The dialogue pop-up reads the step's id and the completion from its parameters.
    if (!game::UIScreenTable::Open(kDialoguePop, {guideId, std::move(complete)})) {
        // The completion was already moved into the parameters, so it can no longer be called from
        // here.
        Log::err(fmt::format("battle guide: no dialogue pop-up shows step {0}; the step waits", guideId));
    }
}

void ClientBattleGuideActions::PlayPlaneSelectHint() {
    HOTFIX_HOOK(Method::PlayPlaneSelectHint, void, this);
    UI::BattleGuidePanel* panel = game::UIBatteManager::Instance().GetPanel<UI::BattleGuidePanel>();
    if (panel == nullptr) {
        Log::w("battle guide: no guide panel shows the plane selection hint");
        return;
    }
    panel->StartMechaSelect();
}

void ClientBattleGuideActions::CallFriendAid(const game::AirShipInfo& ship) {
    HOTFIX_HOOK(Method::CallFriendAid, void, this, const_cast<game::AirShipInfo*>(&ship));
    // A battle in another mode makes this cast null. The test below checks the mode before asking
    // it for its friend aid, so the order of the conditions matters.
    auto* mode = dynamic_cast<game::PVEModeCtrl*>(Battle().GetModelCtrl());
    game::BattleData* data = Battle().BattleData();
    if (mode == nullptr || mode->GetFriendAidCtrl() == nullptr || data == nullptr) {
        Log::w(fmt::format("battle guide: no chapter battle calls the reinforcement ship {0}", ship.ShipID));
        return;
    }
    // The friend aid marks the battle data's own record as called.
    for (const std::unique_ptr<game::AirShipInfo>& aid : data->AidShipInfos) {
        // Compares addresses, not ship ids. With two reinforcements of ShipID 7, only the very
        // record the caller passed is called, and a copy of a record matches none and ends in the
        // warning below.
        if (aid.get() == &ship) {
            // Passes the list's own record because the ship parameter is const, while the friend
            // aid has to write its mark.
            mode->GetFriendAidCtrl()->FriendAid(*aid);
            return;
        }
    }
    Log::w(fmt::format("battle guide: the reinforcement ship {0} is not one of the battle's", ship.ShipID));
}

void ClientBattleGuideActions::WakeShips() {
    HOTFIX_HOOK(Method::WakeShips, void, this);
    game::FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    if (registry == nullptr) return;
    // Copies: a ship's start may register fighters of its own.
    const game::FighterLogicColletion::FighterList ships = registry->GetFightersByType(game::EFighterType::AirShip);
    for (game::IFighter* fighter : ships) {
        // A fighter listed as an air ship that does not implement IAirShipFighter is skipped.
        if (auto* ship = dynamic_cast<game::IAirShipFighter*>(fighter)) ship->StartAI();
    }
    // The monsters are fetched only after the ships have started, so a monster that such a start
    // registers is stopped too.
    for (game::IFighter* fighter : registry->GetFightersByType(game::EFighterType::Monster)) {
        if (auto* monster = dynamic_cast<game::MonsterLogic*>(fighter)) monster->SetMoveSpeedZero();
    }
}

}  // namespace app
