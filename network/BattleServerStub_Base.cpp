#include "network/BattleServerStub_Base.h"

#include "network/StubDispatch.h"

namespace game {
namespace {

const StubDispatch<BattleServerStub_Base>& Dispatch() {
    static const StubDispatch<BattleServerStub_Base> dispatch = [] {
        StubDispatch<BattleServerStub_Base> table;
#define GAME_STUB_ENTRY(Name) table.Add<pb::Name, &BattleServerStub_Base::On##Name>();
        BATTLE_SERVER_MESSAGES(GAME_STUB_ENTRY)
#undef GAME_STUB_ENTRY
        return table;
    }();
    return dispatch;
}

}  // namespace

bool BattleServerStub_Base::CanProcessPacket(int32_t code) { return Dispatch().Takes(code); }

void BattleServerStub_Base::ProcessPacket(IInPacket& packet) { Dispatch().Process(*this, packet); }

}  // namespace game
