#pragma once

// The dev server's chapter battles: the battle-start reply to a chapter request,
// built on the sample content's ships and weapons, and the line it logs for the
// result the client reports.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/common.pb.h"

namespace devserver {

// The sample player's record with the sample content's ship 1001 in the first slot.
game::pb::ProtoBattlePlayerInfo SamplePlayer();
game::pb::ProtoBattleShipInfo SampleMainShip();

// The S2CChallengeChapter bytes for a C2SChallengeChapter message; nothing for bytes
// that are no such message.
std::optional<std::vector<uint8_t>> ChapterReply(const std::vector<uint8_t>& request);

// The S2CNotifyBattleResult bytes and the log line for a C2SNotifyBattleResult
// message; nothing for bytes that are no such message.
struct ResultNotice {
    std::vector<uint8_t> reply;
    std::string line;
};
std::optional<ResultNotice> ResultReply(const std::vector<uint8_t>& report);

}  // namespace devserver
