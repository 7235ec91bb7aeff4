#include "network/LogicServerStub_Base.h"

#include "network/StubDispatch.h"

namespace game {
namespace {

const StubDispatch<LogicServerStub_Base>& Dispatch() {
    static const StubDispatch<LogicServerStub_Base> dispatch = [] {
        StubDispatch<LogicServerStub_Base> table;
#define GAME_STUB_ENTRY(Name) table.Add<pb::Name, &LogicServerStub_Base::On##Name>();
        LOGIC_SERVER_MESSAGES(GAME_STUB_ENTRY)
#undef GAME_STUB_ENTRY
        return table;
    }();
    return dispatch;
}

}  // namespace

bool LogicServerStub_Base::CanProcessPacket(int32_t code) { return Dispatch().Takes(code); }

void LogicServerStub_Base::ProcessPacket(IInPacket& packet) { Dispatch().Process(*this, packet); }

}  // namespace game
