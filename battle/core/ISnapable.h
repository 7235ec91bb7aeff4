#pragma once

namespace game {

// A fighter that survives in a parked main-level battle: SnapSave parks its engine-side
// state (ships and monsters disable their shield collider, remembering whether it was
// enabled), SnapLoad restores it.
class ISnapable {
public:
    virtual ~ISnapable() = default;
    virtual void SnapSave() = 0;
    virtual void SnapLoad() = 0;
};

}  // namespace game
