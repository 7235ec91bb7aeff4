// The galaxy challenges that start a battle, each running its steps in its own order.

#include <fmt/format.h>

#include "battle/core/ProtoData2ClientData.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "core/log/Log.h"
#include "galaxy/world/GalaxyBattleServerHandlers.h"
#include "galaxy/world/GalaxyHandlersMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "network/BattleServerStub.h"
#include "network/BusyMask.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyBattleServerHandlers;
using Convert = ProtoData2ClientData;

namespace {

// The mine rows whose challenge is a full battle; every other mine, and a mine without a
// row, is fought fast.
constexpr int32_t kFullBattleMineType = 4;

// A mine id without a config row gives false, so OnS2CChallengeMonsterMine fights that mine fast.
// A row of type 4 gives true, a row of type 2 gives false.
bool IsFullBattleMine(int32_t mineId) {
    const auto row = CSV::CSVGalaxyMineConfig::Get(mineId);
    return row && row->iType == kFullBattleMineType;
}

}  // namespace

// May be null, so the handlers test it before they touch anything of the room.
GalaxyRoom* CurrentGalaxyRoom() { return GalaxyManager::Instance().Room(); }

// Narrower than CurrentGalaxyRoom: a room that exists but has IsOn false also comes back as null.
// OnS2CChallangeGalaxyEnemy uses this to choose between fighting now and keeping the battle for
// later.
GalaxyRoom* CurrentGalaxyRoomOn() {
    GalaxyRoom* room = CurrentGalaxyRoom();
    return room && room->IsOn ? room : nullptr;
}

// The road is borrowed, not owned: only the raw pointer is stored, so it has to stay alive until
// another one replaces it. Null is accepted and makes RoadFor refuse each message that asks for a
// road.
void GalaxyBattleServerHandlers::InstallRoad(IGalaxyBattleRoad* road) {
    HOTFIX_HOOK(Method::InstallRoad, void, this, road);
    m_Road = road;
}

// The handlers live in one function-local static, so a second call swaps the road inside the same
// object instead of building another. The road goes in before the stub learns of the handlers, so
// a first message cannot reach them while m_Road is still null.
GalaxyBattleServerHandlers& GalaxyBattleServerHandlers::Install(IGalaxyBattleRoad* road) {
    static GalaxyBattleServerHandlers handlers;
    handlers.InstallRoad(road);
    BattleServerStub::InstallGalaxyHandlers(&handlers);
    return handlers;
}

// Returns the installed road or null, and logs the name of the dropped handler in the null case.
// Callers therefore only need to return, without a log of their own.
IGalaxyBattleRoad* GalaxyBattleServerHandlers::RoadFor(const char* handler) const {
    if (!m_Road) Log::err(fmt::format("{0} dropped: no battle road is installed", handler));
    return m_Road;
}

// Pauses first, then lets `keep` write the challenge into the room field that belongs to the
// calling handler. The room is dereferenced without a test, so a caller must have checked
// CurrentGalaxyRoom beforehand.
template <class Keep>
void GalaxyBattleServerHandlers::PauseAndKeep(IGalaxyBattleRoad& road, Keep&& keep) {
    road.PauseGalaxy();
    keep(*CurrentGalaxyRoom());
}

// The shared way out of the galaxy before a battle starts. Each caller has paused the galaxy by
// then, and starts the new battle only afterwards, because DisposeBattle in here would otherwise
// act on the battle just started.
void GalaxyBattleServerHandlers::LeaveForBattle(IGalaxyBattleRoad& road) {
    road.CloseScreens();
    road.LeaveGalaxyScene();
    road.DisposeBattle();
    road.HideLuaScreen();
}

