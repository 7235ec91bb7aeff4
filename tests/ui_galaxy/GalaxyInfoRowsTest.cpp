// The galaxy information pop's rows: the selection and its coordinates, a player port's
// income and a mine's countdown to local midnight.

#include <string>
#include <vector>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_galaxy/GalaxyInfoPopFixture.h"
#include "ui/galaxy/GalaxyInfoMapItems.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIGalaxyProtalItem.h"

namespace game::testing {
namespace {

using UI::UIGalaxyProtalItem;

TEST_F(GalaxyInfoPopTest, SelectingARowHighlightsItInItsTabAndShowsTheCoordinatesRoundedDown) {
    Open(5);
    pb::S2CGetGalaxyStarPortInfo reply;
    // Both planets share the design id 51 and differ only in their serial id, so selection can't
    // go by the design id. The check on m_lConfId at the end expects the serial id, 72.
    for (std::int64_t srl : {71, 72}) {
        pb::ProtoPlanetInfo planet;
        planet.SetPlanetId(51);
        planet.SetSrlId(srl);
        // The values have to separate rounding down from cutting off the fraction: 12.7 gives 12
        // either way, but -2.2 gives -3 when rounded down and would give -2 when cut.
        planet.MutablePos().SetX(12.7f);
        planet.MutablePos().SetY(-2.2f);
        reply.planetInfos().push_back(planet);
    }
    Reply(reply);
    // Missing lists are filled one by one. The reply brings planets only, so the sun and the mines
    // still come from the design rows, and the planet rows sit at indexes 1 and 2.
    ASSERT_EQ(pop->galaxyResItems.size(), 5u) << "the sun, two planets, the design's two mines";
    UIGalaxyProtalItem& second = *pop->galaxyResItems[2];
    // All markers are stopped first, so that one found playing afterwards was started by the
    // selection.
    for (const auto& marker : pop->mapItems) marker->m_ParticleSystem->Stop();
    second.OnClickSelect();
    EXPECT_EQ(Label(pop->m_txt_coord), "X 12 Y -3");
    EXPECT_FALSE(pop->galaxyResItems[1]->m_img_select->activeSelf());
    EXPECT_TRUE(second.m_img_select->activeSelf());
    std::vector<bool> flashing;
    for (const auto& marker : pop->mapItems) flashing.push_back(marker->m_ParticleSystem->isPlaying());
    // The markers are the sun, planet 71, planet 72 and mine 61. Only the third plays, although
    // the second has the same design id.
    EXPECT_EQ(flashing, (std::vector<bool>{false, false, true, false}));
    EXPECT_EQ(pop->m_itemType, GalaxyItemType::Planet);
    EXPECT_EQ(pop->m_lConfId, 72);
}

// The 2.5 hours count as 2, so the income is 2 x 40 x 1.5 = 120, with 40 from the hourly label and
// 1.5 from galaxy 5's bonus. Stealing 20 leaves 100, and stealing 500 stops at 0 and doesn't go
// negative.
TEST_F(GalaxyInfoPopTest, APlayerPortEarnsWholeHoursTimesTheBonusLessWhatWasStolen) {
    struct Case {
        std::int32_t stolen;
        const char* income;
    };
    for (const Case& c : {Case{0, "收益：120"}, Case{20, "收益：100"}, Case{500, "收益：0"}}) {
        serverClock.now = 10'000'000'000;
        auto port = std::make_shared<pb::ProtoPlayerStarPortInfo>();
        port->SetPortId(11);
        port->SetGalaxyId(5);
        // The clock is in milliseconds, so 9,000,000 is 2.5 hours. The time is taken from the fake
        // clock set above, which keeps the result apart from the real time.
        port->SetLastCollectTime(serverClock.now - 9'000'000);  // 2.5 hours
        pb::ProtoItem stolen;
        stolen.SetItemId(101);
        stolen.SetItemNum(c.stolen);
        port->stealItems().push_back(stolen);
        // A theft of another item must not lower the income. If these 1000 were counted, the first
        // two cases would show 0 as well.
        pb::ProtoItem other;
        other.SetItemId(102);
        other.SetItemNum(1000);
        port->stealItems().push_back(other);
        UIGalaxyProtalItem* row =
            root->Find("galaxyList/Viewport/galaxyParent/galaxyItem")->gameObject()->AddComponent<UIGalaxyProtalItem>();
        row->InitCom();
        row->SetPlayerPortData(port, 1);
        row->RefreshShow(0);
        EXPECT_EQ(Label(row->m_txt_fresh_time), c.income) << "stolen " << c.stolen;
        EXPECT_EQ(Label(row->m_txt_produce_efficiency), "40/小时");
        // The component sits on the list's own template object, which each pass uses again. It is
        // removed at once and not at the end of the frame, so the next pass starts without it.
        engine::Object::DestroyImmediate(row);
    }
}

TEST_F(GalaxyInfoPopTest, AMineCountsDownToLocalMidnightAndRollsOver) {
    // The local time is set before the row is built, since its first label already depends on it:
    // from 23:59:30 there are 30 seconds left to midnight.
    s_Local = {2026, 12, 28, 23, 59, 30, 0};
    Open(5);
    pb::S2CGetGalaxyStarPortInfo reply;
    pb::ProtoGalaxyMineInfo mine;
    mine.SetId(61);
    mine.SetLeftCnt(0);
    reply.mineInfos().push_back(mine);
    Reply(reply);
    UIGalaxyProtalItem& row = *pop->galaxyResItems.back();
    EXPECT_EQ(Label(row.m_txt_mine_left), "剩余量:0");
    EXPECT_EQ(Label(row.m_txt_fresh_time), "刷新时间:00:00:30");

    s_Local = {2026, 12, 29, 0, 0, 0, 0};
    // RefreshTime is called directly to read the label at the exact instant. Letting frames run
    // would tie the check to the row's own timing.
    row.RefreshTime();
    EXPECT_EQ(Label(row.m_txt_fresh_time), "刷新时间:00:00:00") << "exactly midnight reads 00, then rolls";
    s_Local = {2026, 12, 29, 0, 0, 10, 0};
    // These 60 frames add up to 1.2 seconds, enough for the row to renew its label by itself. Ten
    // seconds past midnight, 24:00:00 less 10 seconds gives 23:59:50.
    Frames(60, 0.02f);
    EXPECT_EQ(Label(row.m_txt_fresh_time), "刷新时间:23:59:50");
}

}  // namespace
}  // namespace game::testing
