// The galaxy information pop inside a room: the union ports' taxes and defence, and
// go-to on the selection.

#include <memory>
#include <string>
#include <vector>

#include "galaxy/objects/GensGalaxyPort.h"
#include "galaxy/world/GalaxyRoom.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_galaxy/GalaxyInfoPopFixture.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIGalaxyProtalItem.h"

namespace game::testing {
namespace {

TEST_F(GalaxyInfoPopTest, UnionPortsShowTheirTaxesOnlyForTypeOneAndTheDefenceOnlyForTheGivenPlayer) {
    auto taxed = std::make_shared<GensGalaxyPort>();
    // The tax labels show hundredths of a percent cut down to whole percents: 1550 is 15.5 and
    // reads 15%, and 999 is 9.99 and reads 9%. Rounding to nearest would give 16% and 10%, so
    // these values tell the two apart.
    taxed->SetData(std::make_shared<pb::ProtoStarPortGensInfo>(UnionPort(1, 21, 1550, 999)));
    pb::ProtoBattlePlayerInfo defender;
    defender.SetPlayerId(kOwnPlayer);
    taxed->Data->defendPlayerInfos().push_back(defender);
    auto plain = std::make_shared<GensGalaxyPort>();
    // Both ports carry the same taxes, so the hidden label of the second can only come from its
    // type.
    plain->SetData(std::make_shared<pb::ProtoStarPortGensInfo>(UnionPort(2, 22, 1550, 999)));
    // The list holds raw pointers, so the two shared pointers above must stay alive for as long as
    // the pop may read the ports.
    hud.objects.gensPorts = {taxed.get(), plain.get()};
    hud.hasShip = true;
    hud.ship.uid = kOwnPlayer;
    GalaxyRoom room;
    Open(5, &room);
    EXPECT_TRUE(logicSent->requests.empty()) << "a room is listed, not asked for";
    ASSERT_EQ(pop->galaxyItems.size(), 2u);
    EXPECT_EQ(Label(pop->galaxyItems[0]->txt_sunTax), "恒星税率：15%");
    EXPECT_EQ(Label(pop->galaxyItems[0]->txt_starTax), "星港税率：9%");
    EXPECT_TRUE(pop->galaxyItems[0]->m_img_minePos->gameObject()->activeSelf());
    EXPECT_EQ(Label(pop->galaxyItems[1]->txt_sunTax), "<hidden>");
    EXPECT_EQ(pop->galaxyItems[1]->m_txt_name->text(), "T:220");

    // The defence mark depends on the id passed in, not on the port alone: the same port with the
    // same defender loses its mark when refreshed for player 0.
    pop->galaxyItems[0]->RefreshShow(0);
    EXPECT_FALSE(pop->galaxyItems[0]->m_img_minePos->gameObject()->activeSelf()) << "no player id, no defence mark";
}

// Inside a room go-to needs a selected row and no leader being followed; from the universe map it
// needs neither a row nor a room, and heads for the galaxy that the pop was opened for.
TEST_F(GalaxyInfoPopTest, GoToActsOnTheSelectionInsideAGalaxyAndRunsThereFromTheUniverse) {
    auto door = std::make_shared<pb::ProtoGalaxyDoorInfo>();
    door->SetGalaxy(5);
    door->SetToGalaxy(6);
    door->SetIndex(1000);
    universe.doorsGalaxy = 5;
    universe.doors = {door};
    GalaxyRoom room;
    Open(5, &room);
    pop->OnClickGoTo();
    EXPECT_TRUE(universe.Take().empty()) << "nothing selected: nothing, the pop stays";
    ASSERT_EQ(pop->galaxyItems.size(), 1u);
    // The door's row is named after its target: the second half, T:600, is the name of galaxy 6
    // and not of galaxy 5, where the door stands.
    EXPECT_EQ(pop->galaxyItems[0]->m_txt_name->text(), "T:9601T:600");
    pop->galaxyItems[0]->OnClickSelect();
    // The selection stays while a leader is set. Only the toast appears, and once the leader is
    // back to 0 the same selection works without another click.
    hud.leader = 9;
    pop->OnClickGoTo();
    EXPECT_EQ(Toasts(), "T:FollowUnableOperate");
    EXPECT_TRUE(universe.Take().empty());
    hud.leader = 0;
    pop->OnClickGoTo();
    // The portal is addressed by the door's index, 1000, and not by the target galaxy's id, 6.
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"GotoPortal(1000)"}));
    pop->OnClickGMQuickTrans();
    EXPECT_EQ(Toasts(), "此GM功能在星系内不能使用");

    pop->OnClose();
    Open(5);
    pop->OnClickGoTo();
    EXPECT_EQ(universe.Take(), (std::vector<std::string>{"SetAutoRunto(5, 0, 0)", "ReqEnterRoomFromUniversal"}));
}

}  // namespace
}  // namespace game::testing
