// The MiniGame mode: the shader and Lua bundles come by web request from where the
// platform keeps the packages (here the loopback content server).

#include <gmock/gmock.h>

#include "tests/assets/AssetsFixture.h"

#include "core/assets/MiniGameAssetLoader.h"
#include "tools/loopback/TestHttpServer.h"

namespace assetstest {
namespace {

using game::testsupport::TestHttpServer;

// The content services with the packages' bundle files served by the test server.
class ServedCatalogue : public game::HotUpdateAssetCatalogue {
public:
    explicit ServedCatalogue(std::string baseUrl) : m_BaseUrl(std::move(baseUrl)) {}
    // Builds the address without checking that the file exists, and ignores the flag. A missing
    // bundle therefore shows up only when its request fails.
    std::string BundleFileExistPath(std::string_view packetName, std::string_view fileName, bool) override {
        return m_BaseUrl + "/content/" + std::string(packetName) + "/" + std::string(fileName);
    }

private:
    std::string m_BaseUrl;
};

// Each test gets its own server, so its list of requests begins empty. The data root is mounted
// under /content, the same prefix that ServedCatalogue puts into its addresses.
class MiniGame : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        UseContent();
        game::HotUpdateAssetHelper::SetAssetLoadMode(game::EAssetLoadMode::MiniGame);
        server.Mount("/content", (root / "StreamingAssets").string());
    }

    // Casting to a reference throws if the mode produced another loader, so a wrong setup stops
    // the test here.
    game::MiniGameAssetLoader& Start() {
        game::AssetsManager& manager = StartManager(std::make_shared<ServedCatalogue>(server.BaseUrl()));
        return dynamic_cast<game::MiniGameAssetLoader&>(*manager.Loader());
    }

    // Keeps the order in which the requests arrived.
    std::vector<std::string> FetchedPaths() {
        std::vector<std::string> paths;
        for (const auto& request : server.Requests()) paths.push_back(request.path);
        return paths;
    }

    TestHttpServer server;
};

TEST_F(MiniGame, FetchesTheShaderBundleThenTheLuaBundleAndReadsScriptsFromIt) {
    // Blanks around the shader bundle's name do not matter.
    std::ofstream(root / "StreamingAssets/OrginAsset/ShaderLogs.txt") << "Shader|  shader_orginasset.ab \t\n";
    game::MiniGameAssetLoader& loader = Start();
    // ElementsAre checks order and number as well: the shader bundle comes first, the Lua bundle
    // second, and nothing else is fetched.
    EXPECT_THAT(FetchedPaths(), ::testing::ElementsAre("/content/OrginAsset/shader_orginasset.ab",
                                                       "/content/OrginLua/orginlua@assets@luatemp.ab"));
    ASSERT_NE(loader.ShaderBundle(), nullptr);
    ASSERT_NE(loader.luaAssetBundle(), nullptr);

    game::AssetsManager& manager = game::AssetsManager::Instance();
    const auto expected = Bytes(ReadFile(kSourceContent / "lua/ui/main.lua"));
    EXPECT_EQ(manager.GetLuaByte("ui.main"), expected);
    // Asking twice must give the same bytes. The request count at the end shows that neither read
    // went back to the server.
    EXPECT_EQ(manager.GetLuaByte("ui.main"), expected);
    EXPECT_EQ(Bundle(kLuaBundle), nullptr) << "scripts take no references";
    EXPECT_EQ(manager.GetCompiledHotFixPatch("hotfix.bytes"), std::nullopt);
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(MiniGame, AFailedFetchIsLoggedAndTheInitGoesOn) {
    // Has to come before Start, because the bundles are fetched while the manager initializes.
    server.Omit("/content/OrginLua/orginlua@assets@luatemp.ab");
    game::MiniGameAssetLoader& loader = Start();
    EXPECT_NE(loader.ShaderBundle(), nullptr);
    // The failed bundle stays null while the shader bundle is kept. Script lookups then give an
    // empty optional instead of failing.
    EXPECT_EQ(loader.luaAssetBundle(), nullptr);
    EXPECT_EQ(Logged("下载Bundle失败 重试"), 1);
    EXPECT_EQ(game::AssetsManager::Instance().GetLuaByte("main"), std::nullopt);
}

TEST_F(MiniGame, AShaderListWithoutASecondFieldFailsTheInit) {
    // With no | in the line there is no second field to take the bundle name from.
    std::ofstream(root / "StreamingAssets/OrginAsset/ShaderLogs.txt") << "shader_orginasset.ab";
    game::AssetsManager& manager = game::AssetsManager::Instance();
    manager.SetCatalogue(std::make_shared<ServedCatalogue>(server.BaseUrl()));
    // Initialize is awaited directly so that its exception reaches the test. No request has been
    // made by then: the list is read before anything is fetched.
    EXPECT_THROW(Await(manager.Initialize()), std::runtime_error);
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace assetstest
