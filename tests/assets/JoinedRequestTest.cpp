// A request that joins a pending dependency-only open of its bundle waits for the
// bundles its own asset depends on (content built by the test).

#include "tests/assets/OwnContentFixture.h"

#include "platform/engine/bundle/Material.h"
#include "platform/engine/template/ObjectTemplate.h"

namespace assetstest {
namespace {

using JoinedRequests = OwnContentTest;

TEST_F(JoinedRequests, AJoiningRequestWaitsForTheDependenciesOfItsOwnAsset) {
    // C/panel.prefab refers to A/grey.mat, which refers to B/icon.png: loading the
    // panel opens A as a dependency only; the material then joins that open.
    game::AssetsManager& manager = StartOn({
        {"B/icon.png", PngHeader()},
        {"A/grey.mat", R"({"shader": "UI/Grey", "textures": {"_MainTex": "Assets/CellResources/B/icon.png"}})"},
        {"C/panel.prefab", R"({"name": "Panel", "extra": {"asset": "Assets/CellResources/A/grey.mat"}})"},
    });

    const std::string a = FolderBundle("A");
    const std::string b = FolderBundle("B");
    engine::Ref<engine::ObjectTemplate> panel;
    engine::Ref<engine::Material> grey;
    manager.LoadAssetAsync<engine::ObjectTemplate>(
        "C/panel.prefab", [&](engine::ObjectTemplate* loaded) { panel = loaded; }, nullptr, 0);
    manager.LoadAssetAsync<engine::Material>(
        "A/grey.mat", [&](engine::Material* loaded) { grey = loaded; }, nullptr, 0);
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

}  // namespace
}  // namespace assetstest
