#pragma once

// A build of the sample assets with a main script of the test's own, into a data root.

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/DataRootTest.h"
#include "tools/bundler/ContentBuilder.h"

namespace game::boottest {

// Problems of the build; none when the packages are in place under `root`.
inline std::vector<std::string> BuildBootContent(const std::filesystem::path& root, const std::string& mainLua,
                                                 const std::string& mode) {
    testsupport::WriteFile(root / "boot-lua/main.lua",
                           "UpdateBeat, LateUpdateBeat, FixedUpdateBeat = {}, {}, {}\n" + mainLua);
    testsupport::WriteFile(root / "settings.json", R"({"AppKey": 10001, "assetLoadMode": ")" + mode + "\"}");
    bundler::BuildOptions options;
    options.assets = std::filesystem::path(GAME_SOURCE_DIR) / "content/assets";
    options.lua = {{root / "boot-lua", ""}};
    options.settings = root / "settings.json";
    options.output = root;
    return bundler::BuildContent(options);
}

}  // namespace game::boottest
