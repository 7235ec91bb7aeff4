/*
 * Passes the battle fields' requests on to the screen, sound, data check and galaxy managers. Each
 * method runs its patch hook first and then calls the manager, which it fetches anew each time, so
 * the class adds no fields of its own. The four galaxy methods take their numbers from
 * ClientBattleFieldGalaxyHooks, the others from ClientBattleFieldHooks.
 */
#include "app/ClientBattleFieldHooks.h"

#include <typeinfo>

#include "app/AppMethodNumbers.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleDataCheckManager.h"
#include "core/util/TypeName.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "platform/hotfix/PatchRegistry.h"

#include "services/sound/FmodManager.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace app {
namespace {

// The check tells the galaxy fields from the others by the field's class name.
class CheckedField final : public game::IBattleCheckField {
public:
    // For a polymorphic field, typeid of the reference gives the object's real class, so a derived
    // field reports its own name and not BaseBattleField.
    explicit CheckedField(const game::BaseBattleField& field) : m_Name(game::DemangledName(typeid(field))) {}
    std::string_view BattleFieldTypeName() const override { return game::SimpleNameOf(m_Name); }

private:
    // Keeps the demangled text alive, since BattleFieldTypeName hands out a view. That view must
    // not be used after this object is gone.
    std::string m_Name;
};

using Method = game::methods::ClientBattleFieldHooks;

}  // namespace

void ClientBattleFieldHooks::CloseFastFightPops() {
    HOTFIX_HOOK(Method::CloseFastFightPops, void, this);
    // Both templates are closed without asking which of them is open.
    game::UIScreenTable::Close("fightfast/fightFastMain");
    game::UIScreenTable::Close("fightfast/fightFastResultPanel");
}

void ClientBattleFieldHooks::SetBusBulletEnable(bool enable) {
    HOTFIX_HOOK(Method::SetBusBulletEnable, void, this, enable);
    game::FmodManager::Instance().SetBusBulletEnable(enable);
}

void ClientBattleFieldHooks::OpenScreen(const std::string& screenPath) {
    HOTFIX_HOOK(Method::OpenScreen, void, this, screenPath);
    game::UIScreenTable::Open(screenPath);
}

void ClientBattleFieldHooks::OpenScreenWith(const std::string& screenPath, std::vector<std::any> params) {
    // The hook gets the address of the parameters, so it has to run before they are moved into
    // Open; afterwards the vector's content is unspecified.
    HOTFIX_HOOK(Method::OpenScreenWith, void, this, screenPath, hotfix::Opaque(&params));
    game::UIScreenTable::Open(screenPath, std::move(params));
}

void ClientBattleFieldHooks::CloseScreen(const std::string& screenPath) {
    HOTFIX_HOOK(Method::CloseScreen, void, this, screenPath);
    game::UIScreenTable::Close(screenPath);
}

void ClientBattleFieldHooks::DisposeScreen(const std::string& screenPath) {
    HOTFIX_HOOK(Method::DisposeScreen, void, this, screenPath);
    game::UIScreenTable::Dispose(screenPath);
}

void ClientBattleFieldHooks::CloseAllScreens() {
    HOTFIX_HOOK(Method::CloseAllScreens, void, this);
    // Goes to the window manager itself, unlike the methods above, which name one template and go
    // through UIScreenTable.
    game::UIBatteManager::Instance().CloseAll();
}

void ClientBattleFieldHooks::SendBattleCompareData(const game::BattleData& battleData) {
    HOTFIX_HOOK(Method::SendBattleCompareData, void, this, battleData);
    // The adapter is a local that ends with this method, so the check has to take the field's name
    // from it during the call.
    const CheckedField field(game::AirShipBattleMgr::Instance().CurBattleField());
    game::BattleDataCheckManager::Instance().InitBattleCheck(field, battleData);
}

void ClientBattleFieldHooks::StopDeclareBattleSun() {
    HOTFIX_HOOK(game::methods::ClientBattleFieldGalaxyHooks::StopDeclareBattleSun, void, this);
    // Without the galaxy player's state no declaration can be running.
    if (game::GalaxyPlayerManager* galaxyPlayer = game::GalaxyPlayerManager::Existing()) {
        // Existing() can give null, which the test above turns into doing nothing. The Instance()
        // calls in the other methods are used without such a test.
        galaxyPlayer->StopDeclareBattleSun();
    }
}

void ClientBattleFieldHooks::PauseGalaxy() {
    HOTFIX_HOOK(game::methods::ClientBattleFieldGalaxyHooks::PauseGalaxy, void, this);
    game::GalaxyManager::Instance().Pause();
}

void ClientBattleFieldHooks::DisposeGalaxySceneBattle() {
    HOTFIX_HOOK(game::methods::ClientBattleFieldGalaxyHooks::DisposeGalaxySceneBattle, void, this);
    game::GalaxySceneManager::Instance().DisposeBattle();
}

void ClientBattleFieldHooks::ExitGalaxyRoom(bool breakEffect) {
    HOTFIX_HOOK(game::methods::ClientBattleFieldGalaxyHooks::ExitGalaxyRoom, void, this, breakEffect);
    game::GalaxyManager::Instance().ExitRoom(breakEffect);
}

}  // namespace app
