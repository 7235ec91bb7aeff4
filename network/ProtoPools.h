/*
 * Gives the pooled message types concrete pool classes that inherit their whole behaviour from
 * ProtoPoolBase and differ only in the message type passed to it.
 */
#pragma once

#include "core/pool/ProtoPoolBase.h"
#include "protocol/messages/common.pb.h"
#include "protocol/messages/fight_monster.pb.h"
#include "protocol/messages/fight_state.pb.h"
#include "protocol/messages/frame_sync.pb.h"

namespace game {

// The message pools the serialiser is prepared with, one per pooled type.
class NtfBattleFrameDataPool final : public ProtoPoolBase<pb::ntf_battle_frame_data> {};
// one_slot and cmd_with_frame are nested in ntf_battle_frame_data but are message types of their
// own, so they have pool classes beside the outer message's.
class OneSlotPool final : public ProtoPoolBase<pb::ntf_battle_frame_data::one_slot> {};
class CmdWithFramePool final : public ProtoPoolBase<pb::ntf_battle_frame_data::cmd_with_frame> {};
class OneCmdPool final : public ProtoPoolBase<pb::one_cmd> {};
class ProtoFighterResultPool final : public ProtoPoolBase<pb::ProtoFighterResult> {};
class ProtoFlyBulletPool final : public ProtoPoolBase<pb::ProtoFlyBullet> {};
class ProtoSrlInfoPool final : public ProtoPoolBase<pb::ProtoSrlInfo> {};
class ProtoBulletFightResultPool final : public ProtoPoolBase<pb::ProtoBulletFightResult> {};
class ProtoDamageResultPool final : public ProtoPoolBase<pb::ProtoDamageResult> {};
class ProtoBuffInfoPool final : public ProtoPoolBase<pb::ProtoBuffInfo> {};
class DirPool final : public ProtoPoolBase<pb::Dir> {};

}  // namespace game
