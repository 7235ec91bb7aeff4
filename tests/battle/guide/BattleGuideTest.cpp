// The battle tutorial's steps: what triggers them, what each trigger does, how a
// completion leads to the next step, and what the logic server hears.
#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "battle/core/BattleGuideMgr.h"
#include "battle/core/IBattleGuideActions.h"
#include "config/tables/CSVBattleGuideConfig.h"
#include "core/events/GameEventCenter.h"
#include "network/IPacketSender.h"
#include "network/LogicServerProxy.h"
#include "protocol/Codec.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/task.pb.h"
#include "tests/battle/manager/BattleManagerFixture.h"

namespace game::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps each packet as its command code and a copy of its body. The span only views the sender's
// bytes, so the copy is what lets a test decode the packet after Send has returned.
struct CapturingSender final : IPacketSender {
    void Send(int32_t code, std::span<const uint8_t> body) override {
        frames.emplace_back(code, std::vector(body.begin(), body.end()));
    }
    std::vector<std::pair<int32_t, std::vector<uint8_t>>> frames;
};

// Opens nothing on screen. Each call becomes one line of text in call order, and a pop-up's
// completion is kept instead of run, so the step stays open until the test plays the player's
// answer by calling pending().
class RecordingActions final : public IBattleGuideActions {
public:
    void PlayBGM(int32_t bgmId) override { Note("bgm " + std::to_string(bgmId)); }
    void PlayCameraAnimation(int32_t cameraId, float delaySeconds) override {
        // std::to_string writes a float with six decimals, so a delay of 1.5 reads "1.500000" in
        // the expected lines.
        Note("camera " + std::to_string(cameraId) + " after " + std::to_string(delaySeconds));
    }
    void OpenSelectPop(EBattleGuideTriggerType type, const CSV::CSVBattleGuideConfig& row,
                       std::function<void()> complete) override {
        Note("select " + std::to_string(static_cast<int>(type)) + " of step " + std::to_string(row.iID));
        // There is one slot for both kinds of pop-up: a later one replaces the completion of the
        // one before.
        pending = std::move(complete);
    }
    void OpenDialoguePop(int32_t guideId, std::function<void()> complete) override {
        Note("dialogue " + std::to_string(guideId));
        pending = std::move(complete);
    }
    void PlayPlaneSelectHint() override { Note("plane hint"); }
    void CallFriendAid(const AirShipInfo& ship) override { Note("aid " + std::to_string(ship.ShipSeverSrl)); }
    void WakeShips() override { Note("wake"); }

    std::vector<std::string> calls;
    std::function<void()> pending;

private:
    void Note(std::string call) { calls.push_back(std::move(call)); }
};

// Trigger types: 1 OneCard, 3 MechaEnable, 4 Dialogue, 5 TriggerOver, 6 FriendAid, 7 SwitchAI.
class BattleGuideTest : public BattleManagerTest {
protected:
    // The guide manager is a singleton and is handed the addresses of this fixture's members, so
    // TearDown has to take both back before they are destroyed.
    void SetUp() override {
        BattleManagerTest::SetUp();
        // The level id is given with a fraction on purpose of the check below: 9001.7 has to reach
        // the chapter request as 9001.
        Load<CSV::CSVGlobalParam>(
            "{ Row{ ID = 1, Type = 3, Key = 'BattleSpeedScale', Value = '0;1;2;4' },"
            "  Row{ ID = 2, Type = 1, Key = 'TutorialLevelId', Value = '9001.7' } }");
        Guide().SetActions(&actions);
        Guide().SetLogicServerProxy(&proxy);
    }
    // Clear comes first so that no step or listener of this test is left in the singleton for the
    // next one.
    void TearDown() override {
        Guide().Clear();
        Guide().SetActions(nullptr);
        Guide().SetLogicServerProxy(nullptr);
        BattleManagerTest::TearDown();
    }

    static BattleGuideMgr& Guide() { return BattleGuideMgr::Instance(); }
    void Steps(const std::string& rows) { Load<CSV::CSVBattleGuideConfig>(rows); }
    // The float parameter turns a plain 40 into 40.0f, so the event carries two floats whatever
    // the caller writes.
    static void Progress(float length) {
        GameEventCenter::Instance().Post(GameEventID::LevelProgressChanged, length, 100.0f);
    }
    static void PickPlane() { GameEventCenter::Instance().Post(GameEventID::BattleGuideEnableMecha, 7); }
    // A guide step pauses the battle by a time scale of zero, so this reads the battle manager and
    // not the guide.
    bool Paused() const { return mgr->TimeScaleNum() == 0; }

