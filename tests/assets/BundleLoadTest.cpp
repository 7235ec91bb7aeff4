// Loads through the bundle loader of the packaged sample content: merged bundle and
// asset requests, dependency waits, reference counts and the releases.

#include <gmock/gmock.h>

#include "tests/assets/AssetsFixture.h"

#include "core/assets/AssetsMethodNumbers.h"
#include "core/boot/DoMain.h"
#include "platform/lua/LuaException.h"
#include "tests/support/PatchCases.h"

#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/TextAsset.h"

namespace assetstest {
namespace {

using engine::Time;
using game::AssetsManager;

// What a load delivered and in which frame.
struct Delivery {
    std::string name;
    int frame = 0;
};

// The returned callback writes through a reference to `into`, so the vector has to outlive every
// load it is given to. A null asset is recorded with an empty name instead of being skipped, so
// the number of deliveries stays true.
template <class T>
std::function<void(T*)> Record(std::vector<Delivery>& into) {
    return [&into](T* asset) { into.push_back({asset != nullptr ? asset->name() : "", Time::frameCount()}); };
}

// Asks the engine for its open bundles and not the loader for its records: a second open of the
// same file would show here as 2 even if the loader kept a single record. Each comparison adds 0
// or 1.
int OpenBundlesNamed(const std::string& name) {
    int count = 0;
    for (engine::AssetBundle* bundle : engine::AssetBundle::GetAllLoadedAssetBundles()) count += bundle->name() == name;
    return count;
}

class BundleLoads : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        // The content is copied before the manager starts, since StartManager initialises on the
        // catalogue and settings this content supplies.
        UseContent();
        manager = &StartManager();
    }
    AssetsManager* manager = nullptr;
};

TEST_F(BundleLoads, TwoAssetsOfOneBundleShareOneOpenAndArriveInTheSameLaterFrame) {
    std::vector<Delivery> delivered;
    const int64_t firstId =
        manager->LoadAssetAsync(std::string("UI/Icons/logo.png"), Record<engine::Sprite>(delivered), nullptr, 0);
    manager->LoadAssetAsync(std::string("UI/Icons/star.png"), Record<engine::Sprite>(delivered), nullptr, 0);
    EXPECT_EQ(firstId, 1);
    EXPECT_TRUE(delivered.empty());
    // Both sprites lie in the icons bundle, so the second load joins the request already in
    // flight: one request with a LoadingCount of 2, not two requests.
    ASSERT_EQ(BundleLoader().BundleRequests().size(), 1u);
    EXPECT_EQ(BundleLoader().BundleRequests()[0]->LoadingCount, 2);

    // Pumping stops at the first delivery seen, so finding two entries right after it shows that
    // neither load lagged a frame behind the other.
    ASSERT_TRUE(PumpUntil([&] { return !delivered.empty(); }));
    ASSERT_EQ(delivered.size(), 2u);
    EXPECT_EQ(delivered[0].name, "logo");
    EXPECT_EQ(delivered[1].name, "star");
    EXPECT_EQ(delivered[0].frame, delivered[1].frame);
    // The bundle counts loads, not opens: two loads hold it twice while the engine has it open
    // once.
    EXPECT_EQ(Bundle(kIcons)->RefCount, 2);
    EXPECT_EQ(OpenBundlesNamed(kIcons), 1);

    // Cached bundle and asset: still one bundle request, delivered by the next frame's work.
    const int requested = Time::frameCount();
    manager->LoadAssetAsync(std::string("UI/Icons/logo.png"), Record<engine::Sprite>(delivered), nullptr, 0);
    EXPECT_EQ(delivered.size(), 2u);
    Frame();
    ASSERT_EQ(delivered.size(), 3u);
    EXPECT_EQ(delivered[2].frame, requested + 1);
    EXPECT_EQ(Bundle(kIcons)->RefCount, 3);
    // The asset's count is kept per path and the bundle's over all its assets. Logo was loaded
    // twice and star once, which gives 2 here and 3 on the bundle.
    EXPECT_EQ(AssetRecord(kIcons, "Assets/CellResources/UI/Icons/logo.png")->refCount, 2);
    EXPECT_EQ(OpenBundlesNamed(kIcons), 1);
}

TEST_F(BundleLoads, AMainBundleCompletesTheFrameAfterItsDependencyHasARecord) {
    engine::Ref<engine::Material> material;
    manager->LoadAssetAsync<engine::Material>(
        "UI/Materials/Grey.mat", [&](engine::Material* loaded) { material = loaded; }, nullptr, 0);
    int dependencyFrame = 0;
    int mainFrame = 0;
    // Each check notes the first frame in which a bundle has a record, with 0 standing for not
    // seen yet. Grey.mat lies in the materials bundle and its texture in the icons bundle, so the
    // icons have to show up first.
    ASSERT_TRUE(PumpUntil([&] {
        if (dependencyFrame == 0 && Bundle(kIcons)) dependencyFrame = Time::frameCount();
        if (mainFrame == 0 && Bundle(kMaterials)) mainFrame = Time::frameCount();
        return static_cast<bool>(material);
    }));
    ASSERT_GT(dependencyFrame, 0);
    EXPECT_EQ(mainFrame, dependencyFrame + 1);
    ASSERT_NE(material->GetTexture("_MainTex"), nullptr);
    EXPECT_EQ(material->GetTexture("_MainTex")->name(), "logo");
    EXPECT_EQ(Bundle(kMaterials)->RefCount, 1);
    // No icon was loaded by name: this one count comes from the materials bundle needing the
    // icons. Without it the texture's bundle could be unloaded under a living material.
    EXPECT_EQ(Bundle(kIcons)->RefCount, 1);
}

