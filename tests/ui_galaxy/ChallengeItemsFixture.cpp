// The challenge items fixture's set-up, tear-down and helpers, compiled once for its tests.

#include "tests/ui_galaxy/ChallengeItemsFixture.h"

#include <fmt/format.h>

#include "core/lua/CSCalLuaEventCenter.h"
#include "tests/ui_battle/PartTree.h"

namespace game::testing {

// Puts the base fixture's own fighter in union 55 and records the battle screen calls meant for
// the script as text in heard. ItemNode builds the node an item sits on, and PortOf the star port
// data a test refreshes it with. SetUp and TearDown mirror each other around the base fixture's.
ChallengeItemsTest::ChallengeItemsTest() = default;
ChallengeItemsTest::~ChallengeItemsTest() = default;

void ChallengeItemsTest::SetUp() {
    StarPortScreensTest::SetUp();
    Gameplay::CSCalLuaEventCenter::Instance().openGalaxyBattleUI = [this](std::int32_t id, bool open) {
        heard.push_back(fmt::format("openGalaxyBattleUI({0}, {1})", id, open));
    };
    own->SetUnionUnique(55);
}

void ChallengeItemsTest::TearDown() {
    // The callback captures this fixture and the event center is a singleton, so it is emptied
    // before the fixture and its heard list are gone.
    Gameplay::CSCalLuaEventCenter::Instance().openGalaxyBattleUI = {};
    StarPortScreensTest::TearDown();
}

engine::GameObject* ChallengeItemsTest::ItemNode(const std::string& typeName, const std::vector<std::string>& fields) {
    std::vector<std::string> paths;
    std::string refs;
    for (const std::string& field : fields) {
        paths.push_back(field + ":Text");
        // Fields a and b give "a": {"object": "a"}, "b": {"object": "b"}, so each field is bound
        // to the child of the same name.
        refs += (refs.empty() ? "" : ", ") + fmt::format(R"("{0}": {{"object": "{0}"}})", field);
    }
    paths.push_back("btn_battle:Image,Button");
    paths.push_back(":" + typeName + "={" + refs + "}");
    return uibattletest::BuildPartTree("item", paths)->gameObject();
}

pb::ProtoStarPortInfo ChallengeItemsTest::PortOf(std::int32_t id, std::int64_t unionUnique,
                                                 std::vector<std::int32_t> powers) {
    pb::ProtoStarPortInfo port;
    port.SetId(id);
    // For 0 the union info is not touched at all, which is how a port without an owner is made.
    if (unionUnique != 0) {
        port.MutableUnionInfo().SetUnionName(std::string("Union"));
        port.MutableUnionInfo().SetUnionUnique(unionUnique);
    }
    for (std::int32_t power : powers) {
        pb::ProtoBattlePlayerInfo defender;
        defender.SetPower(power);
        port.defendPlayerInfos().push_back(defender);
    }
    return port;
}

}  // namespace game::testing
