#pragma once

// A presenter command to the current battle's view; nothing in a battle without a view.

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/EBattleFieldPresenterFunc.h"
#include "battle/core/PresenterBridge.h"

namespace game {

template <class... Args>
void RunPresenter(EBattleFieldPresenterFunc id, const Args&... args) {
    if (PresenterBridge* bridge = AirShipBattleMgr::Instance().GetPresenterBridge()) {
        bridge->Run(id, args...);
    }
}

}  // namespace game
