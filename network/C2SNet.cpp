/*
 * Turns plain C++ arguments into protocol messages and hands each to the logic or the battle
 * server proxy. A request method first passes its call through HOTFIX_HOOK, then fills a message
 * and gives it to Send together with the proxy's member function and a busy choice. Send is the
 * one place where a lacking connection is noticed and the busy mask raised. Nothing is returned to
 * the caller.
 */
#include "network/C2SNet.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "network/BusyMask.h"
#include "network/NetworkManager.h"
#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::C2SNet;

namespace {

// Yes suits only a request whose reply handler hides the mask: nothing in this class hides it, so
// it would otherwise stay over the UI.
enum class Busy { No, Yes };

// Looked up anew for each request, so an installed or removed front proxy counts from the next
// send. The result may be null, which Send handles.
LogicServerProxy* Logic() {
    return C2SNet::FrontLogic() != nullptr ? C2SNet::FrontLogic() : NetworkManager::Instance().LogicServerProxy();
}
BattleServerProxy* Battle() {
    return C2SNet::FrontBattle() != nullptr ? C2SNet::FrontBattle() : NetworkManager::Instance().BattleServerProxy();
}

// Sends `request` through `send` of `proxy`, showing the busy mask first when asked.
template <class Proxy, class Message>
void Send(Proxy* proxy, void (Proxy::*send)(const Message&), const Message& request, Busy busy) {
    if (!proxy) {
        Log::w(fmt::format("C2SNet: {0} dropped, its server was never connected", Message::Info().name));
        return;
    }
    // Raised before the send: if a reply were handled inside the call, showing the mask afterwards
    // would undo its hiding.
    if (busy == Busy::Yes) BusyMask::Show();
    (proxy->*send)(request);
}

}  // namespace

// Leaves the static pointers alone: the fleet source and the front proxies stay installed across a
// Clear.
void C2SNet::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

void C2SNet::C2SGetAllGalaxyInfo() {
    HOTFIX_HOOK(Method::C2SGetAllGalaxyInfo, void, this);
    Send(Logic(), &LogicServerProxy::C2SGetAllGalaxyInfo, pb::C2SGetAllGalaxyInfo{}, Busy::Yes);
}

void C2SNet::C2SGetAllGalaxyDoors() {
    HOTFIX_HOOK(Method::C2SGetAllGalaxyDoors, void, this);
    Send(Logic(), &LogicServerProxy::C2SGetAllGalaxyDoors, pb::C2SGetAllGalaxyDoors{}, Busy::Yes);
}

void C2SNet::C2SGetGensGalaxyPorts() {
    HOTFIX_HOOK(Method::C2SGetGensGalaxyPorts, void, this);
    Send(Logic(), &LogicServerProxy::C2SGetGensGalaxyPorts, pb::C2SGetGensGalaxyPorts{}, Busy::No);
}

// An empty list is sent too, as a request without ids.
void C2SNet::C2SGalaxyMark(const std::vector<int32_t>& galaxyIds) {
    HOTFIX_HOOK(Method::C2SGalaxyMark, void, this, galaxyIds);
    pb::C2SGalaxyMark request;
    request.markGalaxyId() = galaxyIds;
    Send(Logic(), &LogicServerProxy::C2SGalaxyMark, request, Busy::No);
}

void C2SNet::C2SGetMarkGalaxy() {
    HOTFIX_HOOK(Method::C2SGetMarkGalaxy, void, this);
    Send(Logic(), &LogicServerProxy::C2SGetMarkGalaxy, pb::C2SGetMarkGalaxy{}, Busy::No);
}

