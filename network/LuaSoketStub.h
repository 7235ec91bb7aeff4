#pragma once

#include <cstdint>

#include "core/util/HashSet.h"
#include "network/IStub.h"
#include "network/NetworkDelegates.h"

namespace game {

// Hands the Lua scripts the raw bytes of every frame that no compiled stub
// base takes, and of a fixed list of ids besides. One instance serves all
// three connections.
class LuaSoketStub : public IStub {
public:
    // The two compiled stubs it asks (whatever connection a frame came on); they
    // must outlive it.
    LuaSoketStub(IStub& logicStub, IStub& battleStub);

    void SetReceivedCallBack(OnReceiveDelegate callback);
    bool CanProcessPacket(int32_t code) override;
    void ProcessPacket(IInPacket& packet) override;

private:
    OnReceiveDelegate mOnReceive;
    const HashSet<int32_t> hashSet;
    IStub& m_LogicStub;
    IStub& m_BattleStub;
};

}  // namespace game
