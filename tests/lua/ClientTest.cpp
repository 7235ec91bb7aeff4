#include "app/Boot.h"
#include "app/FrameDriver.h"
#include "tests/lua/ScriptFixture.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <string>

namespace {

class Client : public luatest::EngineTest {};

TEST_F(Client, RunsTheSampleMainScriptLogsItsPrintsAndQuitsWhenAsked) {
    setenv("GAME_CONTENT_DIR", GAME_SOURCE_DIR "/content", 1);
    app::ClientOptions options;
    options.dataRoot = GAME_BINARY_DIR "/lua-client-test";
    options.frames = 600;  // a bound in case the script never asks
    // The client starts from a fresh engine: the log is captured again once it did.
    const auto frames = app::RunClient(options, [this, &options] {
        CaptureLog();
        app::Boot(options);
    });
    unsetenv("GAME_CONTENT_DIR");
    EXPECT_EQ(frames, 60);
    EXPECT_TRUE(Logged(engine::LogType::Log, "[Lua] main.lua: started"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "[Lua] main.lua: 确定 ready"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "[Lua] main.lua: 60 frames ran, asking to quit"));
    EXPECT_TRUE(Logged(engine::LogType::Log, "[Lua] main.lua: quit"));
    // Without a built-in channel settings file the settings report their
    // defaults as errors; nothing else may fail.
    for (const auto& [type, message] : logged) {
        if (type == engine::LogType::Error) {
            EXPECT_THAT(message, ::testing::HasSubstr("ChannelSetting"));
        }
    }
    EXPECT_FALSE(Logged(engine::LogType::Exception, ""));
}

}  // namespace
