// Without a source of their own, scene-object pools load and destroy through the
// asset manager: here on the loose files of the working copy's sample content.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/assets/AssetsManager.h"
#include "core/assets/IAssetCatalogue.h"
#include "core/pool/IPrefabSource.h"
#include "core/pool/IServerClock.h"
#include "core/pool/ObjectPoolManager.h"
#include "tests/core/EngineFixture.h"
#include "tests/pool/PoolFixture.h"

namespace game::testing {
namespace {

// The Delelop mode's catalogue: game paths map to loose files, nothing else is asked.
class LooseCatalogue final : public IAssetCatalogue {
public:
    EAssetLoadMode AssetLoadMode() const override { return EAssetLoadMode::Delelop; }
    int32_t abEncryptOffset() const override { return 0; }
    void Clear() override {}
    // Finishes at once without reading anything, as there are no bundles to analyse.
    tasks::Task<> AnalysisAssetBundleInfos(std::string) override { co_return; }
    tasks::Task<std::string> GetLogs(std::string, std::string) override { co_return std::string(); }
    // The asset type plays no part: "UI/Prefabs/NoticePanel.prefab" becomes
    // "Assets/CellResources/UI/Prefabs/NoticePanel.prefab", whatever kind is asked for.
    std::string GetAssetPath(const std::string& gamePath, EAssetType) override {
        return "Assets/CellResources/" + gamePath;
    }
    std::string GetABNameAndDepends(std::string_view, const std::string&, DependList&) override { return {}; }
    std::string BundleFileExistPath(std::string_view, std::string_view, bool) override { return {}; }
};

class AssetsPrefabSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The clock is installed by address and belongs to the fixture, so TearDown has to
        // uninstall it before the fixture goes.
        ServerClock::Install(&clock);
        clock.now = 1'000'000;
        AssetsManager& assets = AssetsManager::Instance();
        assets.SetCatalogue(std::make_shared<LooseCatalogue>());
        assets.SetDevelopContentRoot(GAME_SOURCE_DIR "/content");
        // The catalogue and the content root are set before this call, so that initialization
        // finds both. It is a task, and one engine frame must be enough to complete it.
        auto started = assets.Initialize();
        Frame();
        ASSERT_TRUE(started.IsCompleted());
        started.Result();
    }
    void TearDown() override {
        // The engine goes down first, so that whatever runs during its teardown still finds a
        // clock installed.
        EngineTest::TearDown();
        ServerClock::Install(nullptr);
    }
    static void Frame() { engine::Engine::Frame(0.02f); }

    ManualServerClock clock;
};

TEST_F(AssetsPrefabSourceTest, TemplatesComeFromTheAssetManagerAndIdleOnesGoBackToIt) {
    const std::string path = "UI/Prefabs/NoticePanel.prefab";
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    engine::Ref<engine::GameObject> delivered;
    // The object arrives through the callback, possibly some frames later, so the loop below gives
    // it up to ten frames and stops as soon as it is there.
    auto* handler = pools.SpawnGameObjectSync(path, [&delivered](engine::GameObject* go) { delivered = go; });
    for (int i = 0; i < 10 && !delivered; ++i) {
        Frame();
    }
    ASSERT_TRUE(delivered);
    EXPECT_TRUE(handler->IsLoaded);
    EXPECT_EQ(delivered->transform()->childCount(), 3);
    // The handler goes back to its class pool apart from the object it delivered. IsLoaded had to
    // be read before this, because a return resets the handler.
    pools.DespawnClass(handler);

    pools.DespawnObject(path, delivered);
    auto* pool = pools.GetObjectPool<engine::GameObject>(path);
    ASSERT_EQ(pool->GetItemCount(), 1);
    // Moves the time on by exactly the interval, which already counts as idle long enough.
    // OnUpdate is called directly, so the release does not depend on when the manager next checks
    // its pools.
    clock.now += BrennoAsset::RELEASE_CHECK_INTERVAL;
    pool->OnUpdate();
    EXPECT_EQ(pool->GetItemCount(), 0);
    Frame();  // the destruction's end of frame
    // The pool forgot the object in OnUpdate, but the reference turns empty only once the frame
    // has carried out the destruction.
    EXPECT_FALSE(delivered);
    // Loading, returning and releasing must all pass without an error in the log.
    EXPECT_TRUE(log->Errors().empty());
}

}  // namespace
}  // namespace game::testing
