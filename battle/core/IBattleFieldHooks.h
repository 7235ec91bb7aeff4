#pragma once

// What the battle fields ask of the rest of the client around a battle: screens, sound,
// the galaxy, the Lua scripts, the battle data check and the logic server. The default
// (BattleFieldHooks) reaches the Lua scripts and the logic server and does nothing for
// the parts that other layers install.

#include <any>
#include <string>
#include <vector>

namespace game {

class BattleData;

namespace pb {
class C2SShipDurabilityChange;
}

class IBattleFieldHooks {
public:
    virtual ~IBattleFieldHooks() = default;

    // Ends a running declaration of a battle on a sun, telling the battle server.
    virtual void StopDeclareBattleSun() = 0;
    // Closes the fast-fight main and result pop-ups when open.
    virtual void CloseFastFightPops() = 0;
    virtual void SetBusBulletEnable(bool enable) = 0;
    // Sends the comparison data of the battle data check when the check is enabled.
    virtual void SendBattleCompareData(const BattleData& battleData) = 0;
    virtual bool IsBattleGuideOn() = 0;
    // Opens a battle screen or pop-up by its screen path ("airship/airShip", ...).
    virtual void OpenScreen(const std::string& screenPath) = 0;
    // The same with the values the screen is opened with, in the order it reads them.
    virtual void OpenScreenWith(const std::string& screenPath, std::vector<std::any> params) = 0;
    // Closes a battle screen or pop-up by its screen path when it is open.
    virtual void CloseScreen(const std::string& screenPath) = 0;
    virtual void CloseAllScreens() = 0;
    // Disposes a battle screen by its screen path when it is open.
    virtual void DisposeScreen(const std::string& screenPath) = 0;
    virtual void OnPVEBattleStateChange(bool isEnter) = 0;
    virtual void HideCurLuaScreen() = 0;
    virtual void PauseGalaxy() = 0;
    virtual void DisposeGalaxySceneBattle() = 0;
    // Leaves the current galaxy room when there is one.
    virtual void ExitGalaxyRoom(bool breakEffect) = 0;
    virtual void SendShipDurability(const pb::C2SShipDurabilityChange& message) = 0;
};

}  // namespace game
