#pragma once

// The view root of one battle, as the battle field drives it and its presenter reaches
// it. The presentation layer implements it; a field makes a new one at every start.

#include <cstdint>

#include "battle/core/EBattleType.h"
#include "battle/core/ISceneMapSource.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tasks/Task.h"

namespace game {

class IEntityCtrlCenter;

class IBattleFieldRender : public ISceneMapSource {
public:
    // Loads the scene of the battle type and makes the view's centres. The token is the
    // start's: a disposal cancels it while the scene loads.
    virtual tasks::Task<> Init(EBattleType battleType, int32_t dungeonId, int32_t freeBattleId,
                               tasks::CancellationToken token) = 0;
    // Once per logic step.
    virtual void Update(int32_t deltaTime) = 0;
    virtual void DisposeBattle() = 0;
    // Shows or hides the root of all health bars.
    virtual void SetBattleBarActive(bool isActive) = 0;
    // Null before the view has created it and after its disposal. The presenter asks for
    // it at every command of the logic: a field the view keeps, read without a call.
    IEntityCtrlCenter* EntityCtrlCenter() const { return m_ShownEntityCtrlCenter; }
    // Where the last flotsam picked by a tap lay (map units); (0, 0) until the first pick
    // and for a view that takes no taps.
    virtual engine::Vector2 ClickPos() const { return engine::Vector2(0.0f, 0.0f); }

protected:
    // The view names its entity centre when it makes it and null when it drops it.
    void SetEntityCtrlCenter(IEntityCtrlCenter* centre) { m_ShownEntityCtrlCenter = centre; }

private:
    IEntityCtrlCenter* m_ShownEntityCtrlCenter = nullptr;
};

}  // namespace game