    // Picks the step notices out of everything sent, in sending order. The command code is
    // compared before decoding because other packets, such as the chapter request, hold a
    // different message.
    std::vector<int32_t> NotifiedSteps() const {
        std::vector<int32_t> ids;
        for (const auto& [code, body] : sender->frames) {
            if (code == pb::C2SNotifyBattleGuide::Info().command) {
                ids.push_back(protocol::Decode<pb::C2SNotifyBattleGuide>(body)->guideId());
            }
        }
        return ids;
    }

    RecordingActions actions;
    std::shared_ptr<CapturingSender> sender = std::make_shared<CapturingSender>();
    // Members are initialised in the order they are declared, so the sender has to stand above the
    // proxy that is built from it.
    LogicServerProxy proxy{sender};
};

// The camera cell '33#1500' holds the camera and its delay in milliseconds, which arrives as 33
// and 1.5 seconds. The dialogue is never answered here, so the battle is still paused at the end.
TEST_F(BattleGuideTest, PrepareAsksForTheTutorialChapterAndStartsTheFirstStep) {
    Steps("{ [1] = Row{ ID = 1, TriggerType = 4, BgmId = 12, CameraId = '33#1500' } }");
    Guide().PrepareGuideBattle();

    EXPECT_TRUE(Guide().IsBattleGuide);
    // An ASSERT leaves the test at once, which keeps frames[0] below from reading an empty vector.
    ASSERT_FALSE(sender->frames.empty());
    EXPECT_EQ(sender->frames[0].first, pb::C2SChallengeChapter::Info().command);
    const auto request = protocol::Decode<pb::C2SChallengeChapter>(sender->frames[0].second);
    EXPECT_EQ(request->chapterId(), 9001);
    EXPECT_EQ(request->challengeType(), 1);
    EXPECT_THAT(NotifiedSteps(), ElementsAre(1));
    EXPECT_THAT(actions.calls, ElementsAre("bgm 12", "camera 33 after 1.500000", "dialogue 1"));
    EXPECT_TRUE(Paused());
    EXPECT_EQ(Guide().TriggeredGuideId(), 1);
}

// Step 1 names 5 as its next, so answering it opens dialogue 5 in the same call. Step 5 names
// none, so answering it loads id 6: the server hears of 6 and it is the current row, but its
// dialogue does not open and the battle runs again.
TEST_F(BattleGuideTest, ACompletionWithANextIdTriggersItAtOnceAndWithoutOneLoadsTheFollowingIdToWait) {
    Steps(
        "{ [1] = Row{ ID = 1, TriggerType = 4, NextID = 5 },"
        "  [5] = Row{ ID = 5, TriggerType = 4 },"
        "  [6] = Row{ ID = 6, TriggerType = 4 } }");
    Guide().StartGuide();
    actions.pending();
    EXPECT_THAT(actions.calls, ElementsAre("dialogue 1", "dialogue 5"));
    EXPECT_TRUE(Paused());

    actions.pending();
    EXPECT_THAT(NotifiedSteps(), ElementsAre(1, 5, 6));
    EXPECT_EQ(Guide().CurGuideConfig()->iID, 6);
    EXPECT_THAT(actions.calls, ElementsAre("dialogue 1", "dialogue 5"));
    EXPECT_FALSE(Paused());
}

// The threshold is 40: 39.9 must not be rounded up to it, 40 itself is enough, and 60 must not
// open the dialogue a second time.
TEST_F(BattleGuideTest, ProgressTriggersTheStepOnceAtItsThreshold) {
    Steps("{ [1] = Row{ ID = 1, MoniterEventType = 1, MoniterEventParam = '40', TriggerType = 4 } }");
    Guide().StartGuide();
    Progress(39.9f);  // the wave controller posts the distance flown as it stands
    EXPECT_THAT(actions.calls, IsEmpty());
    Progress(40);
    Progress(60);
    EXPECT_THAT(actions.calls, ElementsAre("dialogue 1"));
}

