#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <string>
#include <vector>

#include "platform/tasks/Task.h"

// Resets the scheduler around each test, records what reaches the unhandled exception
// handler, and drives frames on virtual time (60 a second).
class TaskTest : public ::testing::Test {
protected:
    void SetUp() override {
        tasks::ResetForTests();
        tasks::SetUnhandledExceptionHandler([this](std::exception_ptr error) { unhandled.push_back(What(error)); });
    }
    void TearDown() override { tasks::ResetForTests(); }

    // One frame as the engine runs it: the clock moves, then the continuation step.
    void Frame(float delta = 1.0f / 60, float timeScale = 1.0f) {
        time += delta * timeScale;
        unscaledTime += delta;
        tasks::RunFrame(time, unscaledTime);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    static std::string What(std::exception_ptr error) {
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return e.what();
        } catch (...) {
            return "?";
        }
    }

    float time = 0;
    float unscaledTime = 0;
    std::vector<std::string> unhandled;
};
