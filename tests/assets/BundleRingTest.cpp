// Bundles that need each other in a ring: none of them is delivered before the whole
// ring is open, each is delivered then, and releasing every load unloads them all.

#include <algorithm>

#include "tests/assets/OwnContentFixture.h"

#include "platform/engine/template/ObjectTemplate.h"

namespace assetstest {
namespace {

using engine::ObjectTemplate;

// Each asset gets a folder of its own, and bundles are named by folder here, so a ring of assets
// is also a ring of bundles.
std::string RingFolder(int i) { return "R" + std::to_string(i); }
std::string RingAsset(int i) { return RingFolder(i) + "/x.prefab"; }

// R0/x.prefab refers to R1/x.prefab, ..., the last one back to R0/x.prefab (a ring of
// one refers to itself).
std::map<std::string, std::string> Ring(int length) {
    std::map<std::string, std::string> assets;
    for (int i = 0; i < length; ++i) {
        // The modulo closes the ring: with a length of 3, R2 refers to (2 + 1) % 3 = R0, and with
        // a length of 1, R0 refers to (0 + 1) % 1 = R0, itself.
        assets[RingAsset(i)] =
            R"({"name": "X", "next": {"asset": "Assets/CellResources/)" + RingAsset((i + 1) % length) + R"("}})";
    }
    return assets;
}

// Starts a group of loads, watches their bundles and releases them by load id. Entry i of `ids`
// and `got` belongs to the same path, and the callbacks write into the fixture itself.
class BundleRings : public OwnContentTest {
protected:
    // Starts a callback load of each path in the same frame.
    void LoadAll(const std::vector<std::string>& paths) {
        // Sized before the first load starts, so each callback finds its slot whenever it runs.
        got.resize(paths.size());
        for (size_t i = 0; i < paths.size(); ++i) {
            ids.push_back(game::AssetsManager::Instance().LoadAssetAsync<ObjectTemplate>(
                paths[i], [this, i](ObjectTemplate* loaded) { got[i] = loaded; }, nullptr, 0));
        }
    }
    // An empty `got` would pass as delivered, so LoadAll has to come first.
    bool AllDelivered() const {
        return std::all_of(got.begin(), got.end(), [](const auto& asset) { return static_cast<bool>(asset); });
    }
    int OpenCount(const std::vector<std::string>& bundles) {
        return static_cast<int>(
            std::count_if(bundles.begin(), bundles.end(), [&](const std::string& name) { return Bundle(name); }));
    }
    void ReleaseAll() {
        for (int64_t id : ids) game::AssetsManager::Instance().Unload(id);
    }
    int NothingToUnload() { return Logged("尝试卸载不存在AB", engine::LogType::Warning); }

