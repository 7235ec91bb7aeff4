#pragma once

namespace game {

// Marker of the singleton bases; it has no operations.
class IDispose {
public:
    virtual ~IDispose() = default;
};

}  // namespace game
