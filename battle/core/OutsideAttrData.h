#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/core/EAttrType.h"
#include "config/tables/CSVAirShipLevelConfig.h"
#include "core/util/Dictionary.h"
#include "protocol/messages/common.pb.h"

namespace game {

// A ship's attributes from outside the battle (server values, the ship row's
// initial values, crew and super weapons), by kind, with the ship's level row.
class OutsideAttrData {
public:
    // Looks up the level row (KeyNotFoundException when there is none), then adds
    // the server's values, then the initial list read as (kind, parameter) pairs.
    // A kind named twice raises ArgumentException: use AddAttr to add to a kind.
    void Init(const std::vector<pb::PBAttrValue>& serverAttrValues,
              const std::optional<std::vector<int32_t>>& clientAttrValues, int32_t levelGroup, int32_t level);

    void AddAttr(EAttrType attrType, float attrValue);
    // 0 when the kind is absent.
    float GetAttrValue(EAttrType attrType) const;
    // MoveAccelerate: 1 + (value + percentage) / 10000; 0 for every other kind.
    float GetSpecialAttrValue(EAttrType attrType) const;
    // floor((base + flat) x (1 + percentage / 10000) + 0.01) of a base kind (a
    // multiple of 10); another kind logs an error and gives 0.
    int32_t GetAttrTotalValue(EAttrType attrType) const;

    const CSV::CSVAirShipLevelConfig::Ptr& LevelConfig() const { return m_LevelConfig; }

private:
    void InitServerAttr(const std::vector<pb::PBAttrValue>& serverAttrValues);
    void InitClientAttr(const std::vector<int32_t>& clientAttrValues);

    Dictionary<EAttrType, float> m_AttrDic;
    CSV::CSVAirShipLevelConfig::Ptr m_LevelConfig;
};

}  // namespace game
