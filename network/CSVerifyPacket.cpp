/*
 * Reads the greeting's three big-endian int32 values at byte offsets 1, 5 and 9, directly behind
 * the leading byte.
 */
#include "network/CSVerifyPacket.h"

#include "network/LFPacket.h"

namespace game {

bool CSVerifyPacket::IsValid() const { return LengthField() == s_nExpectedLength; }
int32_t CSVerifyPacket::LengthField() const { return LFPacket::DecodeINT(data, 1); }
int32_t CSVerifyPacket::SendSeed() const { return LFPacket::DecodeINT(data, 5); }
int32_t CSVerifyPacket::RecvSeed() const { return LFPacket::DecodeINT(data, 9); }

}  // namespace game
