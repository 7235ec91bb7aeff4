// The galaxy information pop from the universe map: the request and the design-list
// fallbacks of its reply, the mark and re-opening.

#include <string>
#include <vector>

#include "tests/ui_galaxy/GalaxyInfoPopFixture.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIGalaxyProtalItem.h"

namespace game::testing {
namespace {

// The reply is empty, so each name, label and marker checked after it must come from the design
// rows. Before the reply the resource list has to stay empty, which shows that the pop doesn't
// fill it early.
TEST_F(GalaxyInfoPopTest, FromTheUniverseMapItAsksAndFillsMissingListsFromTheDesignRows) {
    Open(5);
    EXPECT_EQ(logicSent->Only<pb::C2SGetGalaxyStarPortInfo>().galaxy(), 5);
    EXPECT_FALSE(pop->mBtnUniversal->activeSelf());
    EXPECT_EQ(pop->m_selectType, 2) << "the battle tab comes first";
    EXPECT_TRUE(pop->galaxyResItems.empty()) << "rows wait for the reply";

    Reply({});
    EXPECT_EQ(TextAt(root, "img_galaxy_name/txt_name"), "T:500");
    EXPECT_EQ(TextAt(root, "txt_constellation"), "T:300");
    EXPECT_EQ(TextAt(root, "tipGroup/img_hp/txt_hp"), "战败损耗20%");
    // Rows come in the order sun, planets, mines, and the indexes below rely on it: 1 is planet
    // 51, 2 is mine 61 and 3 is mine 62.
    EXPECT_EQ(Names(pop->galaxyResItems), (std::vector<std::string>{"T:410", "T:510", "T:610", "T:620"}))
        << "sun 41 from the galaxy's list, planet 59 without a row skipped";
    EXPECT_EQ(Label(pop->galaxyResItems[1]->m_txt_cd), "剩余：未知");
    EXPECT_EQ(Label(pop->galaxyResItems[2]->m_txt_mine_left), "剩余量:未知");
    EXPECT_EQ(pop->galaxyResItems[3]->m_Coordinate, (engine::Vector2{7.0f, 1.0f}));
    EXPECT_EQ(MarkerKinds(), (std::vector<std::int32_t>{3, 1, 8})) << "mine 62 has no map icon, so no marker";
}

TEST_F(GalaxyInfoPopTest, TheMarkIsSetSilentlyAtShowAndAChangeSendsTheWholeList) {
    // The marks have to be in place before Open, because the toggle takes its first state from
    // them. Galaxy 5 is in the list, so the toggle starts on, and the first change below has to be
    // to off.
    universe.marks = {2, 5};
    Open(5);
    EXPECT_TRUE(pop->mTogMark->isOn());
    EXPECT_TRUE(logicSent->All<pb::C2SGalaxyMark>().empty());
    pop->mTogMark->SetIsOn(false);
    pop->mTogMark->SetIsOn(true);
    const auto sent = logicSent->All<pb::C2SGalaxyMark>();
    ASSERT_EQ(sent.size(), 2u);
    // Each message carries the full list and not the difference: switching off leaves {2}, and
    // switching on again gives {2, 5}.
    EXPECT_EQ(sent[0].markGalaxyId(), (std::vector<std::int32_t>{2}));
    EXPECT_EQ(sent[1].markGalaxyId(), (std::vector<std::int32_t>{2, 5}));
}

TEST_F(GalaxyInfoPopTest, ReopeningOrASecondReplyNeverDoublesTheRowsOrMarkers) {
    Open(5);
    Reply({});
    // The second reply must replace what the first one built. Appending would give 8 rows and 6
    // markers in place of 4 and 3.
    Reply({});
    EXPECT_EQ(pop->galaxyResItems.size(), 4u);
    EXPECT_EQ(pop->mapItems.size(), 3u);
    pop->OnClose();
    EXPECT_TRUE(pop->galaxyResItems.empty());
    Reply({});
    EXPECT_TRUE(pop->galaxyResItems.empty()) << "a reply after the close finds no handler";
    Open(5);
    Reply({});
    EXPECT_EQ(pop->galaxyResItems.size(), 4u);
    EXPECT_EQ(pop->mapItems.size(), 3u);
}

}  // namespace
}  // namespace game::testing
