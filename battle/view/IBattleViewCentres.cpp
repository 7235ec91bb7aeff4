#include "battle/view/IBattleViewCentres.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleFieldRender.h"
#include "platform/engine/ExactCast.h"

namespace game {

IBattleViewCentres* IBattleViewCentres::Current() {
    IBattleFieldRender* render = AirShipBattleMgr::Instance().GetBattleFieldRender();
    // The battles' own view root is told by its type alone; other roots (the tests') by the cast.
    if (auto* own = engine::ExactCast<BattleFieldRender>(render)) {
        return own;
    }
    return dynamic_cast<IBattleViewCentres*>(render);
}

}  // namespace game
