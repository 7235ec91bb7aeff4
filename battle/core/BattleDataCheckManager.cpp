/*
 * Collects the combat values of the Defense ships when a battle starts and hands them to the logic
 * server as one request. InitBattleCheck passes the config switch, then the installed units, then
 * fills the record and gives the finished request to Send, which picks the proxy. The record comes
 * from an object pool and is reused from check to check until Clear gives it back.
 */
#include "battle/core/BattleDataCheckManager.h"

#include <algorithm>
#include <iterator>

#include "battle/core/BattleData.h"
#include "battle/core/CompareData.h"
#include "config/CSVGlobalParam.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "network/NetworkManager.h"
#include "protocol/messages/chapter.pb.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

constexpr int32_t kCompareTypeBattle = 1;
constexpr int32_t kCompareTypeGalaxy = 2;

constexpr std::string_view kGalaxyBattleFields[] = {
    "GalaxyFastFreedomBattleField", "GalaxyFastFreeReplayBattle", "GalaxyFastBattleField",    "GalaxyReplayBattleField",
    "GalaxyPVEBattleField",         "GalaxyPVPBattleField",       "GalaxyFreedomBattleField",
};

// The match is exact: "GalaxyPVPBattleField" is sent as type 2, while a class name that is not in
// the list goes out as type 1. A renamed galaxy field must be renamed here too.
bool IsGalaxyBattleField(std::string_view fieldTypeName) {
    return std::find(std::begin(kGalaxyBattleFields), std::end(kGalaxyBattleFields), fieldTypeName) !=
           std::end(kGalaxyBattleFields);
}

}  // namespace

void BattleDataCheckManager::InitBattleCheck(const IBattleCheckField& baseBattleField, const BattleData& battleData) {
    HOTFIX_HOOK(methods::BattleDataCheckManager::InitBattleCheck, void, this, baseBattleField, battleData);
    // Tested first, so a switched-off check takes no record from the pool and logs nothing.
    if (CSV::CSVGlobalParam::GetNumberByKey("IsDataCheck") == 0) return;
    if (!m_Units) {
        Log::err("BattleDataCheck: no battle units installed to compute the ships; nothing is compared");
        return;
    }
    if (!m_InitCompareData) {
        m_InitCompareData = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<CompareData>();
    }
    // A reused record still holds the ships of the previous check.
    m_InitCompareData->Clear();
    for (const auto& ship : battleData.AirShipInfos) {
        if (ship->FactionType == EFactionType::Defense) {
            m_InitCompareData->AddShip(*ship, *m_Units);
        }
    }
    pb::C2SBeginCompareData request;
    request.SetType(IsGalaxyBattleField(baseBattleField.BattleFieldTypeName()) ? kCompareTypeGalaxy
                                                                               : kCompareTypeBattle);
    request.compareShips() = m_InitCompareData->ToProto();
    Send(request);
}

void BattleDataCheckManager::Send(const pb::C2SBeginCompareData& request) const {
    HOTFIX_HOOK(methods::BattleDataCheckManager::Send, void, const_cast<BattleDataCheckManager*>(this), request);
    // A proxy set on the manager wins over the network's; the network is asked again at each send.
    LogicServerProxy* proxy = m_LogicServerProxy ? m_LogicServerProxy : NetworkManager::Instance().LogicServerProxy();
    if (!proxy) {
        Log::w("BattleDataCheck: C2SBeginCompareData dropped, the logic server was never connected");
        return;
    }
    proxy->C2SBeginCompareData(request);
}

void BattleDataCheckManager::Clear() {
    HOTFIX_HOOK(methods::BattleDataCheckManager::Clear, void, this);
    if (m_InitCompareData) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(m_InitCompareData);
        // Nulled so that the next check spawns a record instead of writing to one already back in
        // the pool; a second Clear does nothing.
        m_InitCompareData = nullptr;
    }
}

}  // namespace game
