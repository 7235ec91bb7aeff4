#pragma once

// Writes the game events a test listens to as lines ("AirShipHpChanged 1 70"), in the
// order they are posted. The event center is emptied after each test.

#include <string>
#include <vector>

#include "core/events/GameEventCenter.h"
#include "tests/battle/kit/LineWriter.h"

namespace game::battletest {

class EventRecorder {
public:
    template <class... Args>
    void Listen(GameEventID id, const std::string& name) {
        GameEventCenter::Instance().RegisterEvent(
            id, LineWriter<Args...>(this, static_cast<uint64_t>(id), "EventRecorder", name, lines));
    }

    // The hp and shield events of air ships.
    void ListenToShipNumbers();

    // The hp, shield and death events of monsters.
    void ListenToMonsterNumbers();

    std::vector<std::string> lines;
};

}  // namespace game::battletest
