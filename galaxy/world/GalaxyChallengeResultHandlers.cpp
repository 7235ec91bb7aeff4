// The challenges' results and the changes of the galaxy's ports, mines, suns and planets.

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "config/tables/CSVGalaxyMineConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/objects/GalaxyMine.h"
#include "galaxy/objects/GalaxyMineManager.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyPort.h"
#include "galaxy/objects/GalaxyPortManager.h"
#include "galaxy/objects/GalaxySun.h"
#include "galaxy/objects/PlayerStarPortManager.h"
#include "galaxy/objects/SunMonster.h"
#include "galaxy/world/GalaxyBattleServerHandlers.h"
#include "galaxy/world/GalaxyHandlersMethodNumbers.h"
#include "galaxy/world/GalaxyManager.h"
#include "galaxy/world/GalaxyRoom.h"
#include "network/PlayerManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyBattleServerHandlers;

namespace {

// Has to equal the constant of the same name in GalaxyBattleStartHandlers.cpp: the start uses it
// to choose the kind of fight, and the result uses it to decide whether the fast-fight screen
// opens.
constexpr int32_t kFullBattleMineType = 4;

GalaxyManager& Manager() { return GalaxyManager::Instance(); }
GalaxyPlayerManager& GalaxyPlayer() { return GalaxyPlayerManager::Instance(); }
GameEventCenter& Events() { return GameEventCenter::Instance(); }

// Each object `find` names that the room holds takes its record; one it does not hold is
// logged and skipped.
template <class Object, class Record, class Find>
void SetObjectData(const std::vector<Record>& records, Find&& find, const char* kind) {
    for (const Record& record : records) {
        if (Object* object = find(record)) {
            // Each object gets its own copy of the record, so it does not depend on the message's
            // list staying alive.
            object->SetData(std::make_shared<Record>(record));
        } else {
            Log::w(fmt::format("the galaxy room holds no {0} of that id; its change is dropped", kind));
        }
    }
}

// Records the outcome under the own player's id; true stands for a lost challenge.
void SetChallengeLose(bool lost) { Manager().SetChallengeTime(Manager().PlayerId(), lost); }

// Copies the record so that it can outlive the message. Null stays null and is not turned into an
// empty record.
std::shared_ptr<pb::ProtoFighterInfo> Shared(const pb::ProtoFighterInfo* info) {
    return info ? std::make_shared<pb::ProtoFighterInfo>(*info) : nullptr;
}

// A message without fighter info leaves the stored one as it is instead of clearing it.
void SetMineFightInfo(const pb::ProtoFighterInfo* info) {
    if (info) GalaxyPlayer().SetMineFightInfo(Shared(info));
}

// A mine without a config row counts as a fast one, just as at the start of the fight, so its
// result is shown on the fast-fight screen.
bool IsFullBattleMine(int32_t mineId) {
    const auto row = CSV::CSVGalaxyMineConfig::Get(mineId);
    return row && row->iType == kFullBattleMineType;
}

}  // namespace

void GalaxyBattleServerHandlers::OnS2CNotifyGalaxyBattleResult(pb::S2CNotifyGalaxyBattleResult& message) {
    HOTFIX_HOOK(Method::OnS2CNotifyGalaxyBattleResult, void, this, message);
    // The manager gets the result in every case. Only the refresh of the own fighter below depends
    // on the message carrying one.
    Manager().OnChallangeGalaxyEnemy(message);
    if (!message.myFighterInfo()) return;
    auto own = Shared(message.myFighterInfo());
    GalaxyPlayer().SetMineFightInfo(own);
    // The room receives the same copy that went to the player manager just before, so both are
    // given one object and not two equal ones. Without a room only the player manager is updated.
    if (GalaxyRoom* room = CurrentGalaxyRoom()) room->ResetMyFinghtInfo(own);
}