void GalaxyBattleServerHandlers::OnS2CChallangeGalaxyEnemy(pb::S2CChallangeGalaxyEnemy& message) {
    HOTFIX_HOOK(Method::OnS2CChallangeGalaxyEnemy, void, this, message);
    IGalaxyBattleRoad* road = RoadFor("OnS2CChallangeGalaxyEnemy");
    if (!road) return;
    // Converted before anything is paused or closed, so a failed conversion leaves the player in
    // the galaxy undisturbed. The other handlers convert only after LeaveForBattle.
    std::shared_ptr<BattleData> data = road->Convert([&] { return Convert::ProtoPVPBattleData2BattleData(message); });
    if (!data) return;
    if (!CurrentGalaxyRoomOn()) {
        // With no active room the battle is not started. The opponent's id is written into the
        // data, since the message is not kept, and the data is handed to the road as back data.
        data->startPlayerID = message.fromPlayerId();
        road->SetBackData(std::move(data));
        return;
    }
    road->PauseGalaxy();
    LeaveForBattle(*road);
    road->StartFriendFight(data, message.fromPlayerId());
    // The fight has been started directly, so back data left by an earlier challenge is cleared
    // and cannot be taken for a pending battle.
    road->SetBackData(nullptr);
}

void GalaxyBattleServerHandlers::OnS2CStarPortChallenge(pb::S2CStarPortChallenge& message) {
    HOTFIX_HOOK(Method::OnS2CStarPortChallenge, void, this, message);
    IGalaxyBattleRoad* road = RoadFor("OnS2CStarPortChallenge");
    // Both tests come before the pause, so a dropped challenge changes neither the room nor the
    // screens.
    if (!road || !CurrentGalaxyRoom()) return;
    // The whole message is copied into the room. OnS2CStarPortChallengeResult later reads the port
    // id from this copy, so it must be kept even though the battle itself is built from `message`.
    PauseAndKeep(*road, [&](GalaxyRoom& room) { room.starPortChallenge = message; });
    LeaveForBattle(*road);
    // The chapter id picks the kind of battle: 12 converts to a freedom battle of sub-type Galaxy,
    // while 0 falls through to a friend fight against fromPlayerId.
    if (message.chapterId() > 0) {
        auto data = road->Convert([&] { return Convert::ProtoFreedomBattleData2BattleData(message); });
        if (data) road->StartFreedom(std::move(data), EFreedomSubType::Galaxy);
        return;
    }
    auto data = road->Convert([&] { return Convert::ProtoPVPBattleData2BattleData(message); });
    if (data) road->StartFriendFight(std::move(data), message.fromPlayerId());
}

void GalaxyBattleServerHandlers::OnS2CChallengeEntrustChapter(pb::S2CChallengeEntrustChapter& message) {
    HOTFIX_HOOK(Method::OnS2CChallengeEntrustChapter, void, this, message);
    Log::d("OnS2CChallengeEntrustChapter");
    IGalaxyBattleRoad* road = RoadFor("OnS2CChallengeEntrustChapter");
    if (!road || !CurrentGalaxyRoom()) return;
    PauseAndKeep(*road, [&](GalaxyRoom& room) { room.entrustChallenge = message; });
    LeaveForBattle(*road);
    // Only a positive chapter id is converted. With 0 or below the handler ends here, with the
    // challenge already kept in the room.
    if (message.chapaterId() <= 0) return;
    auto data = road->Convert([&] { return Convert::ProtoFreedomBattleData2BattleData(message); });
    if (data) road->StartFreedom(std::move(data), EFreedomSubType::Entrust);
}

void GalaxyBattleServerHandlers::OnS2CStarPortGensChallenge(pb::S2CStarPortGensChallenge& message) {
    HOTFIX_HOOK(Method::OnS2CStarPortGensChallenge, void, this, message);
    // Tested ahead of everything else, so a message with chapter 0 neither pauses the galaxy nor
    // logs a missing road.
    if (message.chapterId() == 0) return;
    IGalaxyBattleRoad* road = RoadFor("OnS2CStarPortGensChallenge");
    if (!road || !CurrentGalaxyRoom()) return;
    PauseAndKeep(*road, [&](GalaxyRoom& room) { room.gensPortChallenge = message; });
    LeaveForBattle(*road);
    auto data = road->Convert([&] { return Convert::ProtoFreedomBattleData2BattleData(message); });
    if (data) road->StartFreedom(std::move(data), EFreedomSubType::GensGalaxyPort);
}

