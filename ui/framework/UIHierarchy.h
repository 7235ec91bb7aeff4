#pragma once

#include "ui/framework/UIRoot.h"

namespace game {

// The boot scene's UI hierarchy, as the screens expect it: the root canvas "UICanvas"
// (its rectangle the screen, in UI units), its UI camera "Camera", and the object
// "UIRoot" stretched over it, holding the hidden side mask "blackMask" and the layer
// objects in drawing order "NormalLayer", "ResidentLayer", "BattleTipsLayer",
// "TipsLayer", "PopupLayer" and "GuideLayer", each stretched over the UI area.
// Answers the UI root, awake.
UIRoot* CreateUIHierarchy(float scaleFactor = 1.0f);

}  // namespace game
