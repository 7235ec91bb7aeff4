#pragma once

// What the object managers and their triggers ask of the galaxy room that owns them.
// The room of the galaxy world implements it and hands itself to each manager it
// creates; tests hand a fake.

#include "platform/engine/math/Vector2.h"

namespace game {

// A ship on the galaxy map as the proximity rules see it: its map position. The
// galaxy ships implement it.
class IGalaxyMapShip {
public:
    virtual ~IGalaxyMapShip() = default;
    virtual engine::Vector2 Pos() const = 0;
};

class IGalaxyRoom {
public:
    virtual ~IGalaxyRoom() = default;
    // The own main ship, or null while the room has none.
    virtual IGalaxyMapShip* Fighter() const = 0;
};

}  // namespace game
