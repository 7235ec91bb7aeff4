/*
 * Checks what the settings change in the engine and the device, and which of them are saved in the
 * preferences. The tests call a setter and then read the screen, the frame rate, the sound buses
 * or the saved keys, so a value that is only remembered does not pass. Most effects need just a
 * local manager, but the permission test uses the shared one, because the platform's callback
 * writes to it. The restart test resets the engine over the same data folder, leaving the saved
 * preferences as the only link.
 */
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Screen.h"
#include "platform/sdk/Device.h"
#include "services/settings/SetManager.h"
#include "tests/device/SoundFixture.h"

namespace {

using engine::PlayerPrefs;
using game::SetManager;

class SettingsTest : public devicetest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // The switch holds a pointer to this fixture, so TearDown must replace it before the
        // fixture is gone.
        game::QualitySet::SetBulletThumbnailSwitch([this](bool thumbnail) { bullets.push_back(thumbnail); });
    }
    void TearDown() override {
        game::QualitySet::SetBulletThumbnailSwitch({});
        SoundTest::TearDown();
    }
    std::vector<bool> bullets;
};

TEST_F(SettingsTest, FirstStartAppliesHighQualityAndSixtyFrames) {
    SetManager settings;
    EXPECT_EQ(settings.GetTargetFrameLevel(), 2);
    settings.Init();
    EXPECT_EQ(sdk::Device::qualityLevel(), 2);
    EXPECT_EQ(bullets, std::vector<bool>{false});
    EXPECT_EQ(engine::Screen::width(), 1080);
    EXPECT_EQ(engine::Screen::height(), 607);  // 1080 * 1080 / 1920, whole numbers
    // Saved value 0 is the highest quality and sets engine level 2. The default -1 makes a key
    // that was not written fail the check.
    EXPECT_EQ(PlayerPrefs::GetInt("SCREEN_QUALITY", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("FRAME_RATE", -1), 60);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

TEST_F(SettingsTest, QualityLevelsSetEngineLevelBulletsAndWidth) {
    struct Case {
        int32_t value;
        int32_t engineLevel;
        std::vector<bool> bullets;
        int32_t width;
    };
    // Values and engine levels run in opposite directions: 0 gives level 2 and 2 gives level 0.
    // The value 5 matches no level, so the bullet switch is not called, but the width still
    // becomes 1080; its level 2 is also what the row before it leaves.
    const std::vector<Case> cases = {{1, 1, {true}, 720}, {2, 0, {true}, 360}, {0, 2, {false}, 1080}, {5, 2, {}, 1080}};
    SetManager settings;
    for (const Case& c : cases) {
        // Each case starts from the full size, so no result depends on the one before.
        engine::Screen::SetResolution(1920, 1080, true);
        bullets.clear();
        settings.SwitchScreenQuality(c.value);
        EXPECT_EQ(sdk::Device::qualityLevel(), c.engineLevel) << c.value;
        EXPECT_EQ(bullets, c.bullets) << c.value;
        EXPECT_EQ(engine::Screen::width(), c.width) << c.value;
        // Multiplies first and drops the fraction: 360 * 1080 / 1920 is 202.5 and gives 202.
        EXPECT_EQ(engine::Screen::height(), c.width * 1080 / 1920) << c.value;
        EXPECT_EQ(settings.GetQualityValue(), c.value);
    }
}

TEST_F(SettingsTest, FrameLevelsAndPushSwitches) {
    SetManager settings;
    // A rate of 50 has no level of its own: it is still applied to the engine, and the level reads
    // 2.
    for (const auto& [rate, level] : std::vector<std::pair<int32_t, int32_t>>{{30, 0}, {45, 1}, {60, 2}, {50, 2}}) {
        settings.ChangeFrameRate(rate);
        EXPECT_EQ(settings.GetTargetFrameLevel(), level) << rate;
        EXPECT_EQ(engine::Application::targetFrameRate(), rate);
    }

    // Switches that were not saved read 0, even though m_friend starts as true in memory.
    EXPECT_EQ(settings.GetPushValue(), std::make_tuple(0, 0, 0, 0));
    EXPECT_TRUE(settings.m_push->m_friend);
    settings.SetPushSwitch(2, 1);
    settings.SetPushSwitch(4, 0);
    // There is no switch 9, so this must change nothing.
    settings.SetPushSwitch(9, 1);
    EXPECT_EQ(settings.GetPushValue(), std::make_tuple(0, 1, 0, 0));
    EXPECT_FALSE(settings.m_push->m_activity);
    EXPECT_FALSE(PlayerPrefs::HasKey("PUSH_UPDATE"));

    game::PlayerPrefUtils::SetStringByKey("ServerName", "一区");
    game::PlayerPrefUtils::SetIntByKey("10001_Guide", 3);
    EXPECT_EQ(game::PlayerPrefUtils::GetStringByKey("ServerName"), "一区");
    EXPECT_EQ(game::PlayerPrefUtils::GetIntByKey("10001_Guide"), 3);
    EXPECT_EQ(game::PlayerPrefUtils::GetIntByKey("absent"), 0);
    EXPECT_EQ(game::PlayerPrefUtils::GetStringByKey("absent"), "");
}

TEST_F(SettingsTest, PermissionsAskThePlatformAndReadTwoUntilGranted) {
    game::ChannelSetting::Instance().channelKey = game::EChannelID::vostrel;
    game::SdkManager::Instance().Initialize();
    SetManager& settings = SetManager::Instance();
    EXPECT_EQ(settings.GetPermissionValue(), std::make_tuple(2, 2));

    sdk::DesktopActivity::Use().ClearCalls();
    // Switching on only asks the platform and saves nothing. The flag follows with the answer a
    // frame later, and the saved value only through SetPermissionPrefs.
    settings.SetPermissionSwitch(1, 1);
    ASSERT_EQ(sdk::DesktopActivity::Use().Calls().size(), 1u);
    EXPECT_EQ(sdk::DesktopActivity::Use().Calls()[0].method, "RequestLocation");
    EXPECT_FALSE(PlayerPrefs::HasKey("LOCATION_PERMISSION"));
    Frames(1);  // the platform grants it (event 11)
    EXPECT_TRUE(settings.m_has_location);
    settings.SetPermissionPrefs(1, 1);
    EXPECT_EQ(settings.GetPermissionValue(), std::make_tuple(1, 2));

    // Switching off needs no answer, so it is saved at once, and the value then reads 0, not 2.
    settings.SetPermissionSwitch(1, 0);
    EXPECT_EQ(PlayerPrefs::GetInt("LOCATION_PERMISSION", -1), 0);
    EXPECT_FALSE(settings.m_permission->m_location);
    settings.InitPermission(2, 0);
    settings.InitPermission(2, 1);  // denied
    EXPECT_EQ(settings.GetPermissionValue(), std::make_tuple(0, 2));
}

TEST_F(SettingsTest, SoundSwitchesSilenceTheBusAndVolumesBringItBack) {
    // Called for its effect: the sound manager has to exist before the settings act on it.
    Sound();
    SetManager& settings = SetManager::Instance();
    settings.SetSoundSwitch(1, 0);
    EXPECT_FLOAT_EQ(Sound().bus_BGM.GetVolume(), 0.0f);
    // The switch mutes only the bus. The volume stays at 1 and nothing is saved, so the old
    // loudness is not lost.
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), 1.0f);
    EXPECT_FALSE(PlayerPrefs::HasKey("MusciVolume"));
    settings.SetSoundVolume(1, 0.5f);
    EXPECT_FLOAT_EQ(Sound().bus_BGM.GetVolume(), 0.5f);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("MusciVolume", 0), 0.5f);
    settings.SetSoundSwitch(2, 0);
    EXPECT_FLOAT_EQ(Sound().bus_Sound.GetVolume(), 0.0f);
    settings.SetSoundVolume(2, 0.25f);
    EXPECT_EQ(settings.GetVoiceVolume(), std::make_tuple(0.5f, 0.25f));
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("EffectVolume", 0), 0.25f);
}

