/*
 * Turns the end of a battle into one result message per game mode and hands it to the logic or the
 * battle server's proxy. The ids come from the battle data, the battle manager or, for several
 * galaxy modes, from the challenge reply that the galaxy room keeps; when that reply is gone, the
 * function logs it and sends nothing. Boss modes add the hit points lost and the shield left,
 * which BossValues works out from the battle's starting data and the ships still registered. The
 * functions hold no state between calls, so guarding against a second report is up to the caller.
 */
#include "battle/units/ResultReports.h"

#include <algorithm>
#include <cmath>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleData.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/IGalaxyRoomChallenges.h"
#include "battle/units/ModeMethodNumbers.h"
#include "battle/units/ResultServers.h"
#include "config/tables/CSVStellarMonsteConfig.h"
#include "core/lua/LuaScriptManager.h"
#include "network/BattleServerProxy.h"
#include "network/LogicServerProxy.h"
#include "network/PlayerManager.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::ResultReports;

// For the messages whose result is a number; others, such as the entrust and normal chapter
// results, take the bool itself.
int32_t ResultCode(bool isWin) { return isWin ? 1 : 0; }

AirShipBattleMgr& Mgr() { return AirShipBattleMgr::Instance(); }

// The cast gives null both when there is no controller and when it is of another type, so callers
// test the pointer before use.
PlayerFightDataCtrl* Statistics() { return dynamic_cast<PlayerFightDataCtrl*>(Mgr().GetPlayerFightDataCtrl()); }

int64_t LocalPlayerDamage() {
    PlayerFightDataCtrl* statistics = Statistics();
    PlayerFightInfo* player = statistics != nullptr ? statistics->GetPlayer() : nullptr;
    // Missing statistics or a missing player count as 0 damage, so the result is still sent.
    return player != nullptr ? player->damageValue : 0;
}

// The galaxy room's kept reply, or null with a log naming the message that is not sent.
template <class Reply>
const Reply* KeptReply(const Reply* (IGalaxyRoomChallenges::*reply)() const, const char* resultName) {
    // The getter is passed as a member pointer, so one function serves each kind of reply. No room
    // and a room without that reply are treated alike. The pointer refers to the room's own
    // object, so callers read it straight away and do not store it.
    const IGalaxyRoomChallenges* room = IGalaxyRoomChallenges::Room();
    const Reply* kept = room != nullptr ? (room->*reply)() : nullptr;
    if (kept == nullptr) {
        engine::Debug::LogErrorFormat("{0}: the galaxy room keeps no {1}; the result is not sent", resultName,
                                      Reply::Info().name);
    }
    return kept;
}

template <class Request, class Reply>
void CopyOtherBattleInfo(Request& request, const Reply& kept) {
    // The info is optional in the reply; when it is absent the request's field stays unset and is
    // not filled with an empty value.
    if (kept.otherBattleInfo() != nullptr) {
        request.SetOtherBattleInfo(*kept.otherBattleInfo());
    }
}

}  // namespace

void ResultReports::SendArenaResult(bool isWin) {
    HOTFIX_HOOK(Method::SendArena, void, isWin);
    // The settlement view opens before the request is even built, so it shows the local outcome
    // and does not wait for the server.
    LuaScriptManager::Instance().OpenArenaSettlementView(isWin);
    pb::C2SNotifyJJCResult request;
    request.SetSuccess(isWin);
    request.SetAttackedId(Mgr().EnemyPlayerId());
    request.SetType(Mgr().PVPFightType());
    ResultServers::Send(ResultServers::Logic(), &LogicServerProxy::C2SNotifyJJCResult, request);
}

void ResultReports::SendFriendResult(bool isWin) {
    HOTFIX_HOOK(Method::SendFriend, void, isWin);
    pb::C2SFriendBattleResult request;
    request.SetSuccess(isWin);
    request.SetFriendId(0);
    ResultServers::Send(ResultServers::Logic(), &LogicServerProxy::C2SFriendBattleResult, request);
}

