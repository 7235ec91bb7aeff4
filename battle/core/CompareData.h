#pragma once

// The comparison of one battle start: a record per compared ship, by server serial, in
// the order the ships were added.

#include <cstdint>
#include <vector>

#include "battle/core/BattleDataCheckManager.h"
#include "core/util/Dictionary.h"
#include "protocol/messages/compare_records.pb.h"

namespace game {

struct AirShipInfo;

class BattleDataCheckManager::CompareData : public IClear {
public:
    // A server serial met twice keeps its first record; the second ship is logged and dropped.
    void AddShip(const AirShipInfo& airShipInfo, IBattleCheckUnits& units);
    std::vector<pb::ProtoCompareShipAttr> ToProto() const;
    // Returns the ship records to their pool.
    void Clear() override;

    Dictionary<int64_t, CompareShipAttr*> m_AllCompareData;
};

}  // namespace game
