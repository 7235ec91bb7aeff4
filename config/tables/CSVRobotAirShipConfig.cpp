/*
 * Supplies the robot ship table's binding; its body is empty.
 */
#include "config/tables/CSVRobotAirShipConfig.h"

namespace game::CSV {

CSV_TABLE_BINDING(CSVRobotAirShipConfig) {}

}  // namespace game::CSV
