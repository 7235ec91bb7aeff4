// The presenter bridge: delivery by id and argument types, the enabled switch, clearing,
// duplicates, and handlers that change the bridge while it runs.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/core/PresenterBridge.h"
#include "tests/battle/geometry/LogContains.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using F = EBattleFieldPresenterFunc;

// Handlers append to one list and the tests compare its whole content, so a wrong order, an extra
// call and a missing call all fail the same check. GoogleTest builds a new fixture for each test,
// so the bridge and the list start empty.
class PresenterBridgeTest : public EngineTest {
protected:
    // A handler of one serial named "Recorder.<name>", distinct from every other one made here.
    engine::Delegate<void(uint32_t)> Named(const std::string& name, std::function<void(uint32_t)> body) {
        // The target is the same for every handler and the token is new on each call, so two calls
        // with one name still give different handlers. Only a copy of a delegate counts as the
        // same one.
        return engine::Delegate<void(uint32_t)>::WithToken(this, nextToken++, std::move(body), {"Recorder", name});
    }
    // The name is captured by copy because the handler outlives the argument. Called with 7, the
    // recorder "first" appends "first 7".
    engine::Delegate<void(uint32_t)> Recorder(const std::string& name) {
        return Named(name, [this, name](uint32_t srl) { calls.push_back(fmt::format("{0} {1}", name, srl)); });
    }

    PresenterBridge bridge;
    std::vector<std::string> calls;
    // Counts up from 1 and stays well below 100, the token one test picks by hand for the same
    // target.
    uint64_t nextToken = 1;
};

TEST_F(PresenterBridgeTest, RunReachesTheHandlersOfItsIdInRegistrationOrder) {
    bridge.Register(F::AirShipDead, Recorder("first"));
    bridge.Register(F::AirShipDead, Recorder("second"));
    // Registered under another id; its absence from the result shows that delivery goes by id.
    bridge.Register(F::MonsterDead, Recorder("monster"));
    // The type is spelled out because the handlers take uint32_t. A plain 7 would be an int, and a
    // handler of other argument types is skipped.
    bridge.Run(F::AirShipDead, uint32_t{7});
    EXPECT_EQ(calls, (std::vector<std::string>{"first 7", "second 7"}));
}

TEST_F(PresenterBridgeTest, AnIdWithoutHandlersDoesNothingAndLogsNothing) {
    bridge.Register(F::AirShipDead, Recorder("ship"));
    bridge.Run(F::BulletSyncTargetSrl, uint32_t{7});
    // Covers a value outside the named ids too, besides a named id that merely has no handler.
    bridge.Run(static_cast<F>(99), uint32_t{7});
    EXPECT_TRUE(calls.empty());
    // Looks at lines of every level, so even a warning or a plain message would fail.
    EXPECT_TRUE(log->Lines().empty());
}

TEST_F(PresenterBridgeTest, ValuesThatNameNoIdWorkLikeAnyOther) {
    // One value below the named ids, the first one past them and one far beyond. The count is 38
    // in the result expected below, so that text changes when an id is added.
    const F others[] = {static_cast<F>(-1), static_cast<F>(EBattleFieldPresenterFuncCount), static_cast<F>(99)};
    for (const F id : others) {
        // Each handler is named after its own id, so a delivery to the wrong list would show as a
        // mismatch such as "99 1" in place of "-1 1".
        bridge.Register(id, Recorder(std::to_string(static_cast<int>(id))));
    }
    for (const F id : others) {
        bridge.Run(id, uint32_t{1});
    }
    bridge.Run(F::AirShipDead, uint32_t{2});  // the named ids keep their own lists
    EXPECT_EQ(calls, (std::vector<std::string>{"-1 1", "38 1", "99 1"}));
    bridge.Clear();
    bridge.Run(static_cast<F>(99), uint32_t{3});
    // Still the three calls from before: a list for an unnamed id that survived Clear would have
    // added "99 3".
    EXPECT_EQ(calls.size(), 3u);
}

TEST_F(PresenterBridgeTest, ADisabledBridgeDeliversNothingButStillRegisters) {
    bridge.Register(F::AirShipDead, Recorder("before"));
    bridge.SetEnable(false);
    // Registering is not tied to the switch, so this handler must be there once the bridge is on
    // again.
    bridge.Register(F::AirShipDead, Recorder("while off"));
    bridge.Run(F::AirShipDead, uint32_t{1});
    EXPECT_TRUE(calls.empty());
    bridge.SetEnable(true);
    bridge.Run(F::AirShipDead, uint32_t{2});
    // The run with 1 is lost and not kept for later, otherwise "before 1" would appear here as
    // well.
    EXPECT_EQ(calls, (std::vector<std::string>{"before 2", "while off 2"}));
}

TEST_F(PresenterBridgeTest, ClearRemovesEveryHandler) {
    // Two ids are filled so that a Clear which empties only one list is caught.
    bridge.Register(F::AirShipDead, Recorder("ship"));
    bridge.Register(F::MonsterDead, Recorder("monster"));
    bridge.Clear();
    bridge.Run(F::AirShipDead, uint32_t{1});
    bridge.Run(F::MonsterDead, uint32_t{1});
    EXPECT_TRUE(calls.empty());
}

