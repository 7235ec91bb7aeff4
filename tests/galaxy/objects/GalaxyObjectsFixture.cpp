// The galaxy objects fixture's asset loader, set-up and tear-down, compiled once for
// every test that derives from it.

#include "tests/galaxy/objects/GalaxyObjectsFixture.h"

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVUnionFlag.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/template/ObjectTemplate.h"

namespace game::testing {

GalaxyAssets::~GalaxyAssets() = default;

tasks::Task<> GalaxyAssets::Init() { co_return; }

// Only stores the request. The action runs in the next Update, so callers see the asset arrive
// later and not inside this call.
void GalaxyAssets::LoadAssetAsync(const std::string& path, AssetType type, AssetAction action) {
    queued.push_back({path, type, std::move(action)});
}

tasks::Task<engine::Ref<engine::Object>> GalaxyAssets::LoadAsset(std::string path, AssetType type) {
    // A path in held gives a task that stays open until Complete or CompleteAll; other paths give
    // a finished task at once.
    if (held.count(path) != 0) {
        pending.push_back({path, tasks::CompletionSource<engine::Ref<engine::Object>>::Rent()});
        return pending.back().source.Task();
    }
    engine::Object* asset = Make(path);
    // An asset of the wrong type is delivered as null, as it is in Update.
    return tasks::FromResult(engine::Ref<engine::Object>(type.accepts(asset) ? asset : nullptr));
}

tasks::Task<> GalaxyAssets::LoadFmodBank(std::string) { co_return; }

std::optional<std::vector<uint8_t>> GalaxyAssets::GetLuaBytes(const std::string&) { return std::nullopt; }

std::optional<std::vector<uint8_t>> GalaxyAssets::GetCompiledHotFixPatch(const std::string&) { return std::nullopt; }

void GalaxyAssets::UnloadAssetByPath(const std::string&) {}

bool GalaxyAssets::TryGetBundleCache(const std::string&, ABInfo*&) { return false; }

bool GalaxyAssets::TryGetAssetRefInfo(const std::string&, const std::string&, AssetRefInfo*&) { return false; }

void GalaxyAssets::Update() {
    // The queue is moved to a local first, because an action may ask for another asset. That
    // request goes into the emptied queue and waits for the next Update instead of changing the
    // list being walked.
    std::vector<Queued> due = std::move(queued);
    queued.clear();
    for (Queued& load : due) {
        engine::Object* asset = Make(load.path);
        load.action(load.type.accepts(asset) ? asset : nullptr);
    }
}

void GalaxyAssets::UnloadUnusedAssetAndGC() {}

void GalaxyAssets::Complete(const std::string& path) {
    for (auto at = pending.begin(); at != pending.end(); ++at) {
        // Finishes the oldest load of the path and no more; two held loads of one path need two
        // calls.
        if (at->path != path) continue;
        Pending load = *at;
        // The entry is copied out and erased before its result is set, so code that resumes and
        // starts another held load cannot disturb the iterator in use.
        pending.erase(at);
        load.source.TrySetResult(engine::Ref<engine::Object>(Make(path)));
        return;
    }
    // Completing a path that nobody is waiting for fails the test but lets it run on.
    ADD_FAILURE() << "no held load of " << path;
}

void GalaxyAssets::CompleteAll() {
    // Starts from the front again on each pass, so held loads that are added while others complete
    // are finished too.
    while (!pending.empty()) {
        const std::string path = pending.front().path;  // Complete erases the entry
        Complete(path);
    }
}

// Chooses the asset by path: a .png gives a sprite on a 4 by 4 texture, a path in templates gives
// the object described there, and other paths give a bare object named after the path. For
// example, port1.prefab without a template becomes {"name": "port1.prefab"}.
engine::Object* GalaxyAssets::Make(const std::string& path) {
    if (path.ends_with(".png")) {
        return engine::NewObject<engine::Sprite>(engine::NewObject<engine::Texture2D>(4, 4));
    }
    auto found = templates.find(path);
    const std::string json = found != templates.end() ? found->second : R"({"name": ")" + path + R"("})";
    std::string error;
    engine::Object* made = engine::ObjectTemplate::FromJson(json, error);
    // A template that cannot be read fails the test with the parser's message, and the caller gets
    // null.
    EXPECT_NE(made, nullptr) << error;
    return made;
}

GalaxyObjectsTest::GalaxyObjectsTest() = default;
GalaxyObjectsTest::~GalaxyObjectsTest() = default;

void GalaxyObjectsTest::SetUp() {
    BattleSceneTest::SetUp();
    auto owned = std::make_unique<GalaxyAssets>();
    // The raw pointer is taken before ownership moves to AssetsManager, and is for use only while
    // that loader stays installed.
    assets = owned.get();
    AssetsManager::Instance().SetLoader(std::move(owned));
    GalaxyObjectsServices::InstallWorld(&world);
    auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
    // The hooks write each call down as text, such as openGalaxyPlanetPopup(4, true), so tests can
    // compare calls, arguments and order in one list.
    lua.openGalaxyPlanetPopup = [this](std::int32_t kind, bool show) {
        heard.push_back(fmt::format("openGalaxyPlanetPopup({0}, {1})", kind, show));
    };
    lua.showOverlappingObject = [this](std::int32_t kind, bool show) {
        heard.push_back(fmt::format("showOverlappingObject({0}, {1})", kind, show));
    };
    lua.oreIsClear = [this](bool clear) { heard.push_back(fmt::format("oreIsClear({0})", clear)); };
    lua.orePos = [this](float x, float y, std::int32_t id) {
        heard.push_back(fmt::format("orePos({0}, {1}, {2})", x, y, id));
    };
    lua.refeshSunInfo = [this] { heard.push_back("refeshSunInfo()"); };
    // Ports 1 and 2 are 5 apart with a radius of 10 each, so their circles overlap; port 3 lies at
    // 40 with radius 0.
    Load<CSV::CSVGalaxyPortConfig>(
        "{ [1] = Row{ ID = 1, Radius = 10, ModelPath = 'port1.prefab', ModelSize = 2, Coordinate = {0, 0} },"
        "  [2] = Row{ ID = 2, Radius = 10, ModelPath = 'port2.prefab', ModelSize = 1, Coordinate = {5, 0} },"
        "  [3] = Row{ ID = 3, Radius = 0, ModelPath = 'port3.prefab', ModelSize = 1, Coordinate = {40, 0} } }");
    // Row 70 is the asset that both player port rows below name in Modle.
    Load<CSV::CSVAssetConfig>("{ [70] = Row{ ConfigID = 70, ResourceType = 1, Path = 'playerport.prefab' } }");
    Load<CSV::CSVGalaxyPlayerPortConfig>(
        "{ [11] = Row{ ID = 11, Modle = 70, ModelSize = 3, Radius = 8 },"
        "  [12] = Row{ ID = 12, Modle = 70, ModelSize = 1, Radius = 4 } }");
    // Rows 21 and 22 share a model path and 23 has another, so going from 21 to 22 changes the row
    // but not the model.
    Load<CSV::CSVUnionGalaxyPortConfig>(
        "{ [21] = Row{ ID = 21, Radius = 6, ModelPath = 'union_a.prefab', ModelSize = 2 },"
        "  [22] = Row{ ID = 22, Radius = 6, ModelPath = 'union_a.prefab', ModelSize = 2 },"
        "  [23] = Row{ ID = 23, Radius = 6, ModelPath = 'union_b.prefab', ModelSize = 2 } }");
    Load<CSV::CSVUnionFlag>("{ [5] = Row{ ID = 5, IconPath = 'flag5.png' } }");
}

void GalaxyObjectsTest::TearDown() {
    // Finishes the held loads first, while the world, the hooks and the loader are still in place
    // for the code that resumes.
    assets->CompleteAll();
    auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
    // The hooks capture this, so they are emptied before the test object goes away.
    lua.openGalaxyPlanetPopup = {};
    lua.showOverlappingObject = {};
    lua.oreIsClear = {};
    lua.orePos = {};
    lua.refeshSunInfo = {};
    GalaxyObjectsServices::InstallWorld(nullptr);
    BattleSceneTest::TearDown();
    // The loader goes last, so one is still installed while the base tears down its scene; assets
    // must not be used after this.
    AssetsManager::Instance().SetLoader(nullptr);
}

}  // namespace game::testing
