#include <gmock/gmock.h>

#include <thread>

#include "EngineFixture.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

using LogTest = EngineTest;

TEST_F(LogTest, EveryEntryReachesTheHandlersWithItsType) {
    Debug::Log("info");
    Debug::LogWarning("careful");
    Debug::LogErrorFormat("{1} then {0}", "b", "a");
    Debug::Assert(true, "never");
    Debug::Assert(false, "broken");
    Debug::LogException(std::make_exception_ptr(std::out_of_range("index 3")));
    Debug::LogException(std::make_exception_ptr(42));
    ASSERT_EQ(logs.size(), 6u);
    const std::pair<const char*, LogType> expected[] = {
        {"info", LogType::Log},          {"careful", LogType::Warning},
        {"a then b", LogType::Error},    {"broken", LogType::Assert},
        {"std::out_of_range: index 3", LogType::Exception}, {"int", LogType::Exception},
    };
    for (std::size_t i = 0; i < logs.size(); ++i) {
        EXPECT_EQ(logs[i].message, expected[i].first);
        EXPECT_EQ(logs[i].type, expected[i].second);
    }
}

TEST_F(LogTest, DisabledLogAndRemovedOrFailingHandlersDeliverNothing) {
    int removedCalls = 0;
    int token = Debug::AddLogMessageReceived([&](const std::string&, const std::string&, LogType) { ++removedCalls; });
    Debug::AddLogMessageReceived([](const std::string&, const std::string&, LogType) { throw std::runtime_error("x"); });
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
    for (int i = 0; i < 100; ++i) {
        Debug::Log("from main");
    }
    worker.join();
    EXPECT_EQ(CountLogs(LogType::Warning), 100);
    EXPECT_EQ(CountLogs(LogType::Log), 100);
}

}  // namespace
