#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/GameObject.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/bundle/TextAsset.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "services/VerifyHelper.h"
#include "services/update/VersionLogs.h"
#include "tests/content/ContentFixture.h"

namespace {

using game::EAssetLoadMode;
using game::EAssetType;
using game::HotUpdateAssetHelper;

// The content the build made from content/, read as the client reads it.
class SampleContentTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        content = std::filesystem::path(GAME_BINARY_DIR) / "content";
        ASSERT_TRUE(std::filesystem::exists(content / "StreamingAssets")) << content;
        engine::Application::SetDataRoot(content.string());
        HotUpdateAssetHelper::Init();
        offset = static_cast<uint64_t>(game::ChannelSetting::Instance().abEncryptOffset);
    }

    engine::AssetBundle* Open(const std::string& package, const std::string& bundle) {
        return engine::AssetBundle::LoadFromFile(HotUpdateAssetHelper::BundleFileExistPath(package, bundle, false),
                                                 offset);
    }

    std::filesystem::path content;
    uint64_t offset = 0;
};

TEST_F(SampleContentTest, TheSettingsAreBuiltInAndBundlesCarryTheirPrefix) {
    EXPECT_EQ(HotUpdateAssetHelper::AssetLoadMode(), EAssetLoadMode::NewLocal);
    EXPECT_GT(offset, 0u);
    const std::string lua = HotUpdateAssetHelper::BundleFileExistPath("OrginLua", "orginlua@assets@luatemp.ab", false);
    EXPECT_NE(engine::AssetBundle::LoadFromFile(lua, offset), nullptr);
    EXPECT_EQ(engine::AssetBundle::LoadFromFile(lua, 0), nullptr) << "the prefix is not a bundle";
    EXPECT_EQ(Logged("not a bundle"), 1);
}

TEST_F(SampleContentTest, VersionLogsListEveryFileWithItsSizeAndCrc) {
    for (const char* package : {"OrginAsset", "OrginLua"}) {
        const std::filesystem::path folder = content / "StreamingAssets" / package;
        const game::VersionLogs logs = game::VersionLogs::Parse(ReadFile(folder / "VersionLogs.txt"));
        EXPECT_EQ(logs.version, 1);
        ASSERT_FALSE(logs.files.empty()) << package;
        for (const auto& file : logs.files) {
            const std::string bytes = ReadFile(folder / file.fileName);
            EXPECT_EQ(file.size, static_cast<int64_t>(bytes.size())) << file.fileName;
            EXPECT_EQ(file.crc, game::BM::VerifyHelper::GetCRC32(bytes)) << file.fileName;
        }
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (!name.ends_with(".ab")) continue;
            EXPECT_TRUE(std::any_of(logs.files.begin(), logs.files.end(),
                                    [&](const auto& file) { return file.fileName == name; }))
                << name << " is not listed";
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SampleContentTest, EveryCatalogueRecordPointsAtABundleHoldingTheAsset) {
    for (const char* package : {"OrginLua", "OrginAsset"}) {
        Await(HotUpdateAssetHelper::AnalysisAssetBundleInfos(package));
        const game::AssetBundlePacketInfo* info = HotUpdateAssetHelper::PacketInfo(package);
        ASSERT_NE(info, nullptr);
        ASSERT_FALSE(info->FileABInfoDic().empty());
        for (const auto& [path, record] : info->FileABInfoDic()) {
            game::AssetBundlePacketInfo::DependList depends;
            const std::string bundleName = HotUpdateAssetHelper::GetABNameAndDepends(package, path, depends);
            engine::AssetBundle* bundle = Open(package, bundleName);
            ASSERT_NE(bundle, nullptr) << bundleName;
            EXPECT_TRUE(bundle->Contains(path)) << path;
            for (const std::string& dependency : *depends) {
                if (dependency == bundleName) continue;  // an asset may refer to one beside it
                EXPECT_NE(std::find(bundle->dependencies().begin(), bundle->dependencies().end(), dependency),
                          bundle->dependencies().end())
                    << bundleName << " names " << dependency;
            }
            bundle->Unload(true);
        }
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(SampleContentTest, ScriptsAndAssetsLoadByGamePath) {
    Await(HotUpdateAssetHelper::AnalysisAssetBundleInfos("OrginLua"));
    Await(HotUpdateAssetHelper::AnalysisAssetBundleInfos("OrginAsset"));
    game::AssetBundlePacketInfo::DependList depends;

    const std::string mainPath = HotUpdateAssetHelper::GetAssetPath("main", EAssetType::Lua);
    engine::AssetBundle* lua =
        Open("OrginLua", HotUpdateAssetHelper::GetABNameAndDepends("OrginLua", mainPath, depends));
    ASSERT_NE(lua, nullptr);
    const std::filesystem::path source = std::filesystem::path(GAME_SOURCE_DIR) / "content";
    EXPECT_EQ(lua->LoadAsset<engine::TextAsset>(mainPath)->text(), ReadFile(source / "lua/main.lua"));
    EXPECT_EQ(HotUpdateAssetHelper::GetABNameAndDepends("OrginLua", "Assets/LuaTemp/", depends), lua->bundleName())
        << "the folder names the one Lua bundle";

    const std::string materialPath = HotUpdateAssetHelper::GetAssetPath("UI/Materials/Grey.mat", EAssetType::Normal);
    const std::string materialBundle = HotUpdateAssetHelper::GetABNameAndDepends("OrginAsset", materialPath, depends);
    ASSERT_EQ(depends->size(), 1u);
    ASSERT_NE(Open("OrginAsset", depends->front()), nullptr);
    auto* material = Open("OrginAsset", materialBundle)->LoadAsset<engine::Material>(materialPath);
    ASSERT_NE(material, nullptr);
    ASSERT_NE(material->GetTexture("_MainTex"), nullptr) << "the dependency's texture is found once it is open";
    EXPECT_EQ(material->GetTexture("_MainTex")->width(), 64);

    const std::string panelPath =
        HotUpdateAssetHelper::GetAssetPath("UI/Prefabs/NoticePanel.prefab", EAssetType::Normal);
    auto* panel = Open("OrginAsset", HotUpdateAssetHelper::GetABNameAndDepends("OrginAsset", panelPath, depends))
                      ->LoadAsset<engine::ObjectTemplate>(panelPath);
    ASSERT_NE(panel, nullptr);
    engine::GameObject* instance = panel->Instantiate();
    EXPECT_NE(instance->transform()->Find("Title"), nullptr);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
