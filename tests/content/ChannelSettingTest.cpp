/*
 * Checks where the channel settings come from and who can change them. The first call of Instance
 * reads a JSON file below the test's data root, or falls back to defaults with logged errors, and
 * later calls return the same object. A test therefore writes its file before that first call, or
 * resets the instance before it reads another file. Scripts work on the same object through the
 * Lua bindings.
 */
#include <gtest/gtest.h>

#include "platform/lua/Lua.h"
#include "services/update/ChannelSetting.h"
#include "tests/content/ContentFixture.h"

namespace {

using game::ChannelSetting;
using game::EAssetLoadMode;
using game::EChannelID;
using game::EPlatformChannel;

class ChannelSettingTest : public ContentTest {
protected:
    // The file has an effect when it is written before Instance is first called, because the
    // settings are not read again after that.
    void WriteSettings(std::string_view json) { WriteFile(root / "Resources/GameSetting/ChannelSetting.json", json); }
};

// A missing file is reported by two messages on the first call. The second call returns the same
// object and leaves the count at 2.
TEST_F(ChannelSettingTest, WithoutASettingsFileTheDefaultsApplyAfterTwoErrorsOnce) {
    ChannelSetting& settings = ChannelSetting::Instance();
    EXPECT_EQ(settings.channelKey, EChannelID::none);
    EXPECT_EQ(settings.channelId, 0);
    EXPECT_EQ(settings.ossPath, "Local");
    EXPECT_EQ(settings.assetLoadMode, EAssetLoadMode::Delelop);
    EXPECT_EQ(settings.abEncryptOffset, 0);
    EXPECT_EQ(settings.AppKey, 0);
    EXPECT_EQ(settings.platfromChannel, EPlatformChannel::None);
    EXPECT_EQ(settings.name, "ChannelSetting");
    EXPECT_EQ(Logged("Creat ChannelSetting！"), 1);
    EXPECT_EQ(Logged("CreateInstanceChannelSetting"), 1);

    EXPECT_EQ(&ChannelSetting::Instance(), &settings);
    EXPECT_EQ(Errors(), 2) << "a second read writes no further error";
}

TEST_F(ChannelSettingTest, ABuiltInFileSetsTheFieldsByNumberOrMemberName) {
    // Enum fields take a member name or its number, so 2 selects Build. The AppKey is above the
    // 32-bit range and needs a 64-bit field. The objectStore entry matches none of the fields
    // checked here and causes no error.
    WriteSettings(R"({"channelKey": "vostrel", "channelId": 7, "ossPath": "Beta", "assetLoadMode": 2,
                      "abEncryptOffset": 16, "AppKey": 12345678901, "platfromChannel": "Game4399",
                      "objectStore": {"bucket": "b"}})");
    const ChannelSetting& settings = ChannelSetting::Instance();
    EXPECT_EQ(settings.channelKey, EChannelID::vostrel);
    EXPECT_EQ(settings.channelId, 7);
    EXPECT_EQ(settings.ossPath, "Beta");
    EXPECT_EQ(settings.assetLoadMode, EAssetLoadMode::Build);
    EXPECT_EQ(settings.abEncryptOffset, 16);
    EXPECT_EQ(settings.AppKey, 12345678901LL);
    EXPECT_EQ(settings.platfromChannel, EPlatformChannel::Game4399);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ChannelSettingTest, AMistypedFieldKeepsItsDefaultAndABrokenFileGivesTheDefaults) {
    // Three fields fail in different ways: a text where a number belongs, a number too large for
    // 32 bits, and a name that is no member of the enum. Each one falls back alone, so ossPath is
    // still taken.
    WriteSettings(R"({"channelId": "seven", "abEncryptOffset": 99999999999, "assetLoadMode": "Sideways",
                      "ossPath": "Kept"})");
    const ChannelSetting& settings = ChannelSetting::Instance();
    EXPECT_EQ(settings.channelId, 0);
    EXPECT_EQ(settings.abEncryptOffset, 0);
    EXPECT_EQ(settings.assetLoadMode, EAssetLoadMode::Delelop);
    EXPECT_EQ(settings.ossPath, "Kept");
    EXPECT_EQ(Logged("the default stays"), 3);

    // Without the reset the next call would return the object already built, and the broken file
    // would never be read.
    ChannelSetting::ResetForTests();
    WriteSettings("{ not json");
    EXPECT_EQ(ChannelSetting::Instance().ossPath, "Local");
    EXPECT_EQ(Logged("Creat ChannelSetting！"), 1);
}

TEST_F(ChannelSettingTest, ScriptsReadAndWriteEveryField) {
    WriteSettings(R"({"AppKey": 12345678901, "platfromChannel": 3})");
    lua::State lua;
    // The bindings have to be in place before the script runs, since it uses ChannelSetting and
    // the enum tables by name.
    lua::Bindings::ApplyAll(lua);
    lua.DoString(R"(
        local s = ChannelSetting.Instance
        assert(s.AppKey == 12345678901 and s.platfromChannel == EPlatformChannel.Official)
        assert(s.channelKey == EChannelID.none and s.ossPath == "Local" and s.assetLoadMode == EAssetLoadMode.Delelop)
        s.channelKey = EChannelID.WXMiniGame
        s.ossPath = "Mini"
        s.abEncryptOffset = 12
        s.assetLoadMode = EAssetLoadMode.MiniGame)");
    // Read after the script has run, to show that its assignments reached the object that C++ code
    // uses.
    const ChannelSetting& settings = ChannelSetting::Instance();
    EXPECT_EQ(settings.channelKey, EChannelID::WXMiniGame);
    EXPECT_EQ(settings.ossPath, "Mini");
    EXPECT_EQ(settings.abEncryptOffset, 12);
    EXPECT_EQ(settings.assetLoadMode, EAssetLoadMode::MiniGame);
}

TEST(ChannelSettingNames, MembersPrintByNameOthersByNumber) {
    EXPECT_EQ(game::ToString(EChannelID::vostrel), "vostrel");
    EXPECT_EQ(game::ToString(EPlatformChannel::WXxiaoyouxi), "WXxiaoyouxi");
    EXPECT_EQ(game::ToString(EAssetLoadMode::MiniGame), "MiniGame");
    // No member has the value 5, so the number itself is printed instead of a name.
    EXPECT_EQ(game::ToString(static_cast<EChannelID>(5)), "5");
}

}  // namespace
