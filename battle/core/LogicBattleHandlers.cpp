/*
 * Turns battle messages from the server into running battles and applies the notices that arrive
 * around them. A start handler converts its message into a BattleData through ProtoData2ClientData
 * and moves it into the AirShipBattleMgr initialiser for that mode, with a null conversion
 * starting nothing. Except for chapters, the galaxy battle, the Lua screen and, in some modes, the
 * previous battle are cleared before the conversion, so they stay gone even when it fails. Result
 * and flotsam notices act on the battle the manager currently holds. Install must run before the
 * network stub can deliver messages to these handlers.
 */
#include "battle/core/LogicBattleHandlers.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/IBattleFieldRender.h"
#include "battle/core/IBattleViewParts.h"
#include "battle/core/ILootDropDisplay.h"
#include "battle/core/ProtoData2ClientData.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/log/Log.h"
#include "network/LogicServerStub.h"
#include "network/PlayerManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/arena.pb.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/double_challenge.pb.h"
#include "protocol/messages/friend.pb.h"
#include "protocol/messages/gens_activity.pb.h"

namespace game {
namespace {

AirShipBattleMgr& Mgr() { return AirShipBattleMgr::Instance(); }
IBattleFieldHooks& Hooks() { return Mgr().BattleFieldHooks(); }

void PauseGalaxy() { Hooks().PauseGalaxy(); }
void LeaveGalaxyBattle() { Hooks().DisposeGalaxySceneBattle(); }
void HideLuaScreen() { Hooks().HideCurLuaScreen(); }

}  // namespace

// Clears nothing until the data and its level row are known, so a refused chapter leaves the
// current screen up.
void LogicBattleHandlers::StartChapter(const pb::S2CChallengeChapter& message) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::StartChapter, void, this, message);
    if (!message.battlePlayerInfo()) return;
    std::shared_ptr<BattleData> data = ProtoData2ClientData::ProtoPVEBattleData2BattleData(message);
    if (!data) return;
    const auto level = CSV::CSVLevelDataConfig::Get(data->DungeonID);
    if (!level) {
        Log::err(fmt::format("chapter {0}: no level row, the battle does not start", data->DungeonID));
        return;
    }
    // Only a type 4 level that is not a boss keeps the Lua screen: type 4 with iIsBoss 0 keeps it,
    // type 4 with iIsBoss 1 hides it, and type 3 hides it either way.
    if (level->iBarrierType != 4 || level->iIsBoss == 1) HideLuaScreen();
    Mgr().InitPVEBattle(std::move(data));
}

void LogicBattleHandlers::StartArena(const pb::S2CJJCFight& message) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::StartArena, void, this, message);
    PauseGalaxy();
    LeaveGalaxyBattle();
    // The arena battle is set up for the local player; a friend battle takes the id from its
    // message instead.
    const int64_t playerId = Player::PlayerManager::Instance().GetPlayerID();
    HideLuaScreen();
    std::shared_ptr<BattleData> data = ProtoData2ClientData::ProtoPVPBattleData2BattleData(message, false);
    if (!data) return;
    Mgr().InitPVPBattle(std::move(data), playerId, EBattleType::PVP, EPVPBattleType::PVP, false);
}

void LogicBattleHandlers::StartFreeBattle(const pb::S2CChallengeFreeBattleChapter& message) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::StartFreeBattle, void, this, message);
    PauseGalaxy();
    LeaveGalaxyBattle();
    HideLuaScreen();
    std::shared_ptr<BattleData> data = ProtoData2ClientData::ProtoFreedomBattleData2BattleData(message);
    if (!data) return;
    // Has to be asked before the data is moved away below. With no check installed the battle is a
    // Normal one.
    const bool damageTest = m_DamageTestCheck && m_DamageTestCheck(*data);
    Mgr().InitFreedomBattle(std::move(data), false, damageTest ? EFreedomSubType::DamageTest : EFreedomSubType::Normal);
}

void LogicBattleHandlers::StartGensBoss(const pb::S2CChallengeGensBoss& message) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::StartGensBoss, void, this, message);
    PauseGalaxy();
    LeaveGalaxyBattle();
    // Ends the running battle before the new data is built, so a failed conversion does not bring
    // it back.
    Mgr().DisposeBattle(false);
    HideLuaScreen();
    std::shared_ptr<BattleData> data = ProtoData2ClientData::ProtoChallengeGensBossData(message);
    if (!data) return;
    Mgr().InitFreedomBattle(std::move(data), false, EFreedomSubType::UnionBoss);
}

