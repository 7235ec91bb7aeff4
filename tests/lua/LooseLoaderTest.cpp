#include "core/lua/LooseLuaScriptLoader.h"

#include <gtest/gtest.h>

namespace {

TEST(LooseLuaScriptLoader, PrefixedModulesComeFromTheirOwnFolder) {
    game::LooseLuaScriptLoader loader("/c/lua");
    loader.AddRoot("tables", "/c/tables");
    EXPECT_EQ(loader.PathOf("ui.main"), std::filesystem::path("/c/lua/ui/main.lua"));
    EXPECT_EQ(loader.PathOf("tables.CSVAirShipConfig"), std::filesystem::path("/c/tables/CSVAirShipConfig.lua"));
    EXPECT_EQ(loader.PathOf("tablesX.a"), std::filesystem::path("/c/lua/tablesX/a.lua"));
    EXPECT_EQ(loader.PathOf("tables..x"), std::nullopt);
    EXPECT_EQ(loader.PathOf("tables/../../etc"), std::nullopt);
}

}  // namespace
