#pragma once

namespace lua {
class State;
}

namespace game {

// The engine's UI graphics and controls as the scripts meet them (Selectable, Graphic,
// Image, Text), for the bindings of the widgets and helpers that take them.
void BindUiGraphicClasses(lua::State& state);

}  // namespace game
