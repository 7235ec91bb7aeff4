// The sample content's sound banks and character, read through the asset manager
// from the built bundles, as the client reads them.

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/assets/AssetsManager.h"
#include "services/characters/SpineManager.h"
#include "services/sound/ClickSound.h"
#include "services/sound/SoundPath_Fix.h"
#include "services/update/HotUpdateAssetCatalogue.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "tests/device/ServicesFixture.h"
#include "tests/support/WaitUntil.h"

namespace {

const std::filesystem::path kBuiltContent = GAME_BINARY_DIR "/content";
const std::filesystem::path kSourceContent = GAME_SOURCE_DIR "/content";

// Reads the bytes as they are, with no newline translation. A file that cannot be opened gives an
// empty string, not an error.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

class SampleContentTest : public devicetest::ServicesTest {
protected:
    // The base SetUp chooses dataRoot, so the bundles are copied only after it. The channel
    // settings and the update helper are then reset before Init, so that Init starts with the
    // files in place and nothing left from an earlier test. Clearing the log last keeps start-up
    // lines out of the tests' checks for errors.
    void SetUp() override {
        ServicesTest::SetUp();
        for (const char* folder : {"StreamingAssets", "Resources"}) {
            std::filesystem::copy(kBuiltContent / folder, dataRoot / folder, std::filesystem::copy_options::recursive);
        }
        game::ChannelSetting::ResetForTests();
        game::HotUpdateAssetHelper::ResetForTests();
        game::HotUpdateAssetHelper::Init();
        game::AssetsManager& assets = game::AssetsManager::Instance();
        assets.SetCatalogue(game::HotUpdateAssetCatalogue::Create());
        Await(assets.Initialize());
        logged.clear();
    }
    void TearDown() override {
        ServicesTest::TearDown();
        game::HotUpdateAssetHelper::ResetForTests();
        game::ChannelSetting::ResetForTests();
    }

    // Runs one frame before each look at the task, so work that goes on from frame to frame can
    // finish while the test waits.
    template <class T>
    T Await(tasks::Task<T> task) {
        EXPECT_TRUE(game::testsupport::WaitUntil([&] {
            Frames(1);
            return task.IsCompleted();
        }));
        return task.Result();
    }

    // Runs the source table's chunk, which must return a table; the name is given without .lua and
    // also names the chunk. The code string has to outlive the call, since Load gets only a
    // pointer and a size.
    lua::Table SampleRows(const std::string& table) {
        const std::string code = ReadFile(kSourceContent / "tables" / (table + ".lua"));
        return lua.Load({reinterpret_cast<const uint8_t*>(code.data()), code.size()}, table).Call<lua::Table>();
    }
};

TEST_F(SampleContentTest, EverySampleSoundHasItsBankAndEvent) {
    game::FmodManager& sound = game::FmodManager::Instance();
    Await(sound.Initialize());
    EXPECT_TRUE(sound.Runtime()->IsBankLoaded("Master"));
    EXPECT_TRUE(sound.Runtime()->IsBankLoaded("Master.strings"));
    EXPECT_FLOAT_EQ(sound.bus_Bullet.EffectiveVolume(), 1.0f);

    const lua::Table rows = SampleRows("CSVSoundConfig");
    game::CSV::CSVSoundConfig::InitConfig(rows);
    std::vector<int32_t> ids;
    rows.ForEach([&ids](lua_State* L, int key, int) { ids.push_back(static_cast<int32_t>(lua_tointeger(L, key))); });
    ASSERT_FALSE(ids.empty());
    for (int32_t id : ids) sound.PlaySound(id);
    sound.PlayLoginBgm(game::SoundPath_Fix::Instance().GetSoundPath(-11));
    game::ClickSound::PlayUiSound(-12);
    // The login music and the click add two sounds to the configured ids, so three ids would need
    // a count of five. One sound that never registers makes the wait fail.
    ASSERT_TRUE(game::testsupport::WaitUntil([&] {
        Frames(1);
        return sound.playingDict_Uint.Count() == static_cast<int>(ids.size()) + 2;
    }));
    Frames(2);
    for (const auto& entry : sound.playingDict_Uint) {
        EXPECT_EQ(entry.second->event_Instance.GetPlaybackState(), sound::PlaybackState::Playing)
            << entry.second->EventPath;
    }
    EXPECT_TRUE(Lines(engine::LogType::Exception).empty());
    EXPECT_TRUE(Errors().empty());
}

TEST_F(SampleContentTest, TheSampleCharacterShowsItsSkeletonAndBodyParts) {
    // The row's key and ConfigID are the 1 that CreatSpineInst is given.
    game::CSV::CSVModelConfig::InitConfig(
        TableOf(R"({ [1] = { ConfigID = 1, MType = 1, ModelPath = "Spine/Girl1.prefab", AnimPath = 0 } })"));
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("Canvas")->transform();
    game::SpineManager& spines = game::SpineManager::Instance();
    const int32_t handle = spines.CreatSpineInst(1, canvas, 0.3f, 0.0f, 0);
    // Asked for before the wait below, so the request has to survive the loading of the character;
    // track 0 is later expected to play it.
    spines.SetAnimation(handle, "wave", false, 0);
    ASSERT_TRUE(game::testsupport::WaitUntil([&] {
        Frames(1);
        return spines.inUseDict.ContainsKey(handle);
    }));
    auto* item = dynamic_cast<game::Graphic_SpineItem*>(spines.inUseDict.At(handle).get());
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_DefaultAnimName, "idle");
    EXPECT_EQ(item->m_SpineSkeletonCom->GetAnimationState()->GetCurrent(0)->animation().name, "wave");
    EXPECT_EQ(item->m_AnimGroupRaycastList.size(), 2u);
    EXPECT_EQ(item->SpineTrans()->parent(), canvas);
    // The wave was started without looping, so after these frames track 0 is back at the default
    // animation, idle.
    Frames(20);
    EXPECT_EQ(item->m_SpineSkeletonCom->GetAnimationState()->GetCurrent(0)->animation().name, "idle");
    EXPECT_TRUE(Errors().empty());
}

}  // namespace
