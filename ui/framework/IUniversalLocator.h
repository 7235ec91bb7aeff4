#pragma once

// What the universe map's locate arrow asks of the galaxy world: bring the camera of
// the current galaxy room back to the player's galaxy (the room's UniversalLocate). The
// galaxy manager lives above the UI; the galaxy world installs it. Without one, or
// without a current room, a tap locates nothing.

namespace game {

class IUniversalLocator {
public:
    virtual ~IUniversalLocator() = default;
    // The current room's UniversalLocate; nothing while no room is current.
    virtual void UniversalLocate() = 0;

    static IUniversalLocator* Current() { return s_Current; }
    // Not owned; null removes it.
    static void Install(IUniversalLocator* locator) { s_Current = locator; }

private:
    static inline IUniversalLocator* s_Current = nullptr;
};

}  // namespace game
