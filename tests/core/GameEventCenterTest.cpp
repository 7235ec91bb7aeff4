/*
 * Pins how events reach their handlers: Post goes through the handlers of an id in registration
 * order, calls those whose parameters match the posted arguments and logs an error for the rest.
 * Listeners append to a journal, so comparing one vector checks who was called, with what and in
 * which order. GameEventCenter is a shared instance, which its fixture clears before and after
 * each test; the ActionDelegate cases use handler lists of their own. HandlerPlaces, the table
 * from delegate keys to places, is checked against a std::map.
 */
#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <typeinfo>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "core/events/EventCenterManager.h"
#include "core/events/GameEventCenter.h"
#include "core/events/HandlerPlaces.h"
#include "tests/core/LogCapture.h"

namespace game {
namespace {

// Listeners write what they received into one shared journal.
struct Listener {
    // Not owned; the journal must outlive the listener.
    std::vector<std::string>* journal;
    std::string name;

    void OnInt(int value) { journal->push_back(name + ":" + std::to_string(value)); }
    void OnNone() { journal->push_back(name); }
    void OnText(const std::string& text) { journal->push_back(name + ":" + text); }
    // The five parameters differ in type, so a mismatch in any of them matters. The bool is
    // written as 0 or 1 and the float is cut to a whole number, 5.5 to "5".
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
    // Captured anew for each test, because the tests compare the whole list of errors.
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
    // The mismatch costs h2 its call but does not end the dispatch: h3, registered after it, was
    // still reached.
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Listener.OnNone Invoke参数错误"});

