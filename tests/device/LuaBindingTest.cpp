// The scripts' view of the device services: managers, fields, overloads, out values
// and enumerations as the Lua side uses them.

#include <string>

#include <gtest/gtest.h>

#include "platform/hotfix/PatchRegistry.h"
#include "platform/hotfix/PatchRuntime.h"
#include "platform/sdk/DesktopActivity.h"
#include "services/DeviceMethodNumbers.h"
#include "services/sound/SoundPath_Fix.h"
#include "tests/device/SoundFixture.h"

namespace {

// Adds the script bindings to the sound fixture, so that scripts and C++ checks look at the same
// service instances.
class DeviceLuaTest : public devicetest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        lua::Bindings::ApplyAll(lua);
        game::ChannelSetting::Instance().channelKey = game::EChannelID::vostrel;
        // Creates the sound manager in advance, so that scripts reaching FmodManager.Instance find
        // it started with its banks loaded.
        Sound();
    }
};

TEST_F(DeviceLuaTest, ScriptsDriveTheSdkAndHearItsEvents) {
    // The callbacks write to globals because each DoString runs as a chunk of its own: the local
    // sdk is gone afterwards, while loginSeen and advert remain readable.
    lua.DoString(R"(
        assert(SdkManager.EUpLoadType.pay == 5 and ESdkPayType.VostrelAndroid == 880)
        local sdk = SdkManager.Instance
        sdk:Initialize()
        sdk.OnLogin = function(ok) loginSeen = ok end
        sdk.OnRewardAdvisor = function(ext) advert = ext end
        sdk:Pay("o1", "sign", "p1", "gems", 650, "r1", "captain", 2, "S2", 1, "", "", "", "")
        sdk:UpLoadRole("r1", "captain", SdkManager.EUpLoadType.start)
    )");
    const auto& calls = sdk::DesktopActivity::Use().Calls();
    // Initialize, Pay and UpLoadRole account for the three calls, in that order, which the indexes
    // below rely on.
    ASSERT_EQ(calls.size(), 3u);
    // The script passes the price in hundredths and the platform receives it in whole units: 650
    // becomes 6.5.
    EXPECT_EQ(calls[1].args[5], "6.5");
    // The enumeration value crosses over as its name, not as its number.
    EXPECT_EQ(calls[2].args[2], "start");

    Frames(1);  // device information, then a login the script asks for
    lua.DoString(R"(
        local sdk = SdkManager.Instance
        assert(SdkManager.platform == " Android " and sdk.CurrentPlatform == "android")
        assert(SdkManager.deviceInfo.device_model == "Desktop")
        sdk:Login()
    )");
    Frames(1);
    lua.DoString(R"(
        assert(loginSeen == true and SdkManager.Instance.LoginUid == "10001")
        SdkManager.Instance:OnSdkCallBack('{"EventID":13,"ext":"gold"}')
        assert(advert == "gold")
    )");
}

TEST_F(DeviceLuaTest, ScriptsReachSettingsSoundCharactersAndLoginTexts) {
    // Out parameters come back to Lua as several results, hence the two values from
    // GetPermissionValue and GetVoiceVolume. The check told == serial right after the call shows
    // that the loop callback runs before PlayLoopSound returns.
    lua.DoString(R"(
        local location, album = SetManager.Instance:GetPermissionValue()
        assert(location == 2 and album == 2)
        SetManager.Instance:SetSoundVolume(EVoiceType.Music, 0.5)
        local music, effect = SetManager.Instance:GetVoiceVolume()
        assert(music == 0.5 and effect == 1)
        PlayerPrefUtils.SetIntByKey("10001_guide", 4)
        assert(PlayerPrefUtils.GetIntByKey("10001_guide") == 4)

        local sound = FmodManager.Instance
        sound.onBgmPlayFinish = function(id) finished = id end
        sound:PlayBGM(2)
        sound:PlaySound("event:/Sound/Effects/shot")
        serial = sound:PlayLoopSound(11, function(s) told = s end)
        assert(serial > 0 and told == serial)
        assert(SoundPath_Fix.Instance:GetSoundPath(ECustomSoundID.ClickSound) == "event:/Sound/UiSound/Common/button1")

        handle = SpineManager.Instance:CreatSpineInst(99, nil, 0, 0, 0)
        assert(handle == -1)

        LoginManager.Instance.LoadServerListCallBack = function(text, ok) end
        assert(ELoginLoadWebType.ServerURL == 5 and LoginManager.Instance.QQLink == "QQLink/QQLink.txt")
    )");
    EXPECT_EQ(Count("cfg null modelId  99"), 1);
    // At ten frames a second this is 2.5 s, long enough for the 2 s music to end and call the Lua
    // function, which sets finished.
    Frames(25);
    lua.DoString("assert(finished == 2)");
    EXPECT_EQ(game::FmodManager::Instance().playingDict_Uint.Count(), 1);  // the loop sound
}

TEST_F(DeviceLuaTest, ALoopSoundThatFailsAnswersZeroAndReportsToTheTaskHandler) {
    // Row 30 lies in a folder without a bank. The pcall would catch an error raised into the
    // script, but ok must be true: the script gets 0, its callback stays uncalled, and the
    // exception goes to the log.
    lua.DoString(R"(
        told = nil
        ok, serial = pcall(function() return FmodManager.Instance:PlayLoopSound(30, function(s) told = s end) end)
    )");
    lua.DoString("assert(ok, tostring(serial)) assert(serial == 0 and told == nil)");
    EXPECT_EQ(Lines(engine::LogType::Exception).size(), 1u);
    EXPECT_EQ(game::FmodManager::Instance().playingDict_Uint.Count(), 0);
}

TEST_F(DeviceLuaTest, AMethodPatchReplacesAServiceOperation) {
    hotfix::PatchRegistry& registry = hotfix::PatchRegistry::Instance();
    hotfix::PatchRuntime runtime{registry};
    // A patch is a Lua chunk returning a table from method numbers to functions; the instance
    // arrives as self, ahead of the method's own arguments.
    const std::string patch = "return { [" +
                              std::to_string(static_cast<int32_t>(game::methods::SoundPath_Fix::GetSoundPath)) +
                              "] = function(self, id) return 'event:/Patched/' .. id end }";
    const auto report = runtime.Load({reinterpret_cast<const uint8_t*>(patch.data()), patch.size()}, true);
    EXPECT_EQ(report.installed, 1);
    // The script concatenates the id it was given, so the result shows that the argument reached
    // the patch as well.
    EXPECT_EQ(game::SoundPath_Fix::Instance().GetSoundPath(-12), "event:/Patched/-12");
    // The registry is shared by the whole process; clearing it restores the built-in lookup and
    // keeps the patch out of later tests.
    registry.Clear();
    EXPECT_EQ(game::SoundPath_Fix::Instance().GetSoundPath(-12), "event:/Sound/UiSound/Common/button1");
}

}  // namespace
