#pragma once

// The view root of a battle as its presenter reaches it. The view implements it.

namespace game {

class IEntityCtrlCenter;

class IBattleFieldRender {
public:
    virtual ~IBattleFieldRender() = default;
    // Null before the view has created it and after its disposal.
    virtual IEntityCtrlCenter* EntityCtrlCenter() const = 0;
};

}  // namespace game
