/*
 * Fills the field tables that ProtoDecorator searches by number, one constructor per message type.
 * An entry pairs a field number with small functions that call the message's setter and getter;
 * SetValue and GetValue find the entry and run them. The order of entries does not matter, but a
 * number must appear once, since the search stops at the first match.
 */
#include "network/ProtoDecorators.h"

namespace game {

using FrameData = pb::ntf_battle_frame_data;
using OneSlot = pb::ntf_battle_frame_data::one_slot;
using CmdWithFrame = pb::ntf_battle_frame_data::cmd_with_frame;

// Numbers 2 and 4 have no entry, so setting them does nothing and reading them gives an empty
// value. Number 8 has a null getter and reads as empty too, even after it was set.
NtfBattleFrameDataDecorator::NtfBattleFrameDataDecorator()
    : ProtoDecorator({
          Single<int32_t>(
              1, [](FrameData& m, int32_t v) { m.SetTime(v); }, [](FrameData& m) { return m.time(); }),
          Repeated(
              3, [](FrameData & m) -> auto& { return m.slot_list(); }),
          Single<int32_t>(
              5, [](FrameData& m, int32_t v) { m.SetServer_from_slot(v); },
              [](FrameData& m) { return m.server_from_slot(); }),
          Single<int32_t>(
              6, [](FrameData& m, int32_t v) { m.SetServer_to_slot(v); },
              [](FrameData& m) { return m.server_to_slot(); }),
          Single<int32_t>(
              7, [](FrameData& m, int32_t v) { m.SetServer_curr_frame(v); },
              [](FrameData& m) { return m.server_curr_frame(); }),
          Single<bool>(
              8, [](FrameData& m, bool v) { m.SetIs_check_frame(v); }, nullptr),
      }) {}

// Setting number 3 appends: two calls with one cmd_with_frame each leave two elements in the list.
// There is no way to replace or clear the list through SetValue, but its pointer from GetValue
// allows it.
OneSlotDecorator::OneSlotDecorator()
    : ProtoDecorator({
          Single<int32_t>(
              1, [](OneSlot& m, int32_t v) { m.SetSlot(v); }, [](OneSlot& m) { return m.slot(); }),
          Repeated(
              3, [](OneSlot & m) -> auto& { return m.cmd_list(); }),
      }) {}

// Number 2 is set from a one_cmd value but read as a pointer into the message, so the result must
// not outlive the target.
CmdWithFrameDecorator::CmdWithFrameDecorator()
    : ProtoDecorator({
          Single<int32_t>(
              1, [](CmdWithFrame& m, int32_t v) { m.SetServer_frame(v); },
              [](CmdWithFrame& m) { return m.server_frame(); }),
          Single<pb::one_cmd>(
              2, [](CmdWithFrame& m, const pb::one_cmd& v) { m.SetCmd(v); }, [](CmdWithFrame& m) { return m.cmd(); }),
      }) {}

// The boxed value must hold exactly the field's type: int32_t for 1 and 2, std::string for 3. With
// another type the typed read gives null and the field keeps its old value.
OneCmdDecorator::OneCmdDecorator()
    : ProtoDecorator({
          Single<int32_t>(
              1, [](pb::one_cmd& m, int32_t v) { m.SetCmd_id(v); }, [](pb::one_cmd& m) { return m.cmd_id(); }),
          Single<int32_t>(
              2, [](pb::one_cmd& m, int32_t v) { m.SetUID(v); }, [](pb::one_cmd& m) { return m.UID(); }),
          Single<std::string>(
              3, [](pb::one_cmd& m, const std::string& v) { m.SetCmd_data(v); },
              [](pb::one_cmd& m) { return m.cmd_data(); }),
      }) {}

// Number 4 expects a boxed BulletSendType; a plain int32_t is ignored. Numbers 1, 5 and 7 take
// whole messages, and 3 adds one element per call.
ProtoFighterResultDecorator::ProtoFighterResultDecorator()
    : ProtoDecorator({
          Single<pb::ProtoSrlInfo>(
              1, [](pb::ProtoFighterResult& m, const pb::ProtoSrlInfo& v) { m.SetInfo(v); },
              [](pb::ProtoFighterResult& m) { return m.info(); }),
          Single<int32_t>(
              2, [](pb::ProtoFighterResult& m, int32_t v) { m.SetBulletId(v); },
              [](pb::ProtoFighterResult& m) { return m.bulletId(); }),
          Repeated(
              3, [](pb::ProtoFighterResult & m) -> auto& { return m.result(); }),
          Single<pb::BulletSendType>(
              4, [](pb::ProtoFighterResult& m, pb::BulletSendType v) { m.SetSendType(v); },
              [](pb::ProtoFighterResult& m) { return m.sendType(); }),
          Single<pb::ProtoFlyBullet>(
              5, [](pb::ProtoFighterResult& m, const pb::ProtoFlyBullet& v) { m.SetFlyBullet(v); },
              [](pb::ProtoFighterResult& m) { return m.flyBullet(); }),
          Single<int32_t>(
              6, [](pb::ProtoFighterResult& m, int32_t v) { m.SetSkillId(v); },
              [](pb::ProtoFighterResult& m) { return m.skillId(); }),
          Single<pb::Pos>(
              7, [](pb::ProtoFighterResult& m, const pb::Pos& v) { m.SetPos(v); },
              [](pb::ProtoFighterResult& m) { return m.pos(); }),
      }) {}

}  // namespace game