void GalaxyBattleServerHandlers::OnS2CStarPortChallengeResult(pb::S2CStarPortChallengeResult& message) {
    HOTFIX_HOOK(Method::OnS2CStarPortChallengeResult, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoom();
    // The port id is taken from the challenge that OnS2CStarPortChallenge kept in the room.
    // Without that kept challenge there is no way to tell which port the result belongs to, so it
    // is dropped.
    if (!room || !room->Ports || !room->starPortChallenge || !message.starPortInfo()) return;
    const int32_t portId = room->starPortChallenge->portId();
    GalaxyPort* port = room->Ports->Get(portId);
    if (!port) {
        Log::w(fmt::format("OnS2CStarPortChallengeResult: the room holds no star port {0}", portId));
        return;
    }
    port->SetData(std::make_shared<pb::ProtoStarPortInfo>(*message.starPortInfo()));
}

// Works on two levels: the objects standing in the room, if there is one, and the lists in the
// player manager, which are updated with or without a room. Room and object managers are therefore
// tested separately for ports and suns, and a missing one does not end the handler.
void GalaxyBattleServerHandlers::OnS2CNotifyGalaxyChange(pb::S2CNotifyGalaxyChange& message) {
    HOTFIX_HOOK(Method::OnS2CNotifyGalaxyChange, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoom();
    if (room && room->Ports) {
        SetObjectData<GalaxyPort>(
            message.starPortInfos(), [&](const pb::ProtoStarPortInfo& info) { return room->Ports->Get(info.id()); },
            "star port");
    }
    // Ports and mines are merged only when the notice carries its star-port list.
    if (!message.starPortInfos().empty()) {
        GalaxyPlayer().SetStarPortInfos(std::make_shared<std::vector<pb::ProtoStarPortInfo>>(message.starPortInfos()),
                                        true);
        // Mines have no room objects updated in this handler; their records go only to the player
        // manager.
        GalaxyPlayer().SetOreInfos(std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>(message.mineInfos()), true);
    }
    if (room && room->Suns) {
        SetObjectData<GalaxySun>(
            message.sunInfos(), [&](const pb::ProtoSunInfo& info) { return room->Suns->Get(info.sunId()); }, "sun");
    }
    // Called even when the sun list is empty or no room exists, and after the room's suns have
    // taken their new records.
    GalaxyPlayer().SunInfoChange(message.sunInfos());
}

void GalaxyBattleServerHandlers::OnS2CStarPortGensChallengeResult(pb::S2CStarPortGensChallengeResult& message) {
    HOTFIX_HOOK(Method::OnS2CStarPortGensChallengeResult, void, this, message);
    Log::d(fmt::format("<<<  OnS2CStarPortGensChallengeResult  {0}    {1}", message.result(), message.gensPortSrl()));
    Manager().OnStarPortGensChallengeResult(message);
}

void GalaxyBattleServerHandlers::OnS2CStarPortGensChange(pb::S2CStarPortGensChange& message) {
    HOTFIX_HOOK(Method::OnS2CStarPortGensChange, void, this, message);
    Manager().OnStarPortGensChange(message);
}

void GalaxyBattleServerHandlers::OnS2CLocateGensGalaxyPort(pb::S2CLocateGensGalaxyPort& message) {
    HOTFIX_HOOK(Method::OnS2CLocateGensGalaxyPort, void, this, message);
    // A message without port info is ignored, because there would be nothing to place.
    if (message.portInfo()) Manager().PlaceNewGensPort(*message.portInfo());
}

// The port is created only in the room's own port manager. With no room, or a room without that
// manager, the message has no effect.
void GalaxyBattleServerHandlers::OnS2CLocatePlayerStarPort(pb::S2CLocatePlayerStarPort& message) {
    HOTFIX_HOOK(Method::OnS2CLocatePlayerStarPort, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoom();
    if (room && room->playerPorts && message.portInfo()) room->playerPorts->CreatePort(*message.portInfo());
}

void GalaxyBattleServerHandlers::OnS2CGalaxyPlayerStarPortChange(pb::S2CGalaxyPlayerStarPortChange& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxyPlayerStarPortChange, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoom();
    if (room && room->playerPorts) room->playerPorts->OnPlayerStarPortChange(message);
}

void GalaxyBattleServerHandlers::OnS2CGetSelfPlayerStarPort(pb::S2CGetSelfPlayerStarPort& message) {
    HOTFIX_HOOK(Method::OnS2CGetSelfPlayerStarPort, void, this, message);
    // The event carries its own copy, so a listener may hold on to it after this handler has
    // returned.
    Events().Post(GameEventID::OnS2CGetSelfPlayerStarPort, std::make_shared<pb::S2CGetSelfPlayerStarPort>(message));
}

void GalaxyBattleServerHandlers::OnS2CGalaxyNPCChallengeResult(pb::S2CGalaxyNPCChallengeResult& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxyNPCChallengeResult, void, this, message);
    // Result 0 is a loss. Any other result writes nothing, unlike the mine result below, which
    // also records a win.
    if (message.result() == 0) SetChallengeLose(true);
}

// Records the outcome, then updates the mine, then the own fighter, and opens the result screen
// last, so that the screen comes up over data that is already current. Each part depends on its
// own piece of the message, and a missing piece skips just that part.
void GalaxyBattleServerHandlers::OnS2CChallengeMonsterMineResult(pb::S2CChallengeMonsterMineResult& message) {
    HOTFIX_HOOK(Method::OnS2CChallengeMonsterMineResult, void, this, message);
    // Written for both outcomes, so a win after a loss sets the flag back to false.
    SetChallengeLose(message.result() == 0);
    const pb::ProtoGalaxyMineInfo* mineInfo = message.mineInfo();
    if (mineInfo) {
        // The parentheses build a list of one element holding this mine. It goes through the same
        // merging call as a full notice.
        GalaxyPlayer().SetOreInfos(std::make_shared<std::vector<pb::ProtoGalaxyMineInfo>>(1, *mineInfo), true);
        GalaxyRoom* room = CurrentGalaxyRoom();
        GalaxyMine* mine = room && room->Mines ? room->Mines->Get(mineInfo->id()) : nullptr;
        if (mine) {
            mine->SetData(std::make_shared<pb::ProtoGalaxyMineInfo>(*mineInfo));
        } else if (room) {
            Log::w(fmt::format("OnS2CChallengeMonsterMineResult: the room holds no mine {0}", mineInfo->id()));
        }
    }
    const pb::ProtoFighterInfo* own = message.myFighterInfo();
    // Only a record that carries the own player's id may replace the room's own fighter; another
    // player's is ignored.
    if (own && own->playerId() == game::Player::PlayerManager::Instance().GetPlayerID()) {
        if (GalaxyRoom* room = CurrentGalaxyRoom()) room->ResetMyFinghtInfo(Shared(own));
    }
    // A mine of the full type was fought as a real battle and gets no fast-fight screen. A type 4
    // mine ends here, a type 2 mine goes on, and so does a result without mine info, since its
    // type cannot be looked up.
    if (mineInfo && IsFullBattleMine(mineInfo->id())) return;
    if (IGalaxyBattleRoad* road = RoadFor("OnS2CChallengeMonsterMineResult")) {
        road->OpenFastFightResult(std::make_shared<pb::S2CChallengeMonsterMineResult>(message));
    }
}

void GalaxyBattleServerHandlers::OnS2CGalaxyPlanetChallengeResult(pb::S2CGalaxyPlanetChallengeResult& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxyPlanetChallengeResult, void, this, message);
    // The battle is disposed of before the result is passed on. A missing road is logged and skips
    // only that step, so the player manager still gets the result.
    if (IGalaxyBattleRoad* road = RoadFor("OnS2CGalaxyPlanetChallengeResult")) road->CommonDisposeBattle();
    GalaxyPlayer().ReceivePlanetChallengeResult(message);
}

void GalaxyBattleServerHandlers::OnS2CGetGalaxyDefendInfo(pb::S2CGetGalaxyDefendInfo& message) {
    HOTFIX_HOOK(Method::OnS2CGetGalaxyDefendInfo, void, this, message);
    // An old port id other than 0 is passed to Lua with the two-port call. 0 means there is no old
    // port and takes the plain call.
    if (message.oldPortId() != 0) {
        Gameplay::CSCalLuaEventCenter::Instance().CallSendDefendTwo(message.oldPortId());
    } else {
        Gameplay::CSCalLuaEventCenter::Instance().CallSendDefend(0);
    }
}

void GalaxyBattleServerHandlers::OnS2CDefendStarPort(pb::S2CDefendStarPort& message) {
    HOTFIX_HOOK(Method::OnS2CDefendStarPort, void, this, message);
    // Nothing of the message is read: its arrival alone tells the Lua side to refresh the defence.
    Gameplay::CSCalLuaEventCenter::Instance().CallSendRefreshDefend(0);
}

void GalaxyBattleServerHandlers::OnS2CBuyStarPortItem(pb::S2CBuyStarPortItem& message) {
    HOTFIX_HOOK(Method::OnS2CBuyStarPortItem, void, this, message);
    GalaxyPlayer().RefreshBuyStarPort(message);
}

void GalaxyBattleServerHandlers::OnS2CGalaxyMine(pb::S2CGalaxyMine& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxyMine, void, this, message);
    GalaxyPlayer().RefreshOreInfo(message);
}

