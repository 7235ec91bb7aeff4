/*
 * Checks cancellation on a single thread, with no frames involved. A source hands out tokens that
 * share its state, and callbacks registered through a token run inside Cancel() unless their
 * registration has ended first. Disposing a source is the other way to end it, and it cancels
 * nothing.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/tasks/Cancellation.h"

using tasks::CancellationToken;
using tasks::CancellationTokenSource;

TEST(Cancellation, CallbacksRunOnceInRegistrationOrderInsideCancel) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    std::vector<std::string> calls;
    auto first = token.Register([&] { calls.push_back("first"); });
    auto removed = token.Register([&] { calls.push_back("removed"); });
    auto second = token.Register([&] { calls.push_back("second"); });
    removed.Dispose();
    {
        // The handle ends with this block and takes its callback with it, so "scoped" is missing
        // from the list below.
        auto scoped = token.Register([&] { calls.push_back("scoped"); });
    }

    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_NO_THROW(token.ThrowIfCancellationRequested());
    source.Cancel();
    source.Cancel();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_THROW(token.ThrowIfCancellationRequested(), tasks::OperationCanceledException);

    auto late = token.Register([&] { calls.push_back("late"); });  // runs at once
    EXPECT_EQ(calls.back(), "late");
}

TEST(Cancellation, CallbackFailureIsRethrownAfterTheOthersRan) {
    CancellationTokenSource source;
    bool ran = false;
    auto failing = source.Token().Register([] { throw std::runtime_error("callback"); });
    auto other = source.Token().Register([&] { ran = true; });
    // The failing callback was registered first, so ran turns true only if Cancel() carries on
    // past the exception and throws it at the end.
    EXPECT_THROW(source.Cancel(), std::runtime_error);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(source.IsCancellationRequested());
}

TEST(Cancellation, ReplacedSourceLeavesOldTokensCancelledAndNewOnesFresh) {
    CancellationTokenSource source;
    CancellationToken kept = source.Token();
    source.Cancel();
    // The variable gets a fresh state, while kept still refers to the old one and stays cancelled.
    source = CancellationTokenSource();
    EXPECT_TRUE(kept.IsCancellationRequested());
    EXPECT_FALSE(source.Token().IsCancellationRequested());

    CancellationToken none;
    EXPECT_FALSE(none.CanBeCanceled());
    bool ran = false;
    // A default token has no source behind it, so registering is accepted but the callback is not
    // run.
    auto never = none.Register([&] { ran = true; });
    EXPECT_FALSE(ran);
}

TEST(Cancellation, DisposedSourceDropsItsCallbacksAndRefusesUse) {
    CancellationTokenSource source;
    CancellationToken token = source.Token();
    bool ran = false;
    auto registration = token.Register([&] { ran = true; });
    source.Dispose();
    EXPECT_THROW(source.Cancel(), std::logic_error);
    EXPECT_THROW(source.Token(), std::logic_error);
    EXPECT_FALSE(ran);
    // Disposal is not cancellation: a token taken earlier keeps reading as not requested.
    EXPECT_FALSE(token.IsCancellationRequested());
}
