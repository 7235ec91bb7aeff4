// The ore panel fixture's set-up, tear-down and helpers, compiled once for its tests.

#include "tests/ui_galaxy/OrePanelFixture.h"

#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVLicenceConfig.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/engine/Time.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "ui/galaxy/UIGalaxyOreView.h"

namespace galaxyhudtest {

// Builds an ore panel on a small node tree and feeds it through the shared player state, which the
// tests then change to steer it. SetUp stores the rows and the fighter record before the panel is
// initialised; a test then picks a mine and starts mining. Requests are counted from the recorded
// messages, so the count grows over a test.
OrePanelTest::OrePanelTest() = default;
OrePanelTest::~OrePanelTest() = default;

void OrePanelTest::SetUp() {
    GalaxyHudTest::SetUp();
    // Both type 2 rows share level 1 and the later one counts, so 5 - 2 used leaves 3 uses; the
    // type 1 row must not be picked.
    Load<game::CSV::CSVLicenceConfig>(
        "{ [1] = Row{ ID = 1, Type = 2, Level = 1, Param = '4' },"
        "  [2] = Row{ ID = 2, Type = 2, Level = 1, Param = '5' },"
        "  [3] = Row{ ID = 3, Type = 1, Level = 1, Param = '50' } }");
    Load<game::CSV::CSVGalaxyMineConfig>("{ [4] = Row{ ID = 4, Type = 1 }, [6] = Row{ ID = 6, Type = 2 } }");
    SetText("galaxy_mining_max_num", "no uses");
    SetText("Lifesaving_Mode_Limitation", "lifesaving");
    own = std::make_shared<game::pb::ProtoFighterInfo>();
    own->SetMineLicenceLv(1);
    own->SetMineLicenceCnt(2);
    State().MyFightInfo = own;
    root = BuildPartTree("ore",
                         {"img_ore:Image", "img_ore/explore", "img_oreLineBg:Image", "img_oreLineBg/img_oreLine:Image",
                          "effectParent", "btn_startOre:Image,Button", ":UIGalaxyOreView={\"m_oreInitTime\": 3}"});
    ore = root->GetComponent<game::UIGalaxyOreView>();
    ore->Init();
}

void OrePanelTest::TearDown() {
    // The player state and the time scale outlive the fixture, so a value left here would leak
    // into the next test.
    State().MyFightInfo = nullptr;
    State().OreInfos = nullptr;
    State().IsOreIng = false;
    State().IsLifesavingShip = false;
    engine::Time::SetTimeScale(1.0f);
    GalaxyHudTest::TearDown();
}

game::GalaxyPlayerManager& OrePanelTest::State() { return game::GalaxyPlayerManager::Instance(); }

void OrePanelTest::AtMine(std::int32_t id) {
    auto mine = std::make_shared<game::pb::ProtoGalaxyMineInfo>();
    mine->SetId(id);
    // Requests carry this serial, not the row id, so the two differ on purpose.
    mine->SetSrlId(99);
    ore->SetData(mine);
}

std::size_t OrePanelTest::Requests() { return sent->All<game::pb::C2SGalaxyMine>().size(); }

}  // namespace galaxyhudtest