void GalaxyBattleServerHandlers::OnS2CGalaxyMineChange(pb::S2CGalaxyMineChange& message) {
    HOTFIX_HOOK(Method::OnS2CGalaxyMineChange, void, this, message);
    // The change value is only used together with a mine, so a message without mine info is
    // dropped whole.
    if (message.mineInfo()) GalaxyPlayer().OnSetDisposeOre(*message.mineInfo(), message.change());
}

// Takes over the fighter as it stands after the entrusted task. As in the two handlers that
// follow, only the player manager is updated and the room's own fighter is left alone.
void GalaxyBattleServerHandlers::OnS2CFinishEntrust(pb::S2CFinishEntrust& message) {
    HOTFIX_HOOK(Method::OnS2CFinishEntrust, void, this, message);
    SetMineFightInfo(message.myFighterInfo());
}

void GalaxyBattleServerHandlers::OnS2CPlanetPullBack(pb::S2CPlanetPullBack& message) {
    HOTFIX_HOOK(Method::OnS2CPlanetPullBack, void, this, message);
    SetMineFightInfo(message.myFighterInfo());
}

void GalaxyBattleServerHandlers::OnS2CNotifyEntrustChapterResult(pb::S2CNotifyEntrustChapterResult& message) {
    HOTFIX_HOOK(Method::OnS2CNotifyEntrustChapterResult, void, this, message);
    Log::d("OnS2CNotifyEntrustChapterResult");
    SetMineFightInfo(message.myFighterInfo());
}