// Has no chapter branch: an NPC challenge is converted as a freedom battle whatever the message
// holds, and the message is kept in the room's npcChallenge.
void GalaxyBattleServerHandlers::OnS2CGalaxyNPCChallenge(pb::S2CGalaxyNPCChallenge& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxyNPCChallenge, void, this, message);
    IGalaxyBattleRoad* road = RoadFor("OnS2CGalaxyNPCChallenge");
    if (!road || !CurrentGalaxyRoom()) return;
    PauseAndKeep(*road, [&](GalaxyRoom& room) { room.npcChallenge = message; });
    LeaveForBattle(*road);
    auto data = road->Convert([&] { return Convert::ProtoFreedomBattleData2BattleData(message); });
    if (data) road->StartFreedom(std::move(data), EFreedomSubType::GalaxyNPC);
}

void GalaxyBattleServerHandlers::OnS2CChallengeMonsterMine(pb::S2CChallengeMonsterMine& message) {
    HOTFIX_HOOK(Method::OnS2CChallengeMonsterMine, void, this, message);
    // Hidden before the first possible return, so the mask also goes away when the challenge is
    // dropped for want of a road or a room.
    BusyMask::Hide();
    IGalaxyBattleRoad* road = RoadFor("OnS2CChallengeMonsterMine");
    if (!road || !CurrentGalaxyRoom()) return;
    PauseAndKeep(*road, [&](GalaxyRoom& room) { room.mineChallenge = message; });
    LeaveForBattle(*road);
    auto data = road->Convert([&] { return Convert::ProtoFreedomBattleData2BattleData(message); });
    if (!data) return;
    // Both branches pass the same data and the GalaxyMine sub-type, and differ only in how the
    // fight runs. The choice has to agree with OnS2CChallengeMonsterMineResult, which opens the
    // fast-fight result for mines that are not of the full type.
    if (IsFullBattleMine(message.mineId())) {
        road->StartFreedom(std::move(data), EFreedomSubType::GalaxyMine);
    } else {
        road->StartFastFight(std::move(data), EFreedomSubType::GalaxyMine);
    }
}

void GalaxyBattleServerHandlers::OnS2CGalaxyPlanetChallenge(pb::S2CGalaxyPlanetChallenge& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxyPlanetChallenge, void, this, message);
    Log::d("收到挑战 ");
    IGalaxyBattleRoad* road = RoadFor("OnS2CGalaxyPlanetChallenge");
    if (!road || !CurrentGalaxyRoom()) return;
    PauseAndKeep(*road, [&](GalaxyRoom& room) { room.planetChallenge = message; });
    LeaveForBattle(*road);
    // Same split as for star ports: a positive chapter starts a freedom battle, here of sub-type
    // GalaxyPlanet, and 0 or below a friend fight against fromPlayerId.
    if (message.chapterId() > 0) {
        auto data = road->Convert([&] { return Convert::ProtoFreedomBattleData2BattleData(message); });
        if (data) road->StartFreedom(std::move(data), EFreedomSubType::GalaxyPlanet);
        return;
    }
    auto data = road->Convert([&] { return Convert::ProtoPVPBattleData2BattleData(message); });
    if (data) road->StartFriendFight(std::move(data), message.fromPlayerId());
}

// Needs no galaxy room and keeps no challenge, so it pauses through the road directly instead of
// through PauseAndKeep.
void GalaxyBattleServerHandlers::OnS2CChallengeBattleSunMonster(pb::S2CChallengeBattleSunMonster& message) {
    HOTFIX_HOOK(Method::OnS2CChallengeBattleSunMonster, void, this, message);
    IGalaxyBattleRoad* road = RoadFor("OnS2CChallengeBattleSunMonster");
    if (!road) return;
    road->PauseGalaxy();
    LeaveForBattle(*road);
    auto data = road->Convert([&] { return Convert::ProtoFreedomBattleData2BattleData(message); });
    if (data) road->StartFreedom(std::move(data), EFreedomSubType::GalaxySunMonster);
}

}  // namespace game
