#include "app/Boot.h"
#include "app/FrameDriver.h"
#include "tests/lua/ScriptFixture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <string>

namespace {

class Client : public luatest::EngineTest {};

TEST_F(Client, RunsTheSampleMainScriptLogsItsPrintsAndQuitsWhenAsked) {
    const game::testsupport::TempFolder data("lua_client");
    app::ClientOptions options;
    options.contentRoot = GAME_SOURCE_DIR "/content";
    options.dataRoot = data.path().string();
    options.frames = 600;  // a bound in case the script never asks
    // The client starts from a fresh engine: the log is captured again once it did.
    const auto frames = app::RunClient(options, [this, &options] {
        CaptureLog();
        app::Boot(options);
    });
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
