/*
 * Keeps two program-wide lists of actions, each created on first use and not destroyed at exit.
 */
#include "core/pool/AnimatedComponents.h"

namespace game {

std::vector<AnimatedComponents::Action>& AnimatedComponents::Switchables() {
    static auto* actions = new std::vector<Action>();
    return *actions;
}

std::vector<AnimatedComponents::Action>& AnimatedComponents::Particles() {
    static auto* actions = new std::vector<Action>();
    return *actions;
}

}  // namespace game
