/*
 * Checks the sound engine directly, without the manager above it: parsing and writing banks, then
 * playing instances through buses. The fixture loads a master bank with three buses and a bank
 * with a half-second one-shot and a two-second loop. Time moves through System::Update, so a test
 * starts an instance, steps by chosen amounts and reads state, timeline position or callbacks. The
 * first update after a start turns Starting into Playing at position zero, and later updates
 * advance the timeline. The stepping tests therefore spend one short update before they count
 * time.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sound/BankFormat.h"
#include "platform/sound/System.h"

namespace {

using sound::PlaybackState;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

std::string MasterBank() { return R"({"bank": "Master", "buses": ["bus:/BGM", "bus:/Sound", "bus:/Sound/bullet"]})"; }

// The laser ends by itself after 0.5 seconds and carries a parameter; the hum loops every 2
// seconds. They sit on different buses, the laser's being a child of the hum's, so bus tests can
// tell parent from child.
std::string ShotsBank() {
    return R"({"bank": "Shots", "events": [
        {"path": "event:/Sound/Shots/laser", "length": 0.5, "bus": "bus:/Sound/bullet",
         "parameters": [{"name": "Pitch", "min": -1, "max": 1, "default": 0}]},
        {"path": "event:/Sound/Shots/hum", "length": 2, "loop": true, "bus": "bus:/Sound"}]})";
}

class SoundSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The master bank goes first because it declares the buses that the events of the second
        // bank name.
        system.LoadBankMemory(Bytes(MasterBank()), false);
        system.LoadBankMemory(Bytes(ShotsBank()), false);
    }
    sound::System system;
};

// Each text breaks one rule: valid JSON, a bank name, an event path, the "event:/" prefix, a
// length not below zero, the "bus:/" prefix, and a parameter minimum not above its maximum.
TEST(SoundBankFormat, RefusesBytesThatAreNoBank) {
    const std::vector<std::string> bad = {
        "not json",
        R"({"events": []})",
        R"({"bank": "A", "events": [{"length": 1}]})",
        R"({"bank": "A", "events": [{"path": "Music/login"}]})",
        R"({"bank": "A", "events": [{"path": "event:/A/b", "length": -1}]})",
        R"({"bank": "A", "buses": ["BGM"]})",
        R"({"bank": "A", "events": [{"path": "event:/A/b", "parameters": [{"name": "p", "min": 1, "max": 0}]}]})",
    };
    for (const std::string& text : bad) {
        // A new system for each text, so the empty bank list shows that the refused load left
        // nothing behind.
        sound::System system;
        EXPECT_THROW(system.LoadBankMemory(Bytes(text), false), sound::SoundError) << text;
        EXPECT_TRUE(system.LoadedBanks().empty()) << text;
    }
}

TEST(SoundBankFormat, WrittenBankReadsBack) {
    // The parameter default of 1 differs from both ends of its range, 0 and 2, so a mix-up of the
    // three in writing or reading would show.
    sound::BankData bank{"Music", {"bus:/BGM"}, {{"event:/Music/login", 92.5f, true, "bus:/BGM", {{"Fade", 0, 2, 1}}}}};
    const std::string text = sound::WriteBank(bank);
    const sound::BankData read = sound::ParseBank(Bytes(text));
    EXPECT_EQ(read.name, "Music");
    ASSERT_EQ(read.events.size(), 1u);
    EXPECT_EQ(read.events[0].path, "event:/Music/login");
    EXPECT_FLOAT_EQ(read.events[0].length, 92.5f);
    EXPECT_TRUE(read.events[0].loop);
    EXPECT_FLOAT_EQ(read.events[0].parameters[0].defaultValue, 1.0f);
}

TEST_F(SoundSystemTest, BanksLoadOnceAndDeclareTheirEventsAndBuses) {
    EXPECT_TRUE(system.IsBankLoaded("Shots"));
    EXPECT_FALSE(system.IsBankLoaded("Music"));
    // Loading a bank a second time is an error, not a silent repeat; so is asking for an event or
    // bus that no loaded bank declares.
    EXPECT_THROW(system.LoadBankMemory(Bytes(ShotsBank()), false), sound::SoundError);
    EXPECT_THROW(system.CreateInstance("event:/Music/login"), sound::SoundError);
    EXPECT_THROW(system.GetBus("bus:/Voice"), sound::SoundError);
    EXPECT_FLOAT_EQ(system.GetEvent("event:/Sound/Shots/hum").length, 2.0f);

    EXPECT_FALSE(system.IsSampleDataLoading());
    system.LoadSampleData("Shots");
    EXPECT_TRUE(system.IsSampleDataLoading());
    // Sample loading finishes at an update, even one that lasts no time at all.
    system.Update(0.0f);
    EXPECT_FALSE(system.IsSampleDataLoading());
}

TEST_F(SoundSystemTest, AnInstancePlaysForItsLengthAndTellsItsStartAndEndOnce) {
    sound::EventInstance laser = system.CreateInstance("event:/Sound/Shots/laser");
    std::vector<sound::EventCallbackType> told;
    laser.SetCallback([&told](sound::EventCallbackType type) { told.push_back(type); });
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Stopped);

    laser.Start();
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Starting);
    // This step of 0.1 is not counted: the next one of 0.3 puts the timeline at 0.3, not 0.4.
    system.Update(0.1f);
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Playing);
    system.Update(0.3f);
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Playing);
    EXPECT_FLOAT_EQ(laser.TimelinePosition(), 0.3f);
    // 0.3 + 0.2 reaches the length of 0.5 and ends the instance. The extra update after it must
    // not report Stopped again.
    system.Update(0.2f);
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Stopped);
    system.Update(0.2f);
    EXPECT_EQ(told, (std::vector{sound::EventCallbackType::Started, sound::EventCallbackType::Stopped}));
    // Ending does not free an instance; without Release its handle stays usable.
    EXPECT_TRUE(laser.IsValid());
}

TEST_F(SoundSystemTest, LoopsRunUntilStoppedAndFadeOutTakesOneUpdate) {
    sound::EventInstance hum = system.CreateInstance("event:/Sound/Shots/hum");
    hum.Start();
    // The first update starts the hum and the other 29 advance it by 7.25 seconds, which leaves it
    // 1.25 into its fourth pass.
    for (int i = 0; i < 30; ++i) system.Update(0.25f);
    EXPECT_EQ(hum.GetPlaybackState(), PlaybackState::Playing);
    EXPECT_LT(hum.TimelinePosition(), 2.0f);

    // A fading stop waits in Stopping for the next update, while an immediate one is Stopped on
    // return.
    hum.Stop(sound::StopMode::AllowFadeout);
    EXPECT_EQ(hum.GetPlaybackState(), PlaybackState::Stopping);
    system.Update(0.1f);
    EXPECT_EQ(hum.GetPlaybackState(), PlaybackState::Stopped);

    hum.Start();
    system.Update(0.1f);
    hum.Stop(sound::StopMode::Immediate);
    EXPECT_EQ(hum.GetPlaybackState(), PlaybackState::Stopped);
}

TEST_F(SoundSystemTest, BusesScaleAndPauseEverythingBelowThem) {
    sound::Bus sound = system.GetBus("bus:/Sound");
    sound::Bus bullet = system.GetBus("bus:/Sound/bullet");
    sound.SetVolume(0.5f);
    bullet.SetVolume(0.5f);
    // A bus multiplies its own volume by its parent's: 0.5 * 0.5 = 0.25. The instance volume of 2
    // then brings the laser to 0.5.
    EXPECT_FLOAT_EQ(bullet.EffectiveVolume(), 0.25f);

    sound::EventInstance laser = system.CreateInstance("event:/Sound/Shots/laser");
    laser.SetVolume(2.0f);
    EXPECT_FLOAT_EQ(laser.Audibility(), 0.5f);

    laser.Start();
    system.Update(0.1f);
    sound.SetPaused(true);
    EXPECT_TRUE(bullet.EffectivelyPaused());
    // Five seconds would end the laser ten times over, but a paused parent bus holds its timeline
    // at zero. After the resume, 0.5 seconds end it.
    system.Update(5.0f);
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Playing);
    sound.SetPaused(false);
    system.Update(0.5f);
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Stopped);

    laser.Start();
    system.Update(0.1f);
    system.GetBus("bus:/").StopAllEvents(sound::StopMode::Immediate);
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Stopped);
}

// A pause is a flag on each bus, not a counter, and an instance runs when neither its bus nor a
// parent of it is paused.
TEST_F(SoundSystemTest, APauseSetTwiceIsUndoneByOneResumeAndEachBusCountsOnce) {
    sound::Bus sound = system.GetBus("bus:/Sound");
    sound::Bus bullet = system.GetBus("bus:/Sound/bullet");
    sound::EventInstance laser = system.CreateInstance("event:/Sound/Shots/laser");
    laser.Start();
    system.Update(0.1f);

    sound.SetPaused(true);
    sound.SetPaused(true);
    bullet.SetPaused(true);
    system.Update(5.0f);
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Playing);
    sound.SetPaused(false);
    system.Update(5.0f);
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Playing) << "the bullet bus is still paused";
    // The second resume has nothing to undo. The timeline then starts from zero, so two steps of
    // 0.25 reach the end at 0.5.
    bullet.SetPaused(false);
    bullet.SetPaused(false);
    system.Update(0.25f);
    EXPECT_FLOAT_EQ(laser.TimelinePosition(), 0.25f);
    system.Update(0.25f);
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Stopped);
}

TEST_F(SoundSystemTest, ALoopWrapsAtItsLengthAsTheRemainderDoes) {
    sound::EventInstance hum = system.CreateInstance("event:/Sound/Shots/hum");
    hum.Start();
    system.Update(0.1f);
    // The steps include one that lands at about the loop length, one of exactly a full length and
    // one of more than two lengths: about 0.3 + 4.5 = 4.8 wraps to about 0.8.
    const float steps[] = {0.7f, 0.6f, 0.7f, 2.0f, 0.3f, 4.5f, 0.1f};
    float expected = 0.0f;
    for (const float step : steps) {
        system.Update(step);
        expected = std::fmod(expected + step, 2.0f);
        // Compared exactly, so the engine's wrapping must round as std::fmod does at each step,
        // without drifting from it.
        EXPECT_EQ(hum.TimelinePosition(), expected) << "after a step of " << step;
    }
}

TEST_F(SoundSystemTest, ParametersAreClampedToTheirRange) {
    sound::EventInstance laser = system.CreateInstance("event:/Sound/Shots/laser");
    EXPECT_EQ(laser.GetParameterByName("Pitch"), 0.0f);
    // A value out of range still succeeds and is clamped, here 3 to the maximum of 1. An unknown
    // name changes nothing and returns false, or nullopt when read.
    EXPECT_TRUE(laser.SetParameterByName("Pitch", 3.0f));
    EXPECT_EQ(laser.GetParameterByName("Pitch"), 1.0f);
    EXPECT_FALSE(laser.SetParameterByName("Speed", 1.0f));
    EXPECT_EQ(laser.GetParameterByName("Speed"), std::nullopt);

    sound::Attributes3D where;
    where.position = {3.0f, 4.0f, 0.0f};
    laser.Set3DAttributes(where);
    EXPECT_EQ(laser.Get3DAttributes().position, (engine::Vector3{3.0f, 4.0f, 0.0f}));
}

TEST_F(SoundSystemTest, ReleasedInstancesGoOnceStoppedAndTheirHandlesDoNothing) {
    sound::EventInstance laser = system.CreateInstance("event:/Sound/Shots/laser");
    laser.Start();
    // Releasing a playing instance lets it finish: the handle stays valid until the update in
    // which the laser ends.
    laser.Release();
    system.Update(0.1f);
    EXPECT_TRUE(laser.IsValid());
    system.Update(1.0f);
    EXPECT_FALSE(laser.IsValid());
    EXPECT_FALSE(laser.Start());
    EXPECT_EQ(laser.GetPlaybackState(), PlaybackState::Stopped);

    // The freed slot serves a new instance; the old handle does not reach it.
    sound::EventInstance next = system.CreateInstance("event:/Sound/Shots/laser");
    EXPECT_FALSE(laser.IsValid());
    EXPECT_FALSE(next == laser);
    EXPECT_EQ(system.LiveInstanceCount(), 1);
}

// An update visits the slots in index order, so what a callback starts depends on whether its slot
// has been passed already.
TEST_F(SoundSystemTest, ACallbackStartsALaterSlotInItsTickAndAnEarlierOneAtTheNext) {
    // Slots 0 to 3: an earlier idle instance, the one whose end starts the others, a later
    // idle one, and one that plays on. Slot 1's end comes at the second tick.
    sound::EventInstance earlier = system.CreateInstance("event:/Sound/Shots/laser");
    sound::EventInstance ending = system.CreateInstance("event:/Sound/Shots/laser");
    sound::EventInstance later = system.CreateInstance("event:/Sound/Shots/laser");
    sound::EventInstance hum = system.CreateInstance("event:/Sound/Shots/hum");
    std::vector<std::string> told;
    const auto tell = [&told](const char* name) {
        return [&told, name](sound::EventCallbackType type) {
            told.push_back(std::string(name) + (type == sound::EventCallbackType::Started ? "+" : "-"));
        };
    };
    earlier.SetCallback(tell("earlier"));
    later.SetCallback(tell("later"));
    hum.SetCallback(tell("hum"));
    ending.SetCallback([&](sound::EventCallbackType type) {
        told.push_back(type == sound::EventCallbackType::Started ? "ending+" : "ending-");
        if (type != sound::EventCallbackType::Stopped) return;
        earlier.Start();
        later.Start();
    });
    ending.Start();
    hum.Start();
    system.Update(0.1f);
    // Slot 1 ends here and its callback starts slots 0 and 2. Slot 0 was passed, so it stays
    // Starting; slot 2 is still ahead and reports its start in this same update.
    system.Update(0.5f);
    EXPECT_EQ(told, (std::vector<std::string>{"ending+", "hum+", "ending-", "later+"}));
    EXPECT_EQ(earlier.GetPlaybackState(), PlaybackState::Starting);
    EXPECT_EQ(later.GetPlaybackState(), PlaybackState::Playing);
    EXPECT_FLOAT_EQ(hum.TimelinePosition(), 0.5f);

    system.Update(0.1f);
    EXPECT_EQ(told.back(), "earlier+");
    // A slot freed and taken again keeps its place in the tick's order.
    ending.Release();
    EXPECT_FALSE(ending.IsValid());
    sound::EventInstance reused = system.CreateInstance("event:/Sound/Shots/hum");
    reused.SetCallback(tell("reused"));
    reused.Start();
    told.clear();
    system.Update(0.1f);
    EXPECT_EQ(told, (std::vector<std::string>{"reused+"}));
    EXPECT_EQ(system.LiveInstanceCount(), 4);
}

// The handles are declared outside the block so that they survive the system; they must notice
// that it is gone and refuse calls rather than reach into freed memory.
TEST(SoundSystemLifetime, HandlesOutlivingTheSystemDoNothing) {
    sound::EventInstance orphan;
    sound::Bus bus;
    {
        sound::System system;
        system.LoadBankMemory(Bytes(MasterBank()), false);
        system.LoadBankMemory(Bytes(ShotsBank()), false);
        orphan = system.CreateInstance("event:/Sound/Shots/laser");
        bus = system.GetBus("bus:/BGM");
    }
    EXPECT_FALSE(orphan.IsValid());
    EXPECT_FALSE(orphan.SetVolume(0.5f));
    EXPECT_FALSE(bus.SetVolume(0.5f));
}

}  // namespace
