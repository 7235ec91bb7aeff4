#include "battle/view/IBattleViewCentres.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleFieldRender.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "platform/engine/ExactCast.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

IBattleViewCentres* IBattleViewCentres::Current() {
    HOTFIX_HOOK(methods::BattleViewCentres::Current, IBattleViewCentres*);
    IBattleFieldRender* render = AirShipBattleMgr::Instance().GetBattleFieldRender();
    // The battles' own view root is told by its type alone; other roots (the tests') by the cast.
    if (auto* own = engine::ExactCast<BattleFieldRender>(render)) {
        return own;
    }
    return dynamic_cast<IBattleViewCentres*>(render);
}

}  // namespace game
