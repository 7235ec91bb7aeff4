#pragma once

// Records what reaches the engine's log while it is alive.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engine/Debug.h"

namespace game::testing {

class LogCapture {
public:
    struct Line {
        std::string message;
        std::string stack;
        engine::LogType type;
    };

    LogCapture()
        : m_Token(engine::Debug::AddLogMessageReceived(
              [this](const std::string& message, const std::string& stack, engine::LogType type) {
                  m_Lines.push_back({message, stack, type});
              })) {}
    ~LogCapture() { engine::Debug::RemoveLogMessageReceived(m_Token); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return m_Lines; }

    std::vector<std::string> Messages(engine::LogType type) const {
        std::vector<std::string> messages;
        for (const Line& line : m_Lines) {
            if (line.type == type) {
                messages.push_back(line.message);
            }
        }
        return messages;
    }

    std::vector<std::string> Errors() const { return Messages(engine::LogType::Error); }

    void Reset() { m_Lines.clear(); }

private:
    std::vector<Line> m_Lines;
    int m_Token;
};

}  // namespace game::testing
