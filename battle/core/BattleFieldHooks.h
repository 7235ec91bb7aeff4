#pragma once

#include "battle/core/IBattleFieldHooks.h"

namespace game {

// The hooks that exist without the screens, sound and galaxy layers: the Lua scripts'
// callbacks and the logic-server proxy. The rest does nothing until a layer replaces it.
class BattleFieldHooks : public IBattleFieldHooks {
public:
    void StopDeclareBattleSun() override {}
    void CloseFastFightPops() override {}
    void SetBusBulletEnable(bool) override {}
    void SendBattleCompareData(const BattleData&) override {}
    bool IsBattleGuideOn() override;
    void OpenScreen(const std::string&) override {}
    void OpenScreenWith(const std::string&, std::vector<std::any>) override {}
    void CloseScreen(const std::string&) override {}
    void CloseAllScreens() override {}
    void DisposeScreen(const std::string&) override {}
    void OnPVEBattleStateChange(bool isEnter) override;
    void HideCurLuaScreen() override;
    void PauseGalaxy() override {}
    void DisposeGalaxySceneBattle() override {}
    void ExitGalaxyRoom(bool) override {}
    // Dropped when no logic-server connection exists.
    void SendShipDurability(const pb::C2SShipDurabilityChange& message) override;
};

}  // namespace game
