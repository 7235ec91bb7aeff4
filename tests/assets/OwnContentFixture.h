#pragma once

// Content that a test writes itself, built into a data root of its own.

#include <gmock/gmock.h>

#include <map>

#include "tests/assets/AssetsFixture.h"
#include "tools/bundler/ContentBuilder.h"

namespace assetstest {

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The header of a 4 x 4 PNG: what the content build reads of an image.
inline std::string PngHeader() {
    using namespace std::string_literals;
    return "\x89PNG\r\n\x1a\n"s + "\0\0\0\x0dIHDR"s + "\0\0\0\x04"s + "\0\0\0\x04"s + "\x08\x06\0\0\0"s + "\0\0\0\0"s;
}

// The bundle the content build makes of a top folder under CellResources.
inline std::string FolderBundle(std::string_view folder) {
    std::string lower(folder);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "orginasset@assets@cellresources@" + lower + ".ab";
}

class OwnContentTest : public AssetsTest {
protected:
    // Builds the files (paths under CellResources) and starts the manager on them.
    game::AssetsManager& StartOn(const std::map<std::string, std::string>& assets) {
        Build(assets);
        return StartManager();
    }

    void Build(const std::map<std::string, std::string>& assets) {
        const std::filesystem::path source = root / "source";
        for (const auto& [path, bytes] : assets) WriteFile(source / "assets" / path, bytes);
        WriteFile(source / "settings.json", R"({"assetLoadMode": "NewLocal", "abEncryptOffset": 16})");
        game::bundler::BuildOptions options;
        options.assets = source / "assets";
        options.settings = source / "settings.json";
        options.output = root / "built";
        EXPECT_THAT(game::bundler::BuildContent(options), ::testing::IsEmpty());
        UseContent(root / "built");
    }

    // The packaged file of an asset bundle in the test's data root.
    std::filesystem::path PackagedBundle(const std::string& name) const {
        return root / "StreamingAssets" / game::AssetLoaderBase::ORIGIN_ASSET_BUILD_NAME / name;
    }
};

}  // namespace assetstest
