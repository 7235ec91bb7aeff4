#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>

#include "platform/engine/Component.h"

namespace engine {

// The in-game debug console: keeps the latest engine log entries for a developer to
// read on the device. Headless it only keeps them.
class DebugConsole : public Behaviour {
public:
    static constexpr std::size_t Capacity = 200;

    void Awake() override;
    void OnDestroy() override;

    // The kept entries, oldest first. Entries arrive from any thread that logs.
    std::deque<std::string> Entries() const;

private:
    mutable std::mutex m_Mutex;
    std::deque<std::string> m_Entries;
    int m_Token = 0;
};

}  // namespace engine
