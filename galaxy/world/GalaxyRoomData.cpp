/*
 * Copies the battle server's replies by value into the shared room record. Init and Parse differ
 * in how many lists they replace, and both send the own record through ResetMyFinghtInfo, the one
 * place here that swaps it. UpdateShipEnergy then edits that same record in place between replies.
 */
#include "galaxy/world/GalaxyRoomData.h"

#include "core/lua/CSCalLuaEventCenter.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::GalaxyRoomData {
namespace {

template <class Record>
void Replace(std::vector<Record>& list, const std::vector<Record>& from) {
    list.assign(from.begin(), from.end());
}

// A missing own record becomes a null pointer, which clears the one held before; a present one is
// copied, so it does not depend on the reply's lifetime.
std::shared_ptr<pb::ProtoFighterInfo> OwnRecord(const pb::ProtoFighterInfo* info) {
    return info != nullptr ? std::make_shared<pb::ProtoFighterInfo>(*info) : nullptr;
}

}  // namespace

void Init(GalaxyRoomInfo& data, const pb::S2CEnterGalaxyRoom& res) {
    HOTFIX_HOOK(methods::GalaxyRoomData::Init, void, data, res);
    ResetMyFinghtInfo(data, OwnRecord(res.myFighterInfo()));
    Replace(data.fighterInfos, res.fighterInfos());
    Replace(data.starPortInfos, res.starPortInfos());
    Replace(data.mineInfos, res.mineInfos());
    Replace(data.sunInfos, res.sunInfos());
    Replace(data.rockBeltInfos, res.rockBeltInfos());
    Replace(data.nebulaInfos, res.nebulaInfos());
    Replace(data.planetInfos, res.planetInfos());
    Replace(data.gensPortInfos, res.gensPortInfos());
    Replace(data.npcInfos, res.npcInfos());
    Replace(data.sunMonsterInfos, res.monsters());
    Replace(data.playerStarPortInfos, res.playerPortInfos());
}

void Parse(GalaxyRoomInfo& data, const pb::ProtoGalaxyRoomInfo& res) {
    HOTFIX_HOOK(methods::GalaxyRoomData::Parse, void, data, res);
    ResetMyFinghtInfo(data, OwnRecord(res.myFighterInfo()));
    Replace(data.fighterInfos, res.fighterInfos());
    Replace(data.starPortInfos, res.starPortInfos());
    Replace(data.mineInfos, res.mineInfos());
}

void ResetMyFinghtInfo(GalaxyRoomInfo& data, std::shared_ptr<pb::ProtoFighterInfo> fighterInfo) {
    HOTFIX_HOOK(methods::GalaxyRoomData::ResetMyFinghtInfo, void, data, fighterInfo);
    data.myFighterInfo = std::move(fighterInfo);
}

void UpdateShipEnergy(GalaxyRoomInfo& data, float curEnergy) {
    HOTFIX_HOOK(methods::GalaxyRoomData::UpdateShipEnergy, void, data, curEnergy);
    if (!data.myFighterInfo) return;
    // The change goes into the shared record, so holders of the same pointer see it, and it is
    // written before the Lua call so that listeners can read the new value.
    data.myFighterInfo->SetCurEnergy(curEnergy);
    Gameplay::CSCalLuaEventCenter::Instance().CallUpdateTotalShipEnergy();
}

}  // namespace game::GalaxyRoomData
