#pragma once

namespace app {

// Answers the galaxy screens' questions from the galaxy manager and its room: the HUD's
// and the information pop's (IGalaxyHudWorld, IUniverseScreensWorld) and the star-port
// screens' (IStarPortScreensWorld). What the galaxy world does not have yet (fleets as the
// HUD sees them, the follow, task, auto-run, go-to and scene-buff state) keeps the seams'
// "nothing" answers.
void InstallGalaxyScreensSeams();

}  // namespace app
