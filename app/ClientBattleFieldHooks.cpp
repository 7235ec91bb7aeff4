#include "app/ClientBattleFieldHooks.h"

#include "services/sound/FmodManager.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace app {

void ClientBattleFieldHooks::CloseFastFightPops() {
    game::UIScreenTable::Close("fightfast/fightFastMain");
    game::UIScreenTable::Close("fightfast/fightFastResultPanel");
}

void ClientBattleFieldHooks::SetBusBulletEnable(bool enable) {
    game::FmodManager::Instance().SetBusBulletEnable(enable);
}

void ClientBattleFieldHooks::OpenScreen(const std::string& screenPath) { game::UIScreenTable::Open(screenPath); }

void ClientBattleFieldHooks::OpenScreenWith(const std::string& screenPath, std::vector<std::any> params) {
    game::UIScreenTable::Open(screenPath, std::move(params));
}

void ClientBattleFieldHooks::CloseScreen(const std::string& screenPath) { game::UIScreenTable::Close(screenPath); }

void ClientBattleFieldHooks::DisposeScreen(const std::string& screenPath) { game::UIScreenTable::Dispose(screenPath); }

void ClientBattleFieldHooks::CloseAllScreens() { game::UIBatteManager::Instance().CloseAll(); }

}  // namespace app