TEST_F(BundleLoads, AtlasAssetsGoWithTheirBundleOthersWithTheirLastRelease) {
    std::vector<Delivery> delivered;
    engine::Ref<engine::Sprite> logo, star;
    manager->LoadAssetAsync<engine::Sprite>(
        "UI/Icons/logo.png", [&](engine::Sprite* s) { logo = s; }, nullptr, 0);
    manager->LoadAssetAsync<engine::Sprite>(
        "UI/Icons/star.png", [&](engine::Sprite* s) { star = s; }, nullptr, 0);
    engine::Ref<engine::TextAsset> notice;
    // Two loads of the same text raise its record to 2, so that the first release below leaves 1
    // and only the second removes it.
    for (int i = 0; i < 2; ++i) {
        manager->LoadAssetAsync<engine::TextAsset>(
            "Texts/notice.txt", [&](engine::TextAsset* t) { notice = t; }, nullptr, 0);
    }
    ASSERT_TRUE(PumpUntil([&] { return logo && star && notice; }));
    const std::string logoPath = "Assets/CellResources/UI/Icons/logo.png";
    const std::string noticePath = "Assets/CellResources/Texts/notice.txt";

    // Logo was loaded once, so its record goes at once, but the bundle only falls from 2 to 1. The
    // sprite lives on until star's release takes the bundle to 0, and then both references turn
    // false together.
    manager->UnloadAssetByPath("UI/Icons/logo.png");
    EXPECT_EQ(AssetRecord(kIcons, logoPath), nullptr);
    EXPECT_TRUE(logo) << "an atlas asset stays while its bundle is open";
    EXPECT_EQ(Bundle(kIcons)->RefCount, 1);
    manager->UnloadAssetByPath("UI/Icons/star.png");
    EXPECT_EQ(Bundle(kIcons), nullptr);
    EXPECT_FALSE(logo);
    EXPECT_FALSE(star);

    manager->UnloadAssetByPath("Texts/notice.txt");
    EXPECT_EQ(AssetRecord(kTexts, noticePath)->refCount, 1);
    EXPECT_TRUE(notice);
    manager->UnloadAssetByPath("Texts/notice.txt");
    EXPECT_EQ(AssetRecord(kTexts, noticePath), nullptr);
    EXPECT_EQ(Bundle(kTexts), nullptr);
    EXPECT_FALSE(notice);

    // The count covers the whole test so far, so 0 shows that each release above found its bundle.
    // The extra release below has neither record nor bundle left and logs the one warning.
    EXPECT_EQ(Logged("尝试卸载不存在AB", engine::LogType::Warning), 0);
    manager->UnloadAssetByPath("Texts/notice.txt");
    EXPECT_EQ(Logged("尝试卸载不存在AB", engine::LogType::Warning), 1);
}

TEST_F(BundleLoads, AReleaseWhileAnotherLoadIsInFlightKeepsTheRecordAndTheBundle) {
    const std::string noticePath = "Assets/CellResources/Texts/notice.txt";
    int deliveries = 0;
    const auto count = [&](engine::TextAsset*) { ++deliveries; };
    manager->LoadAssetAsync<engine::TextAsset>("Texts/notice.txt", count, nullptr, 0);
    ASSERT_TRUE(PumpUntil([&] { return deliveries == 1; }));
    // No frame is pumped between this load and the release after it, so the release falls while
    // the load is in flight. The record drops from 1 to 0 but must stay, because the coming
    // delivery raises it to 1 again.
    manager->LoadAssetAsync<engine::TextAsset>("Texts/notice.txt", count, nullptr, 0);
    manager->UnloadAssetByPath("Texts/notice.txt");
    ASSERT_NE(AssetRecord(kTexts, noticePath), nullptr);
    EXPECT_EQ(AssetRecord(kTexts, noticePath)->refCount, 0);
    ASSERT_NE(Bundle(kTexts), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return deliveries == 2; }));
    EXPECT_EQ(AssetRecord(kTexts, noticePath)->refCount, 1);
    EXPECT_EQ(Bundle(kTexts)->RefCount, 1);

    // The global reset forgets the records: a later release lowers only the bundle's count.
    manager->LoadAssetAsync<engine::TextAsset>("Texts/notice.txt", count, nullptr, 0);
    ASSERT_TRUE(PumpUntil([&] { return deliveries == 3; }));
    game::DoMain::ClearAll();
    EXPECT_EQ(AssetRecord(kTexts, noticePath), nullptr);
    // The third load had raised the bundle to 2, so this release leaves 1. With the asset's record
    // forgotten there is no count of its own to lower, and the release must not create a new
    // record either.
    manager->UnloadAssetByPath("Texts/notice.txt");
    EXPECT_EQ(Bundle(kTexts)->RefCount, 1);
    EXPECT_EQ(AssetRecord(kTexts, noticePath), nullptr);
}

