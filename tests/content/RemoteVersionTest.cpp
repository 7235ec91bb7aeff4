#include <gtest/gtest.h>

#include "tests/content/ContentFixture.h"
#include "tools/loopback/TestHttpServer.h"

namespace {

using game::ChannelSetting;
using game::EAssetLoadMode;
using game::HotUpdateAssetHelper;
using game::testsupport::TestHttpServer;

class RemoteVersionTest : public ContentTest {
protected:
    void SetUp() override {
        ContentTest::SetUp();
        WriteFile(root / "Resources/GameSetting/ChannelSetting.json", R"({"AppKey": 10001, "ossPath": "Fallback"})");
        game::OssSettings cdn;
        cdn.cdnUrl = server.BaseUrl() + "/cdn";
        game::OssManager::Reconfigure(cdn);
    }

    TestHttpServer server;
};

TEST_F(RemoteVersionTest, TheVersionFileNamesTheRemoteFolderAndTheApplicationVersion) {
    server.SetFile("/cdn/HotUpdateResReadPath/10001.txt", "Release_1.4.2.7");
    Await(HotUpdateAssetHelper::InitVersionInfo());
    EXPECT_EQ(HotUpdateAssetHelper::HotUpdateResSubDir(), "Release_1.4.2.7");
    ASSERT_TRUE(HotUpdateAssetHelper::RemoteAppVersion());
    EXPECT_EQ(HotUpdateAssetHelper::RemoteAppVersion()->ToString(), "1.4.2");
    EXPECT_EQ(HotUpdateAssetHelper::GetServerFileUrl("OrginLua", "FileLogs.txt"),
              server.BaseUrl() + "/cdn/Android/Release_1.4.2.7/OrginLua/FileLogs.txt");
    const auto request = server.Requests().front();
    EXPECT_TRUE(request.params.contains("a")) << "a fresh query defeats caches";
}

TEST_F(RemoteVersionTest, AFolderWithoutTwoPartsStillNamesTheFolder) {
    server.SetFile("/cdn/HotUpdateResReadPath/10001.txt", "Beta_Build_1.0.0.1");
    Await(HotUpdateAssetHelper::InitVersionInfo());
    EXPECT_FALSE(HotUpdateAssetHelper::RemoteAppVersion());
    EXPECT_EQ(HotUpdateAssetHelper::GetAssetBundleOssSubDir(), "Android/Beta_Build_1.0.0.1");
}

TEST_F(RemoteVersionTest, AnUnreadableVersionFileLeavesTheChannelFolder) {
    server.Omit("/cdn/HotUpdateResReadPath/10001.txt");
    Await(HotUpdateAssetHelper::InitVersionInfo());
    EXPECT_FALSE(HotUpdateAssetHelper::HotUpdateResSubDir());
    EXPECT_FALSE(HotUpdateAssetHelper::RemoteAppVersion());
    EXPECT_EQ(HotUpdateAssetHelper::GetAssetBundleOssSubDir(), "Android/Fallback");
    EXPECT_EQ(Logged("获取热更版本失败 请重试", engine::LogType::Log), 1);
    EXPECT_EQ(Logged("未获取到版本文件"), 1);
    EXPECT_EQ(server.RequestCount("/cdn/HotUpdateResReadPath/10001.txt"), 1) << "no retry";
}

TEST_F(RemoteVersionTest, CataloguesAreReadFromTheCurrentCopyOfEachPackage) {
    HotUpdateAssetHelper::Init();
    HotUpdateAssetHelper::SetAssetLoadMode(EAssetLoadMode::Build);
    WriteFile(HotUpdateAssetHelper::LocalBundlePath() + "/OrginAsset/FileLogs.txt", "<packaged.png|p.ab>");
    WriteFile(HotUpdateAssetHelper::HotfixPath() + "/OrginAsset/FileLogs.txt", "<downloaded.png|d.ab>");
    WriteFile(HotUpdateAssetHelper::LocalBundlePath() + "/OrginAsset/GroupLogs.txt", "<UI/|ui.ab>");
    Await(HotUpdateAssetHelper::AnalysisAssetBundleInfos("OrginAsset"));
    EXPECT_EQ(Logged("初始化分包未找到FileLogs 分包名: OrginAsset"), 1) << "DependLogs.txt is missing";

    game::AssetBundlePacketInfo::DependList depends;
    EXPECT_EQ(HotUpdateAssetHelper::GetABNameAndDepends("OrginAsset", "downloaded.png", depends), "d.ab");
    EXPECT_EQ(HotUpdateAssetHelper::GetABNameAndDepends("OrginAsset", "packaged.png", depends), "");
    EXPECT_EQ(HotUpdateAssetHelper::GetABNameAndDepends("OrginAsset", "UI/x.png", depends), "ui.ab");

    EXPECT_EQ(HotUpdateAssetHelper::GetABNameAndDepends("OrginLua", "x", depends), "");
    EXPECT_EQ(depends, nullptr);
    EXPECT_EQ(Logged("错误 没有对应的包名OrginLua"), 1);

    EXPECT_THROW(Await(HotUpdateAssetHelper::AnalysisAssetBundleInfos("OrginAsset")), std::invalid_argument);
    HotUpdateAssetHelper::Clear();
    EXPECT_NO_THROW(Await(HotUpdateAssetHelper::AnalysisAssetBundleInfos("OrginAsset")));
}

}  // namespace