// A step of type 5 needs no answer, so StartGuide alone runs through step 1 and on to id 2. That
// id has no row, which leaves no current step, sends no notice for 2 and keeps the battle
// unpaused.
TEST_F(BattleGuideTest, ACompletionPastTheLastRowEndsTheStepsAndTheBattleGoesOn) {
    Steps("{ [1] = Row{ ID = 1, TriggerType = 5, NextID = 2 } }");
    Guide().StartGuide();
    EXPECT_EQ(Guide().CurGuideConfig(), nullptr);
    EXPECT_THAT(NotifiedSteps(), ElementsAre(1));
    EXPECT_FALSE(Paused());
}

// The same pick is posted twice. During the dialogue of step 1 it changes nothing; during step 2,
// the plane step, it completes the step and leads to 3. The planes are freed as step 2 is
// triggered, before the pick, and stay free afterwards.
TEST_F(BattleGuideTest, APlanePickCompletesOnlyAPlaneStepAndAParameterOfOneFreesThePlanes) {
    Steps(
        "{ [1] = Row{ ID = 1, TriggerType = 4, NextID = 2 },"
        "  [2] = Row{ ID = 2, TriggerType = 3, TriggerParam = '1', NextID = 3 },"
        "  [3] = Row{ ID = 3, TriggerType = 4 } }");
    Guide().StartGuide();
    PickPlane();
    EXPECT_EQ(Guide().CurGuideConfig()->iID, 1);
    EXPECT_FALSE(Guide().IsCanSelectedMecha());

    actions.pending();
    EXPECT_THAT(actions.calls, ElementsAre("dialogue 1", "plane hint"));
    EXPECT_TRUE(Guide().IsCanSelectedMecha());
    PickPlane();
    EXPECT_EQ(Guide().CurGuideConfig()->iID, 3);
    EXPECT_TRUE(Guide().IsCanSelectedMecha());
}

TEST_F(BattleGuideTest, CardReinforcementAndWakeStepsReachTheLayersAbove) {
    auto data = Data(CHAPTER);
    // Two reinforcements make the choice visible: ship 3005 has serial 71 and ship 3006 has serial
    // 72, so the parameter '3006' must lead to "aid 72".
    for (const int64_t srl : {71, 72}) {
        auto aid = std::make_unique<AirShipInfo>();
        aid->ShipID = srl == 71 ? 3005 : 3006;
        aid->ShipSeverSrl = srl;
        data->AidShipInfos.push_back(std::move(aid));
    }
    mgr->InitPVEBattle(data);
    Steps(
        "{ [1] = Row{ ID = 1, TriggerType = 1, NextID = 2 },"
        "  [2] = Row{ ID = 2, TriggerType = 6, TriggerParam = '3006', NextID = 3 },"
        "  [3] = Row{ ID = 3, TriggerType = 7 } }");
    Guide().StartGuide();
    EXPECT_TRUE(Paused());
    // Only the card step waits for the player. Steps 2 and 3 complete by themselves, so this one
    // answer runs all the rest, and as there is no row 4 the battle goes on.
    actions.pending();
    EXPECT_THAT(actions.calls, ElementsAre("select 1 of step 1", "aid 72", "wake"));
    EXPECT_FALSE(Paused());
}

TEST_F(BattleGuideTest, ClearStopsListeningAndForgetsThePopUpsMemory) {
    Steps("{ [1] = Row{ ID = 1, MoniterEventType = 1, MoniterEventParam = '10', TriggerType = 4 } }");
    Guide().PrepareGuideBattle();
    // The key is built once and used on both sides of Clear, so the two reads ask for the same
    // entry.
    const std::string key = BattleGuideMgr::BattleGuideCachePrefix() + "_OneCard_1";
    Guide().SetPrefsData(key, "#2");
    EXPECT_EQ(Guide().GetPrefsByKey(key), "#2");

    Guide().Clear();
    // 50 is well past the threshold of 10, so a listener that survived Clear would open the
    // dialogue here.
    Progress(50);
    EXPECT_THAT(actions.calls, IsEmpty());
    EXPECT_EQ(Guide().GetPrefsByKey(key), "");
    EXPECT_FALSE(Guide().IsBattleGuide);
    EXPECT_EQ(Guide().TriggeredGuideId(), 0);
}

TEST_F(BattleGuideTest, TheKeyPrefixNamesThePlayerOfTheFirstUse) {
    EXPECT_EQ(BattleGuideMgr::BattleGuideCachePrefix(), std::to_string(OWN_PLAYER) + "_BattleGuide_");
}

}  // namespace
}  // namespace game::testing