TEST_F(BundleLoads, AnUndeliverableLoadCompletesWithNothingLogsItsPathAndLeavesNothingCounted) {
    struct Case {
        const char* path;
        const char* logged;
    };
    const Case cases[] = {
        {"UI/Nowhere/none.png", "abName is null !!!path=UI/Nowhere/none.png"},  // in no bundle
        {"UI/Icons/missing.png", "UI/Icons/missing.png"},                       // its bundle lacks it
    };
    // Each path is asked for twice, once by callback and once by an awaited task. The callback
    // must stay silent, the task must complete with nothing, and the two together may log the path
    // only once.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        bool called = false;
        manager->LoadAssetAsync<engine::Texture2D>(
            c.path, [&](engine::Texture2D*) { called = true; }, nullptr, 0);
        // In frames of no time: the sweep must not run before both cases have loaded.
        auto awaited = Await(manager->LoadAsset<engine::Texture2D>(c.path, nullptr, 0), 0.0f);
        EXPECT_FALSE(awaited);
        EXPECT_FALSE(called) << "a callback receives only a live asset";
        EXPECT_EQ(Logged(c.logged), 1);
        EXPECT_EQ(Logged(c.path), 1) << "one line per missing path, however often it is asked for";
        const std::string filePath = std::string("Assets/CellResources/") + c.path;
        // A failed load has to take back its loading marks for the asset and for the bundle; a
        // mark left behind would make the path look as if it were still on its way.
        EXPECT_FALSE(manager->CheckLoading(filePath));
        EXPECT_FALSE(manager->CheckABLoading(kIcons));
    }
    // Both handles delivered nothing: the sweep releases them, and with them the bundle.
    ASSERT_NE(Bundle(kIcons), nullptr);
    // Six frames of 0.25 s make 1.5 s of scaled time, past the one second a sweep needs. The
    // bundle was opened for missing.png, so it closes only once those loads are released.
    for (int i = 0; i < 6; ++i) Frame(0.25f);
    EXPECT_EQ(manager->AssetHandles().Count(), 0);
    EXPECT_EQ(Bundle(kIcons), nullptr);
    EXPECT_EQ(Logged("尝试卸载不存在AB", engine::LogType::Warning), 0);
}

TEST_F(BundleLoads, ACallbackThatThrowsIsLoggedAndTheCountsStillFall) {
    bool secondDelivered = false;
    // The throwing load is requested first, so star's delivery shows that the exception did not
    // stop the loads after it.
    manager->LoadAssetAsync<engine::Sprite>(
        "UI/Icons/logo.png", [](engine::Sprite*) { throw std::runtime_error("callback failed"); }, nullptr, 0);
    manager->LoadAssetAsync<engine::Sprite>(
        "UI/Icons/star.png", [&](engine::Sprite*) { secondDelivered = true; }, nullptr, 0);
    ASSERT_TRUE(PumpUntil([&] { return secondDelivered; }));
    EXPECT_EQ(Logged("callback failed", engine::LogType::Exception), 1);
    EXPECT_FALSE(manager->CheckLoading("Assets/CellResources/UI/Icons/logo.png"));
    EXPECT_FALSE(manager->CheckLoading("Assets/CellResources/UI/Icons/star.png"));
    EXPECT_FALSE(manager->CheckABLoading(kIcons));
    // The failed callback does not undo its load: logo's load still holds the bundle, so the count
    // is 2 and not 1.
    EXPECT_EQ(Bundle(kIcons)->RefCount, 2);
}

TEST_F(BundleLoads, APatchOfARequestWalkRunsAtEveryUpdateWithNothingInFlight) {
    // Both lists have to be empty for the cases to mean anything: a walk skipped for want of
    // requests would never reach its patch.
    ASSERT_TRUE(BundleLoader().BundleRequests().empty());
    ASSERT_TRUE(BundleLoader().ResourceRequests().empty());
    using Method = game::methods::BundleAssetLoaderBase;
    // Tells whether the patched method was called. The patch raises an error, which leaves Update
    // as a LuaException and gives true; an Update that returns normally gives false.
    const auto walked = [this] {
        try {
            BundleLoader().Update();
        } catch (const lua::LuaException&) {
            return true;
        }
        return false;
    };
    ::testsupport::RunPatchCases({
        {"UpdateBundleRequest", ::testsupport::MethodNumber(Method::UpdateBundleRequest),
         "function(self) error('walked') end", walked},
        {"UpdateResourceRequestList", ::testsupport::MethodNumber(Method::UpdateResourceRequestList),
         "function(self) error('walked') end", walked},
    });
}

}  // namespace
}  // namespace assetstest
