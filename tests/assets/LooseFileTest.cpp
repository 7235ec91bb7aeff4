// The Delelop mode: assets and scripts as loose files of the working copy.

#include <gmock/gmock.h>

#include "tests/assets/AssetsFixture.h"

#include "core/assets/LooseFileAssetLoader.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/TextAsset.h"

namespace assetstest {
namespace {

// Runs the asset manager straight on the source content, with no bundles built. The mode and the
// content root are set before the manager starts, since starting is when the loader is chosen.
// Each test first gets its loader this way and then asks for scripts, prefabs or assets by the
// same paths a bundled client would use.
class LooseFiles : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        game::HotUpdateAssetHelper::SetAssetLoadMode(game::EAssetLoadMode::Delelop);
        game::AssetsManager::Instance().SetDevelopContentRoot(kSourceContent);
        manager = &StartManager();
    }
    game::AssetsManager* manager = nullptr;
};

TEST_F(LooseFiles, ScriptsAndTemplatesAreReadFromTheWorkingCopy) {
    ASSERT_NE(dynamic_cast<game::LooseFileAssetLoader*>(manager->Loader()), nullptr);
    // Dots in a script name become folders, looked up under lua. Names that begin with tables are
    // read from the tables folder beside it.
    EXPECT_EQ(manager->GetLuaByte("ui.main"), Bytes(ReadFile(kSourceContent / "lua/ui/main.lua")));
    EXPECT_EQ(manager->GetLuaByte("tables.CSVAirShipConfig"),
              Bytes(ReadFile(kSourceContent / "tables/CSVAirShipConfig.lua")));
    // A missing script gives an empty optional, not an empty list of bytes.
    EXPECT_EQ(manager->GetLuaByte("no.such.script"), std::nullopt);
    EXPECT_EQ(manager->GetCompiledHotFixPatch("hotfix.bytes"), std::nullopt);

    engine::Ref<engine::GameObject> panel = Await(manager->LoadPrefab("UI/Prefabs/NoticePanel.prefab", nullptr, 0));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->transform()->childCount(), 3);
    EXPECT_FALSE(manager->CheckLoading("Assets/CellResources/UI/Prefabs/NoticePanel.prefab"));
}

TEST_F(LooseFiles, AFileBecomesTheAssetItsExtensionMakesOnce) {
    auto material = Await(manager->LoadAsset<engine::Material>("UI/Materials/Grey.mat", nullptr, 0));
    ASSERT_TRUE(material);
    EXPECT_EQ(material->shaderName(), "UI/Grey");
    ASSERT_NE(material->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material->GetTexture("_MainTex")->width(), 64);
    // A second load returns the same object, so a change made to it is seen by every user of that
    // path.
    EXPECT_EQ(Await(manager->LoadAsset<engine::Material>("UI/Materials/Grey.mat", nullptr, 0)), material);

    auto texture = Await(manager->LoadAsset<engine::Texture2D>("UI/Icons/logo.png", nullptr, 0));
    auto sprite = Await(manager->LoadAsset<engine::Sprite>("UI/Icons/logo.png", nullptr, 0));
    ASSERT_TRUE(sprite);
    // The sprite and the material both refer to the one texture made from logo.png, whichever of
    // them was loaded first.
    EXPECT_EQ(sprite->texture(), texture.get());
    EXPECT_EQ(material->GetTexture("_MainTex"), texture.get());

    // A step up out of the root, an empty path segment and backslashes are each refused. The load
    // still completes, with an empty result and one log line per path.
    for (const char* refused : {"../settings/ChannelSetting.json", "UI//Icons/logo.png", "UI\\Icons\\logo.png"}) {
        SCOPED_TRACE(refused);
        EXPECT_FALSE(Await(manager->LoadAsset<engine::TextAsset>(refused, nullptr, 0)));
    }
    EXPECT_EQ(Logged("The Delelop mode refuses the asset path"), 3);
}

}  // namespace
}  // namespace assetstest