    std::vector<int64_t> ids;
    std::vector<engine::Ref<ObjectTemplate>> got;
};

class RingLengths : public BundleRings, public ::testing::WithParamInterface<int> {};

TEST_P(RingLengths, TheRingOpensAsAWholeAndItsReleasesUnloadIt) {
    const int length = GetParam();
    StartOn(Ring(length));
    std::vector<std::string> paths, bundles;
    for (int i = 0; i < length; ++i) {
        paths.push_back(RingAsset(i));
        bundles.push_back(FolderBundle(RingFolder(i)));
    }
    LoadAll(paths);
    bool openTogether = true;
    // A single check that sees some but not all of the ring's bundles clears the flag for good.
    // With a length of 1 there is no such partial state, and only delivery and the counts are
    // tested.
    ASSERT_TRUE(PumpUntil([&] {
        const int open = OpenCount(bundles);
        if (open != 0 && open != length) openTogether = false;
        return AllDelivered();
    })) << "the ring waits for ever";
    EXPECT_TRUE(openTogether);
    // Each bundle is the main bundle of one load and the dependency of another.
    for (const std::string& bundle : bundles) EXPECT_EQ(Bundle(bundle)->RefCount, 2) << bundle;

    // A ring of 3 holds 3 × 2 = 6 counts from three loads, so the three releases have to take back
    // the dependencies' counts as well as the main bundles'.
    ReleaseAll();
    EXPECT_EQ(OpenCount(bundles), 0);
    EXPECT_EQ(NothingToUnload(), 0);
    EXPECT_EQ(Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Bundles, RingLengths, ::testing::Values(1, 2, 3, 4));

TEST_F(BundleRings, ARingWaitsForWhatItNeedsAndWhatNeedsItWaitsForTheRing) {
    // X -> A -> B -> C -> A, and C also needs T.
    StartOn({
        {"X/x.prefab", R"({"name": "X", "next": {"asset": "Assets/CellResources/A/a.prefab"}})"},
        {"A/a.prefab", R"({"name": "A", "next": {"asset": "Assets/CellResources/B/b.prefab"}})"},
        {"B/b.prefab", R"({"name": "B", "next": {"asset": "Assets/CellResources/C/c.prefab"}})"},
        {"C/c.prefab", R"({"name": "C", "next": {"asset": "Assets/CellResources/A/a.prefab"},
                          "icon": {"asset": "Assets/CellResources/T/t.png"}})"},
        {"T/t.png", PngHeader()},
    });
    const std::vector<std::string> ring = {FolderBundle("A"), FolderBundle("B"), FolderBundle("C")};
    // T is left out of the loads, so it opens only because C needs it.
    LoadAll({"X/x.prefab", "A/a.prefab", "B/b.prefab", "C/c.prefab"});
    int tailOpen = 0, ringOpen = 0, needOpen = 0;
    bool openTogether = true;
    ASSERT_TRUE(PumpUntil([&] {
        const int frame = engine::Time::frameCount();
        const int open = OpenCount(ring);
        if (open != 0 && open != 3) openTogether = false;
        if (ringOpen == 0 && open == 3) ringOpen = frame;
        if (needOpen == 0 && Bundle(FolderBundle("T"))) needOpen = frame;
        if (tailOpen == 0 && Bundle(FolderBundle("X"))) tailOpen = frame;
        return AllDelivered();
    }));
    EXPECT_TRUE(openTogether);
    EXPECT_LT(needOpen, ringOpen) << "the ring waited for T";
    EXPECT_LT(ringOpen, tailOpen) << "X waited for the ring";
    // A is held by its own load, by X and by C, which makes 3. T has no load of its own and is
    // held by C alone.
    EXPECT_EQ(Bundle(FolderBundle("A"))->RefCount, 3);
    EXPECT_EQ(Bundle(FolderBundle("T"))->RefCount, 1);

    ReleaseAll();
    for (const char* folder : {"X", "A", "B", "C", "T"}) EXPECT_EQ(Bundle(FolderBundle(folder)), nullptr) << folder;
    EXPECT_EQ(NothingToUnload(), 0);
    EXPECT_EQ(Errors(), 0);
}

// R0 needs the missing R1 directly and R2 needs it through R0, so no member of the ring can be
// completed.
TEST_F(BundleRings, AMissingBundleFailsEveryLoadOfItsRing) {
    // The content is built without starting the manager, so that the bundle can be removed before
    // anything loads.
    Build(Ring(3));
    std::filesystem::remove(PackagedBundle(FolderBundle(RingFolder(1))));
    game::AssetsManager& manager = StartManager();
    std::vector<tasks::Task<engine::Ref<ObjectTemplate>>> loads;
    // All three loads are started before the first is awaited, so they meet the missing bundle
    // together: one failed open is logged for all, but each load reports its own missing asset.
    for (int i = 0; i < 3; ++i) loads.push_back(manager.LoadAsset<ObjectTemplate>(RingAsset(i), nullptr, 0));
    for (auto& load : loads) EXPECT_EQ(Await(std::move(load)), nullptr);
    EXPECT_EQ(Logged("could not be opened"), 1);
    EXPECT_EQ(Logged("delivered no asset"), 3);

    // The sweep releases the undelivered loads, and with them every reference.
    for (int i = 0; i < 3; ++i) Frame(0.5f);
    EXPECT_EQ(manager.AssetHandles().Count(), 0);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Bundle(FolderBundle(RingFolder(i))), nullptr) << i;
    // R0's bundle file was there, yet its failed load must leave no asset record either.
    EXPECT_EQ(AssetRecord(FolderBundle(RingFolder(0)), "Assets/CellResources/" + RingAsset(0)), nullptr);
    EXPECT_EQ(NothingToUnload(), 0);
}

}  // namespace
}  // namespace assetstest
