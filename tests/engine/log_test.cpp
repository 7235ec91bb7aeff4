/*
 * Drives the static Debug log and checks what its handlers receive. The fixture tests log through
 * Debug and then read the captured entries back from logs, in the order they were logged. The last
 * test uses no fixture: it races handler removal against three logging threads, so it has to set
 * up Debug and join its threads itself.
 */
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

using LogTest = EngineTest;

TEST_F(LogTest, EveryEntryReachesTheHandlersWithItsType) {
    Debug::Log("info");
    Debug::LogWarning("careful");
    Debug::LogErrorFormat("{1} then {0}", "b", "a");
    // A condition that holds logs nothing, so these seven calls leave six entries.
    Debug::Assert(true, "never");
    Debug::Assert(false, "broken");
    Debug::LogException(std::make_exception_ptr(std::out_of_range("index 3")));
    // A thrown value that is no std::exception has no what() text, so its type name alone becomes
    // the message.
    Debug::LogException(std::make_exception_ptr(42));
    // Fatal on purpose: the loop below is bounded by logs.size() and would read past the six
    // expected rows if there were more entries.
    ASSERT_EQ(logs.size(), 6u);
    const std::pair<const char*, LogType> expected[] = {
        {"info", LogType::Log},
        {"careful", LogType::Warning},
        {"a then b", LogType::Error},
        {"broken", LogType::Assert},
        {"std::out_of_range: index 3", LogType::Exception},
        {"int", LogType::Exception},
    };
    for (std::size_t i = 0; i < logs.size(); ++i) {
        EXPECT_EQ(logs[i].message, expected[i].first);
        EXPECT_EQ(logs[i].type, expected[i].second);
    }
}

TEST_F(LogTest, DisabledLogAndRemovedOrFailingHandlersDeliverNothing) {
    int removedCalls = 0;
    int token = Debug::AddLogMessageReceived([&](const std::string&, const std::string&, LogType) { ++removedCalls; });
    Debug::AddLogMessageReceived(
        [](const std::string&, const std::string&, LogType) { throw std::runtime_error("x"); });
    // The removal comes before the first entry, so removedCalls must stay 0 for the whole test.
    Debug::RemoveLogMessageReceived(token);
    Debug::SetLogEnabled(false);
    Debug::LogError("hidden");
    EXPECT_FALSE(Debug::IsLogEnabled());
    Debug::SetLogEnabled(true);
    Debug::Log("after");  // the throwing handler comes after the capture and harms nothing
    EXPECT_EQ(removedCalls, 0);
    ASSERT_EQ(logs.size(), 1u);
    EXPECT_EQ(logs[0].message, "after");
}

TEST_F(LogTest, OtherThreadsMayLog) {
    std::thread worker([] {
        for (int i = 0; i < 100; ++i) {
            Debug::LogWarning("from a worker");
        }
    });
    // Both threads log at once, in an unknown order, so each uses its own type and only the totals
    // are compared.
    for (int i = 0; i < 100; ++i) {
        Debug::Log("from main");
    }
    worker.join();
    EXPECT_EQ(CountLogs(LogType::Warning), 100);
    EXPECT_EQ(CountLogs(LogType::Log), 100);
}

TEST_F(LogTest, AHandlerMayRemoveItselfAndALaterHandlerWhichThenMissesTheEntryUnderWay) {
    int firstCalls = 0;
    int laterCalls = 0;
    int first = 0;
    int later = 0;
    // The lambda captures first and later by reference because the tokens exist only once both
    // registrations have returned.
    first = Debug::AddLogMessageReceived([&](const std::string&, const std::string&, LogType) {
        ++firstCalls;
        // This removal runs inside the very handler it removes, so it must not wait for that call
        // to end, or the test would hang here.
        Debug::RemoveLogMessageReceived(first);
        Debug::RemoveLogMessageReceived(later);
    });
    later = Debug::AddLogMessageReceived([&](const std::string&, const std::string&, LogType) { ++laterCalls; });
    Debug::Log("one");
    Debug::Log("two");
    // Entry "one" runs the first handler, which drops both; "two" then finds neither, while the
    // capture still gets both entries.
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(laterCalls, 0);
    EXPECT_EQ(logs.size(), 2u);
}

// What a handler reaches through its capture; freed right after the removal returns,
// so a call that comes later, or is still running, is a use after free.
struct HandlerOwner {
    std::atomic<bool> removalReturned{false};
    std::atomic<int> calls{0};
};

TEST(LogRemovalTest, NoHandlerRunsOnceItsRemovalReturnsWhileOtherThreadsLog) {
    // The state of Debug is shared by the whole process, so it is reset here before any thread
    // starts.
    Debug::ResetForTests();
    Debug::SetConsoleOutput(false);
    std::atomic<bool> done{false};
    std::atomic<int> lateCalls{0};
    std::vector<std::thread> loggers;
    for (int i = 0; i < 3; ++i) {
        loggers.emplace_back([&] {
            while (!done) {
                Debug::LogError("busy");
            }
        });
    }
    for (int round = 0; round < 300; ++round) {
        auto owner = std::make_unique<HandlerOwner>();
        // The handler gets a raw pointer, so it does not keep the owner alive; only a finished
        // removal makes the reset below valid.
        HandlerOwner* reached = owner.get();
        const int token =
            Debug::AddLogMessageReceived([reached, &lateCalls](const std::string&, const std::string&, LogType) {
                lateCalls += reached->removalReturned ? 1 : 0;
                ++reached->calls;
                // Yielding between the two checks widens the window in which a removal could
                // wrongly return while this call is still running.
                std::this_thread::yield();
                lateCalls += reached->removalReturned ? 1 : 0;
            });
        // A handler the loggers never reach is a fault; the bound ends the test instead of a hang.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Waiting for a first call makes sure the removal happens while the loggers are really
        // using this handler.
        while (reached->calls == 0 && std::chrono::steady_clock::now() < deadline) {
            std::this_thread::yield();
        }
        Debug::RemoveLogMessageReceived(token);
        if (reached->calls == 0) {
            ADD_FAILURE() << "no logging thread reached the handler of round " << round;
            // A break, not a return: the loggers must still be joined, since destroying a joinable
            // std::thread terminates the program.
            break;
        }
        // The flag is set before the memory is freed, so a late call can be counted even if the
        // freed memory goes unnoticed.
        reached->removalReturned = true;
        owner.reset();
    }
    done = true;
    for (std::thread& logger : loggers) {
        logger.join();
    }
    EXPECT_EQ(lateCalls, 0);
}

}  // namespace
