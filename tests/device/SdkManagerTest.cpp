/*
 * Drives the SDK manager against the desktop activity and checks both directions of the bridge.
 * Calls made on the manager are read back from the activity's record as a method name and string
 * arguments; platform results go in as JSON texts whose EventID selects the handling. The channel
 * and store have to be set before Initialize, which makes the bridge. The activity's record is
 * shared, so tests clear it before the calls they count. Several tests also check the log, where
 * tokens and device identifiers must not appear.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Application.h"
#include "platform/sdk/DesktopActivity.h"
#include "platform/sdk/Device.h"
#include "services/platform/AndroidSdk.h"
#include "services/platform/SdkManager.h"
#include "tests/device/ServicesFixture.h"

namespace {

using game::EChannelID;
using game::EPlatformChannel;
using game::SdkManager;
using sdk::DesktopActivity;

class SdkManagerTest : public devicetest::ServicesTest {
protected:
    // The channel and the store decide which bridge Initialize makes, so both are set first. The
    // defaults give a bridge that works; other values lead to the cases with no bridge or with a
    // bridge that lacks its class.
    SdkManager& Start(EChannelID key = EChannelID::vostrel, EPlatformChannel store = EPlatformChannel::TapTap) {
        game::ChannelSetting::Instance().channelKey = key;
        game::ChannelSetting::Instance().platfromChannel = store;
        SdkManager& sdk = SdkManager::Instance();
        sdk.Initialize();
        return sdk;
    }

    // Picks out one method in call order, so that other calls to the activity do not upset a
    // count.
    std::vector<DesktopActivity::Call> CallsOf(const std::string& method) const {
        std::vector<DesktopActivity::Call> calls;
        for (const auto& call : activity().Calls()) {
            if (call.method == method) calls.push_back(call);
        }
        return calls;
    }

    static DesktopActivity& activity() { return DesktopActivity::Use(); }
};

TEST_F(SdkManagerTest, PayHandsTheOrderOverWithThePriceInYuan) {
    SdkManager& sdk = Start();
    struct Case {
        int32_t cents;
        const char* text;
    };
    // Cents become yuan as text, with at least one decimal and no further trailing zeros: 650
    // gives 6.5, not 6.50, and 600 gives 6.0, not 6.
    for (const Case& c : {Case{600, "6.0"}, Case{650, "6.5"}, Case{1, "0.01"}, Case{12800, "128.0"}}) {
        activity().ClearCalls();
        sdk.Pay("order-1", "sign", "product-9", "月卡", c.cents, "role-7", "舰长", 3, "S3", 1, "ext", "", "", "");
        const auto calls = CallsOf("Pay");
        ASSERT_EQ(calls.size(), 1u);
        // Eight of the fourteen arguments are handed over, with the price in sixth place after the
        // role name. The role id, the numbers 3 and 1 and the empty strings are left out.
        EXPECT_EQ(calls[0].args,
                  (std::vector<std::string>{"order-1", "sign", "product-9", "月卡", "舰长", c.text, "S3", "ext"}))
            << c.cents;
    }
}

TEST_F(SdkManagerTest, RoleReportsNameTheirTypeOrNothing) {
    SdkManager& sdk = Start();
    // Indexed by type. Types 0 and 6 lie outside the named range 1 to 5, yet they are still
    // uploaded, with an empty name.
    const std::vector<std::string> names = {"", "creat", "start", "upgrade", "quit", "pay", ""};
    for (int32_t type = 0; type <= 6; ++type) {
        activity().ClearCalls();
        sdk.UpLoadRole("r1", "name", type);
        const auto calls = CallsOf("Upload");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, (std::vector<std::string>{"r1", "name", names[static_cast<size_t>(type)]})) << type;
    }
    activity().ClearCalls();
    // Three requests make two calls: 3 is no known permission and is dropped without a call.
    sdk.RequestPermission(3);
    sdk.RequestPermission(1);
    sdk.RequestPermission(2);
    ASSERT_EQ(activity().Calls().size(), 2u);
    EXPECT_EQ(activity().Calls()[0].method, "RequestLocation");
    EXPECT_EQ(activity().Calls()[1].method, "RequestAlbum");
}

TEST_F(SdkManagerTest, ChannelsWithoutABridgeForwardNothing) {
    for (EChannelID key : {EChannelID::dravikIOS, EChannelID::WXMiniGame}) {
        SdkManager& sdk = Start(key);
        EXPECT_EQ(sdk.mSdk, nullptr);
        sdk.Login();
        sdk.Pay("o", "s", "p", "n", 600, "r", "rn", 1, "S", 1, "", "", "", "");
        sdk.UpLoadRole("r", "n", 1);
        // The clipboard goes through the bridge, so it stays empty here, while OpenUrl reaches the
        // device without one.
        sdk.SetClipboardContent("copied");
        sdk.OpenUrl("https://example.com/help");
        EXPECT_TRUE(activity().Calls().empty());
        EXPECT_EQ(sdk::Device::clipboard(), "");
        EXPECT_EQ(sdk::Device::OpenedUrls().back(), "https://example.com/help");
        // Without a bridge even a well-formed login event is not taken: the token stays unset and
        // the parsing message is logged.
        sdk.OnSdkCallBack(R"({"EventID":1,"uid":"u","token":"t"})");
        EXPECT_FALSE(sdk.LoginToken.has_value());
        EXPECT_TRUE(AnyLineContains("sdk返回参数解析失败："));
        // The next channel needs a new manager, as the bridge is made once. The reset also undoes
        // what the fixture prepared, so SetUp is run again by hand.
        engine::Engine::Reset();
        SetUp();
    }
}

TEST_F(SdkManagerTest, AnUnknownStoreChannelLeavesTheBridgeWithoutItsClass) {
    // Initialize does not throw for this store: it logs the wrong channel and leaves a bridge
    // object that makes no calls. The failure reaches the caller only at the first use, here
    // Login.
    SdkManager& sdk = Start(EChannelID::vostrel, EPlatformChannel::KuaiBao);
    ASSERT_NE(sdk.mSdk, nullptr);
    EXPECT_TRUE(AnyLineContains("错误的android 渠道"));
    EXPECT_TRUE(activity().Calls().empty());
    // Drops the line about the channel, so that the one error counted below is Login's.
    logged.clear();
    EXPECT_ANY_THROW(sdk.Login());
    EXPECT_EQ(Errors().size(), 1u);

    sdk.Initialize();  // the bridge is made once
    EXPECT_TRUE(activity().Calls().empty());
}

TEST_F(SdkManagerTest, JavaFailuresAreLoggedAndRaisedToTheCaller) {
    SdkManager& sdk = Start();
    activity().FailNext("Login", "java.lang.IllegalStateException: no session");
    EXPECT_THROW(sdk.Login(), sdk::JavaException);
    EXPECT_TRUE(AnyLineContains("no session"));

    engine::Engine::Reset();
    SetUp();
    // With no class known, Initialize itself throws, unlike the case of the unknown store.
    activity().SetKnownClasses({});
    game::ChannelSetting::Instance().channelKey = EChannelID::vostrel;
    EXPECT_THROW(SdkManager::Instance().Initialize(), sdk::JavaException);
    EXPECT_TRUE(AnyLineContains("_sdk init_error"));
    // The bridge stays in place although Initialize threw, so mSdk can still be used here.
    EXPECT_THROW(SdkManager::Instance().mSdk->ShareAppMessage({}), std::logic_error);
}

TEST_F(SdkManagerTest, LogoutThenLoginEmptiesThenSetsTheTokenAndCallsTheHooksInOrder) {
    SdkManager& sdk = Start();
    std::vector<std::string> calls;
    sdk.OnLogout = [&](bool value) { calls.push_back(std::string("logout ") + (value ? "true" : "false")); };
    sdk.OnLogin = [&](bool value) { calls.push_back(std::string("login ") + (value ? "true" : "false")); };
    sdk.LoginToken = "old";
    sdk.OnSdkCallBack(R"({"EventID":5})");
    // An unset optional never equals a string, so this also shows that logout leaves an empty
    // token rather than none.
    EXPECT_EQ(sdk.LoginToken, "");
    sdk.OnSdkCallBack(R"({"EventID":1,"uid":"10086","token":"secret-login-token"})");
    EXPECT_EQ(sdk.LoginToken, "secret-login-token");
    EXPECT_EQ(sdk.LoginUid, "10086");
    EXPECT_EQ(calls, (std::vector<std::string>{"logout false", "login true"}));
    // Events 5 and 8 both call OnLogout, and the flag tells them apart: false for 5, true for 8.
    sdk.OnSdkCallBack(R"({"EventID":8})");
    EXPECT_EQ(calls.back(), "logout true");
    EXPECT_EQ(Count("secret-login-token"), 0);
}

TEST_F(SdkManagerTest, TheLoginRoundTripGoesThroughThePlatformCallback) {
    activity().SetAnswers("Login", {R"({"EventID":1,"uid":"42","token":"tok"})"});
    SdkManager& sdk = Start();
    bool loggedIn = false;
    sdk.OnLogin = [&](bool ok) { loggedIn = ok; };
    sdk.Login();
    // The answer comes with the next frame, not inside Login, so a caller cannot expect the uid
    // when Login returns.
    EXPECT_FALSE(loggedIn);
    Frames(1);
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(sdk.LoginUid, "42");
}

TEST_F(SdkManagerTest, DeviceInformationWaitsForTheScriptsTableAndIdentifiersStayOutOfTheLog) {
    SdkManager& sdk = Start();
    Frames(1);  // the desktop answers getDeviceInfo with event 12
    ASSERT_TRUE(SdkManager::deviceInfo.has_value());
    // The spaces belong to the value, and the script receives them too.
    EXPECT_EQ(SdkManager::platform, " Android ");
    EXPECT_EQ(sdk.CurrentPlatform, "android");
    EXPECT_EQ(SdkManager::deviceInfo->channel, "TapTap");
    EXPECT_EQ(SdkManager::deviceInfo->device_id, "desktop-device");
    EXPECT_EQ(Count("desktop-device"), 0);
    EXPECT_EQ(Count("02:00:00:00:00:00"), 0);
    EXPECT_TRUE(AnyLineContains("java 传入的数据：mac:*** id:***"));

    lua.DoString(R"(
        received = nil
        sdkTable = { SetDeviceInfo = function(self, height, model, id, mac, os, net, platform, uid, channel)
            received = { self == sdkTable, height, model, id, mac, os, net, platform, uid, channel }
        end })");
    // The information came before there was a table, so it was held back and is delivered as soon
    // as the table is set.
    sdk.SetLuaTable(lua.GetGlobal<lua::Table>("sdkTable"));
    // The first entry shows that the function was called as a method of the table. Nobody has
    // logged in, so the uid in place 9 is nil.
    lua.DoString(
        R"(assert(received[1] and received[2] == 0 and received[3] == "Desktop" and received[4] == "desktop-device"
        and received[8] == " Android " and received[9] == nil and received[10] == "TapTap"))");

    // Later device information is only kept.
    lua.DoString("received = nil");
    sdk.OnSdkCallBack(R"({"EventID":12,"device_model":"Pad","liuhaiping_height":44,"ext":"x"})");
    EXPECT_EQ(SdkManager::deviceInfo->device_model, "Pad");
    EXPECT_EQ(SdkManager::deviceInfo->liuhaiping_height, 44);
    EXPECT_EQ(SdkManager::deviceInfo->ext, "");
    lua.DoString("assert(received == nil)");
}

TEST_F(SdkManagerTest, PermissionAndRequestResultsReachTheSettingsAndTheScripts) {
    SdkManager& sdk = Start();
    // The permission's name counts as well as code 0: fine location sets its flag, while the
    // camera does not set the album's.
    sdk.OnSdkCallBack(R"({"EventID":11,"permissionType":"android.permission.ACCESS_FINE_LOCATION","code":0})");
    sdk.OnSdkCallBack(R"({"EventID":11,"permissionType":"android.permission.CAMERA","code":0})");
    EXPECT_TRUE(game::SetManager::Instance().m_has_location);
    EXPECT_FALSE(game::SetManager::Instance().m_hasalbum);

    sdk.OnSdkCallBack(R"({"EventID":10,"permissionType":"scan","code":3})");  // no table: nothing
    lua.DoString(
        "results = {} t = { OnRequestResult = function(self, kind, code) results[#results + 1] = kind .. code end }");
    sdk.SetLuaTable(lua.GetGlobal<lua::Table>("t"));
    // Results that come before a table are not replayed, unlike device information, so only this
    // scan and the album below make up the two results.
    sdk.OnSdkCallBack(R"({"EventID":10,"permissionType":"scan","code":3})");
    sdk.CallRequestResult("OnRequestResult", "album", 0);
    sdk.CallRequestResult("Missing", "album", 0);
    lua.DoString(R"(assert(#results == 2 and results[1] == "scan3" and results[2] == "album0"))");

    lua.DoString("u = {}");
    sdk.SetLuaTable(lua.GetGlobal<lua::Table>("u"));
    sdk.OnSdkCallBack(R"({"EventID":10})");
    EXPECT_TRUE(AnyLineContains("不存在方法：OnRequestResult"));
}

TEST_F(SdkManagerTest, CallbacksThatAreNoEventAreLoggedWithoutTheirSecrets) {
    SdkManager& sdk = Start();
    sdk.OnSdkCallBack(R"({"token":"hidden-1","code":0})");
    sdk.OnSdkCallBack(R"({"EventID":1,"token":"hidden-2")");
    sdk.OnSdkCallBack("EventID but no JSON, \"token\": \"hidden-3\"");
    EXPECT_EQ(Count("hidden-"), 0);
    EXPECT_EQ(Count("sdk返回参数没有定义事件ID："), 1);
    // Only the first text lacks an EventID, but all three end in the parsing message. The tokens
    // must be hidden even in texts that cannot be parsed.
    EXPECT_EQ(Count("sdk返回参数解析失败："), 3);
    EXPECT_FALSE(sdk.LoginToken.has_value());

    // Event 2 quits; 13 hands the advert result over; 9 asks the platform to exit.
    std::string advert;
    sdk.OnRewardAdvisor = [&](const std::string& ext) { advert = ext; };
    sdk.OnSdkCallBack(R"({"EventID":13,"ext":"reward-ok"})");
    EXPECT_EQ(advert, "reward-ok");
    // With no answers set, Exit is recorded and nothing comes back, so the quit request checked
    // below is the work of event 2.
    activity().SetAnswers("Exit", {});
    sdk.OnSdkCallBack(R"({"EventID":9})");
    EXPECT_EQ(activity().Calls().back().method, "Exit");
    sdk.OnSdkCallBack(R"({"EventID":2})");
    EXPECT_TRUE(engine::Application::quitRequested());
}

}  // namespace
