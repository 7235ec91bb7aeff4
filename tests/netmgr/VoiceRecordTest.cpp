// Voice lines heard for the first time: the logic server's records tell the
// client which it knows, and a new one goes to it as C2SVoice.
#include <gmock/gmock.h>

#include "core/stores/PictureRecordData.h"
#include "network/LogicServerStub.h"
#include "tests/netmgr/NetFixture.h"

namespace game::nettest {
namespace {

// The two values SoundPlayCall receives for one line. The test fills them by position, so
// SoundRow{1, id} depends on the type coming before the sound id.
struct SoundRow {
    int32_t iType = 1;
    int32_t iSoundID = 0;
};

class VoiceRecordTest : public NetTest {
protected:
    // PictureRecordData is one shared instance, so ids 70 and 72 would still count as recorded in
    // a later test of the same process unless it is cleared here.
    void TearDown() override {
        PictureRecordData::Instance().Clear();
        NetTest::TearDown();
    }
    static pb::PictureRecord Record(int32_t type, int32_t param) {
        pb::PictureRecord record;
        record.SetType(type);
        record.SetParam(param);
        return record;
    }
    LoopbackGameServer logic;
};

TEST_F(VoiceRecordTest, TheServersVoiceRecordsSilenceTheReportAndANewLineReachesTheLogicServer) {
    int connections = 0;
    // Adding ok counts successes alone: a failed connect adds 0, and the wait below then fails.
    Network().SetLuaCallBack({}, [&](bool ok) { connections += ok; }, {});
    Network().Connect("127.0.0.1", logic.Port());
    ASSERT_TRUE(FramesUntil([&] { return connections == 1; }));

    LogicServerStub stub;
    pb::S2CPictureRecordInfo info;
    info.record().push_back(Record(3, 70));
    // Type 2 does not mark a voice line as heard, so 71 is in the server's list and still counts
    // as new.
    info.record().push_back(Record(2, 71));
    EncodedPacket infoPacket(info);
    stub.ProcessPacket(infoPacket);
    // The change adds to the earlier list: 72 becomes recorded and 70 stays so.
    pb::S2CPictureRecordChange change;
    change.SetRecord(Record(3, 72));
    EncodedPacket changePacket(change);
    stub.ProcessPacket(changePacket);

    PictureRecordData& records = PictureRecordData::Instance();
    EXPECT_TRUE(records.IsRecorded(70));
    EXPECT_FALSE(records.IsRecorded(71));
    EXPECT_TRUE(records.IsRecorded(72));

    for (int32_t id : {70, 72, 71}) records.SoundPlayCall(SoundRow{1, id});
    ASSERT_TRUE(FramesUntil([&] { return !FramesOf(logic, pb::C2SVoice::Info().command).empty(); }));
    // Further frames give a surplus report time to arrive before the count is taken.
    Frames(5);
    const std::vector<ReceivedFrame> sent = FramesOf(logic, pb::C2SVoice::Info().command);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(protocol::Decode<pb::C2SVoice>(sent[0].body)->voiceId(), 71);
}

}  // namespace
}  // namespace game::nettest
