/*
 * Runs the content build on a small source tree and reads its output back with the game's own
 * catalogue and bundle readers. SetUp lays out the sources and the options, BuildContent turns
 * them into packages below the output folder, and an empty list of problems means success. One
 * test follows a reference from a prefab into the catalogue and the bundle file, the other breaks
 * the sources after a good build and checks that the earlier output stays.
 */
#include <gtest/gtest.h>

#include "platform/engine/bundle/BundleFormat.h"
#include "services/update/AssetBundlePacketInfo.h"
#include "services/update/VersionLogs.h"
#include "tests/content/ContentFixture.h"
#include "tools/bundler/ContentBuilder.h"

namespace {

using game::bundler::BuildContent;
using game::bundler::BuildOptions;

class BundlerTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        options.assets = root / "src/assets";
        // The second text of a Lua source is a folder put before its files, so CSVShip.lua ends up
        // as Assets/LuaTemp/tables/CSVShip.bytes.
        options.lua = {{root / "src/lua", ""}, {root / "src/tables", "tables"}};
        options.settings = root / "src/ChannelSetting.json";
        options.output = root / "out";
        options.bundleTime = "T";
        // The offset of 8 set here is the one at which the tests open the built bundles. Changing
        // one without the other makes those reads fail.
        WriteFile(options.settings, R"({"abEncryptOffset": 8, "assetLoadMode": 1})");
        WriteFile(root / "src/lua/ui/main.lua", "return 1");
        WriteFile(root / "src/tables/CSVShip.lua", "return {}");
        // The length of 24 is passed because the literal contains zero bytes and would otherwise
        // end at the first one. The bytes run from the PNG signature to the width 2 and the height
        // 3.
        WriteFile(root / "src/assets/UI/Icons/a.png",
                  std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\0\x02\0\0\0\x03", 24));
        // The prefab names the picture by its asset path, in which the source folder src/assets
        // appears as Assets/CellResources.
        WriteFile(root / "src/assets/UI/Panel.prefab",
                  R"({"name": "Panel", "components": [{"type": "Image",
                      "fields": {"sprite": {"asset": "Assets/CellResources/UI/Icons/a.png"}}}]})");
    }

    std::string Catalogue(const char* package, const char* name) {
        return ReadFile(options.output / "StreamingAssets" / package / name);
    }

    BuildOptions options;
};

TEST_F(BundlerTest, ReferencesBecomeDependenciesOfTheRecordAndOfTheBundle) {
    ASSERT_EQ(BuildContent(options), std::vector<std::string>{});
    game::AssetBundlePacketInfo info;
    info.AnalysisInfos("OrginAsset", Catalogue("OrginAsset", "FileLogs.txt"), Catalogue("OrginAsset", "GroupLogs.txt"),
                       Catalogue("OrginAsset", "DependLogs.txt"));
    game::AssetBundlePacketInfo::DependList depends;
    EXPECT_EQ(info.GetABNameAndDepends("Assets/CellResources/UI/Panel.prefab", depends),
              "orginasset@assets@cellresources@ui.ab");
    EXPECT_EQ(*depends, std::vector<std::string>{"orginasset@assets@cellresources@ui@icons.ab"});
    // No file record exists for this picture, so a group record has to answer. The prefixes of UI
    // and UI/Icons both match, which makes the order of the groups decide.
    EXPECT_EQ(info.GetABName("Assets/CellResources/UI/Icons/unlisted.png"),
              "orginasset@assets@cellresources@ui@icons.ab")
        << "the deeper folder's group comes first";

    std::string error;
    auto image = engine::BundleImage::ReadFile(
        (options.output / "StreamingAssets/OrginAsset/orginasset@assets@cellresources@ui.ab").string(), 8, error);
    ASSERT_TRUE(image) << error;
    // The dependencies are stored in the catalogue and in the bundle itself, and the two lists
    // have to agree.
    EXPECT_EQ(image->index().dependencies, *depends);

    auto icons = engine::BundleImage::ReadFile(
        (options.output / "StreamingAssets/OrginAsset/orginasset@assets@cellresources@ui@icons.ab").string(), 8, error);
    ASSERT_TRUE(icons) << error;
    ASSERT_EQ(icons->index().assets.size(), 2u) << "a picture is a texture and a sprite";
    EXPECT_EQ(icons->index().assets[1].width, 2);
    EXPECT_EQ(icons->index().assets[1].height, 3);

    EXPECT_NE(Catalogue("OrginLua", "FileLogs.txt").find("<Assets/LuaTemp/tables/CSVShip.bytes|"), std::string::npos);
    EXPECT_NE(Catalogue("OrginLua", "FileLogs.txt").find("<Assets/LuaTemp/ui/main.bytes|"), std::string::npos);
    // The sources contain no shader, yet the catalogue still has its line for the shader bundle.
    EXPECT_EQ(Catalogue("OrginAsset", "ShaderLogs.txt"), "Shader|shader_orginasset.ab\n");
    EXPECT_EQ(ReadFile(options.output / "Resources/GameSetting/ChannelSetting.json"), ReadFile(options.settings));
    EXPECT_EQ(game::VersionLogs::Parse(Catalogue("OrginLua", "VersionLogs.txt")).bundleTime, "T");
}

TEST_F(BundlerTest, ProblemsAreReportedAndTheEarlierContentStays) {
    // A good build comes first, so that there is earlier content for the failed build to leave
    // alone.
    ASSERT_EQ(BuildContent(options), std::vector<std::string>{});
    const std::string before = Catalogue("OrginAsset", "VersionLogs.txt");

    WriteFile(root / "src/assets/UI/Broken.prefab", "{ not json");
    WriteFile(root / "src/assets/UI/Dangling.mat", R"({"shader": "S", "textures": {"_MainTex": "Assets/none.png"}})");
    WriteFile(root / "src/assets/UI/Icons/fake.png", "not an image");
    WriteFile(root / "src/tables/ui/main.lua", "clash");
    // Adding the tables folder a second time without a prefix maps its ui/main.lua to
    // Assets/LuaTemp/ui/main.bytes, the place already taken by src/lua/ui/main.lua.
    options.lua.push_back({root / "src/tables", ""});
    const std::vector<std::string> problems = BuildContent(options);
    // All four faults arrive from a single run, so the build goes on collecting after the first
    // problem.
    EXPECT_EQ(problems.size(), 4u);
    for (const char* expected : {"Broken.prefab: not a JSON object", "refers to Assets/none.png", "fake.png: not a PNG",
                                 "Assets/LuaTemp/ui/main.bytes is built twice"}) {
        EXPECT_TRUE(std::any_of(problems.begin(), problems.end(), [&](const std::string& problem) {
            return problem.find(expected) != std::string::npos;
        })) << expected;
    }
    EXPECT_EQ(Catalogue("OrginAsset", "VersionLogs.txt"), before);
}

}  // namespace