TEST_F(PresenterBridgeTest, AHandlerRegisteredTwiceIsLoggedAndCalledTwice) {
    // One delegate is registered twice on purpose; two calls of Recorder would give different
    // tokens and no duplicate.
    auto handler = Recorder("twice");
    bridge.Register(F::AirShipDead, handler);
    bridge.Register(F::AirShipDead, handler);
    bridge.Run(F::AirShipDead, uint32_t{3});
    // The duplicate is reported but not refused, so a single run reaches it twice.
    EXPECT_EQ(calls, (std::vector<std::string>{"twice 3", "twice 3"}));
    EXPECT_TRUE(AnyContains(log->Errors(), "Recorder.twice 重复注册事件"));
}

TEST_F(PresenterBridgeTest, AHandlerOfOtherArgumentTypesIsSkippedWithAnErrorAndTheOthersRun) {
    // Registered first, so the test also shows that a skipped handler does not stop those behind
    // it. The types differ only in sign, and no conversion is tried.
    bridge.Register(F::AirShipDead,
                    engine::Delegate<void(int32_t)>::WithToken(
                        this, 100, [this](int32_t) { calls.push_back("signed"); }, {"Recorder", "signed"}));
    bridge.Register(F::AirShipDead, Recorder("unsigned"));
    bridge.Run(F::AirShipDead, uint32_t{4});
    EXPECT_EQ(calls, (std::vector<std::string>{"unsigned 4"}));
    EXPECT_TRUE(AnyContains(log->Errors(), "Recorder.signed Invoke参数错误"));
}

TEST_F(PresenterBridgeTest, ArgumentsFromOneToEightArriveTypedAndTextsAsStrings) {
    bridge.Register(F::CreateSummons, engine::Delegate<void(uint32_t, int32_t, int32_t, float)>(
                                          [this](uint32_t a, int32_t b, int32_t c, float d) {
                                              calls.push_back(fmt::format("{0} {1} {2} {3}", a, b, c, d));
                                          }));
    // The run passes a text literal while the handler takes a string reference, so the bridge has
    // to make a string of it before types are compared.
    bridge.Register(F::SpinePlayAnimation,
                    engine::Delegate<void(uint32_t, const std::string&)>([this](uint32_t srl, const std::string& name) {
                        calls.push_back(fmt::format("{0} {1}", srl, name));
                    }));
    // Eight arguments with a double at the end; the first, the seventh and the last are written,
    // which would show a shift at either end.
    bridge.Register(F::CreateBullet, engine::Delegate<void(int, int, int, int, int, int, int, double)>(
                                         [this](int a, int, int, int, int, int, int h, double last) {
                                             calls.push_back(fmt::format("{0}..{1} {2}", a, h, last));
                                         }));
    // The values carry exactly the types of the handler, including the f that makes 0.5 a float.
    bridge.Run(F::CreateSummons, uint32_t{1}, int32_t{2}, int32_t{3}, 0.5f);
    bridge.Run(F::SpinePlayAnimation, uint32_t{9}, "idle");
    bridge.Run(F::CreateBullet, 1, 2, 3, 4, 5, 6, 7, 8.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"1 2 3 0.5", "9 idle", "1..7 8.5"}));
}

TEST_F(PresenterBridgeTest, AHandlerAddedDuringARunIsFirstReachedByTheNextRun) {
    // Made once outside the handler, so the second run registers the same delegate again. That
    // copy has to wait for a third run, which is why "late 2" is expected once.
    auto late = Recorder("late");
    bridge.Register(F::AirShipDead, Named("adder", [this, late](uint32_t) {
                        calls.push_back("adder");
                        bridge.Register(F::AirShipDead, late);
                    }));
    bridge.Run(F::AirShipDead, uint32_t{1});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder"}));
    calls.clear();
    bridge.Run(F::AirShipDead, uint32_t{2});
    EXPECT_EQ(calls, (std::vector<std::string>{"adder", "late 2"}));
}

TEST_F(PresenterBridgeTest, ClearInsideARunFinishesThatRunAndLeavesTheBridgeEmpty) {
    // The nested run comes after Clear and must find nothing. Had the list survived, this handler
    // would call itself without end.
    bridge.Register(F::AirShipDead, Named("clearer", [this](uint32_t) {
                        calls.push_back("clearer");
                        bridge.Clear();
                        bridge.Run(F::AirShipDead, uint32_t{0});
                    }));
    bridge.Register(F::AirShipDead, Recorder("behind"));
    bridge.Run(F::AirShipDead, uint32_t{5});
    // "behind 5" arrives although Clear ran before its turn: a run goes on with the handlers it
    // started with.
    EXPECT_EQ(calls, (std::vector<std::string>{"clearer", "behind 5"}));
    calls.clear();
    bridge.Run(F::AirShipDead, uint32_t{6});
    EXPECT_TRUE(calls.empty());
}

