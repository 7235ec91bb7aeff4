// The attack and challenge rules of the player's galaxy state.

#include <fmt/format.h>

#include "config/tables/CSVLicenceConfig.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/util/NumberParse.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyRequests.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyPlayerAttack;

using galaxyrequests::Send;

namespace {

constexpr std::int32_t kBattleLicenceType = 3;
constexpr std::int32_t kProtectionCover = 106;

// Takes a language key, not finished text; the refusal strings below are such keys.
void ToastKey(const std::string& key) {
    LuaScriptManager& lua = LuaScriptManager::Instance();
    lua.Toast(lua.GetLang(key));
}

// The day's plunders left by the battle licence of the own record's level; 0 without
// a row of that level (the last row of the level counts) or without an own record.
std::int64_t PlundersLeft(const pb::ProtoFighterInfo* own) {
    if (own == nullptr) return 0;
    CSV::CSVLicenceConfig::Ptr licence;
    if (CSV::CSVLicenceConfig::ListPtr rows = CSV::CSVLicenceConfig::GetCfgsByType(kBattleLicenceType)) {
        // The loop runs on after a match, which is what lets the last row of the level win.
        for (const CSV::CSVLicenceConfig::Ptr& row : *rows) {
            if (row->iLevel == own->battleLicenceLv()) licence = row;
        }
    }
    if (!licence) return 0;
    const std::string param = licence->sParam.value_or("");
    std::int32_t allowed = 0;
    // Only the part before the first ';' is the allowance: "5;300" allows 5, and a text without
    // ';' is parsed whole. The named `param` keeps the viewed characters alive.
    if (!TryParseInt(std::string_view(param).substr(0, param.find(';')), allowed)) {
        Log::err(fmt::format("战斗执照 {0} 的次数不是整数: {1}", licence->iID, param));
        return 0;
    }
    // With 5 allowed and 2 used, 3 are left. The result can be negative, so callers compare with
    // <= 0; 64 bits keep the subtraction from overflowing.
    return static_cast<std::int64_t>(allowed) - own->battleLicenceCnt();
}

}  // namespace

// Returns the language key of the first rule that forbids the attack, or nothing if it may go
// ahead. The order of the tests decides which message the player sees when several apply. A
// missing own record counts as no plunders left and refuses too. Without an installed world only
// the first two rules are tested.
std::optional<std::string> GalaxyPlayerManager::AttackRefusal(std::int64_t playerID, float GalaxyFailGuardTime) const {
    HOTFIX_HOOK(Method::AttackRefusal, std::optional<std::string>, this, playerID, GalaxyFailGuardTime);
    if (IsLifesavingShip) return "Lifesaving_Mode_Limitation";
    if (PlundersLeft(MyFightInfo.get()) <= 0) return "galaxy_fighting_max_num";
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    if (world != nullptr) {
        // Only a known status of 1 or 3 refuses; an empty result passes on to the next rule.
        const std::optional<std::int32_t> status = world->FleetMainShipStatus(playerID);
        if (status && (*status == 1 || *status == 3)) return "Galaxy_Flighting_Tip";
        // The challenge time is the moment the protection ends, so the guard length is already
        // in it; GalaxyFailGuardTime stays in the call form the scripts use.
        const float t = world->GetChallangeTime(playerID);
        // With t = 120 the attack is refused at time 100 and allowed from 120 on. A t of 0 or less
        // means there is no guard.
        if (t > 0.0f && engine::Time::time() < t) return "galaxy_fail_guard_time";
        // The player's own cover blocks the attack as well as the target's. The target's buff is
        // asked for only while there is a room.
        if (world->CheckSelfFleetBuffExist(kProtectionCover) ||
            (world->HasRoom() && world->CheckOtherFleetBuffExist(playerID, kProtectionCover))) {
            return "Galaxy_Shield_Attack_tip";
        }
    }
    return std::nullopt;
}

void GalaxyPlayerManager::SendGalaxyPlayerAttack(std::int64_t playerID, float GalaxyFailGuardTime) {
    HOTFIX_HOOK(Method::SendGalaxyPlayerAttack, void, this, playerID, GalaxyFailGuardTime);
    if (std::optional<std::string> refusal = AttackRefusal(playerID, GalaxyFailGuardTime)) {
        ToastKey(*refusal);
        return;
    }
    pb::C2SChallangeGalaxyEnemy request;
    request.SetPlayerId(playerID);
    Send(&BattleServerProxy::C2SChallangeGalaxyEnemy, request);
}

// The target is the record last stored by ShowSunMonster, which may outlast the pop-up; without
// one nothing is sent.
void GalaxyPlayerManager::SendChallengeBattleSunMonster() {
    HOTFIX_HOOK(Method::SendChallengeBattleSunMonster, void, this);
    if (IsLifesavingShip) {
        ToastKey("Lifesaving_Mode_Limitation");
        return;
    }
    if (!galaySunMonster) return;
    pb::C2SChallengeBattleSunMonster request;
    request.SetMonsterSrlId(galaySunMonster->srlId());
    Send(&BattleServerProxy::C2SChallengeBattleSunMonster, request);
}

void GalaxyPlayerManager::StopDeclareBattleSun() {
    HOTFIX_HOOK(Method::StopDeclareBattleSun, void, this);
    if (!startDeclareBattle) return;
    // Cleared before sending, so a repeated call returns early and sends no second request.
    startDeclareBattle = false;
    Send(&BattleServerProxy::C2SStopDeclareBattleSun, pb::C2SStopDeclareBattleSun{});
}

void GalaxyPlayerManager::SendC2SFinishEntrust(std::int32_t id) {
    HOTFIX_HOOK(Method::SendC2SFinishEntrust, void, this, id);
    // Ids start at 1 here; zero or a negative id is logged and never sent.
    if (id <= 0) {
        Log::err("发送完成事件ID为" + std::to_string(id));
        return;
    }
    pb::C2SFinishEntrust request;
    request.SetEntrustId(id);
    Send(&BattleServerProxy::C2SFinishEntrust, request);
}

}  // namespace game
