#pragma once

// The galaxy-wide buff of the current room (a row of the galaxy buff table the server
// chose). It offers the row to the fleet modifiers and the information pop-up only while
// the galaxy scene is shown, and runs the two kinds that act through periodic requests: a
// preparation cost on every battle ship (5) and an energy recovery of the main fleet (6).
// The galaxy manager makes it on the first SetGalaxyBuff and ticks it last in its frame.
// Main thread only.

#include <cstdint>

#include "config/tables/CSVGalaxyBuffConfig.h"

namespace game {

enum class GalaxyBuffType : std::int32_t { GALAXY_BUFF_PREPARE_COST = 5, GALAXY_BUFF_ENERGY_RECOVERY = 6 };

class GalaxySceneBuff {
public:
    // A buff id without a row switches the buff off.
    void SetGalaxyBuff(std::int32_t buffId);
    // The row while the galaxy scene is shown, else null.
    CSV::CSVGalaxyBuffConfig::Ptr GalaxyBuffConfig() const;
    void Update();
    void RefreshGalaxyBuffIntervalTime();
    void GalaxyBuffIntervalTimeSendReq();
    void Clear();

    // The game time at which the next request is due; 0 for none.
    float IntervalTime() const { return mGalaxyBuffIntervalTime; }

private:
    float mGalaxyBuffIntervalTime = 0.0f;
    CSV::CSVGalaxyBuffConfig::Ptr mGalaxyBuffConfig;
};

}  // namespace game
