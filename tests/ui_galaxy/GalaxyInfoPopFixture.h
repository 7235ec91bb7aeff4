#pragma once

// The galaxy information pop's tests: the universe screens' fixture with the pop built
// from its node paths and the design rows of galaxy 5 of constellation 3 (sun 41 first of
// its list, planets 51 and 59 without a row, mines 61 with a map icon and 62 without,
// union ports 21 of type 1 and 22 of type 2, player port 11) and galaxy 6 with a faction.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Ref.h"
#include "tests/ui_galaxy/UniverseScreensFixture.h"

namespace engine {
class Text;
}
namespace game {
class GalaxyRoom;
}
namespace game::pb {
class S2CGetGalaxyStarPortInfo;
}
namespace UI {
class UIGalaxyBuildingResourceView;
class UIGalaxyProtalItem;
}  // namespace UI

namespace game::testing {

class GalaxyInfoPopTest : public UniverseScreensTest {
protected:
    GalaxyInfoPopTest();
    ~GalaxyInfoPopTest() override;
    void SetUp() override;

    // Opens the pop for `galaxyId`, from the universe map or inside `room`.
    void Open(std::int32_t galaxyId, GalaxyRoom* room = nullptr);
    void Reply(const pb::S2CGetGalaxyStarPortInfo& reply);
    // The text, or "<hidden>" when it is missing or hidden.
    static std::string Label(const engine::Ref<engine::Text>& text);
    std::vector<std::string> Names(const std::vector<engine::Ref<UI::UIGalaxyProtalItem>>& rows);
    std::vector<std::int32_t> MarkerKinds();
    static pb::ProtoStarPortGensInfo UnionPort(std::int64_t srl, std::int32_t portId, std::int32_t sunTax,
                                               std::int32_t portTax);

    engine::Transform* root = nullptr;
    UI::UIGalaxyBuildingResourceView* pop = nullptr;

private:
    // The constellation's, the galaxies', the sun's, the planet's, the mines' and the union
    // ports' rows, loaded in a source of their own (each table's loader is a template).
    void LoadRows();
};

}  // namespace game::testing