void GalaxyBattleServerHandlers::OnS2CGetStarPortShopItemInfo(pb::S2CGetStarPortShopItemInfo& message) {
    HOTFIX_HOOK(Method::OnS2CGetStarPortShopItemInfo, void, this, message);
    GalaxyPlayer().ShopItemInfos = message.shopItemInfos();
    GalaxyPlayer().NextRefreshTime = message.nextRefreshTime();
    // Posted after both fields are written. The event carries no data, so listeners have to read
    // the new items and refresh time from the player manager.
    Events().Post(GameEventID::RefreshProtShopDesShow);
}

// Like the handlers down to OnS2CRecycleMine, it passes the message on whole. The player manager
// does the work, so these run the same with or without a galaxy room.
void GalaxyBattleServerHandlers::OnS2CGetGalaxyPlanetInfo(pb::S2CGetGalaxyPlanetInfo& message) {
    HOTFIX_HOOK(Method::OnS2CGetGalaxyPlanetInfo, void, this, message);
    GalaxyPlayer().ReceivePlanetAllInfo(message);
}

void GalaxyBattleServerHandlers::OnS2CGetGalaxyPlanetDefendHistory(pb::S2CGetGalaxyPlanetDefendHistory& message) {
    HOTFIX_HOOK(Method::OnS2CGetGalaxyPlanetDefendHistory, void, this, message);
    GalaxyPlayer().ReceivePlanetDefendHistory(message);
}

