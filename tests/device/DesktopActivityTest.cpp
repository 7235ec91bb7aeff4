/*
 * Drives DesktopActivity, which records the static calls made to it and sends prepared answers as
 * messages to a scene object. The fixture puts a Receiver on an object named SdkManager, and the
 * messages it takes collect in its texts. A test that expects answers prepares them, makes the
 * calls, runs a frame and then reads that list.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/sdk/DesktopActivity.h"
#include "platform/sdk/MessageReceiver.h"
#include "tests/device/DeviceFixture.h"

namespace {

using sdk::DesktopActivity;

// Takes a single method and keeps its texts in order of arrival.
class Receiver : public engine::Behaviour, public sdk::IMessageReceiver {
public:
    bool ReceiveMessage(std::string_view method, const std::string& text) override {
        // Returning false reports the message as not taken, which the last test relies on.
        if (method != "OnSdkCallBack") return false;
        texts.push_back(text);
        return true;
    }
    std::vector<std::string> texts;
};

class DesktopActivityTest : public devicetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        activity.Reset();
        // Created after the base set-up, which resets the engine. Answers are addressed by this
        // object name, so it has to match.
        receiver = engine::GameObject::Create("SdkManager")->AddComponent<Receiver>();
    }
    DesktopActivity activity;
    Receiver* receiver = nullptr;
};

TEST_F(DesktopActivityTest, RecordsCallsAndAnswersInTheNextFrame) {
    // One call can have several answers, delivered in the order given here. Pay gets none prepared
    // and adds nothing to the list.
    activity.SetAnswers("Login", {R"({"EventID":1})", R"({"EventID":13})"});
    activity.CallStatic(DesktopActivity::kActivityClass, "Login", {});
    activity.CallStatic(DesktopActivity::kActivityClass, "Pay", {"order", "6.0"});
    ASSERT_EQ(activity.Calls().size(), 2u);
    EXPECT_EQ(activity.Calls()[1].args, (std::vector<std::string>{"order", "6.0"}));
    // Nothing may arrive inside the call itself, so the caller finishes its own work before an
    // answer comes in.
    EXPECT_TRUE(receiver->texts.empty());

    Frames(1);
    EXPECT_EQ(receiver->texts, (std::vector<std::string>{R"({"EventID":1})", R"({"EventID":13})"}));
}

TEST_F(DesktopActivityTest, UnknownClassesAndChosenFailuresRaiseJavaExceptions) {
    EXPECT_THROW(activity.FindClass("com.example.Other"), sdk::JavaException);
    EXPECT_NO_THROW(activity.FindClass(DesktopActivity::kActivityClass));
    // The failure is used up by one call, so the second Login goes through.
    activity.FailNext("Login", "java.lang.IllegalStateException: not ready");
    EXPECT_THROW(activity.CallStatic(DesktopActivity::kActivityClass, "Login", {}), sdk::JavaException);
    EXPECT_NO_THROW(activity.CallStatic(DesktopActivity::kActivityClass, "Login", {}));
}

TEST_F(DesktopActivityTest, AnswerFlagsReplaceTheDefaultsThenAddToThem) {
    // A flag has the form method=answer. It is refused when the equals sign or the method name
    // before it is absent.
    EXPECT_FALSE(activity.AddAnswerFlag("no equals sign"));
    EXPECT_FALSE(activity.AddAnswerFlag("={}"));
    EXPECT_TRUE(activity.AddAnswerFlag(R"(Login={"EventID":1,"uid":"7"})"));
    EXPECT_TRUE(activity.AddAnswerFlag(R"(Login={"EventID":13,"ext":"ok"})"));
    // With nothing after the equals sign the method is left without an answer, so calling it below
    // adds no text.
    EXPECT_TRUE(activity.AddAnswerFlag("getDeviceInfo="));
    activity.CallStatic(DesktopActivity::kActivityClass, "Login", {});
    activity.CallStatic(DesktopActivity::kActivityClass, "getDeviceInfo", {});
    Frames(1);
    EXPECT_EQ(receiver->texts,
              (std::vector<std::string>{R"({"EventID":1,"uid":"7"})", R"({"EventID":13,"ext":"ok"})"}));
}

TEST_F(DesktopActivityTest, MessagesWithoutATakerAreLogged) {
    // The first message finds no object, the second finds one whose receiver declines it. Each
    // logs one error.
    EXPECT_FALSE(sdk::SendMessage("Nobody", "OnSdkCallBack", "{}"));
    EXPECT_FALSE(sdk::SendMessage("SdkManager", "OnOther", "{}"));
    EXPECT_EQ(Errors().size(), 2u);
    EXPECT_TRUE(sdk::SendMessage("SdkManager", "OnSdkCallBack", "{}"));
}

}  // namespace
