// The galaxy information pop fixture's set-up and helpers, compiled once for its tests.

#include "tests/ui_galaxy/GalaxyInfoPopFixture.h"

#include <any>

#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ui/Text.h"
#include "tests/ui_battle/PartTree.h"
#include "ui/galaxy/GalaxyInfoMapItems.h"
#include "ui/galaxy/UIGalaxyBuildingResourceView.h"
#include "ui/galaxy/UIGalaxyProtalItem.h"

namespace game::testing {
namespace {

// Builds the node tree of the galaxy information pop and puts the view on it, with the design rows
// it reads already loaded. A test opens the pop with Open, feeds it a port answer with Reply, and
// reads the outcome through Label, Names and MarkerKinds. UnionPort makes the entries for such an
// answer. The path list is kept apart from the set-up because the two scroll lists repeat the same
// long item template.
std::vector<std::string> PopTree() {
    // The view looks its parts up in this tree, so a path here has to match the one the view uses,
    // and the part after the colon is the component the node receives.
    std::vector<std::string> entries{"txt_constellation:Text",
                                     "BtnGroup/BtnUniversal/LabUniversal:Text",
                                     "galaxyBg1/galaxyMineItem",
                                     "tipGroup/img_hp/txt_hp:Text",
                                     "LeftTipGroup/txt_coord:Text",
                                     "LeftTipGroup/BtnGalaxyBuffTip/GalaxyBuffTip/LabGalaxyBuffTip:Text",
                                     "tipGroup/img_safe_state/txt_safe_state:Text",
                                     "img_galaxy_name/txt_name:Text",
                                     "img_galaxy_name/txt_name/TogMark:Toggle",
                                     "bg3/btn_battle/img_battle",
                                     "bg3/btn_battle/txt_btnBattle:Text",
                                     "bg3/btn_galaxy/img_galaxy",
                                     "bg3/btn_galaxy/txt_btnGalaxy:Text",
                                     "riskItem/bg/txt_riskDes:Text",
                                     "galaxyList:ScrollRect",
                                     "galaxyResList",
                                     "galaxyBg/galaxyOtherItem:Image",
                                     "galaxyBg/galaxyOtherItem/e_ui_galaxy_flicker:ParticleSystem",
                                     "galaxyBg/galaxyEventItem"};
    // Both lists get an identical item template, for example
    // galaxyList/Viewport/galaxyParent/galaxyItem/txt_name:Text and the same path under
    // galaxyResList.
    for (const char* list : {"galaxyList", "galaxyResList"}) {
        for (const char* child : {"img_select",
                                  "txt_type:Text",
                                  "txt_name:Text",
                                  "img_icon:Image",
                                  "img_guild:Image",
                                  "img_guild/txt_guildName:Text",
                                  "img_camp:Image",
                                  "img_camp/txt_campName:Text",
                                  "txt_owner_name:Text",
                                  "txt_noGuild:Text",
                                  "img_minePos:Image",
                                  "txt_produce:Text",
                                  "txt_produce/img_produce:Image",
                                  "txt_produce/txt_produce_efficiency:Text",
                                  "txt_sunTax:Text",
                                  "txt_starTax:Text",
                                  "txt_cd:Text",
                                  "txt_fresh_time:Text",
                                  "txt_fresh_time/img_incom:Image",
                                  "txt_mine_left:Text",
                                  "txt_playerName:Text"})
            entries.push_back(std::string(list) + "/Viewport/galaxyParent/galaxyItem/" + child);
    }
    return entries;
}

}  // namespace

using UI::UIGalaxyBuildingResourceView;
using UI::UIGalaxyProtalItem;

GalaxyInfoPopTest::GalaxyInfoPopTest() = default;
GalaxyInfoPopTest::~GalaxyInfoPopTest() = default;

void GalaxyInfoPopTest::SetUp() {
    UniverseScreensTest::SetUp();
    root = uibattletest::BuildPartTree("galaxy_building_resource_pop", PopTree());
    // The view is added when the tree is complete, but it is neither initialised nor shown here,
    // since its parameters differ from test to test.
    pop = root->gameObject()->AddComponent<UIGalaxyBuildingResourceView>();
    LoadRows();
    Load<CSV::CSVGalaxyPlayerPortConfig>("{ [11] = Row{ ID = 11, Name = 110, Produce = '101#40' } }");
    // This looks up row 5, so it has to come after LoadRows. Taken earlier, the room would have no
    // row to point to.
    hud.roomConf = CSV::CSVGalaxyConfig::Get(5);
}

// The parameters go in before Init and Show, so that the view already knows its galaxy when it
// starts.
void GalaxyInfoPopTest::Open(std::int32_t galaxyId, GalaxyRoom* room) {
    // std::any keeps the exact type, so the id is stored as std::int32_t and can be read back as
    // that type alone.
    ScreenParams params{std::any(galaxyId)};
    // Without a room the list has one entry and not a null second one, so the view can tell the
    // two cases apart by the count.
    if (room != nullptr) params.push_back(std::any(room));
    pop->SetParam(params);
    pop->Init();
    pop->Show();
}

// The answer goes through the event center and not straight to the view, so the pop must be open
// and listening. The posted copy is independent of the caller's reply.
void GalaxyInfoPopTest::Reply(const pb::S2CGetGalaxyStarPortInfo& reply) {
    GameEventCenter::Instance().Post(GameEventID::GalaxyPortInfo,
                                     std::make_shared<pb::S2CGetGalaxyStarPortInfo>(reply));
}

std::string GalaxyInfoPopTest::Label(const engine::Ref<engine::Text>& text) {
    // A missing text and one on an inactive node both read as "<hidden>", which keeps them
    // distinct from a visible but empty label.
    return text && text->gameObject()->activeSelf() ? text->text() : "<hidden>";
}

// The names keep the order of the rows, so a test can check sorting as well as content. Each row
// must be set and have its name text.
std::vector<std::string> GalaxyInfoPopTest::Names(const std::vector<engine::Ref<UIGalaxyProtalItem>>& rows) {
    std::vector<std::string> names;
    for (const auto& row : rows) names.push_back(row->m_txt_name->text());
    return names;
}

// Gives the type of each map marker in the order the pop holds them, so one comparison covers
// their number, kind and order.
std::vector<std::int32_t> GalaxyInfoPopTest::MarkerKinds() {
    std::vector<std::int32_t> kinds;
    for (const auto& marker : pop->mapItems) kinds.push_back(marker->m_type);
    return kinds;
}

// Union info is left unset, so the port has no owner until the test adds one. The two taxes are
// separate fields, and swapping the last two arguments would still compile.
pb::ProtoStarPortGensInfo GalaxyInfoPopTest::UnionPort(std::int64_t srl, std::int32_t portId, std::int32_t sunTax,
                                                       std::int32_t portTax) {
    pb::ProtoStarPortGensInfo port;
    port.SetSrlId(srl);
    port.SetGensPortId(portId);
    port.SetSunTax(sunTax);
    port.SetPlayerPortTax(portTax);
    return port;
}

}  // namespace game::testing
