#pragma once

#include "platform/engine/Component.h"

namespace engine {

// A UI mask that clips its children to its graphic. Headless nothing is clipped; screens
// look it up (the particle clips of list items find the mask above them).
class Mask : public Behaviour {};

// A UI mask that clips its children to its rectangle; headless, as Mask.
class RectMask2D : public Behaviour {};

}  // namespace engine
