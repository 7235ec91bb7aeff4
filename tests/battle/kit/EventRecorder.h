#pragma once

// Writes the game events a test listens to as lines ("AirShipHpChanged 1 70"), in the
// order they are posted. The event center is emptied after each test.

#include <string>
#include <vector>

#include "core/events/GameEventCenter.h"
#include "tests/battle/kit/RecordingPresenter.h"

namespace game::battletest {

class EventRecorder {
public:
    template <class... Args>
    void Listen(GameEventID id, const std::string& name) {
        GameEventCenter::Instance().RegisterEvent(
            id, LineWriter<Args...>(this, static_cast<uint64_t>(id), "EventRecorder", name, lines));
    }

    // The hp and shield events of air ships.
    void ListenToShipNumbers() {
        Listen<uint32_t, int32_t>(GameEventID::AirShipHpChanged, "AirShipHpChanged");
        Listen<uint32_t, int32_t>(GameEventID::AirShipMaxHpChanged, "AirShipMaxHpChanged");
        Listen<uint32_t, int32_t>(GameEventID::AirShipShieldChanged, "AirShipShieldChanged");
        Listen<uint32_t, int32_t>(GameEventID::AirShipMaxShieldChanged, "AirShipMaxShieldChanged");
        Listen<uint32_t>(GameEventID::AirShipBuffShieldChanged, "AirShipBuffShieldChanged");
    }

    // The hp, shield and death events of monsters.
    void ListenToMonsterNumbers() {
        Listen<uint32_t, int32_t>(GameEventID::MonsterHpChanged, "MonsterHpChanged");
        Listen<uint32_t, int32_t>(GameEventID::MonsterShieldChanged, "MonsterShieldChanged");
        Listen<uint32_t>(GameEventID::MonsterDead, "MonsterDead");
    }

    std::vector<std::string> lines;
};

}  // namespace game::battletest
