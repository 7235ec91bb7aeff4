#pragma once

// Method numbers of the patch hooks in core/events (docs/hotfix.md). Only the
// event center's untyped operations carry a hook: the forms without type
// arguments (no handler arguments) and Clear. The block 116000-116099 holds
// both classes: GameEventCenter from 116001, ActionDelegate from 116051.

#include <cstdint>

namespace game::methods {

enum class GameEventCenter : std::int32_t {
    RegisterEvent = 116001,
    UnRegisterEvent,
    Post,
    Clear,
};

enum class ActionDelegate : std::int32_t {
    Add = 116051,  // operator +
    Remove,        // operator -
    Invoke,
};

}  // namespace game::methods
