/*
 * Builds the Lua side of the fixture: a searcher that serves modules from the source tree's
 * content folder, installed before the chunk that defines the row helpers runs.
 */
#include "GalaxyTablesFixture.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace game::CSV::test {
namespace {

// A file that cannot be opened gives nullopt, not an empty string, and the searcher passes that
// on.
std::optional<std::string> ReadContent(const std::filesystem::path& relative) {
    std::ifstream file(std::filesystem::path(GAME_SOURCE_DIR) / "content" / relative, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

Tables2Test::Tables2Test() {
    // A module name's dots are folders: "tables.X" is content/tables/X.lua, "ui.main" content/lua/ui/main.lua.
    state.AddSearcher([](std::string name) -> std::optional<std::string> {
        std::ranges::replace(name, '.', '/');
        if (name.starts_with("tables/")) return ReadContent(name + ".lua");
        return ReadContent(std::filesystem::path("lua") / (name + ".lua"));
    });
    // Like copies the sample row because require hands every caller the same cached table. A nil
    // cell is invisible to pairs and keeps the sample's value; Without is the way to remove one.
    Run(R"(
        function Like(name, cells)
            local rows = require("tables." .. name)
            local _, sample = next(rows)
            local row = {}
            for key, value in pairs(sample) do row[key] = value end
            for key, value in pairs(cells or {}) do row[key] = value end
            return row
        end
        function Without(row, key) row[key] = nil return row end)");
}

}  // namespace game::CSV::test