TEST_F(SettingsTest, SettingsSurviveARestart) {
    {
        SetManager settings;
        settings.SwitchScreenQuality(1);
        settings.ChangeFrameRate(45);
        Sound().SetBGMVolume(0.3f);
        Sound().SetSoundVolume(0.6f);
    }
    // The reset also loses the data folder, the screen size and the bank loader, so each is set
    // again before the new manager reads the saved values. The loader captures its own copy of the
    // shelf.
    const std::string root = dataRoot.string();
    engine::Engine::Reset();
    engine::Application::SetDataRoot(root);
    engine::Screen::SetResolution(1920, 1080, true);
    sdk::Device::Reset();
    game::FmodManager::SetBankLoader(
        [shelf = shelf](std::string path) { return devicetest::LoadFromShelf(shelf, std::move(path)); });

    SetManager settings;
    settings.Init();
    EXPECT_EQ(sdk::Device::qualityLevel(), 1);
    EXPECT_EQ(engine::Screen::width(), 720);
    EXPECT_EQ(engine::Application::targetFrameRate(), 45);
    EXPECT_EQ(settings.GetTargetFrameLevel(), 1);
    EXPECT_FLOAT_EQ(Sound().GetBgmVolume(), 0.3f);
    EXPECT_FLOAT_EQ(Sound().bus_Sound.GetVolume(), 0.6f);
}

}  // namespace
