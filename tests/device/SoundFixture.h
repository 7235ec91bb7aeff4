/*
 * Feeds FmodManager from a map of bank texts, so a test can change a bank, slow the loads down or
 * read which paths were requested. SetUp installs a loader that shares the shelf with the fixture
 * and fills the sound table; the first call of Sound() then starts the manager. Bank bytes pass
 * from LoadFromShelf into FmodManager::LoadBankBytes, and CountIn reads the resulting engine
 * instances back. TearDown takes out the loader and the voice reporter, which are set through
 * static functions rather than held by the fixture.
 */
#pragma once

// The sound manager over in-memory banks and sound rows: the master banks with the
// three buses, and one bank per event folder. Loads complete at once unless a test
// makes them wait a frame.

#include <map>
#include <memory>
#include <string>

#include "config/tables/CSVSoundConfig.h"
#include "platform/tasks/Task.h"
#include "services/sound/FmodManager.h"
#include "tests/device/ServicesFixture.h"

namespace devicetest {

struct BankShelf {
    std::map<std::string, std::string> banks;  // by game path
    // Paths in the order of the requests, noted before the wait and the lookup, so a path with no
    // bank is listed too.
    std::vector<std::string> asked;
    bool slow = false;
};

// Shelf and path are taken by value because the coroutine may suspend, and its frame must own both
// when it resumes.
inline tasks::Task<> LoadFromShelf(std::shared_ptr<BankShelf> shelf, std::string path) {
    shelf->asked.push_back(path);
    if (shelf->slow) co_await tasks::Yield();
    const auto found = shelf->banks.find(path);
    if (found == shelf->banks.end()) throw std::runtime_error("no bank at " + path);
    // Nothing suspends after the lookup, so this reference into the map holds until the bytes are
    // handed over.
    const std::string& text = found->second;
    game::FmodManager::Instance().LoadBankBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()}, false);
}

class SoundTest : public ServicesTest {
protected:
    void SetUp() override {
        ServicesTest::SetUp();
        shelf = std::make_shared<BankShelf>();
        shelf->banks = {
            {"FmodBanks/Master.strings.bytes", R"({"bank": "Master.strings"})"},
            {"FmodBanks/Master.bytes",
             R"({"bank": "Master", "buses": ["bus:/BGM", "bus:/Sound", "bus:/Sound/bullet"]})"},
            {"FmodBanks/Music.bytes", R"({"bank": "Music", "events": [
                {"path": "event:/Music/login", "length": 3, "bus": "bus:/BGM"},
                {"path": "event:/Music/battle", "length": 2, "bus": "bus:/BGM"}]})"},
            {"FmodBanks/Effects.bytes", R"({"bank": "Effects", "events": [
                {"path": "event:/Sound/Effects/shot", "length": 0.5, "bus": "bus:/Sound"},
                {"path": "event:/Sound/Effects/laser", "length": 10, "loop": true, "bus": "bus:/Sound/bullet"}]})"},
            {"FmodBanks/Voice.bytes", R"({"bank": "Voice", "events": [
                {"path": "event:/Sound/Voice/hello", "length": 5, "bus": "bus:/Sound"},
                {"path": "event:/Sound/Voice/bye", "length": 5, "bus": "bus:/Sound"}]})"},
            {"FmodBanks/Common.bytes", R"({"bank": "Common", "events": [
                {"path": "event:/Sound/UiSound/Common/button1", "length": 0.2, "bus": "bus:/Sound"}]})"},
        };
        game::FmodManager::SetBankLoader(
            [shelf = shelf](std::string path) { return LoadFromShelf(shelf, std::move(path)); });
        // Rows 20 and 21 pass kind 1; the others leave it out and get Type 0. Row 30 names an
        // event that no bank on the shelf declares.
        game::CSV::CSVSoundConfig::InitConfig(TableOf(R"({
            [1] = Row(1, "event:/Music/login"), [2] = Row(2, "event:/Music/battle"),
            [10] = Row(10, "event:/Sound/Effects/shot"), [11] = Row(11, "event:/Sound/Effects/laser"),
            [20] = Row(20, "event:/Sound/Voice/hello", 1), [21] = Row(21, "event:/Sound/Voice/bye", 1),
            [30] = Row(30, "event:/Nowhere/missing"),
        })"));
    }

    void TearDown() override {
        game::FmodManager::SetBankLoader({});
        game::FmodManager::SetVoicePlayReporter({});
        ServicesTest::TearDown();
    }

    // Hides the base version: it defines the Lua function Row first, so that the rows text can
    // call it.
    lua::Table TableOf(const std::string& rows) {
        lua.DoString(R"(
            function Row(id, path, kind)
                return { SoundID = id, ClipPath = path, RoleId = 0, Type = kind or 0, Tittle = 0, Text = 0, Random = 0,
                         Loop = 0, Unload = 0, MaxNumber = 0, Sound = 1, BgmMainSequence = 0, BgmMainName = 0 }
            end)");
        return ServicesTest::TableOf(rows);
    }

    // The manager, started.
    game::FmodManager& Sound() {
        game::FmodManager& sound = game::FmodManager::Instance();
        // Repeated calls in a test return the running manager. The start must be complete on
        // return, since no frames are run here.
        if (sound.Runtime() == nullptr) {
            auto started = sound.Initialize();
            EXPECT_TRUE(started.IsCompleted());
            started.Result();
        }
        return sound;
    }

    // Engine instances of an event path by playback state.
    int CountIn(const std::string& path, sound::PlaybackState state) {
        int count = 0;
        for (const auto& instance : Sound().Runtime()->LiveInstances()) {
            count += instance.Path() == path && instance.GetPlaybackState() == state ? 1 : 0;
        }
        return count;
    }

    std::shared_ptr<BankShelf> shelf;
};

}  // namespace devicetest
