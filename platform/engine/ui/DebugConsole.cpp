/*
 * Subscribes to the engine log from Awake to OnDestroy and keeps the latest messages under a
 * mutex.
 */
#include "platform/engine/ui/DebugConsole.h"

#include "platform/engine/Debug.h"

namespace engine {

void DebugConsole::Awake() {
    m_Token = Debug::AddLogMessageReceived([this](const std::string& message, const std::string&, LogType) {
        std::lock_guard lock(m_Mutex);
        // Dropping the oldest first keeps the size at 200: message 201 pushes out message 1.
        if (m_Entries.size() == Capacity) m_Entries.pop_front();
        m_Entries.push_back(message);
    });
}

std::deque<std::string> DebugConsole::Entries() const {
    std::lock_guard lock(m_Mutex);
    return m_Entries;
}

void DebugConsole::OnDestroy() { Debug::RemoveLogMessageReceived(m_Token); }

}  // namespace engine
