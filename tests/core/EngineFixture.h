#pragma once

// A fresh engine per test, driven by fixed frame times on virtual time, with the
// engine's log captured from the start of the test.

#include <optional>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"
#include "tests/core/LogCapture.h"

namespace game::testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        log.emplace();
    }
    void TearDown() override {
        log.reset();
        engine::Engine::Reset();
    }

    // Back to a fresh engine (clocks at 0) in the middle of a test's setup.
    void RestartEngine() {
        log.reset();
        engine::Engine::Reset();
        log.emplace();
    }

    static void Frames(int count, float deltaSeconds) {
        for (int i = 0; i < count; ++i) {
            engine::Engine::Frame(deltaSeconds);
        }
    }

    std::optional<LogCapture> log;
};

}  // namespace game::testing
