#pragma once

// The centres of a battle view as its entities and components reach them: the view root
// of the current battle field implements this beside IBattleFieldRender. A view root
// without it (or no battle) leaves them null, and what would use them does nothing.

namespace game {

class EntityBarCtrlCenter;
class EntityCtrlCenter;
class FlyWordCtrlCenter;

class IBattleViewCentres {
public:
    virtual ~IBattleViewCentres() = default;
    virtual EntityCtrlCenter* GetEntityCtrlCenter() = 0;
    virtual FlyWordCtrlCenter* GetFlyWordCtrlCenter() = 0;
    virtual EntityBarCtrlCenter* GetEntityBarCtrlCenter() = 0;

    // The centres of the current battle field's view root, or null.
    static IBattleViewCentres* Current();
};

}  // namespace game