void C2SNet::C2SCostShipPrepare(int32_t value) {
    HOTFIX_HOOK(Method::C2SCostShipPrepare, void, this, value);
    const std::optional<std::vector<int64_t>> ships =
        s_MainFleetShips ? s_MainFleetShips->MainFleetShipSrls() : std::nullopt;
    // No list means no request at all, and no warning. A list that is present but empty passes and
    // sends a request without entries.
    if (!ships) return;
    pb::C2SCostShipPrepare request;
    for (const int64_t srlId : *ships) {
        // Every ship gets the same value: serials 11 and 12 with value 5 become the pairs (11, 5)
        // and (12, 5).
        pb::Long2Int& cost = request.shipCostPrepare().emplace_back();
        cost.SetKey(srlId);
        cost.SetValue(value);
    }
    Send(Logic(), &LogicServerProxy::C2SCostShipPrepare, request, Busy::No);
}

void C2SNet::C2SRecoveryAllEnergy() {
    HOTFIX_HOOK(Method::C2SRecoveryAllEnergy, void, this);
    Send(Battle(), &BattleServerProxy::C2SRecoveryAllEnergy, pb::C2SRecoveryAllEnergy{}, Busy::No);
}

void C2SNet::C2SRecoveryEnergy(int32_t amount, int32_t isFree) {
    HOTFIX_HOOK(Method::C2SRecoveryEnergy, void, this, amount, isFree);
    pb::C2SRecoveryEnergy request;
    // The field takes a float, which holds whole numbers exactly up to 16777216; 16777217 would go
    // out as 16777216.
    request.SetAddNum(static_cast<float>(amount));
    request.SetIsFree(isFree);
    Send(Battle(), &BattleServerProxy::C2SRecoveryEnergy, request, Busy::No);
}

void C2SNet::C2SPlanetPullBack(int64_t planetSrlId) {
    HOTFIX_HOOK(Method::C2SPlanetPullBack, void, this, planetSrlId);
    pb::C2SPlanetPullBack request;
    request.SetPlanetSrlId(planetSrlId);
    Send(Battle(), &BattleServerProxy::C2SPlanetPullBack, request, Busy::No);
}

void C2SNet::C2SGensGalaxyPortSkip(int64_t fromGensPortSrlId, int64_t targetGensPortSrlId, int32_t targetGalaxyId,
                                   int32_t targetStarPortId) {
    HOTFIX_HOOK(Method::C2SGensGalaxyPortSkip, void, this, fromGensPortSrlId, targetGensPortSrlId, targetGalaxyId,
                targetStarPortId);
    pb::C2SGensGalaxyPortSkip request;
    request.SetFromGensPortSrlId(fromGensPortSrlId);
    request.SetTargetGensPortSrlId(targetGensPortSrlId);
    request.SetTargetGalaxyId(targetGalaxyId);
    request.SetTargetStarPortId(targetStarPortId);
    Send(Battle(), &BattleServerProxy::C2SGensGalaxyPortSkip, request, Busy::Yes);
}

void C2SNet::C2SChallengeMonsterMine(int64_t mineSrlId) {
    HOTFIX_HOOK(Method::C2SChallengeMonsterMine, void, this, mineSrlId);
    // Serial 0 ends here, before the mask is raised, since no reply would come to hide it.
    if (mineSrlId == 0) return;
    pb::C2SChallengeMonsterMine request;
    request.SetMineSrlId(mineSrlId);
    Send(Battle(), &BattleServerProxy::C2SChallengeMonsterMine, request, Busy::Yes);
}

void C2SNet::C2SChallengeMonsterMineResult(int64_t mineSrlId, int32_t result) {
    HOTFIX_HOOK(Method::C2SChallengeMonsterMineResult, void, this, mineSrlId, result);
    pb::C2SChallengeMonsterMineResult request;
    request.SetMineSrlId(mineSrlId);
    request.SetResult(result);
    Send(Battle(), &BattleServerProxy::C2SChallengeMonsterMineResult, request, Busy::No);
}

// Goes through the battle proxy, unlike the other Get requests here, which use the logic proxy.
void C2SNet::C2SGetSelfPlayerStarPort() {
    HOTFIX_HOOK(Method::C2SGetSelfPlayerStarPort, void, this);
    Send(Battle(), &BattleServerProxy::C2SGetSelfPlayerStarPort, pb::C2SGetSelfPlayerStarPort{}, Busy::No);
}

}  // namespace game
