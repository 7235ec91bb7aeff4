#pragma once

// The screens that the result controllers open and close, through the battle field hooks
// (the window manager's seam) and the Lua callbacks.

namespace game {

class ResultScreens {
public:
    static constexpr const char* kShipView = "airship/airShip";
    static constexpr const char* kFastFightMain = "fightfast/fightFastMain";
    static constexpr const char* kFastFightResult = "fightfast/fightFastResultPanel";

    static void CloseShipView();
    // Opens the fast-fight result screen with the server's result of the background fight
    // when the back-fight holder keeps one; false, opening nothing, when it keeps none.
    static bool OpenFastFightResult();
    static void CloseFastFightMain();
    // The Lua replay result screen.
    static void OpenReplayResult();
};

}  // namespace game
