/*
 * Checks how game paths, package file names and version texts become asset paths, file locations,
 * server addresses and ordered versions. GetAssetPath keeps its answers between calls, so its
 * tests ask for the same path twice to show what was kept. The tests that resolve files inside a
 * package call Init first, then write real files, because the presence of a file and the load mode
 * together decide the answer.
 */
#include <gtest/gtest.h>

#include "services/platform/OssManager.h"
#include "services/update/AppVersion.h"
#include "tests/content/ContentFixture.h"

namespace {

using game::AppVersion;
using game::EAssetLoadMode;
using game::EAssetType;
using game::HotUpdateAssetHelper;

class AssetPathTest : public ContentTest {};

// Dots in a Lua path become folders, so "ui.main" gives ui/main.bytes, while "hotfix.bytes" asked
// as a C# patch keeps its dot.
TEST_F(AssetPathTest, GamePathsMapByTypeAndTheFirstAnswerIsKept) {
    const struct {
        const char* gamePath;
        EAssetType type;
        const char* assetPath;
    } cases[] = {
        {"ui.main", EAssetType::Lua, "Assets/LuaTemp/ui/main.bytes"},
        {"UI/Panel.prefab", EAssetType::Normal, "Assets/CellResources/UI/Panel.prefab"},
        {"Common", EAssetType::SpriteAtlas, "Assets/CellResources/UI/SpriteAltas/Common.spriteatlas"},
        {"hotfix.bytes", EAssetType::CSharpPatch, "Assets/LuaTemp/hotfix.bytes"},
    };
    for (const auto& c : cases) EXPECT_EQ(HotUpdateAssetHelper::GetAssetPath(c.gamePath, c.type), c.assetPath);
    // Remembered by game path, whatever type is asked later.
    EXPECT_EQ(HotUpdateAssetHelper::GetAssetPath("ui.main", EAssetType::Normal), "Assets/LuaTemp/ui/main.bytes");
    EXPECT_EQ(HotUpdateAssetHelper::GetAssetPath("UI/Panel.prefab", EAssetType::CompiledPatch),
              "Assets/CellResources/UI/Panel.prefab");
}

// Had the empty answer for the cast value 9 been stored under "x", the second question would get
// the empty text as well.
TEST_F(AssetPathTest, AnUnknownTypeAnswersNothingAndIsNotRemembered) {
    EXPECT_EQ(HotUpdateAssetHelper::GetAssetPath("x", static_cast<EAssetType>(9)), "");
    EXPECT_EQ(HotUpdateAssetHelper::GetAssetPath("x", EAssetType::Normal), "Assets/CellResources/x");
}

TEST_F(AssetPathTest, DownloadedCopyWinsExceptInNewLocalMode) {
    HotUpdateAssetHelper::Init();
    const std::string packaged = HotUpdateAssetHelper::LocalBundlePath() + "/OrginAsset/ui.ab";
    const std::string downloaded = HotUpdateAssetHelper::HotfixPath() + "/OrginAsset/ui.ab";
    WriteFile(packaged, "p");
    HotUpdateAssetHelper::SetAssetLoadMode(EAssetLoadMode::Build);
    // With just the packaged file on disk its plain path comes back, even though the last argument
    // is true.
    EXPECT_EQ(HotUpdateAssetHelper::BundleFileExistPath("OrginAsset", "ui.ab", true), packaged);

    WriteFile(downloaded, "d");
    EXPECT_EQ(HotUpdateAssetHelper::BundleFileExistPath("OrginAsset", "ui.ab", true), "file://" + downloaded);
    EXPECT_EQ(HotUpdateAssetHelper::BundleFileExistPath("OrginAsset", "ui.ab", false), downloaded);

    // Both files still exist at this point, so the changed answer comes from the mode alone.
    HotUpdateAssetHelper::SetAssetLoadMode(EAssetLoadMode::NewLocal);
    EXPECT_EQ(HotUpdateAssetHelper::BundleFileExistPath("OrginAsset", "ui.ab", true), packaged);
}

TEST_F(AssetPathTest, PackageFileNamesOutsideTheFolderAreRefused) {
    HotUpdateAssetHelper::Init();
    EXPECT_EQ(HotUpdateAssetHelper::BundleFileExistPath("OrginAsset", "../../etc/passwd", false), "");
    EXPECT_EQ(HotUpdateAssetHelper::BundleFilePersistentPath("..", "x.ab"), "");
    // An absent file could also give an empty answer. The two log entries prove that one climbing
    // file name and one climbing package name were refused.
    EXPECT_EQ(Logged("refused"), 2);
    // No file is written at this place, so the persistent path is returned without the file having
    // to exist.
    EXPECT_EQ(HotUpdateAssetHelper::BundleFilePersistentPath("OrginLua", "sub/x.ab"),
              HotUpdateAssetHelper::HotfixPath() + "/OrginLua/sub/x.ab");
}

TEST_F(AssetPathTest, ServerAddressesUseTheChannelFolderUntilARemoteOneIsKnown) {
    game::OssSettings cdn;
    cdn.cdnUrl = "https://cdn.example/";
    game::OssManager::Reconfigure(cdn);
    EXPECT_EQ(HotUpdateAssetHelper::GetServerFileUrl("OrginAsset", "VersionLogs.txt"),
              "https://cdn.example/Android/Local/OrginAsset/VersionLogs.txt");
    EXPECT_EQ(game::OssManager::Instance().GetAliyunCDNUrl("folder\\file.txt"), "https://cdn.example/folder/file.txt");
}

TEST(AppVersionOrder, ComponentsCompareFromTheLeftAndAbsentIsBelowZero) {
    const auto v = [](const char* text) { return AppVersion::Parse(text).value(); };
    EXPECT_LT(v("1.2"), v("1.2.0"));
    // Components compare as numbers: 2 is below 10, whereas a comparison of the texts would put
    // "1.2.9" after "1.10".
    EXPECT_LT(v("1.2.9"), v("1.10"));
    EXPECT_LT(v("1.2.3"), v("1.2.3.0"));
    EXPECT_EQ(v("1.2.3"), v(" 1.02.3"));
    EXPECT_EQ(v("0.0").ToString(), "0.0");
    EXPECT_EQ(v("4.5.6.7").ToString(), "4.5.6.7");
    // Two to four non-negative components are accepted. The last text fails because 99999999999
    // does not fit in 32 bits.
    for (const char* bad : {"1", "1.2.3.4.5", "1.-2", "1.x", "", "1..2", "99999999999.1"}) {
        EXPECT_FALSE(AppVersion::Parse(bad)) << bad;
    }
}

}  // namespace
