#pragma once

namespace game {

// How the galaxy room steps every object manager alike: once per frame while it is not
// paused and has its own main ship, and on pause, resume and exit, in its fixed order.
class IGalaxyBaseManager {
public:
    virtual ~IGalaxyBaseManager() = default;
    virtual void Update() = 0;
    virtual void Clear() = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

}  // namespace game
