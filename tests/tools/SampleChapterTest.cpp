// The dev server's chapter battles: the start reply on the sample ship and the line
// logged for a reported result.

#include <gtest/gtest.h>

#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"
#include "tools/devserver/SampleChapter.h"

namespace {

using namespace game;

TEST(SampleChapter, AChapterRequestGetsTheSampleShipWithItsTurrets) {
    pb::C2SChallengeChapter request;
    request.SetChapterId(101);
    request.SetChallengeType(1);
    // Request and reply both cross as encoded bytes, so the codec is part of what is tested.
    const auto bytes = devserver::ChapterReply(protocol::Encode(request));
    // Has to be an assertion that stops the test, because the optional is dereferenced next.
    ASSERT_TRUE(bytes);
    const auto reply = protocol::Decode<pb::S2CChallengeChapter>(*bytes);
    ASSERT_TRUE(reply);
    // The reply repeats the chapter the request named.
    EXPECT_EQ(reply->chapterId(), 101);
    ASSERT_TRUE(reply->battlePlayerInfo());
    const pb::ProtoBattlePlayerInfo& player = *reply->battlePlayerInfo();
    EXPECT_EQ(player.playerId(), 1);
    ASSERT_EQ(player.shipInfos().size(), 1u);
    EXPECT_EQ(player.shipInfos()[0].shipId(), 1001);
    EXPECT_TRUE(player.shipInfos()[0].mainShip());
    EXPECT_EQ(player.shipInfos()[0].fortInfos().size(), 3u);
}

TEST(SampleChapter, AReportedResultIsAnsweredAndNamed) {
    pb::C2SNotifyBattleResult report;
    report.SetChapterId(101);
    report.SetResult(true);
    report.SetRound(2);
    report.SetCompletePercent(100);
    // One call gives both halves: the line to log and the encoded reply to send.
    const auto notice = devserver::ResultReply(protocol::Encode(report));
    ASSERT_TRUE(notice);
    // Every field set above shows up in the line, with a true result worded as "victory".
    EXPECT_EQ(notice->line, "battle result of chapter 101: victory, round 2, 100% complete");
    const auto reply = protocol::Decode<pb::S2CNotifyBattleResult>(notice->reply);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->chapterId(), 101);
    EXPECT_TRUE(reply->result());
}

TEST(SampleChapter, BytesThatAreNoSuchMessageGetNoReply) {
    // These bytes decode as neither request. Both functions then return an empty optional, not an
    // empty reply, so a caller can tell that there is nothing to send.
    const std::vector<uint8_t> garbage{0xff, 0xff, 0xff};
    EXPECT_FALSE(devserver::ChapterReply(garbage));
    EXPECT_FALSE(devserver::ResultReply(garbage));
}

}  // namespace
