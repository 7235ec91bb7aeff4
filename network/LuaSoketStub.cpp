/*
 * Decides which frames reach Lua and passes them on as raw bytes. CanProcessPacket accepts the
 * fixed ids and the ids that both compiled stubs refuse; ProcessPacket splits a packet into id and
 * body and calls the one stored callback. ProcessPacket does not repeat the id check, so its
 * caller has to ask first. Until a callback is set, frames are read and dropped.
 */
#include "network/LuaSoketStub.h"

#include <utility>

#include "protocol/PBCMD.h"
#include "network/NetworkMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

// Ids that reach Lua even though a compiled stub also takes some of them; nine
// are request ids.
HashSet<int32_t> LuaIds() {
    HashSet<int32_t> ids;
    // An id listed here reaches Lua whatever the compiled stubs answer. S2CPing is also on the
    // logic server's list, and its entry here is what lets Lua see it; S2CMonsterDead is on that
    // list but not here, so Lua does not get it.
    for (const pb::PBCMD id : {
             pb::PBCMD::CMDS2CPing,
             pb::PBCMD::CMDC2SGetGalaxyStarPortInfo,
             pb::PBCMD::CMDC2SCreatePlayerStarPort,
             pb::PBCMD::CMDC2SGetPlayerStarPortDetail,
             pb::PBCMD::CMDC2SPlayerStarPortReward,
             pb::PBCMD::CMDC2SStealPlayerStarPort,
             pb::PBCMD::CMDC2SGetSelfPlayerStarPort,
             pb::PBCMD::CMDC2SApplyFollow,
             pb::PBCMD::CMDC2SInviteFollow,
             pb::PBCMD::CMDC2SConfirmFollow,
             pb::PBCMD::CMDS2CPullFightInfo,
             pb::PBCMD::CMDS2CPlayerFightSettlementResult,
             pb::PBCMD::CMDS2CGetInviteInfo,
             pb::PBCMD::CMDS2CAcceptInvite,
             pb::PBCMD::CMDS2CRecvInviteReward,
             pb::PBCMD::CMDS2CGetVipInfo,
             pb::PBCMD::CMDS2CRecvVipReward,
             pb::PBCMD::CMDS2CRecvInvitePlayerReward,
             pb::PBCMD::CMDS2CEnterFight,
             pb::PBCMD::CMDS2CBigFightSettlement,
             pb::PBCMD::CMDS2CGetGensGalaxyPorts,
             pb::PBCMD::CMDS2CSyncGensGalaxyPort,
             pb::PBCMD::CMDS2CGensStartBattleSunNotify,
             pb::PBCMD::CMDS2CSendGensMail,
             pb::PBCMD::CMDS2COpenGensCampPortRedPack,
             pb::PBCMD::CMDS2CDungeonFightResult,
             pb::PBCMD::CMDS2CPictureRecordInfo,
             pb::PBCMD::CMDS2CPictureRecordChange,
             pb::PBCMD::CMDS2CTowerFightResult,
             pb::PBCMD::CMDS2CShipList,
             pb::PBCMD::CMDS2CCostShipPrepare,
             pb::PBCMD::CMDS2CGetChapterInfo,
             pb::PBCMD::CMDS2CChallengeChapter,
             pb::PBCMD::CMDS2CNotifyBattleResult,
             pb::PBCMD::CMDS2CJJCFight,
             pb::PBCMD::CMDS2CGetGalaxyEntrustInfo,
             pb::PBCMD::CMDS2CNotifyGalaxyBattleResult,
             pb::PBCMD::CMDS2CGetAllGalaxyInfo,
             pb::PBCMD::CMDS2CStarPortChallengeResult,
             pb::PBCMD::CMDS2CGetGalaxyStarPortInfo,
             pb::PBCMD::CMDS2CGalaxyMine,
             pb::PBCMD::CMDS2CBuyStarPortItem,
             pb::PBCMD::CMDS2CFinishEntrust,
             pb::PBCMD::CMDS2CNotifyEntrustChapterResult,
             pb::PBCMD::CMDS2CGetGalaxyRoomLineInfo,
             pb::PBCMD::CMDS2CShipDurabilityChange,
             pb::PBCMD::CMDS2CGetStarPortShopItemInfo,
             pb::PBCMD::CMDS2CStarPortGensChallengeResult,
             pb::PBCMD::CMDS2CGalaxyNPCChallengeResult,
             pb::PBCMD::CMDS2CGetGalaxyPlanetInfo,
             pb::PBCMD::CMDS2CBuyPlanetItem,
             pb::PBCMD::CMDS2CGetStarPortEntrustInfo,
             pb::PBCMD::CMDS2CAcceptEntrust,
             pb::PBCMD::CMDS2CForgiveEntrust,
             pb::PBCMD::CMDS2CGetPlanetShopItemInfo,
             pb::PBCMD::CMDS2CChallengeMonsterMineResult,
             pb::PBCMD::CMDS2CChallengeBattleSunMonsterResult,
             pb::PBCMD::CMDS2CStartBattleSun,
             pb::PBCMD::CMDS2CSetCarryGalaxySkills,
             pb::PBCMD::CMDS2CCreatePlayerStarPort,
             pb::PBCMD::CMDS2CGetPlayerStarPortDetail,
             pb::PBCMD::CMDS2CGalaxyPlayerStarPortChange,
             pb::PBCMD::CMDS2CPlayerStarPortReward,
             pb::PBCMD::CMDS2CStealPlayerStarPort,
             pb::PBCMD::CMDS2CGetSelfPlayerStarPort,
             pb::PBCMD::CMDS2CApplyFollow,
             pb::PBCMD::CMDS2CInviteFollow,
             pb::PBCMD::CMDS2CConfirmFollow,
             pb::PBCMD::CMDS2CStartDeclareBattleSun,
             pb::PBCMD::CMDS2CStopDeclareBattleSun,
             pb::PBCMD::CMDS2CRoomStart,
             pb::PBCMD::CMDS2CNotifyDoubleChallengeResult,
         }) {
        ids.Add(static_cast<int32_t>(id));
    }
    return ids;
}

}  // namespace

