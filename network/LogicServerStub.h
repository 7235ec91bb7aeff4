#pragma once

#include "network/LogicServerStub_Base.h"

namespace game {

// The compiled handlers of the logic server's messages; a message whose
// handler is not overridden here is left to the Lua scripts.
class LogicServerStub : public LogicServerStub_Base {
 public:
  void OnS2CPing(int32_t code, pb::S2CPing& message) override;
  void OnS2CShipList(int32_t code, pb::S2CShipList& message) override;
  void OnS2CShipDurabilityChange(int32_t code, pb::S2CShipDurabilityChange& message) override;
  void OnS2CCostShipPrepare(int32_t code, pb::S2CCostShipPrepare& message) override;
  void OnS2CPictureRecordInfo(int32_t code, pb::S2CPictureRecordInfo& message) override;
  void OnS2CPictureRecordChange(int32_t code, pb::S2CPictureRecordChange& message) override;
};

}  // namespace game
