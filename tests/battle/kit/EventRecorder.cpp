/*
 * Subscribes a recorder to two groups of game events, the numbers of ships and those of monsters,
 * giving for each event the argument types its handler takes and the word its lines begin with.
 */
#include "tests/battle/kit/EventRecorder.h"

namespace game::battletest {

void EventRecorder::ListenToShipNumbers() {
    Listen<uint32_t, int32_t>(GameEventID::AirShipHpChanged, "AirShipHpChanged");
    Listen<uint32_t, int32_t>(GameEventID::AirShipMaxHpChanged, "AirShipMaxHpChanged");
    Listen<uint32_t, int32_t>(GameEventID::AirShipShieldChanged, "AirShipShieldChanged");
    Listen<uint32_t, int32_t>(GameEventID::AirShipMaxShieldChanged, "AirShipMaxShieldChanged");
    // This event carries the serial alone, so its line shows that the buff shield changed but not
    // its new value.
    Listen<uint32_t>(GameEventID::AirShipBuffShieldChanged, "AirShipBuffShieldChanged");
}

void EventRecorder::ListenToMonsterNumbers() {
    Listen<uint32_t, int32_t>(GameEventID::MonsterHpChanged, "MonsterHpChanged");
    Listen<uint32_t, int32_t>(GameEventID::MonsterShieldChanged, "MonsterShieldChanged");
    Listen<uint32_t>(GameEventID::MonsterDead, "MonsterDead");
}

}  // namespace game::battletest
