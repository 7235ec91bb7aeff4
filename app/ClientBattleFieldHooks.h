#pragma once

#include "battle/core/BattleFieldHooks.h"

namespace app {

// The battle fields' hooks with the layers above the battle in place: screens open and
// close through the window manager (by template name), the bullet sound bus through
// the sound manager, the battle data check at each start, and the galaxy mode paused, its
// scene disposed, its room left and a running sun declaration ended for a battle. The rest stays as the battle's
// defaults until its layers exist.
class ClientBattleFieldHooks : public game::BattleFieldHooks {
public:
    void CloseFastFightPops() override;
    void SetBusBulletEnable(bool enable) override;
    void OpenScreen(const std::string& screenPath) override;
    void OpenScreenWith(const std::string& screenPath, std::vector<std::any> params) override;
    void CloseScreen(const std::string& screenPath) override;
    void CloseAllScreens() override;
    void DisposeScreen(const std::string& screenPath) override;
    // Runs the battle data check on the current field.
    void SendBattleCompareData(const game::BattleData& battleData) override;
    // Ends the player's running sun declaration (GalaxyPlayerManager).
    void StopDeclareBattleSun() override;
    void PauseGalaxy() override;
    void DisposeGalaxySceneBattle() override;
    void ExitGalaxyRoom(bool breakEffect) override;
};

}  // namespace app