    journal.clear();
    center.Post(GameEventID::RoundStart, 7u);  // uint is not int
    center.Post(GameEventID::BossDead, 7);     // nobody listens
    EXPECT_TRUE(journal.empty());
    // One error came from the first post and three from the unsigned one, which matches none of
    // the three handlers. The event without handlers adds none, which makes 4.
    EXPECT_EQ(log.Errors().size(), 4u);
}

TEST_F(GameEventCenterTest, DuplicateRegistrationIsRefusedAndOneRemovalRemovesIt) {
    Listener h1{&journal, "h1"};
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    center.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Listener.OnInt 重复注册事件"});

    center.Post(GameEventID::RoundStart, 1);
    // The refused second registration must not lead to a second call.
    EXPECT_EQ(journal, std::vector<std::string>{"h1:1"});

    center.UnRegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    // Removing a handler that is already gone, or under an id it was not registered for, changes
    // nothing.
    center.UnRegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    center.UnRegisterEvent(GameEventID::BossDead, ENGINE_DELEGATE(&h1, &Listener::OnInt));
    center.Post(GameEventID::RoundStart, 2);
    EXPECT_EQ(journal, std::vector<std::string>{"h1:1"});
}

TEST_F(GameEventCenterTest, HandlerAddedDuringDispatchWaitsForTheNextPost) {
    Listener late{&journal, "late"};
    engine::Delegate<void(int)> adder = [&](int value) {
        journal.push_back("adder:" + std::to_string(value));
        // Runs on both posts. The second time late is already registered and the attempt is
        // refused, so "late:2" appears once.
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
    // Assigned after its declaration because the body names b itself: it captures the variable by
    // reference and so finds the finished delegate when it runs.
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
    // d was still ahead when b removed it, so it is skipped. b's own removal must not shift c out
    // of the walk.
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

    // Post does not swallow the exception, and the handler registered after the thrower is not
    // reached.
    EXPECT_THROW(center.Post(GameEventID::IsExitGame), std::runtime_error);
    EXPECT_TRUE(journal.empty());

    // Removing the thrower and posting again shows that the exception left the list usable, with
    // no dispatch counted as still running.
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
    // A single removal stops a handler that is still ahead, but Clear does not: second is called
    // once more by the dispatch already under way.
    EXPECT_EQ(journal, (std::vector<std::string>{"clearer", "second"}));

    journal.clear();
    center.Post(GameEventID::IsExitGame);
    EXPECT_TRUE(journal.empty());
}

TEST_F(GameEventCenterTest, TextAndFiveArgumentEventsMatchByPlainTypes) {
    Listener l{&journal, "l"};
    center.RegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(&l, &Listener::OnText));
    center.RegisterEvent(GameEventID::RefreshSelectShow, ENGINE_DELEGATE(&l, &Listener::OnFive));

    // A string literal has to match a handler taking const std::string&, just as the std::string
    // in the next post does.
    center.Post(GameEventID::RunFindPath, "gate");
    center.Post(GameEventID::RunFindPath, std::string("port"));
    center.Post(GameEventID::RefreshSelectShow, 1, 2u, true, int64_t{4}, 5.5f);
    // Four arguments for a handler of five: the count must match too, so this post gives the one
    // error expected below.
    center.Post(GameEventID::RefreshSelectShow, 1, 2u, true);

    EXPECT_EQ(journal, (std::vector<std::string>{"l:gate", "l:port", "l:1,2,1,4,5"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Listener.OnFive Invoke参数错误"});
}

TEST_F(GameEventCenterTest, ValuesThatNameNoEventWorkLikeAnyOther) {
    Listener a{&journal, "a"};
    Listener b{&journal, "b"};
    // The values lie below and above the named ids, so a plain array indexed by id would be
    // overrun by them.
    for (const GameEventID id :
         {static_cast<GameEventID>(-1), static_cast<GameEventID>(GameEventIDCount), static_cast<GameEventID>(5000)}) {
        center.RegisterEvent(id, ENGINE_DELEGATE(&a, &Listener::OnInt));
        center.RegisterEvent(id, ENGINE_DELEGATE(&b, &Listener::OnInt));
        center.Post(id, static_cast<int>(id));
        center.UnRegisterEvent(id, ENGINE_DELEGATE(&a, &Listener::OnInt));
        // a was taken out and b is left. The count is per id, so what the earlier passes left
        // behind does not show.
        EXPECT_EQ(center.HandlerCount(id), 1);
    }
    // RoundStart has no handlers here, so the journal would grow only if one of the odd ids shared
    // its list.
    center.Post(GameEventID::RoundStart, 1);  // the named ids keep their own lists
    EXPECT_EQ(journal, (std::vector<std::string>{"a:-1", "b:-1", "a:128", "b:128", "a:5000", "b:5000"}));
    // Clear has to reach the lists of unnamed ids as well.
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
    // Same listener as above but with an int parameter; it is the one handler the text post must
    // skip with an error.
    center.RegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(&direct, &Listener::OnInt));

    center.Post(GameEventID::RunFindPath, "gate");
    EXPECT_EQ(journal,
              (std::vector<std::string>{"view:gate", "direct:gate", "lambda:gate", "runtime:gate", "copy:gate"}));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{"Listener.OnInt Invoke参数错误"});

    // One registration per identity, whichever form made the delegate.
    center.RegisterEvent(GameEventID::RunFindPath,
                         engine::BindDelegate(&direct, &Listener::OnText, "&Listener::OnText"));
    // runTime was registered through BindDelegate and is removed through the macro's form of the
    // same binding.
    center.UnRegisterEvent(GameEventID::RunFindPath, ENGINE_DELEGATE(&runTime, &Listener::OnText));
    // Six handlers were registered, the repeated one was refused and one was removed, which leaves
    // 5.
    EXPECT_EQ(center.HandlerCount(GameEventID::RunFindPath), 5);
    EXPECT_EQ(log.Errors().back(), "Listener.OnText 重复注册事件");
}

TEST(ActionDelegateTest, InvokesEightArgumentHandlers) {
    ActionDelegate wrap;
    int sum = 0;
    // Kept in a variable because the removal below finds a lambda by its delegate's identity,
    // which a second lambda with the same text would not share.
    engine::Delegate<void(int, int, int, int, int, int, int, int)> all =
        [&](int a, int b, int c, int d, int e, int f, int g, int h) { sum = a + b + c + d + e + f + g + h; };
    wrap += all;
    wrap.Invoke(1, 2, 3, 4, 5, 6, 7, 8);
    EXPECT_EQ(sum, 36);
    wrap -= all;
    EXPECT_EQ(wrap.Count(), 0);
}

TEST(ActionDelegateTest, RemovalsAndAdditionsInAnyOrderKeepTheRegistrationOrder) {
    // Removed handlers stay in the list, marked, until they outnumber the live ones, and the
    // last one leaves at once with the marks before it; every post and count must read as if
    // each removal had taken its handler out at once.
    std::vector<std::string> journal;
    std::vector<Listener> listeners;
    // All six are created before the first registration: a delegate holds its listener's address,
    // and a growing vector would move them.
    for (int i = 0; i < 6; ++i) {
        listeners.push_back(Listener{&journal, "l" + std::to_string(i)});
    }
    ActionDelegate wrap;
    std::vector<std::string> expected;  // the registered names in order
    // A fixed seed makes the 400 steps the same in each run, so a failing step can be reproduced.
    uint32_t seed = 7;
    for (int step = 0; step < 400; ++step) {
        seed = seed * 1103515245u + 12345u;
        // Uses the upper bits, because the low bits of such a generator repeat after very few
        // steps.
        Listener& listener = listeners[(seed >> 16) % listeners.size()];
        // expected is the plain model: a listener found in it is removed, and one not found is
        // appended at the end.
        const auto registered = std::find(expected.begin(), expected.end(), listener.name);
        if (registered == expected.end()) {
            wrap += ENGINE_DELEGATE(&listener, &Listener::OnInt);
            expected.push_back(listener.name);
        } else {
            wrap -= ENGINE_DELEGATE(&listener, &Listener::OnInt);
            expected.erase(registered);
        }
        journal.clear();
        // Passing the step number makes a call left over from an earlier step visible in the
        // journal.
        wrap.Invoke(step);
        std::vector<std::string> reached;
        for (const std::string& name : expected) {
            reached.push_back(name + ":" + std::to_string(step));
        }
        ASSERT_EQ(journal, reached) << "step " << step;
        ASSERT_EQ(wrap.Count(), static_cast<int>(expected.size())) << "step " << step;
    }
}

TEST(ActionDelegateTest, AHandlerRemovedAndAddedAgainDuringACallIsFirstCalledByTheNextCallAtTheEnd) {
    std::vector<std::string> journal;
    Listener a{&journal, "a"};
    Listener c{&journal, "c"};
    Listener d{&journal, "d"};
    ActionDelegate wrap;
    // Limits the move to the first call. If b moved c in each call, c would always be put off to
    // the next one and never run.
    bool moveC = true;
    engine::Delegate<void(int)> b = [&](int value) {
        journal.push_back("b:" + std::to_string(value));
        if (moveC) {
            moveC = false;
            wrap -= ENGINE_DELEGATE(&c, &Listener::OnInt);
            wrap += ENGINE_DELEGATE(&c, &Listener::OnInt);
        }
    };
    wrap += ENGINE_DELEGATE(&a, &Listener::OnInt);
    wrap += b;
    wrap += ENGINE_DELEGATE(&c, &Listener::OnInt);
    wrap += ENGINE_DELEGATE(&d, &Listener::OnInt);

    wrap.Invoke(1);
    wrap.Invoke(2);
    // In the first call c is skipped, because its old registration is gone and its new one is too
    // late. The second call finds it at the end, behind d.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "d:1", "a:2", "b:2", "d:2", "c:2"}));

    // The second registration is the one a removal finds.
    wrap -= ENGINE_DELEGATE(&c, &Listener::OnInt);
    journal.clear();
    wrap.Invoke(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:3", "b:3", "d:3"}));
    EXPECT_EQ(wrap.Count(), 3);
}

TEST(ActionDelegateTest, ARemovedHandlerLetsGoOfWhatItHoldsOnceNoCallRunsIt) {
    std::vector<std::string> journal;
    Listener stays{&journal, "stays"};
    ActionDelegate wrap;
    wrap += ENGINE_DELEGATE(&stays, &Listener::OnInt);
    // Each delegate made here has the same target and token and therefore the same identity,
    // whatever its body. That lets sameHolder, whose body is empty, remove one that holds
    // something.
    auto holder = [&wrap](auto body) {
        return engine::Delegate<void(int)>::WithToken(&wrap, 1, std::move(body), {"Test", "Holder"});
    };
    const auto sameHolder = holder([](int) {});
    auto held = std::make_shared<int>(0);

    wrap += holder([held](int) {});
    // One reference is held by the test and one by the lambda in the list, so no stray copy is
    // left from registering.
    EXPECT_EQ(held.use_count(), 2);
    wrap -= sameHolder;
    // No call is running, so the removed lambda is destroyed at once and not merely marked.
    EXPECT_EQ(held.use_count(), 1);

    long heldWhileRunning = 0;
    // This handler removes itself and then reads its own capture. The lambda must stay alive until
    // its body returns, or held would be read after its destruction.
    wrap += holder([held, &wrap, &sameHolder, &heldWhileRunning](int) {
        wrap -= sameHolder;
        heldWhileRunning = held.use_count();
    });
    wrap.Invoke(1);
    // Still 2 after the removal, as the running body keeps its capture; back to 1 once Invoke has
    // returned.
    EXPECT_EQ(heldWhileRunning, 2);
    EXPECT_EQ(held.use_count(), 1);
    EXPECT_EQ(journal, std::vector<std::string>{"stays:1"});
}

TEST(HandlerPlacesTest, KeepsEveryPlaceThroughGrowthAndRemovals) {
    // Keys of three owners and many tokens, each owner and token under two kinds (one hash,
    // two keys): enough to grow the table several times and to make runs that removals
    // must pull back.
    const int owners[3] = {};
    // Neighbours share owner and token: 4 and 5 both give owner 2 and token 2, and differ only in
    // int against float.
    auto keyOf = [&owners](int i) {
        const int* owner = &owners[(i / 2) % 3];
        const auto token = static_cast<uint64_t>(i / 2);
        return i % 2 == 0 ? engine::DelegateKey(owner, typeid(int), token)
                          : engine::DelegateKey(owner, typeid(float), token);
    };
    HandlerPlaces places;
    std::map<int, std::size_t> expected;
    for (int i = 0; i < 600; ++i) {
        ASSERT_TRUE(places.Add(keyOf(i), static_cast<std::size_t>(i) * 10));
        expected[i] = static_cast<std::size_t>(i) * 10;
    }
    // Key 17 is neither removed nor moved below, so the last loop also checks that it still has
    // place 170 and not 1.
    EXPECT_FALSE(places.Add(keyOf(17), 1)) << "a registered key keeps its place";
    // Takes out every third key, 200 of 600, and checks that each removal returns the place it
    // frees.
    for (int i = 0; i < 600; i += 3) {
        ASSERT_EQ(places.Remove(keyOf(i)), static_cast<std::size_t>(i) * 10);
        expected.erase(i);
    }
    EXPECT_EQ(places.Remove(keyOf(0)), HandlerPlaces::kNoPlace);
    // Moves the keys that follow the removed ones, for example key 4 from place 40 to place 4.
    for (int i = 1; i < 600; i += 3) {
        places.Move(keyOf(i), static_cast<std::size_t>(i));
        expected[i] = static_cast<std::size_t>(i);
    }
    // Goes on to 700, so 100 keys that were never added must be reported as missing, like the
    // removed ones.
    for (int i = 0; i < 700; ++i) {
        const auto found = expected.find(i);
        ASSERT_EQ(places.PlaceOf(keyOf(i)), found == expected.end() ? HandlerPlaces::kNoPlace : found->second) << i;
    }
    // 600 added less 200 removed makes 400; the refused Add and the moves change nothing.
    EXPECT_EQ(places.Count(), expected.size());
}

TEST(EventCenterManagerTest, RemembersTheQueueNumbers) {
    EventCenterManager& manager = EventCenterManager::Instance();
    // Two different values, so that swapped arguments would show.
    manager.SetQuqueData(3, 1);
    EXPECT_EQ(manager.m_unLockQueueNum, 3);
    EXPECT_EQ(manager.m_QueueIndex, 1);
}

}  // namespace
}  // namespace game