TEST_F(PresenterBridgeTest, AHandlerThatDestroysTheBridgeFinishesItsRun) {
    auto owned = std::make_unique<PresenterBridge>();
    // Capturing by reference is fine here because the handler is called only while this function
    // is still running.
    owned->Register(F::AirShipDead, Named("disposer", [&](uint32_t) {
                        calls.push_back("disposer");
                        // The bridge goes away while its own Run is still on the stack, so the
                        // rest of that run may not touch any member of it.
                        owned.reset();
                    }));
    owned->Register(F::AirShipDead, Recorder("behind"));
    owned->Run(F::AirShipDead, uint32_t{7});
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(calls, (std::vector<std::string>{"disposer", "behind 7"}));
}

TEST_F(PresenterBridgeTest, AHandlerThatDestroysTheBridgeInANestedRunFinishesBothRuns) {
    auto owned = std::make_unique<PresenterBridge>();
    owned->Register(F::AirShipDead, Named("nester", [&](uint32_t srl) {
                        calls.push_back("nester");
                        // Adding 1 to a uint32_t keeps the type, so the inner handlers match; 7
                        // arrives there as 8.
                        owned->Run(F::MonsterDead, srl + 1);
                    }));
    owned->Register(F::AirShipDead, Recorder("outer"));
    owned->Register(F::MonsterDead, Named("disposer", [&](uint32_t) {
                        calls.push_back("disposer");
                        owned.reset();
                    }));
    owned->Register(F::MonsterDead, Recorder("inner"));
    owned->Run(F::AirShipDead, uint32_t{7});
    EXPECT_EQ(owned, nullptr);
    // The nested run finishes first: the disposer destroys the bridge, "inner 8" still follows,
    // and then the outer run continues with "outer 7" although the bridge is gone.
    EXPECT_EQ(calls, (std::vector<std::string>{"nester", "disposer", "inner 8", "outer 7"}));
}

// What a lone handler of an id does to the bridge it runs in: both forms of handler, the
// plain function and the copied callable, finish their call and the bridge delivers
// nothing afterwards.
struct LoneHandlerContext {
    // Owned here and not by the test body, so that the handler can destroy the bridge through the
    // context.
    std::unique_ptr<PresenterBridge> owned;
    bool destroy = false;
    // Lives outside the bridge, so a handler can still write to it after the bridge is destroyed.
    std::vector<std::string> calls;
};

// Called from inside a handler, while the Run that called it has not returned yet.
void ClearOrDestroy(LoneHandlerContext& context) {
    if (context.destroy) {
        context.owned.reset();
    } else {
        context.owned->Clear();
    }
}

TEST_F(PresenterBridgeTest, ALoneHandlerThatClearsOrDestroysTheBridgeFinishesItsCall) {
    using Context = LoneHandlerContext;
    // Four rounds in all: clearing and destroying, each with both forms of handler.
    for (const bool destroy : {false, true}) {
        for (const bool direct : {true, false}) {
            SCOPED_TRACE(fmt::format("destroy {0}, plain function {1}", destroy, direct));
            Context context{std::make_unique<PresenterBridge>(), destroy, {}};
            // Fetched before the run because the handler may empty the owner. The local name hides
            // the bridge of the fixture.
            PresenterBridge* bridge = context.owned.get();
            if (direct) {
                // A plain function captures nothing, so it finds the context through the target
                // pointer and gets its argument by reference.
                bridge->Register(F::AirShipDead, engine::Delegate<void(uint32_t)>::WithTokenFunction(
                                                     &context, 1,
                                                     [](const void* target, const uint32_t& srl) {
                                                         // Casting const away is allowed because the context
                                                         // itself is not a const object.
                                                         auto& c = *static_cast<Context*>(const_cast<void*>(target));
                                                         c.calls.push_back(fmt::format("before {0}", srl));
                                                         ClearOrDestroy(c);
                                                         c.calls.push_back("after");
                                                     },
                                                     {"Recorder", "lone"}));
            } else {
                // The callable's own state is read after the bridge let it go.
                const std::string after = "after";
                bridge->Register(F::AirShipDead, engine::Delegate<void(uint32_t)>::WithToken(
                                                     &context, 1,
                                                     [&context, after](uint32_t srl) {
                                                         context.calls.push_back(fmt::format("before {0}", srl));
                                                         ClearOrDestroy(context);
                                                         context.calls.push_back(after);
                                                     },
                                                     {"Recorder", "lone"}));
            }
            bridge->Run(F::AirShipDead, uint32_t{3});
            EXPECT_EQ(context.calls, (std::vector<std::string>{"before 3", "after"}));
            // After a destroying round the pointer dangles, so only a cleared bridge is run again;
            // the count must stay at two.
            if (!destroy) {
                bridge->Run(F::AirShipDead, uint32_t{4});
                EXPECT_EQ(context.calls.size(), 2u);
            }
            // Confirms that the handler really took the intended branch in this round.
            EXPECT_EQ(context.owned == nullptr, destroy);
        }
    }
}

}  // namespace
}  // namespace game::testing
