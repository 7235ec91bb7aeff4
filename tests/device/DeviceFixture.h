/*
 * Gives device tests an engine they step by hand and a record of what it logged. SetUp resets the
 * engine and starts the capture, Frames moves time on, and the query methods search the captured
 * lines by type or by text. A derived fixture that overrides SetUp has to call this one before it
 * creates objects.
 */
#pragma once

// A fresh engine per test on virtual time, with the engine log captured.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"

namespace devicetest {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        // The listener holds a pointer to this fixture, so it must be removed before the fixture
        // goes away.
        m_Token = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                logged.push_back({type, message});
            });
    }
    void TearDown() override {
        // Removed ahead of the reset, so lines logged by the reset itself are not captured.
        engine::Debug::RemoveLogMessageReceived(m_Token);
        engine::Engine::Reset();
    }

    // Time moves only by what is passed here: Frames(3) is three frames of 0.1 s.
    static void Frames(int count, float seconds = 0.1f) {
        for (int i = 0; i < count; ++i) engine::Engine::Frame(seconds);
    }

    std::vector<std::string> Lines(engine::LogType type) const {
        std::vector<std::string> lines;
        for (const auto& [t, message] : logged) {
            if (t == type) lines.push_back(message);
        }
        return lines;
    }
    std::vector<std::string> Errors() const { return Lines(engine::LogType::Error); }
    // Lines of any type that contain `part`.
    int Count(const std::string& part) const {
        int count = 0;
        // A line counts once, however often it contains the text.
        for (const auto& [t, message] : logged) count += message.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    bool AnyLineContains(const std::string& part) const { return Count(part) > 0; }

    std::vector<std::pair<engine::LogType, std::string>> logged;

private:
    int m_Token = 0;
};

}  // namespace devicetest
