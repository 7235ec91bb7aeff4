// The ore panel's start: the rules that refuse it in their order and the start button
// pressed at a mine found by its serial.

#include <string>
#include <vector>

#include "galaxy/objects/GalaxyPlayerManager.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "tests/ui_galaxy/OrePanelFixture.h"
#include "tests/ui_galaxy/ScreenPress.h"
#include "ui/galaxy/UIGalaxyOreView.h"

namespace galaxyhudtest {
namespace {

// Presses start under different player states and checks which rule answers. Lifesaving mode comes
// before missing uses, and missing uses before mining already under way, whose toast depends on
// the mine's type. A start that passes them all runs a cycle and sends the mine's serial.
TEST_F(OrePanelTest, TheStartRulesRefuseInTheirOrder) {
    struct Case {
        const char* name;
        std::int32_t mine;
        std::int32_t used;
        bool lifesaving;
        bool running;
        std::string toast;
    };
    // The first case breaks all three rules and the second the last two, so a changed order would
    // show the wrong toast.
    const Case cases[] = {
        {"lifesaving first", 4, 5, true, true, "lifesaving"},
        {"no uses, even while mining runs", 4, 5, false, true, "no uses"},
        {"already mining", 4, 2, false, true, "正在挖矿中"},
        {"already exploring", 6, 2, false, true, "正在勘探中"},
    };
    for (const Case& c : cases) {
        own->SetMineLicenceCnt(c.used);
        AtMine(c.mine);
        State().IsLifesavingShip = c.lifesaving;
        State().IsOreIng = c.running;
        ore->OnClickStartOre();
        // Exactly one toast is expected in every round, so reading the toasts must also empty
        // them.
        EXPECT_EQ(Toasts(), std::vector<std::string>{c.toast}) << c.name;
    }
    State().IsLifesavingShip = false;
    State().IsOreIng = false;
    own->SetMineLicenceCnt(5);
    AtMine(4);
    ore->OnClickStartOre();
    EXPECT_FALSE(State().IsOreIng) << "nothing starts without uses";
}

TEST_F(OrePanelTest, TheStartButtonMinesTheMineFoundByItsSerial) {
    auto ores = std::make_shared<std::vector<game::pb::ProtoGalaxyMineInfo>>();
    ores->emplace_back().SetId(4);
    ores->back().SetSrlId(77);
    State().OreInfos = ores;
    ore->SetDataById(78);
    EXPECT_EQ(ore->m_mineInfo, nullptr) << "an unknown serial changes nothing";
    EXPECT_EQ(Logged("没有序号为 78 的矿"), 1);
    ore->SetDataById(77);
    // The panel was built outside any canvas, and the pointer press needs one to reach the button.
    root->SetParent(game::testing::PressCanvas()->transform(), false);
    game::testing::Press(root, "btn_startOre");
    EXPECT_TRUE(State().IsOreIng);
    // Twelve frames of 0.25 s make one 3 s cycle at normal time scale.
    Frames(12, kFrame);
    ASSERT_EQ(Requests(), 1u);
    EXPECT_EQ(sent->All<game::pb::C2SGalaxyMine>()[0].mineId(), 77);
}

}  // namespace
}  // namespace galaxyhudtest
