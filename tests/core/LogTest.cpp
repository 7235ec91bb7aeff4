#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/log/Log.h"
#include "core/util/DateTime.h"
#include "core/util/ThreadNumber.h"
#include "tests/core/EngineFixture.h"

namespace game {
namespace {

LocalDateTime FixedTime() { return LocalDateTime{2024, 3, 5, 14, 3, 5, 42}; }

class LogTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LocalClock::SetSource(&FixedTime);
    }
    void TearDown() override {
        LocalClock::SetSource(nullptr);
        Log::SetlogFilter(nullptr);
        Log::set_enable_buildin(true);
        EngineTest::TearDown();
    }

    std::vector<std::string> Lines(engine::LogType type) const { return log->Messages(type); }
};

struct Unprintable {
    std::string ToString() const { throw std::runtime_error("no text form"); }
};

TEST_F(LogTest, StampsTimeFrameAndTag) {
    Frames(1234, 0.016f);
    Log::d("Net", "connect");
    Log::err("lost");
    Log::w("Net", std::runtime_error("timed out"));
    Log::d("Net", 42);
    EXPECT_EQ(Lines(engine::LogType::Log),
              (std::vector<std::string>{"14:03:05.042 @1234 [Net] connect", "14:03:05.042 @1234 [Net] 42"}));
    EXPECT_EQ(Lines(engine::LogType::Error), std::vector<std::string>{"14:03:05.042 @1234 [] lost"});
    EXPECT_EQ(Lines(engine::LogType::Warning), std::vector<std::string>{"14:03:05.042 @1234 [Net] timed out"});
}

TEST_F(LogTest, OtherThreadsShowTheirNegatedNumber) {
    int number = 0;
    std::thread([&] {
        number = CurrentThreadNumber();
        Log::dt("Sock", "closed");
    }).join();
    ASSERT_GE(number, 2);
    EXPECT_EQ(Lines(engine::LogType::Log),
              std::vector<std::string>{"14:03:05.042 @-" + std::to_string(number) + " [Sock] closed"});
}

TEST_F(LogTest, ExceptionsGoToTheEngineAsTheyAre) {
    Log::e(std::runtime_error("bad frame"));
    Log::e(std::exception_ptr());
    ASSERT_EQ(log->Lines().size(), 1u);
    EXPECT_EQ(log->Lines()[0].type, engine::LogType::Exception);
    EXPECT_EQ(log->Lines()[0].message.find("14:03:05.042"), std::string::npos);
    EXPECT_NE(log->Lines()[0].message.find("bad frame"), std::string::npos);
}

TEST_F(LogTest, FilterSilencesIgnoredTagsOnly) {
    std::vector<std::string> asked;
    Log::SetlogFilter([&](Log::eLogType type, const std::string& tag) {
        asked.push_back(tag + "/" + std::to_string(static_cast<int>(type)));
        if (tag == "Quiet") {
            return Log::eLogFilterLevel::Ignore;
        }
        return tag == "Stack" ? Log::eLogFilterLevel::LogStack : Log::eLogFilterLevel::UseDefault;
    });
    Log::d("Quiet", "a");
    Log::err("Quiet", "b");
    Log::w("Stack", "c");
    Log::d("d");
    EXPECT_EQ(asked, (std::vector<std::string>{"Quiet/0", "Quiet/2", "Stack/1", "/0"}));
    EXPECT_EQ(log->Lines().size(), 2u);
}

TEST_F(LogTest, NeverThrowsAtItsCaller) {
    Log::SetlogFilter([](Log::eLogType, const std::string& tag) -> Log::eLogFilterLevel {
        if (tag == "Bad") {
            throw std::runtime_error("filter failed");
        }
        return Log::eLogFilterLevel::Log;
    });
    EXPECT_NO_THROW(Log::d("Bad", "x"));
    EXPECT_NO_THROW(Log::d("Good", Unprintable{}));
    EXPECT_NO_THROW(Log::e(std::runtime_error("y")));
    EXPECT_EQ(log->Lines().size(), 1u);  // only the exception

    Log::set_enable_buildin(false);
    Log::d("Good", "hidden");
    Log::e(std::runtime_error("hidden"));
    EXPECT_EQ(log->Lines().size(), 1u);
}

}  // namespace
}  // namespace game
