#include "tools/devserver/SampleChapter.h"

#include <fmt/format.h>

#include <utility>

#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/common.pb.h"

namespace devserver {
namespace {

using namespace game;

// The player the sample main signs in as.
constexpr int64_t kSamplePlayerId = 1;

// The equipment of the sample ship's turrets 2001 to 2003: two cannons and a laser.
constexpr int32_t kCannon = 1;
constexpr int32_t kLaser = 2;

}  // namespace

// Slots count from 1; the ship carries its three turrets and one plane for its hangar.
pb::ProtoBattleShipInfo SampleMainShip() {
    pb::ProtoBattleShipInfo ship;
    ship.SetShipId(1001);
    ship.SetMainShip(true);
    ship.SetPosition(1);
    ship.SetLevel(1);
    ship.SetShipSrl(kSamplePlayerId * 10);
    // The combat numbers the logic server computes for the player's ship: hp, shield,
    // attack, and the shell, laser and explosive damage (10000 is neutral against a
    // target without resistance; 0 would deal none).
    for (const auto& [type, value] : {std::pair{150, 20000.0f}, std::pair{250, 5000.0f}, std::pair{300, 200.0f},
                                      std::pair{400, 10000.0f}, std::pair{410, 10000.0f}, std::pair{440, 10000.0f}}) {
        pb::PBAttrValue attr;
        attr.SetType(type);
        attr.SetValue(value);
        ship.allAttrs().push_back(attr);
    }
    for (const auto& [fortId, equipId] :
         {std::pair{2001, kCannon}, std::pair{2002, kCannon}, std::pair{2003, kLaser}}) {
        pb::ProtoFortInfo fort;
        fort.SetFortId(fortId);
        pb::ProtoShipEquipInfo& equip = fort.MutableEquipInfo();
        equip.SetEquipId(equipId);
        equip.SetUnlock(true);
        equip.SetPosition(static_cast<int32_t>(ship.fortInfos().size()));
        ship.fortInfos().push_back(fort);
    }
    pb::ProtoPlaneInfo plane;
    plane.SetPlaneId(7001);
    plane.SetLevel(1);
    plane.SetQuality(1);
    plane.SetPosition(1);
    plane.SetPlaneSrl(kSamplePlayerId * 100 + 1);
    ship.planes().push_back(plane);
    return ship;
}

pb::ProtoBattlePlayerInfo SamplePlayer() {
    pb::ProtoBattlePlayerInfo player;
    player.SetPlayerId(kSamplePlayerId);
    player.SetPlayerName("sample");
    player.SetMaxShipCnt(1);
    player.shipInfos().push_back(SampleMainShip());
    return player;
}

std::optional<std::vector<uint8_t>> ChapterReply(const std::vector<uint8_t>& request) {
    const std::optional<pb::C2SChallengeChapter> asked = protocol::Decode<pb::C2SChallengeChapter>(request);
    if (!asked) return std::nullopt;
    pb::S2CChallengeChapter reply;
    reply.SetChapterId(asked->chapterId());
    reply.SetLeftQuickPassCnt(0);
    reply.MutableBattlePlayerInfo() = SamplePlayer();
    return protocol::Encode(reply);
}

std::optional<ResultNotice> ResultReply(const std::vector<uint8_t>& report) {
    const std::optional<pb::C2SNotifyBattleResult> result = protocol::Decode<pb::C2SNotifyBattleResult>(report);
    if (!result) return std::nullopt;
    pb::S2CNotifyBattleResult reply;
    reply.SetChapterId(result->chapterId());
    reply.SetLeftPower(0);
    reply.SetLastRecoverTime(0);
    reply.SetResult(result->result());
    reply.SetCompletePercent(result->completePercent());
    reply.SetQuickPass(false);
    return ResultNotice{
        protocol::Encode(reply),
        fmt::format("battle result of chapter {0}: {1}, round {2}, {3}% complete", result->chapterId(),
                    result->result() ? "victory" : "defeat", result->round(), result->completePercent())};
}

}  // namespace devserver