void LogicBattleHandlers::StartFriendBattle(const pb::S2CFriendBattle& message) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::StartFriendBattle, void, this, message);
    LeaveGalaxyBattle();
    Mgr().DisposeBattle(false);
    HideLuaScreen();
    std::shared_ptr<BattleData> data = ProtoData2ClientData::ProtoFriendBattleData2BattleData(message);
    if (!data) return;
    Mgr().InitPVPBattle(std::move(data), message.startPlayerId(), EBattleType::PVP, EPVPBattleType::Friend, false);
}

void LogicBattleHandlers::StartMultiPerson(const pb::S2CRoomStart& message) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::StartMultiPerson, void, this, message);
    PauseGalaxy();
    LeaveGalaxyBattle();
    Mgr().DisposeBattle(true);
    HideLuaScreen();
    std::shared_ptr<BattleData> data = ProtoData2ClientData::ProtoMultiPersonData2BattleData(message);
    if (!data) return;
    Mgr().InitMultiPersonBattle(std::move(data), EFreedomSubType::MultiPlayer);
}

void LogicBattleHandlers::BattleResult(const pb::S2CNotifyBattleResult* battleResult) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::BattleResult, void, this, battleResult);
    // Tested before anything else, so an ignored notice closes no screen and leaves the guide as
    // it is.
    if (Mgr().IsResultUnasked()) {
        Log::w(
            fmt::format("a battle result notice arrived while level {0} still steps and has sent no result; "
                        "it was never asked for and is ignored",
                        Mgr().DungeonID()));
        return;
    }
    BattleGuideMgr& guide = BattleGuideMgr::Instance();
    if (guide.IsBattleGuide) {
        guide.Clear();
        Hooks().DisposeScreen("guide/BattleGuidePanel");
    } else {
        Hooks().DisposeScreen("airship/airShip");
    }
    // A null result still closes the screen above; only the virtual wave is left unset.
    if (battleResult) Mgr().SetVirtualWave(battleResult->virture(), battleResult->chapterId(), battleResult->result());
}

// Without a battle render or camera the whole notice is dropped, including the remaining pick
// count.
void LogicBattleHandlers::PickFlotsam(const pb::S2CPickFlotsam& message) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::PickFlotsam, void, this, message);
    IBattleFieldRender* render = Mgr().GetBattleFieldRender();
    if (render == nullptr || Mgr().GetBattleCameraCtrl() == nullptr) return;
    engine::Vector2 screen;
    // The icons of all items start from one point, the map position last held as the render's
    // click position. A missing display or a failed conversion skips only the icons; the count
    // below is still stored.
    if (s_DropDisplay != nullptr && s_DropDisplay->WorldToScreenPoint(render->ClickPos(), screen)) {
        for (const pb::ProtoItem& item : message.items()) {
            s_DropDisplay->ShowDropItem(screen.x, screen.y, item.itemId(), item.itemNum());
        }
    }
    Mgr().SetSurplusPickNum(message.leftFlotsamCnt());
}

// Keeps the bare pointer without owning it, so the display must stay alive until another one or
// null replaces it.
void LogicBattleHandlers::SetDropDisplay(ILootDropDisplay* display) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::SetDropDisplay, void, display);
    s_DropDisplay = display;
}

void LogicBattleHandlers::SetLeftMonsterDropCnt(int32_t count) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::SetLeftMonsterDropCnt, void, this, count);
    Mgr().leftMonsterDropCnt = count;
}

void LogicBattleHandlers::Install(DamageTestCheck damageTestCheck) {
    HOTFIX_HOOK(methods::LogicBattleHandlers::Install, void, damageTestCheck);
    // Static because the stub is given its address and it must outlive this call. A second Install
    // reuses the same object and only replaces its check.
    static LogicBattleHandlers handlers;
    handlers.SetDamageTestCheck(std::move(damageTestCheck));
    LogicServerStub::InstallBattleHandlers(&handlers);
}

}  // namespace game
