#include "network/LogicServerStub.h"

#include "core/stores/PictureRecordData.h"
#include "network/PingMgr.h"
#include "network/PlayerManager.h"
#include "network/ServerTimeUtil.h"

namespace game {
namespace {

void UpdateShipInfos(const std::vector<pb::ProtoShipInfo>& shipInfos) {
  for (const pb::ProtoShipInfo& info : shipInfos) Player::PlayerManager::Instance().UpdateShipInfo(info);
}

}  // namespace

void LogicServerStub::OnS2CPing(int32_t, pb::S2CPing& message) {
  ServerTimeUtil::Instance().SyncServerIntervalTime(message.serverTime());
  PingMgr::Instance().OnS2CPing();
}

void LogicServerStub::OnS2CShipList(int32_t, pb::S2CShipList& message) { UpdateShipInfos(message.shipInfos()); }

void LogicServerStub::OnS2CShipDurabilityChange(int32_t, pb::S2CShipDurabilityChange& message) {
  UpdateShipInfos(message.shipInfos());
}

void LogicServerStub::OnS2CCostShipPrepare(int32_t, pb::S2CCostShipPrepare& message) {
  UpdateShipInfos(message.shipInfos());
}

void LogicServerStub::OnS2CPictureRecordInfo(int32_t, pb::S2CPictureRecordInfo& message) {
  PictureRecordData::Instance().OnS2CPictureRecordInfo(message);
}

void LogicServerStub::OnS2CPictureRecordChange(int32_t, pb::S2CPictureRecordChange& message) {
  PictureRecordData::Instance().OnS2CPictureRecordChange(message);
}

}  // namespace game