void ResultReports::SendGalaxyBattleResult(bool isWin, const BattleData& battleData) {
    HOTFIX_HOOK(Method::SendGalaxyBattle, void, isWin, const_cast<BattleData*>(&battleData));
    pb::C2SNotifyGalaxyBattleResult request;
    // This message has no result flag: the outcome lies in which id goes where. With player 7 and
    // enemy 9, a loss sends 9 as the winner and 7 as the loser.
    request.SetWinPlayerId(isWin ? battleData.GalaxyPlayerId : battleData.GalaxyEnemyId);
    request.SetLosePlayerId(isWin ? battleData.GalaxyEnemyId : battleData.GalaxyPlayerId);
    ResultServers::Send(ResultServers::Battle(), &BattleServerProxy::C2SNotifyGalaxyBattleResult, request);
}

void ResultReports::SendStarPortResult(bool isWin) {
    HOTFIX_HOOK(Method::SendStarPort, void, isWin);
    const auto* kept = KeptReply(&IGalaxyRoomChallenges::s2CStarPortChallenge, "C2SStarPortChallengeResult");
    if (kept == nullptr) {
        return;
    }
    pb::C2SStarPortChallengeResult request;
    request.SetPortId(kept->portId());
    CopyOtherBattleInfo(request, *kept);
    request.SetResult(ResultCode(isWin));
    ResultServers::Send(ResultServers::Battle(), &BattleServerProxy::C2SStarPortChallengeResult, request);
}

void ResultReports::SendPlanetResult(bool isWin, const char* logLine) {
    HOTFIX_HOOK(Method::SendPlanet, void, isWin, logLine);
    // Logged ahead of the reply check, so the caller's line appears even when no result is sent.
    engine::Debug::Log(logLine);
    const auto* kept = KeptReply(&IGalaxyRoomChallenges::s2CGalaxyPlanetChallenge, "C2SGalaxyPlanetChallengeResult");
    if (kept == nullptr) {
        return;
    }
    pb::C2SGalaxyPlanetChallengeResult request;
    request.SetSrlId(kept->srlId());
    CopyOtherBattleInfo(request, *kept);
    request.SetResult(ResultCode(isWin));
    ResultServers::Send(ResultServers::Battle(), &BattleServerProxy::C2SGalaxyPlanetChallengeResult, request);
}

void ResultReports::SendNormalFreedomResult(bool isWin, const BattleData& battleData) {
    HOTFIX_HOOK(Method::SendNormal, void, isWin, const_cast<BattleData*>(&battleData));
    pb::C2SNotifyBattleResult request;
    request.SetChapterId(battleData.DungeonID);
    // The percentage and the round are constants here, whatever isWin is; the outcome travels only
    // in the result field below.
    request.SetCompletePercent(100);
    request.SetStickTime(Mgr().GetBattleDurTime());
    request.SetRound(1);
    CoinCtrl* coins = Mgr().GetCoinCtrl();
    // The coins held at the moment of sending, or 0 when the battle has no coin controller.
    request.SetGold(coins != nullptr ? coins->CurCoin() : 0);
    request.SetResult(isWin);
    ResultServers::Send(ResultServers::Logic(), &LogicServerProxy::C2SNotifyBattleResult, request);
}

void ResultReports::SendUnionBossResult(const BattleData& battleData, const FighterLogicColletion* registry) {
    HOTFIX_HOOK(Method::SendUnionBoss, void, const_cast<BattleData*>(&battleData),
                const_cast<FighterLogicColletion*>(registry));
    int64_t reduceHp = 0;
    int64_t shield = 0;
    // mainOnly is false, so the starting hit points come from the first attacking ship in the
    // battle data, main or not.
    BossValues(battleData, registry, false, reduceHp, shield);
    pb::C2SGensBossBattleResult request;
    request.SetBossId(battleData.BossId);
    request.SetReduceHp(reduceHp);
    request.SetShield(shield);
    // The local player's own damage, which is counted apart from reduceHp, the boss's loss from
    // all sources.
    request.SetDamage(LocalPlayerDamage());
    ResultServers::Send(ResultServers::Logic(), &LogicServerProxy::C2SGensBossBattleResult, request);
}

