// The voice-line records reported to the logic server, and the friend list.

#include <vector>

#include "config/tables/CSVSoundConfig.h"
#include "core/boot/DoMain.h"
#include "core/stores/FriendModelData.h"
#include "core/stores/PictureRecordData.h"
#include "protocol/messages/task.pb.h"
#include "tests/stores/StoresFixture.h"

namespace storestest {
namespace {

using game::PictureRecordData;
using game::Gameplay::FriendModelData;

// Stands in for the connection and keeps the ids in the order they were sent, repeats included.
struct SentVoices : game::IVoiceRecordSender {
    void SendVoice(int32_t voiceId) override { sent.push_back(voiceId); }
    std::vector<int32_t> sent;
};

game::pb::PictureRecord Record(int32_t type, int32_t param) {
    game::pb::PictureRecord record;
    record.SetType(type);
    record.SetParam(param);
    return record;
}

game::CSV::CSVSoundConfig Sound(int32_t type, int32_t soundId) {
    game::CSV::CSVSoundConfig row;
    row.iType = type;
    row.iSoundID = soundId;
    return row;
}

class VoiceRecords : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        // The store keeps a static pointer to this fixture's member, so TearDown has to set it
        // back to null before the member is destroyed.
        PictureRecordData::SetVoiceRecordSender(&sender);
        records.Clear();
    }
    void TearDown() override {
        PictureRecordData::SetVoiceRecordSender(nullptr);
        records.Clear();
        StoresTest::TearDown();
    }

    SentVoices sender;
    // This is the shared instance and not a copy, which is why records are cleared both before and
    // after each test.
    PictureRecordData& records = PictureRecordData::Instance();
};

TEST_F(VoiceRecords, ANewVoiceLineIsReportedUntilTheServerRecordsIt) {
    // Sending a report does not mark the line as recorded. Until the server confirms it, each play
    // reports again, so 500 is sent twice.
    records.SoundPlayCall(Sound(1, 500));
    records.SoundPlayCall(Sound(1, 500));
    EXPECT_EQ(sender.sent, (std::vector<int32_t>{500, 500}));

    // A change message that carries no record is logged as an error and otherwise ignored.
    game::pb::S2CPictureRecordChange change;
    records.OnS2CPictureRecordChange(change);
    EXPECT_EQ(log->Errors().size(), 1u);
    // Once the server's record of type 3 names 500, playing it sends nothing more. Sound 501 is
    // unrecorded but stays silent too, because its row has type 0. The count therefore remains 2.
    change.SetRecord(Record(3, 500));
    records.OnS2CPictureRecordChange(change);
    records.SoundPlayCall(Sound(1, 500));
    records.SoundPlayCall(Sound(0, 501));
    EXPECT_EQ(sender.sent.size(), 2u);
}

TEST_F(VoiceRecords, OnlyVoiceRecordsCountAndTheGlobalResetForgetsThem) {
    game::pb::S2CPictureRecordInfo info;
    // The type decides whether a record counts: 10 and 12 come with type 3 and are kept, 11 comes
    // with type 2 and is skipped.
    info.record() = {Record(3, 10), Record(2, 11), Record(3, 12)};
    records.OnS2CPictureRecordInfo(info);
    EXPECT_TRUE(records.IsRecorded(10));
    EXPECT_FALSE(records.IsRecorded(11));
    EXPECT_TRUE(records.IsRecorded(12));

    // The store is reached by the global reset, so its records do not survive it.
    game::DoMain::ClearAll();
    EXPECT_FALSE(records.IsRecorded(10));
}

TEST_F(VoiceRecords, WithoutAConnectionTheReportIsDroppedWithAnError) {
    // A null sender stands for having no connection; the play call has to log one error instead of
    // calling through it.
    PictureRecordData::SetVoiceRecordSender(nullptr);
    records.SoundPlayCall(Sound(1, 7));
    EXPECT_EQ(log->Errors().size(), 1u);
}

TEST_F(StoresTest, TheFriendListKeepsEachIdOnceInInsertionOrder) {
    // The second add of 5 changes nothing and removing the absent 9 has no effect, so the list is
    // 5, 3 with a count of 2. Lua works on the same instance that the C++ lines below read, so
    // both sides must see the same order.
    lua.DoString(R"(
        local friends = Gameplay.FriendModelData.Instance
        friends:ChangeFriendData(5, true)
        friends:ChangeFriendData(3, true)
        friends:ChangeFriendData(5, true)
        friends:ChangeFriendData(9, false)
        isFriend, count = friends:GetIsFriend(5), #friends.friendIDList
    )");
    EXPECT_TRUE(lua.GetGlobal<bool>("isFriend"));
    EXPECT_EQ(lua.GetGlobal<int>("count"), 2);
    auto& friends = FriendModelData::Instance();
    EXPECT_EQ(friends.friendIDList, (std::vector<int64_t>{5, 3}));
    friends.ChangeFriendData(5, false);
    EXPECT_EQ(friends.friendIDList, (std::vector<int64_t>{3}));
    game::DoMain::ClearAll();
    EXPECT_TRUE(friends.friendIDList.empty());
}

}  // namespace
}  // namespace storestest
