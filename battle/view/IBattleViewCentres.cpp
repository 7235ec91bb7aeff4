#include "battle/view/IBattleViewCentres.h"

#include "battle/core/AirShipBattleMgr.h"

namespace game {

IBattleViewCentres* IBattleViewCentres::Current() {
    return dynamic_cast<IBattleViewCentres*>(AirShipBattleMgr::Instance().GetBattleFieldRender());
}

}  // namespace game