void ResultReports::SendEntrustResult(bool isWin) {
    HOTFIX_HOOK(Method::SendEntrust, void, isWin);
    const auto* kept = KeptReply(&IGalaxyRoomChallenges::s2CChallengeEntrustChapter, "C2SNotifyEntrustChapterResult");
    if (kept == nullptr) {
        return;
    }
    pb::C2SNotifyEntrustChapterResult request;
    request.SetResult(isWin);
    request.SetChapterId(kept->chapaterId());
    ResultServers::Send(ResultServers::Battle(), &BattleServerProxy::C2SNotifyEntrustChapterResult, request);
}

void ResultReports::SendMultiPlayerResult(bool isWin, const BattleData& battleData) {
    HOTFIX_HOOK(Method::SendMultiPlayer, void, isWin, const_cast<BattleData*>(&battleData));
    pb::C2SNotifyDoubleChallengeResult request;
    request.SetResult(ResultCode(isWin));
    request.SetChapterId(battleData.DungeonID);
    // A lone player is no team, and the damage share is then left unset in the request.
    const bool team = battleData.multiPlayerInfos.Count() > 1;
    request.SetTeam(team);
    request.SetRoomSrl(battleData.roomId);
    if (team) {
        PlayerFightDataCtrl* statistics = Statistics();
        PlayerFightInfo* player =
            statistics != nullptr ? statistics->GetPlayer(Player::PlayerManager::Instance().GetPlayerID()) : nullptr;
        // Missing statistics give 0 here, which DamagePercent answers with 0 and not with a
        // division by zero.
        const int64_t defenseDamage = statistics != nullptr ? statistics->GetDefenseDamageValue() : 0;
        request.SetDamagePercent(DamagePercent(player != nullptr ? player->damageValue : 0, defenseDamage));
    }
    ResultServers::Send(ResultServers::Logic(), &LogicServerProxy::C2SNotifyDoubleChallengeResult, request);
}

void ResultReports::SendGensGalaxyPortResult(bool isWin, const BattleData& battleData,
                                             const FighterLogicColletion* registry) {
    HOTFIX_HOOK(Method::SendGensGalaxyPort, void, isWin, const_cast<BattleData*>(&battleData),
                const_cast<FighterLogicColletion*>(registry));
    const auto* kept = KeptReply(&IGalaxyRoomChallenges::s2CStarPortGensChallenge, "C2SStarPortGensChallengeResult");
    if (kept == nullptr) {
        return;
    }
    int64_t reduceHp = 0;
    int64_t shield = 0;
    // mainOnly is true: only an attacking ship marked as main supplies the starting hit points.
    BossValues(battleData, registry, true, reduceHp, shield);
    pb::C2SStarPortGensChallengeResult request;
    request.SetGensPortSrl(kept->gensPortSrl());
    CopyOtherBattleInfo(request, *kept);
    request.SetResult(ResultCode(isWin));
    request.SetBossHpReduce(reduceHp);
    request.SetBossShield(shield);
    ResultServers::Send(ResultServers::Battle(), &BattleServerProxy::C2SStarPortGensChallengeResult, request);
}

void ResultReports::SendGalaxyNPCResult(bool isWin) {
    HOTFIX_HOOK(Method::SendGalaxyNPC, void, isWin);
    const auto* kept = KeptReply(&IGalaxyRoomChallenges::s2CGalaxyNPCChallenge, "C2SGalaxyNPCChallengeResult");
    if (kept == nullptr) {
        return;
    }
    pb::C2SGalaxyNPCChallengeResult request;
    request.SetNpcSrl(kept->npcSrl());
    CopyOtherBattleInfo(request, *kept);
    request.SetResult(ResultCode(isWin));
    ResultServers::Send(ResultServers::Battle(), &BattleServerProxy::C2SGalaxyNPCChallengeResult, request);
}

void ResultReports::SendGalaxyMineResult(bool isWin) {
    HOTFIX_HOOK(Method::SendGalaxyMine, void, isWin);
    const auto* kept = KeptReply(&IGalaxyRoomChallenges::s2CChallengeMonsterMine, "C2SChallengeMonsterMineResult");
    if (kept == nullptr) {
        return;
    }
    pb::C2SChallengeMonsterMineResult request;
    request.SetMineSrlId(kept->mineSrlId());
    request.SetResult(ResultCode(isWin));
    ResultServers::Send(ResultServers::Battle(), &BattleServerProxy::C2SChallengeMonsterMineResult, request);
}

