// A request that joins a pending dependency-only open of its bundle waits for the
// bundles its own asset depends on (content built by the test).

#include <gmock/gmock.h>

#include <map>

#include "tests/assets/AssetsFixture.h"

#include "platform/engine/bundle/Material.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "tools/bundler/ContentBuilder.h"

namespace assetstest {
namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The header of a 4 x 4 PNG: what the content build reads of an image.
std::string PngHeader() {
    using namespace std::string_literals;
    return "\x89PNG\r\n\x1a\n"s + "\0\0\0\x0dIHDR"s + "\0\0\0\x04"s + "\0\0\0\x04"s + "\x08\x06\0\0\0"s + "\0\0\0\0"s;
}

class JoinedRequests : public AssetsTest {
protected:
    // Builds the files into a data root of their own and starts the manager on it.
    game::AssetsManager& StartOn(const std::map<std::string, std::string>& assets) {
        const fs::path source = root / "source";
        for (const auto& [path, bytes] : assets) WriteFile(source / "assets" / path, bytes);
        WriteFile(source / "settings.json", R"({"assetLoadMode": "NewLocal", "abEncryptOffset": 16})");
        game::bundler::BuildOptions options;
        options.assets = source / "assets";
        options.settings = source / "settings.json";
        options.output = root / "built";
        EXPECT_THAT(game::bundler::BuildContent(options), ::testing::IsEmpty());
        UseContent(root / "built");
        return StartManager();
    }
};

TEST_F(JoinedRequests, AJoiningRequestWaitsForTheDependenciesOfItsOwnAsset) {
    // C/panel.prefab refers to A/grey.mat, which refers to B/icon.png: loading the
    // panel opens A as a dependency only; the material then joins that open.
    game::AssetsManager& manager = StartOn({
        {"B/icon.png", PngHeader()},
        {"A/grey.mat", R"({"shader": "UI/Grey", "textures": {"_MainTex": "Assets/CellResources/B/icon.png"}})"},
        {"C/panel.prefab", R"({"name": "Panel", "extra": {"asset": "Assets/CellResources/A/grey.mat"}})"},
    });

    const std::string a = "orginasset@assets@cellresources@a.ab";
    const std::string b = "orginasset@assets@cellresources@b.ab";
    engine::Ref<engine::ObjectTemplate> panel;
    engine::Ref<engine::Material> grey;
    manager.LoadAssetAsync<engine::ObjectTemplate>("C/panel.prefab",
                                                   [&](engine::ObjectTemplate* loaded) { panel = loaded; }, nullptr, 0);
    manager.LoadAssetAsync<engine::Material>("A/grey.mat", [&](engine::Material* loaded) { grey = loaded; }, nullptr,
                                             0);
    int aFrame = 0;
    int bFrame = 0;
    ASSERT_TRUE(PumpUntil([&] {
        if (aFrame == 0 && Bundle(a)) aFrame = engine::Time::frameCount();
        if (bFrame == 0 && Bundle(b)) bFrame = engine::Time::frameCount();
        return panel && grey;
    }));
    EXPECT_GT(aFrame, bFrame) << "A waited for B, which its joined material needs";
    EXPECT_NE(grey->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(Bundle(a)->RefCount, 2);
    EXPECT_EQ(Bundle(b)->RefCount, 1);
}

TEST_F(JoinedRequests, TwoBundlesThatNeedEachOtherBothArrive) {
    game::AssetsManager& manager = StartOn({
        {"A/a.prefab", R"({"name": "A", "other": {"asset": "Assets/CellResources/B/b.prefab"}})"},
        {"B/b.prefab", R"({"name": "B", "other": {"asset": "Assets/CellResources/A/a.prefab"}})"},
    });
    engine::Ref<engine::ObjectTemplate> a, b;
    manager.LoadAssetAsync<engine::ObjectTemplate>("A/a.prefab", [&](engine::ObjectTemplate* t) { a = t; }, nullptr, 0);
    manager.LoadAssetAsync<engine::ObjectTemplate>("B/b.prefab", [&](engine::ObjectTemplate* t) { b = t; }, nullptr, 0);
    ASSERT_TRUE(PumpUntil([&] { return a && b; }));
    EXPECT_EQ(Bundle("orginasset@assets@cellresources@a.ab")->RefCount, 2);
    EXPECT_EQ(Bundle("orginasset@assets@cellresources@b.ab")->RefCount, 2);
}

}  // namespace
}  // namespace assetstest
