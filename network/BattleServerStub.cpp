#include "network/BattleServerStub.h"

#include "network/PingMgr.h"
#include "network/ServerTimeUtil.h"

namespace game {

void BattleServerStub::OnS2CFightPing(int32_t, pb::S2CFightPing& message) {
    ServerTimeUtil::Instance().SyncBattleServerIntervalTime(message.timeStapm());
    PingMgr::Instance().OnS2CFightPing();
}

}  // namespace game