void ResultReports::SendGalaxySunMonsterResult(bool isWin, const BattleData& battleData,
                                               const FighterLogicColletion* registry) {
    HOTFIX_HOOK(Method::SendGalaxySunMonster, void, isWin, const_cast<BattleData*>(&battleData),
                const_cast<FighterLogicColletion*>(registry));
    pb::C2SChallengeBattleSunMonsterResult request;
    request.SetResult(ResultCode(isWin));
    request.SetMonsterSrlId(battleData.monsterSrlId);
    CSV::CSVStellarMonsteConfig::Ptr monster = CSV::CSVStellarMonsteConfig::Get(battleData.monsterId);
    // Boss values go out only for rows of type 1. For other types, or when the row is not found,
    // both fields stay unset.
    if (monster && monster->iType == 1) {
        int64_t reduceHp = 0;
        int64_t shield = 0;
        BossValues(battleData, registry, true, reduceHp, shield);
        // Despite the setter's name this is the amount of hit points lost, not the amount left.
        request.SetBossHp(reduceHp);
        request.SetShield(shield);
    }
    ResultServers::Send(ResultServers::Battle(), &BattleServerProxy::C2SChallengeBattleSunMonsterResult, request);
}

// Compares the boss's hit points at the start, from the battle data, with those of the attacking
// ship now in the registry. Both outputs are written on each call and are at least 0. mainOnly
// narrows just the search in the battle data; the registry search takes the first attacking ship
// in either case.
void ResultReports::BossValues(const BattleData& battleData, const FighterLogicColletion* registry, bool mainOnly,
                               int64_t& reduceHp, int64_t& shield) {
    HOTFIX_HOOK(Method::BossValues, void, const_cast<BattleData*>(&battleData),
                const_cast<FighterLogicColletion*>(registry), mainOnly, reduceHp, shield);
    int64_t h0 = 0;
    const auto boss =
        std::find_if(battleData.AirShipInfos.begin(), battleData.AirShipInfos.end(), [&](const auto& info) {
            // Entries may be null, so the pointer is tested before its fields are read.
            return info && info->FactionType == EFactionType::Attacker && (!mainOnly || info->IsMain);
        });
    if (boss != battleData.AirShipInfos.end()) {
        h0 = (*boss)->Hp;
    } else {
        engine::Debug::LogError("Boss result: the battle data has no boss ship; its starting hp counts as 0");
    }
    // These stay 0 when the registry is null or has no attacking ship left, so a destroyed and
    // removed boss counts as having lost all its starting hit points.
    int64_t h = 0;
    int64_t s = 0;
    if (registry != nullptr) {
        for (IFighter* ship : registry->GetAirShips()) {
            if (ship == nullptr || ship->FactionType() != EFactionType::Attacker) {
                continue;
            }
            if (const auto* mother = dynamic_cast<const AirShipLogic*>(ship)) {
                h = mother->HP();
                s = mother->Shield();
            }
            // Ends the search at the first attacking ship, even if it is not an AirShipLogic; in
            // that case h and s remain 0.
            break;
        }
    }
    // 5000 at the start and 1200 now gives 3800. The lower bound matters when the battle data has
    // no boss: h0 is then 0 and the difference would be negative.
    reduceHp = std::max<int64_t>(h0 - h, 0);
    shield = std::max<int64_t>(s, 0);
}

// The player's damage as a percentage of the defence damage, with one decimal. There is no upper
// limit, so a player value above the defence value gives more than 100.
float ResultReports::DamagePercent(int64_t playerDamage, int64_t defenseDamage) {
    HOTFIX_HOOK(Method::DamagePercent, float, playerDamage, defenseDamage);
    if (defenseDamage == 0) {
        return 0.0f;
    }
    // The division is done in float and only then widened, so the rounding below works on a value
    // of float precision.
    const double ratio = static_cast<double>(static_cast<float>(playerDamage) / static_cast<float>(defenseDamage));
    // nearbyint rounds halves to even under the default rounding mode.
    const double rounded = std::nearbyint(ratio * 1000.0) / 1000.0;
    // Three decimals of the ratio become one decimal of the percentage: 1234 of 10000 is 0.1234,
    // rounds to 0.123 and returns about 12.3.
    return static_cast<float>(rounded) * 100.0f;
}

}  // namespace game
