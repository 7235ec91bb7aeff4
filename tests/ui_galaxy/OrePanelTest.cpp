// The ore panel's mining cycle: a request every cycle of scaled time while uses are left,
// a missing mine row and clearing the panel.

#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Image.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "tests/ui_galaxy/OrePanelFixture.h"
#include "ui/galaxy/UIGalaxyOreView.h"

namespace galaxyhudtest {
namespace {

// Runs the mining cycle frame by frame and counts the requests it sends. Starting sets the shared
// mining flag and shows the progress line; a full cycle then sends one request or, without uses,
// ends mining with a toast. Clearing the panel ends it early.
TEST_F(OrePanelTest, ThreeUsesLeftSendARequestEveryCycleOfScaledTimeUntilARefreshShowsNone) {
    AtMine(4);
    EXPECT_EQ(ore->m_residueNum, 3) << "the last licence row of the level counts";
    engine::Time::SetTimeScale(2.0f);
    ore->OnClickStartOre();
    EXPECT_TRUE(State().IsOreIng);
    EXPECT_TRUE(root->Find("img_oreLineBg")->gameObject()->activeSelf());
    // Each frame adds 0.25 s * 2 = 0.5 s of scaled time, so three frames fill half of the 3 s
    // cycle and the sixth completes it.
    Frames(3, kFrame);
    EXPECT_FLOAT_EQ(root->Find("img_oreLineBg/img_oreLine")->GetComponent<engine::Image>()->fillAmount(), 0.5f);
    Frames(2, kFrame);
    EXPECT_EQ(Requests(), 0u);
    Frame(kFrame);
    ASSERT_EQ(Requests(), 1u);
    EXPECT_EQ(sent->All<game::pb::C2SGalaxyMine>()[0].mineId(), 99);
    Frames(6, kFrame);
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(ore->m_residueNum, 3) << "the view never counts down itself";

    // Now 5 - 5 = 0 uses are left, but the panel learns this only through RefreshShow.
    own->SetMineLicenceCnt(5);
    ore->RefreshShow();
    Frames(6, kFrame);
    EXPECT_EQ(Requests(), 2u);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"no uses"});
    EXPECT_FALSE(State().IsOreIng);
    EXPECT_FALSE(root->Find("img_oreLineBg")->gameObject()->activeSelf());
}

TEST_F(OrePanelTest, AMissingMineRowKeepsTheTypeAndClearingStopsTheCycle) {
    AtMine(6);
    EXPECT_EQ(ore->m_type, 2);
    AtMine(40);
    EXPECT_EQ(ore->m_type, 2);
    EXPECT_EQ(Logged("Can not find CSVGalaxyMineConfig id: 40"), 1);
    EXPECT_TRUE(root->Find("img_ore/explore")->gameObject()->activeSelf());
    ore->OnClickStartOre();
    Frames(2, kFrame);
    ore->OnClearData();
    EXPECT_FALSE(State().IsOreIng);
    EXPECT_EQ(ore->m_oreTime, 0.0f);
    EXPECT_FALSE(root->Find("img_ore/explore")->gameObject()->activeSelf());
    // Sixteen frames at normal scale are 4 s, longer than a whole cycle, so a cycle still running
    // would have sent a request.
    Frames(16, kFrame);
    EXPECT_EQ(Requests(), 0u);
}

}  // namespace
}  // namespace galaxyhudtest
