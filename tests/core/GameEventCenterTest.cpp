#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventCenterManager.h"
#include "core/events/GameEventCenter.h"
#include "tests/core/LogCapture.h"

namespace game {
namespace {

// Listeners write what they received into one shared journal.
struct Listener {
    std::vector<std::string>* journal;
    std::string name;

    void OnInt(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void OnNone() { journal->push_back(name); }
    void OnText(const std::string& text) { journal->push_back(name + ":" + text); }
    void OnFive(int a, uint32_t b, bool c, int64_t d, float e) {
        journal->push_back(name + ":" + std::to_string(a) + "," + std::to_string(b) + "," + std::to_string(c) + "," +
                           std::to_string(d) + "," + std::to_string(static_cast<int>(e)));
    }
};

class GameEventCenterTest : public ::testing::Test {
protected:
    void SetUp() override { center.Clear(); }
    void TearDown() override { center.Clear(); }

    GameEventCenter& center = GameEventCenter::Instance();
    std::vector<std::string> journal;
    testing::LogCapture log;
};

TEST_F(GameEventCenterTest, PostReachesMatchingHandlersInOrderAndSkipsOthersWithAnError) {
    Listener h1{&journal, "h1"};
    Listener h2{&journal, "h2"};
    Listener h3{&journal, "h3"};
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h2, &Listener::OnNone));
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h3, &Listener::OnInt));

    center.Post(GameEventID::RoundStart, 7);

    EXPECT_EQ(journal, (std::vector<std::string>{"h1:7", "h3:7"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Listener.OnNone Invoke参数错误"});

    journal.clear();
    center.Post(GameEventID::RoundStart, 7u);  // uint is not int
    center.Post(GameEventID::BossDead, 7);     // nobody listens
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(GameEventCenterTest, DuplicateRegistrationIsRefusedAndOneRemovalRemovesIt) {
    Listener h1{&journal, "h1"};
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Listener.OnInt 重复注册事件"});

    center.Post(GameEventID::RoundStart, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"h1:1"});

    center.UnRegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    center.UnRegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    center.UnRegisterEvent(GameEventID::BossDead, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    center.Post(GameEventID::RoundStart, 2);
    EXPECT_EQ(journal, std::vector<std::string>{"h1:1"});
}

TEST_F(GameEventCenterTest, HandlerAddedDuringDispatchWaitsForTheNextPost) {
    Listener late{&journal, "late"};
    engine::Delegate<void(int)> adder = [&](int value) {
        journal.push_back("adder:" + std::to_string(value));
        center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&late, &Listener::OnInt));
    };
    center.RegisterEvent(GameEventID::RoundStart, adder);

    center.Post(GameEventID::RoundStart, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"adder:1"});
    center.Post(GameEventID::RoundStart, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"adder:1", "adder:2", "late:2"}));
}

TEST_F(GameEventCenterTest, RemovalDuringDispatchNeverMakesAnotherHandlerMissTheEvent) {
    Listener a{&journal, "a"};
    Listener c{&journal, "c"};
    Listener d{&journal, "d"};
    // b removes itself and c's successor d; c must still be called, d must not.
    engine::Delegate<void(int)> b;
    b = [&](int value) {
        journal.push_back("b:" + std::to_string(value));
        center.UnRegisterEvent(GameEventID::RoundStart, b);
        center.UnRegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&d, &Listener::OnInt));
    };
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&a, &Listener::OnInt));
    center.RegisterEvent(GameEventID::RoundStart, b);
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&c, &Listener::OnInt));
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&d, &Listener::OnInt));

    center.Post(GameEventID::RoundStart, 1);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "c:1"}));

    journal.clear();
    center.Post(GameEventID::RoundStart, 2);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:2", "c:2"}));
}

TEST_F(GameEventCenterTest, ThrowingHandlerEndsTheDispatchAndReachesThePoster) {
    Listener after{&journal, "after"};
    engine::Delegate<void()> thrower = [] { throw std::runtime_error("boom"); };
    center.RegisterEvent(GameEventID::IsExitGame, thrower);
    center.RegisterEvent(GameEventID::IsExitGame, ENGINE_DELEGATE(&after, &Listener::OnNone));

    EXPECT_THROW(center.Post(GameEventID::IsExitGame), std::runtime_error);
    EXPECT_TRUE(journal.empty());

    center.UnRegisterEvent(GameEventID::IsExitGame, thrower);
    center.Post(GameEventID::IsExitGame);
    EXPECT_EQ(journal, std::vector<std::string>{"after"});
}

