#pragma once

namespace app {

// Connects the galaxy world to the layers around it: the view root's galaxy controllers
// and music, the galaxy scenes as the battle view reads them, the screens the scene
// manager asks, the way back from a fast-fight result, the battle and logic servers' galaxy
// handlers with the galaxy challenges' battle road, and the joystick's and the screens'
// questions to the galaxy mode.
void InstallGalaxySeams();

}  // namespace app
