/*
 * Checks how module names map to file paths: dots become folders, a registered prefix picks its
 * own root, and malformed names give no path. No file has to exist, as only PathOf is called.
 */
#include "core/lua/LooseLuaScriptLoader.h"

#include <gtest/gtest.h>

namespace {

TEST(LooseLuaScriptLoader, PrefixedModulesComeFromTheirOwnFolder) {
    game::LooseLuaScriptLoader loader("/c/lua");
    loader.AddRoot("tables", "/c/tables");
    EXPECT_EQ(loader.PathOf("ui.main"), std::filesystem::path("/c/lua/ui/main.lua"));
    EXPECT_EQ(loader.PathOf("tables.CSVAirShipConfig"), std::filesystem::path("/c/tables/CSVAirShipConfig.lua"));
    // A prefix matches whole segments only, so "tablesX" falls through to the default folder.
    EXPECT_EQ(loader.PathOf("tablesX.a"), std::filesystem::path("/c/lua/tablesX/a.lua"));
    EXPECT_EQ(loader.PathOf("tables..x"), std::nullopt);
    EXPECT_EQ(loader.PathOf("tables/../../etc"), std::nullopt);
}

TEST(LooseLuaScriptLoader, ADottedPrefixStaysInsideItsFolder) {
    game::LooseLuaScriptLoader loader("/c/lua");
    loader.AddRoot("data.rows", "/c/rows/");
    EXPECT_EQ(loader.PathOf("data.rows.ships.CSVAirShipConfig"),
              std::filesystem::path("/c/rows/ships/CSVAirShipConfig.lua"));
    EXPECT_EQ(loader.PathOf("data.rowsX"), std::filesystem::path("/c/lua/data/rowsX.lua"));
    // The prefix alone names no module below its root, so it is looked up in the default folder as
    // rows.lua.
    EXPECT_EQ(loader.PathOf("data.rows"), std::filesystem::path("/c/lua/data/rows.lua"));
}

TEST(LooseLuaScriptLoader, NamesThatWouldLeaveTheFolderFindNothing) {
    game::LooseLuaScriptLoader loader("/c/lua");
    loader.AddRoot("tables", "/c/tables");
    for (const char* name :
         {"", "/etc/passwd", "a\\b", "c:x", "a.", ".a", "a//b", "..", "a/../b", "tables.", "tables.x:"})
        EXPECT_EQ(loader.PathOf(name), std::nullopt) << name;
    // A slash separates segments just as a dot does, provided that no segment is empty.
    EXPECT_EQ(loader.PathOf("a/b.c"), std::filesystem::path("/c/lua/a/b/c.lua"));
    EXPECT_EQ(loader.PathOf("...x"), std::nullopt);
}

}  // namespace
