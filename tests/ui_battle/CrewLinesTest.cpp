/*
 * Checks the crew lines on the top panel, from battle event to visible slot. Posted events are
 * matched with the config rows and put lines in a queue, and battle time moves them into six slots
 * at intervals and frees the slots again. SetUp loads the tables and opens the panel, after which
 * the tests post events and times and read the waiting count and the slots. The last test skips
 * the queue and shows a mecha's line in a slot directly.
 */
#include "config/tables/CSVCicConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "core/events/GameEventCenter.h"
#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/UIAirShipView.h"
#include "ui/battle/UICICPart.h"

namespace uibattletest {
namespace {

class CrewLinesTest : public BattleScreenTest {
protected:
    void SetUp() override {
        BattleScreenTest::SetUp();
        LoadGlobals("{ {'BattleSpeedScale', '0;1;2;4', 3} }");
        // Mechas 1 to 9 share type group 10; mecha 20 has group 11, whose row has only a back line.
        Load<game::CSV::CSVMechaConfig>(
            "(function() local rows = {} for i = 1, 9 do rows[i] = Row{ ID = i, TypeGroup = 10 } end "
            "rows[20] = Row{ ID = 20, TypeGroup = 11 } return rows end)()");
        // The icons decide how many lines a row gives: the first row has only a front line, the
        // second only a back line and the third both, so they queue 1, 1 and 2.
        Load<game::CSV::CSVCicConfig>(
            "{ [1] = Row{ ID = 1, MonitoringEvent = 1, EventParam = '10', BroadcastIcon = 5, Broadcast = 100 },"
            "  [2] = Row{ ID = 2, MonitoringEvent = 1, EventParam = '11', BroadcastBackIcon = 6, BroadcastBack = 100 },"
            "  [3] = Row{ ID = 3, MonitoringEvent = 3, BroadcastIcon = 7, Broadcast = 300,"
            "             BroadcastBackIcon = 8, BroadcastBack = 300 } }");
        panel = OpenPanel();
        ASSERT_NE(panel, nullptr);
        lines = panel->TopPanel()->CICPart();
    }

    // Posts the same kind of event for each mecha; the line is queued at once, but it needs a
    // battle time to be shown.
    static void Sortie(int32_t mechaId) {
        game::GameEventCenter::Instance().Post(game::GameEventID::PlaneSortie, mechaId);
    }

    int InUse() const {
        int count = 0;
        for (const auto& item : lines->Items()) count += item->InUse() ? 1 : 0;
        return count;
    }

    UI::UIAirShipView* panel = nullptr;
    UI::UICICPart* lines = nullptr;
};

TEST_F(CrewLinesTest, SevenLinesFillOneSlotPerSecondAtMostSixAndTheSeventhWaitsForAnExpiry) {
    for (int32_t mecha = 1; mecha <= 7; ++mecha) Sortie(mecha);
    ASSERT_EQ(lines->WaitingCount(), 7u);
    std::vector<int32_t> shownAt;
    // Time moves in ticks of 120 ms. After a line at 120 the next needs more than 1000 ms, so 1080
    // is too early and 1200 is the first tick that fits.
    for (int32_t t = 120; t <= 9000; t += 120) {
        PostBattleTime(t);
        for (const auto& item : lines->Items()) {
            // A slot whose show time equals the present tick was filled in this tick, so each line
            // is noted once.
            if (item->ShowTime() == t) shownAt.push_back(t);
        }
        EXPECT_LE(InUse(), 6);
    }
    // Attempts at t and then more than 1000 ms later; the first slot ages out after 8000 ms
    // (at 8160) and the next attempt (8760) gives it the seventh line.
    EXPECT_EQ(shownAt, (std::vector<int32_t>{120, 1200, 2280, 3360, 4440, 5520, 8760}));
    EXPECT_EQ(lines->Items()[0]->ShowTime(), 8760);
    EXPECT_EQ(lines->Items()[0]->MsgText()->text(), "line");
}

// The second sortie is dropped while the first line is still waiting, so a line need not have been
// shown to count as announced.
TEST_F(CrewLinesTest, EachMechaIsAnnouncedOncePerBattle) {
    Sortie(1);
    Sortie(1);
    EXPECT_EQ(lines->WaitingCount(), 1u);
}

TEST_F(CrewLinesTest, ARowQueuesItsFrontAndBackLinesEachWhenItsIconIsSet) {
    Sortie(20);
    EXPECT_EQ(lines->WaitingCount(), 1u);
    // The lost ship's row has both icons and adds two lines to the one already waiting, which
    // makes 3.
    game::GameEventCenter::Instance().Post(game::GameEventID::AirShipDeadCic, uint32_t{77});
    EXPECT_EQ(lines->WaitingCount(), 3u);
}

TEST_F(CrewLinesTest, ALostShipLineWithoutAPortraitShowsItsTextWithAnEmptyNameAndNoPortrait) {
    game::GameEventCenter::Instance().Post(game::GameEventID::AirShipDeadCic, uint32_t{77});
    PostBattleTime(120);
    // The front line takes the first slot; the row's back line remains in the queue for a later
    // attempt.
    const auto& slot = lines->Items()[0];
    ASSERT_TRUE(slot->InUse());
    EXPECT_EQ(slot->MsgText()->text(), "失去了");
    EXPECT_FALSE(Node(panel, "panel/topPanel/cicLayout/cicItem1/mechaIcon")->gameObject()->activeSelf());
    EXPECT_FALSE(Node(panel, "panel/topPanel/cicLayout/cicItem1/mechaSkeleton")->gameObject()->activeSelf());
}

TEST_F(CrewLinesTest, HiddenLinesNeitherAgeNorShow) {
    Sortie(1);
    lines->SetActive(false);
    // This tick would fill a slot if the lines were active. Instead the line stays in the queue
    // and is not lost.
    PostBattleTime(120);
    EXPECT_EQ(InUse(), 0);
    EXPECT_EQ(lines->WaitingCount(), 1u);
}

// A mecha's line without a cast model shows the mecha's sprite and the given text, and
// leaves the slot free for the queue; without its row nothing is shown.
TEST_F(CrewLinesTest, AMechaLineShowsItsSpriteAndTextWithoutReservingTheSlot) {
    const UI::UICICInfo info(game::CSV::CSVMechaConfig::Get(20), "launch");
    const auto& slot = lines->Items()[0];
    slot->Show(info.mechaConfig, info.MsgText, 480);
    // The slot may take some frames to show the line, so the test waits for the given time to
    // appear, for 60 frames at most.
    for (int frame = 0; frame < 60 && slot->ShowTime() != 480; ++frame) Frames(1);
    EXPECT_EQ(slot->ShowTime(), 480);
    EXPECT_EQ(slot->MsgText()->text(), "launch");
    EXPECT_FALSE(slot->InUse());
    EXPECT_TRUE(Node(panel, "panel/topPanel/cicLayout/cicItem1/mechaIcon")->gameObject()->activeSelf());
    EXPECT_FALSE(Node(panel, "panel/topPanel/cicLayout/cicItem1/mechaSkeleton")->gameObject()->activeSelf());

    // There is no row 99. The slot keeps show time 0 and a single message is logged.
    lines->Items()[1]->Show(game::CSV::CSVMechaConfig::Get(99), "none", 600);
    Frames(2);
    EXPECT_EQ(lines->Items()[1]->ShowTime(), 0);
    EXPECT_EQ(Logged("a mecha line without its mecha row"), 1);
}

}  // namespace
}  // namespace uibattletest