// The set is built once per instance and is const from then on, so the fixed ids cannot change at
// run time. The stubs are only bound as references here, not called.
LuaSoketStub::LuaSoketStub(IStub& logicStub, IStub& battleStub)
    : hashSet(LuaIds()), m_LogicStub(logicStub), m_BattleStub(battleStub) {}

void LuaSoketStub::SetReceivedCallBack(OnReceiveDelegate callback) {
    // Stands before the move below; after it, a patch would be handed a moved-from callback.
    HOTFIX_HOOK(methods::LuaSoketStub::SetReceivedCallBack, void, this, callback);
    // There is one slot: a second call replaces the first callback, and an empty one makes
    // ProcessPacket drop its frames.
    mOnReceive = std::move(callback);
}

bool LuaSoketStub::CanProcessPacket(int32_t code) {
    HOTFIX_HOOK(methods::LuaSoketStub::CanProcessPacket, bool, this, code);
    // Has to come before the stubs are asked: for S2CPing the logic stub answers true, and the
    // line below would then return false.
    if (hashSet.Contains(code)) return true;
    // Both stubs must refuse. An id that either one takes stays out of Lua even when the frame
    // came on another connection, because the connection is not known here.
    return !m_LogicStub.CanProcessPacket(code) && !m_BattleStub.CanProcessPacket(code);
}

void LuaSoketStub::ProcessPacket(IInPacket& packet) {
    // Stands ahead of both decodes, so a patch receives a packet that this method has not read
    // from yet.
    HOTFIX_HOOK(methods::LuaSoketStub::ProcessPacket, void, this, &packet);
    const int32_t code = packet.DecodeINT();
    const std::span<const uint8_t> body = packet.DecodeToStream();
    // The span only views the bytes, so the callback gets a vector of its own. An empty body still
    // causes a call, with an empty vector.
    if (mOnReceive) mOnReceive(code, std::vector<uint8_t>(body.begin(), body.end()));
}

}  // namespace game
