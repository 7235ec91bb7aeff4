/*
 * Gives engine tests a freshly reset engine, a captured log and a component that writes down its
 * lifecycle calls. A test steps time with Frame, which runs one engine frame, and then looks at
 * the log entries or at a journal. The log callback holds the fixture's address and appends to its
 * list under a mutex. The journal belongs to the test and is shared by the recorders given its
 * address, so it shows the order of calls across objects.
 */
#pragma once

#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"

namespace enginetest {

struct LogEntry {
    std::string message;
    engine::LogType type;
};

// A fresh engine per test, the console quiet and the log captured.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Engine::Reset();
        engine::Debug::SetConsoleOutput(false);
        // Subscribed after the reset, so the entries collected start with the fresh engine. The
        // middle argument of the callback is not kept.
        m_LogToken = engine::Debug::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, engine::LogType type) {
                std::lock_guard lock(m_LogMutex);
                logs.push_back({message, type});
            });
    }
    void TearDown() override { engine::Engine::Reset(); }

    static constexpr float kFrame = 1.0f / 60.0f;
    static void Frame(float delta = kFrame) { engine::Engine::Frame(delta); }

    int CountLogs(engine::LogType type) const {
        int count = 0;
        for (const auto& entry : logs) {
            count += entry.type == type ? 1 : 0;
        }
        return count;
    }

    std::vector<LogEntry> logs;

private:
    int m_LogToken = 0;
    std::mutex m_LogMutex;  // entries may come from other threads
};

// Writes "<object name>.<hook>" to a shared journal for every lifecycle hook.
class Recorder : public engine::Behaviour {
public:
    // The journal is borrowed and must outlive the component, because OnDestroy writes to it too.
    explicit Recorder(std::vector<std::string>* journal) : m_Journal(journal) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool focused) override { Note(focused ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Note("Quit"); }

protected:
    // The name is read at the time of the call; an object called "Before" gives "Before.Update".
    void Note(const char* hook) { m_Journal->push_back(name() + "." + hook); }

private:
    std::vector<std::string>* m_Journal;
};

}  // namespace enginetest