TEST_F(GameEventCenterTest, ClearDropsEveryRegistrationEvenDuringADispatch) {
    Listener second{&journal, "second"};
    engine::Delegate<void()> clearer = [&] {
        journal.push_back("clearer");
        center.Clear();
    };
    center.RegisterEvent(GameEventID::IsExitGame, clearer);
    center.RegisterEvent(GameEventID::IsExitGame, ENGINE_DELEGATE(&second, &Listener::OnNone));

    center.Post(GameEventID::IsExitGame);  // the running dispatch finishes on its own list
    EXPECT_EQ(journal, (std::vector<std::string>{"clearer", "second"}));

    journal.clear();
    center.Post(GameEventID::IsExitGame);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventCenterTest, TextAndFiveArgumentEventsMatchByPlainTypes) {
    Listener l{&journal, "l"};
    center.RegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(&l, &Listener::OnText));
    center.RegisterEvent(GameEventID::RefreshSelectShow, ENGINE_DELEGATE(&l, &Listener::OnFive));

    center.Post(GameEventID::RunFindPath, "gate");
    center.Post(GameEventID::RunFindPath, std::string("port"));
    center.Post(GameEventID::RefreshSelectShow, 1, 2u, true, int64_t{4}, 5.5f);
    center.Post(GameEventID::RefreshSelectShow, 1, 2u, true);

    EXPECT_EQ(journal, (std::vector<std::string>{"l:gate", "l:port", "l:1,2,1,4,5"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Listener.OnFive Invoke参数错误"});
}

TEST_F(GameEventCenterTest, ValuesThatNameNoEventWorkLikeAnyOther) {
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    for (const GameEventID id :
         {static_cast<GameEventID>(-1), static_cast<GameEventID>(GameEventIDCount), static_cast<GameEventID>(5000)}) {
        center.RegisterEvent(id, ENGINE_DELEGATE(&a, &Listener::OnInt));
        center.RegisterEvent(id, ENGINE_DELEGATE(&b, &Listener::OnInt));
        center.Post(id, static_cast<int>(id));
        center.UnRegisterEvent(id, ENGINE_DELEGATE(&a, &Listener::OnInt));
        EXPECT_EQ(center.HandlerCount(id), 1);
    }
    center.Post(GameEventID::RoundStart, 1);  // the named ids keep their own lists
    EXPECT_EQ(journal, (std::vector<std::string>{"a:-1", "b:-1", "a:128", "b:128", "a:5000", "b:5000"}));
    center.Clear();
    EXPECT_EQ(center.HandlerCount(static_cast<GameEventID>(5000)), 0);
}

TEST_F(GameEventCenterTest, HandlersOfEveryFormShareOneOrderAndOneSignatureCheck) {
    // Members named at compile time are called directly; lambdas, run-time bindings and
    // handlers taking other string types through a kept copy of their delegate.
    struct Views {
        std::vector<std::string>* journal;
        void OnView(std::string_view text) { journal->push_back("view:" + std::string(text)); }
        void OnCopy(std::string text) { journal->push_back("copy:" + text); }
    } views{&journal};
    Listener direct{&journal, "direct"};
    Listener runTime{&journal, "runtime"};
    center.RegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(&views, &Views::OnView));
    center.RegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(&direct, &Listener::OnText));
    center.RegisterEvent(GameEventID::RunFindPath,
                         engine::Delegate<void(const std::string&)>(
                             [this](const std::string& text) { journal.push_back("lambda:" + text); }));
    center.RegisterEvent(GameEventID::RunFindPath,
                         engine::BindDelegate(&runTime, &Listener::OnText, "&Listener::OnText"));
    center.RegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(&views, &Views::OnCopy));
    center.RegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(&direct, &Listener::OnInt));

    center.Post(GameEventID::RunFindPath, "gate");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"view:gate", "direct:gate", "lambda:gate", "runtime:gate", "copy:gate"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Listener.OnInt Invoke参数错误"});

    // One registration per identity, whichever form made the delegate.
    center.RegisterEvent(GameEventID::RunFindPath,
                         engine::BindDelegate(&direct, &Listener::OnText, "&Listener::OnText"));
    center.UnRegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(&runTime, &Listener::OnText));
    EXPECT_EQ(center.HandlerCount(GameEventID::RunFindPath), 5);
    EXPECT_EQ(log.Errors().back(), "Listener.OnText 重复注册事件");
}

TEST(ActionDelegateTest, InvokesEightArgumentHandlers) {
    ActionDelegate wrap;
    int sum = 0;
    engine::Delegate<void(int, int, int, int, int, int, int, int)> all =
        [&](int a, int b, int c, int d, int e, int f, int g, int h) { sum = a + b + c + d + e + f + g + h; };
    wrap += all;
    wrap.Invoke(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(sum, 36);
    wrap -= all;
    EXPECT_EQ(wrap.Count(), 0);
}

TEST(EventCenterManagerTest, RemembersTheQueueNumbers) {
    EventCenterManager& manager = EventCenterManager::Instance();
    manager.SetQuqueData(3, 1);
    EXPECT_EQ(manager.m_unLockQueueNum, 3);
    EXPECT_EQ(manager.m_QueueIndex, 1);
}

}  // namespace
}  // namespace game
