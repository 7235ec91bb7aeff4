// Method patches replace the bodies of the network's operations.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "network/BattleServerStub.h"
#include "network/C2SNet.h"
#include "network/LogicServerStub.h"
#include "network/NetworkMethodNumbers.h"
#include "network/PlayerManager.h"
#include "network/ProtoBufSerializer.h"
#include "platform/hotfix/PatchRegistry.h"
#include "tests/netmgr/NetFixture.h"
#include "tests/support/PatchCases.h"

namespace game::nettest {
namespace {

using Player::PlayerManager;

// Patches sit in a registry shared by the whole process, so TearDown clears it before the base
// teardown; a patch left behind would change the methods for later tests.
class MethodPatchTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        RegisterNetworkBindings();
    }
    void TearDown() override {
        hotfix::PatchRegistry::Instance().Clear();
        NetTest::TearDown();
    }
};

// A row holds a label, the method's number, the Lua body that replaces it and a check that returns
// true when the patch took effect. Most checks rest on a side effect that is absent, because an
// empty body does nothing.
TEST_F(MethodPatchTest, APatchRunsInsteadOfTheOperation) {
    namespace m = methods;
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"PlayerManager.GetPrepare", number(m::PlayerManager::GetPrepare), "function(self, id) return id * 2 end",
         [] { return PlayerManager::Instance().GetPrepare(21) == 42; }},
        {"PlayerManager.GetAccountFromCache", number(m::PlayerManager::GetAccountFromCache),
         "function(self) return 'patched', 'pw' end",
         [] {
             // The strings are filled through reference parameters, to which the patch's two
             // return values go in order.
             std::string account, password;
             PlayerManager::Instance().GetAccountFromCache(account, password);
             return account == "patched" && password == "pw";
         }},
        {"NetworkManager.IsCanConnetChat", number(m::NetworkManager::IsCanConnetChat), "function(self) return true end",
         [] { return Network().IsCanConnetChat(); }},
        {"NetworkManager.Connect", number(m::NetworkManager::Connect), "function(self, address, port) end",
         [] {
             // The empty patch makes no socket. The port is irrelevant, since no connection is
             // tried.
             Network().Connect("127.0.0.1", 1);
             return Network().MainClientSocket() == nullptr;
         }},
        {"PingMgr.StartLogicPing", number(m::PingMgr::StartLogicPing), "function(self) end",
         [] {
             PingMgr::Instance().StartLogicPing();
             return !PingMgr::Instance().LogicPing().IsActive();
         }},
        {"PingServer.SendPing", number(m::PingServer::SendPing), "function(self) end",
         [] {
             // StartBattlePing itself is not patched, but the ping it sends goes through the
             // patched SendPing, so the lost count stays 0 instead of rising to 1.
             PingMgr::Instance().StartBattlePing();
             return PingMgr::Instance().BattlePing().PingLoseCount() == 0;
         }},
        {"ServerTimeUtil.Clear", number(m::ServerTimeUtil::Clear), "function(self) end",
         [this] {
             // The 5000 offset survives because the patched Clear does nothing; the real one would
             // bring the time back to localTime.
             ServerTimeUtil::Instance().SyncServerIntervalTime(localTime + 5000);
             ServerTimeUtil::Instance().Clear();
             return ServerTimeUtil::Instance().GetServerTime() == localTime + 5000;
         }},
        {"C2SNet.C2SGetAllGalaxyInfo", number(m::C2SNet::C2SGetAllGalaxyInfo), "function(self) end",
         [this] {
             // Unpatched, a request without a logic connection is dropped with a warning.
             C2SNet::Instance().C2SGetAllGalaxyInfo();
             return !Logged(engine::LogType::Warning, "C2SGetAllGalaxyInfo");
         }},
        {"ProtoBufSerializer.Init", number(m::ProtoBufSerializer::Init), "function(self) end",
         [] {
             ProtoBufSerializer::Instance().Init();
             // Read before Clear runs, so the null model shows that Init was replaced and not that
             // it was undone.
             const bool untouched = ProtoBufSerializer::Instance().model() == nullptr;
             ProtoBufSerializer::Instance().Clear();
             return untouched;
         }},
        {"LuaSoketStub.CanProcessPacket", number(m::LuaSoketStub::CanProcessPacket),
         "function(self, code) return false end",
         [] {
             // The stubs are named locals so that they outlive the temporary LuaSoketStub built
             // from them.
             LogicServerStub logic;
             BattleServerStub battle;
             return !LuaSoketStub(logic, battle).CanProcessPacket(987654);
         }},
        {"LogicServerStub_Base.CanProcessPacket", number(m::LogicServerStub_Base::CanProcessPacket),
         "function(self, code) return false end",
         [] {
             LogicServerStub logic;
             // S2CPickFlotsam is a message the logic stub handles, so a refusal can come only from
             // the patch.
             return !logic.CanProcessPacket(pb::S2CPickFlotsam::Info().command);
         }},
        {"BattleServerStub_Base.CanProcessPacket", number(m::BattleServerStub_Base::CanProcessPacket),
         "function(self, code) return true end",
         [] {
             BattleServerStub battle;
             // The patch is on the base class's method and must also take effect when called
             // through the derived stub; here it accepts an arbitrary number.
             return battle.CanProcessPacket(987654);
         }},
    });
}

}  // namespace
}  // namespace game::nettest