void GalaxyBattleServerHandlers::OnS2CPlanetItemLevelUp(pb::S2CPlanetItemLevelUp& message) {
    HOTFIX_HOOK(Method::OnS2CPlanetItemLevelUp, void, this, message);
    GalaxyPlayer().ReceivePlanetItemLeveUp(message);
}

void GalaxyBattleServerHandlers::OnS2CBuyPlanetItem(pb::S2CBuyPlanetItem& message) {
    HOTFIX_HOOK(Method::OnS2CBuyPlanetItem, void, this, message);
    GalaxyPlayer().ReceivePlanetItemBuy(message);
}

void GalaxyBattleServerHandlers::OnS2CRecycleMine(pb::S2CRecycleMine& message) {
    HOTFIX_HOOK(Method::OnS2CRecycleMine, void, this, message);
    GalaxyPlayer().ReceiveRecycle(message);
}

// Start and finish of a sun battle go to the galaxy manager rather than to the player manager, and
// no room is tested here.
void GalaxyBattleServerHandlers::OnS2CStartBattleSun(pb::S2CStartBattleSun& message) {
    HOTFIX_HOOK(Method::OnS2CStartBattleSun, void, this, message);
    GalaxyManager::Instance().DecalareInStellar(message);
}

void GalaxyBattleServerHandlers::OnS2CBattleSunFinished(pb::S2CBattleSunFinished& message) {
    HOTFIX_HOOK(Method::OnS2CBattleSunFinished, void, this, message);
    GalaxyManager::Instance().StellarBattleSunFinished(message);
}

void GalaxyBattleServerHandlers::OnS2CBattleSunMonsterChange(pb::S2CBattleSunMonsterChange& message) {
    HOTFIX_HOOK(Method::OnS2CBattleSunMonsterChange, void, this, message);
    GalaxyRoom* room = CurrentGalaxyRoom();
    // Monster changes matter only to a room that has sun monsters; otherwise the message is
    // dropped and nothing is stored for later.
    if (room && room->sunMonsters) room->sunMonsters->OnMonsterChange(message);
}

void GalaxyBattleServerHandlers::OnS2CStartDeclareBattleSun(pb::S2CStartDeclareBattleSun& message) {
    HOTFIX_HOOK(Method::OnS2CStartDeclareBattleSun, void, this, message);
    // Set before the event goes out, so a listener that reads the flag already sees the new state.
    // The flag is a single one for the client, and the player's id travels only in the event.
    GalaxyPlayer().startDeclareBattle = true;
    Events().Post(GameEventID::StartDeclareBattle, message.playerId());
}

// The counterpart of the start handler, in the same order: the flag falls first, then the event
// names the player. A stop without an earlier start just writes false again and still posts.
void GalaxyBattleServerHandlers::OnS2CStopDeclareBattleSun(pb::S2CStopDeclareBattleSun& message) {
    HOTFIX_HOOK(Method::OnS2CStopDeclareBattleSun, void, this, message);
    GalaxyPlayer().startDeclareBattle = false;
    Events().Post(GameEventID::StopDeclareBattle, message.playerId());
}

}  // namespace game
