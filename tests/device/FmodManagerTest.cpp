/*
 * Drives the sound manager through its public calls and checks the outcome after stepping the
 * engine by hand with Frames, where ten frames make one second. A play request registers an
 * instance in playingDict under its event path and in playingDict_Uint under its serial; later
 * frames start it, notice its end and move it to recycleDict for reuse. The shelf stands in for
 * bank storage and records what was asked for, so loading can be counted or slowed. Because starts
 * and stops take effect in a frame's walk, the number of frames between a call and its check is
 * part of each scenario.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/PlayerPrefs.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/DeviceMethodNumbers.h"
#include "services/sound/ClickSound.h"
#include "services/sound/SoundPath_Fix.h"
#include "tests/device/SoundFixture.h"
#include "tests/support/PatchCases.h"

namespace {

using game::ESoundState;
using game::FmodManager;
using sound::PlaybackState;

class FmodManagerTest : public devicetest::SoundTest {};

TEST_F(FmodManagerTest, StartUpLoadsTheMasterBanksAndTheSavedVolumes) {
    // Written before Sound(), since start-up is what reads the saved volume and puts it on the
    // bus.
    engine::PlayerPrefs::SetFloat("BGM_VOLUME", 0.4f);
    FmodManager& sound = Sound();
    // Comparing the whole vector fixes the order as well: the strings bank is asked for before the
    // master bank.
    EXPECT_EQ(shelf->asked, (std::vector<std::string>{"FmodBanks/Master.strings.bytes", "FmodBanks/Master.bytes"}));
    EXPECT_FLOAT_EQ(sound.bus_BGM.GetVolume(), 0.4f);
    EXPECT_FLOAT_EQ(sound.bus_Sound.GetVolume(), 1.0f);
    // No sound volume was saved here, and the fallback passed is 0, so reading 1 shows that
    // start-up stored its default instead of merely using it.
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("SOUND_VOLUME", 0.0f), 1.0f);

    // A folder's bank loads with the first play of one of its events, once.
    sound.PlayBGM(1);
    // Rows 1 and 2 both live in the Music folder, so the count goes from two master banks to three
    // and stays there.
    sound.PlayBGM(2);
    EXPECT_EQ(shelf->asked.size(), 3u);
    EXPECT_EQ(shelf->asked.back(), "FmodBanks/Music.bytes");
    EXPECT_TRUE(sound.Runtime()->IsBankLoaded("Music"));
}

TEST_F(FmodManagerTest, AMissingMasterBankFailsTheStart) {
    shelf->banks.erase("FmodBanks/Master.bytes");
    // Initialize is called directly, as the test needs the task itself: it is already completed,
    // and the failure stays inside it until Result() throws it.
    auto started = FmodManager::Instance().Initialize();
    ASSERT_TRUE(started.IsCompleted());
    EXPECT_ANY_THROW(started.Result());
}

TEST_F(FmodManagerTest, MusicOfTheSameRowStartsOnceAndTellsItsEndOnce) {
    FmodManager& sound = Sound();
    std::vector<int32_t> finished;
    sound.onBgmPlayFinish = [&](int32_t id) { finished.push_back(id); };
    sound.PlayBGM(2);
    Frames(2);
    sound.PlayBGM(2);  // plays already: nothing restarts
    // One more frame gives a wrongly started second instance the chance to show up in the counts
    // below.
    Frames(1);
    EXPECT_EQ(sound.Runtime()->LiveInstanceCount(), 1);
    EXPECT_EQ(CountIn("event:/Music/battle", PlaybackState::Playing), 1);
    Frames(25);  // the 2 s piece ends by itself
    // The whole list is compared, so a second report of the same end would fail here too.
    EXPECT_EQ(finished, std::vector<int32_t>{2});
    EXPECT_EQ(sound.bgmSoundInst, nullptr);
    // An ended instance is not discarded: it waits under its event path for the next play of that
    // path.
    EXPECT_EQ(sound.recycleDict.At("event:/Music/battle").size(), 1u);

    // Without a handler the end calls nothing; a row that is missing is one error.
    sound.onBgmPlayFinish = nullptr;
    sound.PlayBGM(1);
    Frames(2);
    // Cleared so that the error count below covers the lookup of row 99 alone.
    logged.clear();
    sound.PlayBGM(99);
    EXPECT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Count("未找到SoundId对应的音效表数据，soundId: 99"), 1);
    Frames(1);
    // The failed lookup must leave the current music alone: login still plays a frame later.
    EXPECT_EQ(CountIn("event:/Music/login", PlaybackState::Playing), 1);
}

TEST_F(FmodManagerTest, NewMusicStopsTheOldAtTheNextFrameWithoutItsEndCallback) {
    FmodManager& sound = Sound();
    std::vector<int32_t> finished;
    sound.onBgmPlayFinish = [&](int32_t id) { finished.push_back(id); };
    sound.PlayBGM(1);
    Frames(2);
    sound.PlayBGM(2);
    // PlayBGM(2) has only marked the old piece for stopping; it stays audible until the next
    // frame's walk carries the stop out.
    EXPECT_EQ(CountIn("event:/Music/login", PlaybackState::Playing), 1);
    Frames(1);
    EXPECT_EQ(CountIn("event:/Music/login", PlaybackState::Playing), 0);
    sound.StopBGM();
    Frames(2);
    EXPECT_EQ(CountIn("event:/Music/battle", PlaybackState::Playing), 0);
    // The finish callback belongs to pieces that run out by themselves. Neither the replacement of
    // row 1 nor the StopBGM of row 2 may report an end.
    EXPECT_TRUE(finished.empty());

    // Galaxy music compares the galaxy: another piece of the same galaxy does not restart it.
    sound.PlayGlaxyBGM(1, 7);
    Frames(2);
    sound.PlayGlaxyBGM(2, 7);
    Frames(2);
    EXPECT_EQ(CountIn("event:/Music/login", PlaybackState::Playing), 1);
    EXPECT_EQ(CountIn("event:/Music/battle", PlaybackState::Playing), 0);
    // The row is the same as in the ignored request, but galaxy 8 differs from 7, and that alone
    // makes the music change.
    sound.PlayGlaxyBGM(2, 8);
    Frames(2);
    EXPECT_EQ(CountIn("event:/Music/battle", PlaybackState::Playing), 1);
}

TEST_F(FmodManagerTest, TheLoginMusicStartsOverWhenItEnds) {
    FmodManager& sound = Sound();
    sound.PlayLoginBgm("event:/Music/login");
    Frames(40);  // 4 s of a 3 s piece
    EXPECT_EQ(CountIn("event:/Music/login", PlaybackState::Playing), 1);
    ASSERT_NE(sound.bgmSoundInst, nullptr);
    EXPECT_EQ(sound.bgmSoundInst->EventPath, "event:/Music/login");
    // After 4 s a restarted 3 s piece is about 1 s in. The bound of 1.5 s tells that apart from an
    // instance that simply stayed at its end.
    EXPECT_LT(sound.bgmSoundInst->event_Instance.TimelinePosition(), 1.5f);
}

TEST_F(FmodManagerTest, AReplacedVoiceLineRampsUpInTenSteps) {
    FmodManager& sound = Sound();
    std::vector<int32_t> reported;
    FmodManager::SetVoicePlayReporter([&](const game::CSV::CSVSoundConfig& row) { reported.push_back(row.iSoundID); });
    sound.PlayVocal(20);
    EXPECT_TRUE(sound.IsPlayingVocal());  // registered, not started yet
    sound.PlayVocal(20);                  // the same line is current: ignored
    Frames(2);
    EXPECT_FALSE(sound.IsPlayingVocal());  // audibly playing reads false
    // One report for two PlayVocal calls: the ignored repeat must not reach the reporter.
    EXPECT_EQ(reported, std::vector<int32_t>{20});

    sound.PlayVocal(21);
    game::SoundInstace* line = sound.vocalSoundInst;
    ASSERT_NE(line, nullptr);
    // The new line replaces one that is still audible, which is what marks it for a volume ramp.
    EXPECT_TRUE(line->isVolumeChange);
    Frames(1);
    EXPECT_EQ(CountIn("event:/Sound/Voice/hello", PlaybackState::Playing), 0);
    // Read after the first frame, when the old line is gone and the new one is under way; later
    // levels are compared with this one, not with a fixed number.
    const float start = line->event_Instance.GetVolume();
    Frames(5);
    EXPECT_GT(line->event_Instance.GetVolume(), start);
    Frames(20);
    // The ramp adds 1.0 in total, in the ten steps the test is named for. A tolerance is needed
    // because the level is built up by repeated float additions.
    EXPECT_NEAR(line->event_Instance.GetVolume(), start + 1.0f, 1e-4f);
    EXPECT_EQ(reported, (std::vector<int32_t>{20, 21}));

    // A reused instance starts again at the authored level.
    sound.StopVocal();
    Frames(2);
    sound.PlayVocal(20);
    sound.StopVocal();
    Frames(2);
    sound.PlayVocal(21);
    // The same pointer proves the idle instance was reused. No frame has run since the request, so
    // the volume below is the level it begins with, not the result of a ramp.
    EXPECT_EQ(sound.vocalSoundInst, line);
    EXPECT_FLOAT_EQ(line->event_Instance.GetVolume(), 1.0f);
}

TEST_F(FmodManagerTest, ARampCutShortByRecyclingPutsTheVolumeBack) {
    FmodManager& sound = Sound();
    sound.PlayVocal(20);
    Frames(2);
    sound.PlayVocal(21);
    game::SoundInstace* line = sound.vocalSoundInst;
    // Four frames leave the ramp part-way, with its timer still running, which is the state this
    // test has to interrupt.
    Frames(4);
    EXPECT_TRUE(line->timer.Active());
    sound.StopVocal();
    Frames(1);
    EXPECT_EQ(line->SoundState, ESoundState::Recycle);
    EXPECT_FALSE(line->timer.Active());
    // Recycling ends the timer and restores the volume together. A timer left active would go on
    // changing an idle instance, and a volume left part-way would carry over into its next play.
    EXPECT_FLOAT_EQ(line->event_Instance.GetVolume(), 1.0f);
}

TEST_F(FmodManagerTest, TheEffectLimitRefusesEffectsLoopsAndVoicesButNotMusic) {
    FmodManager& sound = Sound();
    // Twenty effects use up the limit in force before SetSoundEffectLimit is called; whatever
    // counts against it is refused from here on.
    for (int i = 0; i < 20; ++i) sound.PlaySound(11);
    Frames(2);
    EXPECT_EQ(CountIn("event:/Sound/Effects/laser", PlaybackState::Playing), 20);
    sound.PlaySound(10);
    sound.PlaySound("event:/Sound/Effects/shot");
    sound.PlayVocal(20);
    auto serial = sound.PlayLoopSound(11);
    ASSERT_TRUE(serial.IsCompleted());
    // A refused loop does not wait: its task is complete at once and carries serial 0, which no
    // running sound answers to.
    EXPECT_EQ(serial.Result(), 0u);
    sound.PlayBGM(1);
    Frames(2);
    EXPECT_EQ(CountIn("event:/Sound/Effects/shot", PlaybackState::Playing), 0);
    EXPECT_EQ(CountIn("event:/Sound/Voice/hello", PlaybackState::Playing), 0);
    EXPECT_EQ(CountIn("event:/Music/login", PlaybackState::Playing), 1);
    // Being refused by the limit is ordinary behaviour, so it logs no error.
    EXPECT_TRUE(Errors().empty());

    // With a limit of 0 the refusals must hold even when not a single effect is playing.
    sound.SetSoundEffectLimit(0);
    for (const auto& entry : sound.playingDict_Uint) {
        // Stopping inside the loop does not disturb the iteration: the call marks the instance,
        // and its entry leaves the table in a later frame's walk.
        if (entry.second->soundType == game::ESountType::SoundEffect) sound.StopSoundBySrl(entry.first);
    }
    Frames(2);
    sound.PlaySound(10);
    EXPECT_EQ(sound.PlayLoopSound(11).Result(), 0u);
    sound.PlayVocal(20);
    EXPECT_EQ(sound.playingDict_Uint.Count(), 1);  // the music alone
}

TEST_F(FmodManagerTest, AnIdleInstanceTakenForAnotherKindCountsAsThatKindAgainstTheLimit) {
    FmodManager& sound = Sound();
    sound.PlayBGM(1);
    Frames(2);
    sound.StopBGM();
    Frames(2);
    // The table must be empty here, so that the music's instance is idle and available for reuse
    // under its path.
    ASSERT_EQ(sound.playingDict_Uint.Count(), 0);
    // The music's idle instance serves an effect of its path: it counts as an effect now.
    sound.SetSoundEffectLimit(1);
    sound.PlaySound("event:/Music/login");
    // The limit of 1 is already used by the login event played as an effect. If the reused
    // instance still counted as music, this shot would be let through.
    sound.PlaySound(10);
    Frames(2);
    EXPECT_EQ(CountIn("event:/Music/login", PlaybackState::Playing), 1);
    EXPECT_EQ(CountIn("event:/Sound/Effects/shot", PlaybackState::Playing), 0);
    // Stopped and recycled, it counts no more; taken again as music, it never does.
    ASSERT_EQ(sound.playingDict_Uint.Count(), 1);
    // With a single entry in the table, the first key is the serial of the login event.
    sound.StopSoundBySrl(sound.playingDict_Uint.begin()->first);
    Frames(2);
    sound.PlayBGM(1);
    // The same instance is music again and leaves the one effect slot free, so this time the shot
    // must start.
    sound.PlaySound(10);
    Frames(2);
    EXPECT_EQ(CountIn("event:/Music/login", PlaybackState::Playing), 1);
    EXPECT_EQ(CountIn("event:/Sound/Effects/shot", PlaybackState::Playing), 1);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(FmodManagerTest, LoopSoundsStopByTheirOwnSerialOnly) {
    FmodManager& sound = Sound();
    auto first = sound.PlayLoopSound(11);
    // Kept beyond the sound's life on purpose, to show later that an old serial has no hold on a
    // reused instance.
    const uint32_t stale = first.Result();
    EXPECT_NE(stale, 0u);
    Frames(2);
    sound.StopSoundBySrl(stale);
    Frames(1);
    EXPECT_EQ(CountIn("event:/Sound/Effects/laser", PlaybackState::Playing), 0);

    // The instance is reused for the next play of the path, under a serial of its own.
    auto second = sound.PlayLoopSound(11);
    const uint32_t current = second.Result();
    EXPECT_NE(current, stale);
    // One live instance after two plays: the second took over the first's, and only the serial is
    // new.
    EXPECT_EQ(sound.Runtime()->LiveInstanceCount(), 1);
    Frames(2);
    sound.StopSoundBySrl(stale);
    // Neither the old serial nor 0 may match anything. Otherwise a caller still holding the first
    // serial could silence the second play.
    sound.StopSoundBySrl(0);
    Frames(2);
    EXPECT_EQ(CountIn("event:/Sound/Effects/laser", PlaybackState::Playing), 1);
    sound.StopSoundBySrl(current);
    Frames(2);
    EXPECT_EQ(CountIn("event:/Sound/Effects/laser", PlaybackState::Playing), 0);
}

TEST_F(FmodManagerTest, AnEndCallbackThatRefillsAnEmptiedLaterPathHasItDrivenInTheSamePass) {
    FmodManager& sound = Sound();
    // The shot is played first so that its path comes before the laser's in the dictionary, which
    // is the order the walk follows.
    sound.PlaySound(10);
    const uint32_t laser = sound.PlayLoopSound(11).Result();
    Frames(1);
    sound.StopSoundBySrl(laser);
    Frames(1);
    // The emptied list keeps its place in the dictionary, and the callback below refills exactly
    // that place.
    ASSERT_TRUE(sound.playingDict.At("event:/Sound/Effects/laser")->empty());
    ASSERT_EQ(sound.playingDict.At("event:/Sound/Effects/shot")->size(), 1u);
    const auto& shots = *sound.playingDict.At("event:/Sound/Effects/shot");
    // Runs in the middle of the walk, when the shot ends, and adds a laser to a list the walk has
    // yet to reach.
    shots.front()->SetEndCall([&sound] { sound.PlaySound(11); });
    // The frame in which the shot ends: the laser's list, after the shot's, is walked in the same pass.
    for (int frame = 0; frame < 20 && !shots.empty(); ++frame) Frames(1);
    ASSERT_TRUE(shots.empty());
    const auto& lasers = *sound.playingDict.At("event:/Sound/Effects/laser");
    ASSERT_EQ(lasers.size(), 1u);
    EXPECT_EQ(lasers.front()->SoundState, ESoundState::Play);
    // State Play with an engine instance still Starting means the new laser has been stepped once.
    // Had the pass skipped it, it would still be waiting.
    EXPECT_EQ(CountIn("event:/Sound/Effects/laser", PlaybackState::Starting), 1);
    // Emptied and filled again, the list is driven as before.
    sound.StopSoundBySrl(lasers.front()->Srl);
    Frames(1);
    sound.PlaySound(11);
    Frames(2);
    EXPECT_EQ(CountIn("event:/Sound/Effects/laser", PlaybackState::Playing), 1);
}

TEST_F(FmodManagerTest, TheSerialAfterTheLargestIsZeroWithAnError) {
    FmodManager& sound = Sound();
    // Two below the 32-bit wrap: the next serial is 4294967295, still valid and without an error.
    // The one after wraps to 0 and logs the error, and counting then goes on with 1.
    FmodManager::m_SoundSrl = 4294967294u;
    EXPECT_EQ(sound.PlayLoopSound(11).Result(), 4294967295u);
    EXPECT_TRUE(Errors().empty());
    // The wrapped serial is returned as it is, so this caller receives the same 0 that a refused
    // loop gets.
    EXPECT_EQ(sound.PlayLoopSound(10).Result(), 0u);
    EXPECT_EQ(Count("SoundSrl   超上限了!"), 1);
    EXPECT_EQ(sound.PlayLoopSound(10).Result(), 1u);
}

TEST_F(FmodManagerTest, BadEventPathsFailTheirRequestAndRegisterNothing) {
    FmodManager& sound = Sound();
    sound.PlaySound(30);                      // a folder without a bank
    sound.PlaySound("event:/Music/unknown");  // a bank without the event
    sound.PlaySound("event:/nofolder");
    // Three bad requests, three exceptions: each failure is logged once and does not stop the next
    // request.
    EXPECT_EQ(Lines(engine::LogType::Exception).size(), 3u);
    EXPECT_EQ(sound.playingDict_Uint.Count(), 0);
    // The serial is 2 because one of the three failures got as far as constructing an instance and
    // used up serial 1; the other two failed before a serial was drawn.
    EXPECT_EQ(sound.PlayLoopSound(10).Result(), 2u);  // the failed construction kept its serial
}

TEST_F(FmodManagerTest, RequestsWaitingForTheirBankShareOneLoad) {
    FmodManager& sound = Sound();
    // Set after Sound(), so the master banks have loaded normally and just the effect bank is slow
    // to arrive.
    shelf->slow = true;
    sound.PlaySound(10);
    sound.PlaySound(10);
    // Nothing is registered while the bank is outstanding, so a waiting request is invisible in
    // this table.
    EXPECT_EQ(sound.playingDict_Uint.Count(), 0);
    Frames(3);
    EXPECT_EQ(std::count(shelf->asked.begin(), shelf->asked.end(), "FmodBanks/Effects.bytes"), 1);
    // Sharing the load must not merge the requests: both shots play once the bank is there.
    EXPECT_EQ(CountIn("event:/Sound/Effects/shot", PlaybackState::Playing), 2);
    EXPECT_TRUE(Lines(engine::LogType::Exception).empty());
}

TEST_F(FmodManagerTest, OfMusicRequestsThatWaitedForTheirBankOnlyTheLastToArrivePlays) {
    struct Case {
        const char* name;
        // The request issued while row 1 still waits for the bank; each case takes a different
        // entry point to the music.
        std::function<void(FmodManager&)> second;
    };
    const std::vector<Case> cases = {
        {"by sound id", [](FmodManager& sound) { sound.PlayBGM(2); }},
        {"by event path", [](FmodManager& sound) { sound.PlayBGM(std::string("event:/Music/battle")); }},
        {"login music", [](FmodManager& sound) { sound.PlayLoginBgm("event:/Music/battle"); }},
        {"galaxy music", [](FmodManager& sound) { sound.PlayGlaxyBGM(2, 7); }},
        {"the same row twice", [](FmodManager& sound) { sound.PlayBGM(1); }},
    };
    for (const Case& c : cases) {
        // The cases share one test body, so the engine is reset and set up by hand. Each needs a
        // start without the music bank, since a loaded bank would let both requests through
        // without waiting.
        engine::Engine::Reset();
        SetUp();
        FmodManager& sound = Sound();
        shelf->slow = true;  // both requests pass the stop test, then wait for the music bank
        sound.PlayBGM(1);
        c.second(sound);
        Frames(3);
        int playing = 0;
        // Walks all live instances rather than one path, so a second piece left playing without an
        // owner is caught whatever its event is.
        for (const auto& instance : sound.Runtime()->LiveInstances()) {
            playing += instance.GetPlaybackState() == PlaybackState::Playing ? 1 : 0;
        }
        EXPECT_EQ(playing, 1) << c.name;
        ASSERT_NE(sound.bgmSoundInst, nullptr) << c.name;
        // The survivor must also be the one the manager holds, or StopBGM below could not reach
        // it.
        EXPECT_EQ(sound.bgmSoundInst->SoundState, ESoundState::Play) << c.name;
        sound.StopBGM();
        Frames(2);
        // Both paths are summed: silence on one alone would not show that the losing request left
        // nothing behind.
        EXPECT_EQ(CountIn("event:/Music/login", PlaybackState::Playing) +
                      CountIn("event:/Music/battle", PlaybackState::Playing),
                  0)
            << c.name;
    }
}

TEST_F(FmodManagerTest, VolumesAndSwitchesSetTheBuses) {
    FmodManager& sound = Sound();
    sound.SetBGMEnabled(false);
    EXPECT_FLOAT_EQ(sound.bus_BGM.GetVolume(), 0.0f);
    // Setting a volume writes the bus even after the switch has muted it, and saves the value as
    // well.
    sound.SetBGMVolume(0.5f);
    EXPECT_FLOAT_EQ(sound.bus_BGM.GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(engine::PlayerPrefs::GetFloat("BGM_VOLUME", 0.0f), 0.5f);
    sound.SetSoundVolume(0.8f);
    sound.SetBusBulletEnable(false);
    EXPECT_FLOAT_EQ(sound.bus_Bullet.GetVolume(), 0.0f);
    sound.SetBusBulletEnable(true);
    // The expected level is 0.8 applied twice, 0.64, so the sound volume must have come back to
    // the bullet bus after the switch returned from off.
    EXPECT_FLOAT_EQ(sound.bus_Bullet.EffectiveVolume(), 0.8f * 0.8f);
    sound.SetBGMPaused(true);
    EXPECT_TRUE(sound.bus_BGM.GetPaused());
}

TEST_F(FmodManagerTest, CustomSoundIdsAndClickSounds) {
    auto& paths = game::SoundPath_Fix::Instance();
    EXPECT_EQ(paths.GetSoundPath(-12), "event:/Sound/UiSound/Common/button1");
    EXPECT_EQ(paths.GetSoundPath(-10), "");
    EXPECT_EQ(paths.GetSoundPath(-99), "");
    // Both lookups answer with an empty path and log an error each: -10 appears under its
    // enumerator name, while -99 has none and appears as a number.
    EXPECT_EQ(Count("无效的ECustomSoundID，请添加对应数据！！！  customSoundID None"), 1);
    EXPECT_EQ(Count("无效的ECustomSoundID，请添加对应数据！！！  customSoundID -99"), 1);

    paths.CustomSoundPathDict[-20] = "event:/A/one;event:/A/two;event:/A/three";
    // An entry may hold several paths separated by semicolons, one of which is drawn at random.
    // This source returns the highest index, 3 - 1 = 2, and so picks the third path.
    game::DeviceRandom::SetSource([](int32_t count) { return count - 1; });
    EXPECT_EQ(paths.GetSoundPath(-20), "event:/A/three");
    // The dictionary belongs to a shared instance, so the entry is taken out again.
    paths.CustomSoundPathDict.erase(-20);

    Sound();
    // Ids that stand for no sound: zero, a negative number and the None entry all have to register
    // nothing.
    for (int32_t id : {0, -5, -10}) game::ClickSound::PlayUiSound(id);
    EXPECT_EQ(Sound().playingDict_Uint.Count(), 0);
    game::ClickSound::PlayUiSound(10);
    // A positive id is looked up as a sound row, a negative one among the custom paths, so 10
    // becomes the shot and -12 the button.
    game::ClickSound::PlayUiSound(-12);
    EXPECT_EQ(Sound().playingDict.At("event:/Sound/UiSound/Common/button1")->size(), 1u);
    EXPECT_EQ(Sound().playingDict.At("event:/Sound/Effects/shot")->size(), 1u);
}

// Frames in which nothing plays out or changes pass the instances over; each way of stopping
// a sound in such a frame is still met by the next frame's walk.
TEST_F(FmodManagerTest, EveryStopDuringQuietFramesIsMetAtTheNextFrame) {
    struct Case {
        const char* what;
        // Receives both the manager and the sound, since some cases stop through the manager and
        // others behind its back through the engine instance.
        std::function<void(FmodManager&, game::SoundInstace&)> stop;
    };
    const std::vector<Case> cases = {
        {"by its serial", [](FmodManager& sound, game::SoundInstace& laser) { sound.StopSoundBySrl(laser.Srl); }},
        {"its engine instance at once",
         [](FmodManager&, game::SoundInstace& laser) { laser.event_Instance.Stop(sound::StopMode::Immediate); }},
        {"its engine instance with a fade-out",
         [](FmodManager&, game::SoundInstace& laser) { laser.event_Instance.Stop(sound::StopMode::AllowFadeout); }},
        {"its bus",
         [](FmodManager& sound, game::SoundInstace&) { sound.bus_Bullet.StopAllEvents(sound::StopMode::Immediate); }},
    };
    FmodManager& sound = Sound();
    // Quiet frames, and frames that walk for a new effect each (the walk passes the playing
    // loop over until its engine instance stops).
    for (const bool walking : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (walking ? ", in walking frames" : ", in quiet frames"));
            // A fresh loop for every case, because the previous one has been stopped and recycled.
            const uint32_t serial = sound.PlayLoopSound(11).Result();
            // Four frames bring the laser to the settled Play state in which later frames pass it
            // over.
            for (int frame = 0; frame < 4; ++frame) {
                if (walking) sound.PlaySound(10);
                Frames(1);
            }
            // Find gives a pointer to the table's entry, which is itself an instance pointer. The
            // instance outlives its entry, so its state can still be read after recycling.
            game::SoundInstace* laser = *sound.playingDict_Uint.Find(serial);
            ASSERT_EQ(laser->SoundState, ESoundState::Play);
            c.stop(sound, *laser);
            // Keeps the deciding frame a walking one too, so the stop is tested on the same kind
            // of frame as those before it.
            if (walking) sound.PlaySound(10);
            Frames(1);
            EXPECT_EQ(laser->SoundState, ESoundState::Recycle);
            EXPECT_EQ(sound.playingDict_Uint.Find(serial), nullptr);
            EXPECT_EQ(CountIn("event:/Sound/Effects/laser", PlaybackState::Playing), 0);
        }
    }
    // A short effect among quiet frames is recycled in the frame its engine instance runs out.
    sound.PlaySound(10);
    // Taken from the back, as the list may still hold older shots from the walking cases.
    game::SoundInstace* shot = sound.playingDict.At("event:/Sound/Effects/shot")->back();
    Frames(2);
    for (int frame = 0; frame < 20 && shot->event_Instance.GetPlaybackState() != PlaybackState::Stopped; ++frame) {
        // While the engine instance has not stopped, the wrapper must not be recycled early; after
        // the loop it must already be recycled, without a frame of delay.
        EXPECT_EQ(shot->SoundState, ESoundState::Play) << "frame " << frame;
        Frames(1);
    }
    EXPECT_EQ(shot->SoundState, ESoundState::Recycle);
    EXPECT_TRUE(sound.playingDict.At("event:/Sound/Effects/shot")->empty());
}

// An end callback may stop a sound whose list the walk passed already: the frame after
// still walks, so the stop takes effect there.
TEST_F(FmodManagerTest, AnEndCallbackThatStopsAnEarlierSoundHasItStoppedAtTheNextFrame) {
    FmodManager& sound = Sound();
    // Started before the music, so the walk has already passed the laser's list when the music's
    // end callback runs.
    const uint32_t laser = sound.PlayLoopSound(11).Result();
    sound.onBgmPlayFinish = [&sound, laser](int32_t) { sound.StopSoundBySrl(laser); };
    sound.PlayBGM(2);
    for (int frame = 0; frame < 40 && sound.bgmSoundInst != nullptr; ++frame) Frames(1);
    ASSERT_EQ(sound.bgmSoundInst, nullptr) << "the 2 s piece ended";
    // The callback's stop is recorded but not yet carried out. The entry is still in the table,
    // which is also what makes dereferencing Find valid here.
    ASSERT_EQ((*sound.playingDict_Uint.Find(laser))->SoundState, ESoundState::Stoping);
    Frames(1);
    EXPECT_EQ(sound.playingDict_Uint.Find(laser), nullptr);
    EXPECT_EQ(CountIn("event:/Sound/Effects/laser", PlaybackState::Playing), 0);
}

// With a patch installed the instances are stepped at every frame, quiet or not.
TEST_F(FmodManagerTest, APatchOfTheInstancesStepIsReachedInQuietFrames) {
    FmodManager& sound = Sound();
    const uint32_t serial = sound.PlayLoopSound(11).Result();
    // Enough frames for the loop to settle, so that the patched step is tried on a frame that
    // would otherwise pass it over.
    Frames(4);
    game::SoundInstace* laser = *sound.playingDict_Uint.Find(serial);
    ::testsupport::RunPatchCases({
        {"SoundInstace.OnUpdate", ::testsupport::MethodNumber(game::methods::SoundInstace::OnUpdate),
         "function(self) self.isVolumeChange = true end",
         [&] {
             // The patch body does nothing but set this flag, so the flag turning true after one
             // frame shows the patched step ran.
             Frames(1);
             return laser->isVolumeChange;
         }},
    });
}

// A frame that walks for another sound's request passes over the instances that play on;
// with a patch of the step or of its play rule installed, each is still stepped there.
TEST_F(FmodManagerTest, APatchOfAPlayingInstancesStepIsReachedInAFrameThatWalksForAnother) {
    FmodManager& sound = Sound();
    const uint32_t serial = sound.PlayLoopSound(11).Result();
    Frames(4);
    game::SoundInstace* laser = *sound.playingDict_Uint.Find(serial);
    const auto steppedWithAShot = [&] {
        // Cleared on each run because the cases share one laser. Without this, a flag left by the
        // first patch would let the second case pass unproved.
        laser->isVolumeChange = false;
        // The new shot is what gives this frame a reason to walk; the laser itself has nothing to
        // do in it.
        sound.PlaySound(10);
        Frames(1);
        return laser->isVolumeChange;
    };
    ::testsupport::RunPatchCases({
        {"SoundInstace.OnUpdate", ::testsupport::MethodNumber(game::methods::SoundInstace::OnUpdate),
         "function(self) self.isVolumeChange = true end", steppedWithAShot},
        {"SoundInstace.UpdatePlayState", ::testsupport::MethodNumber(game::methods::SoundInstace::UpdatePlayState),
         "function(self, state) self.isVolumeChange = true end", steppedWithAShot},
    });
    EXPECT_EQ(laser->SoundState, ESoundState::Play);
}

}  // namespace
