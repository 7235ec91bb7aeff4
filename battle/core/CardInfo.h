#pragma once

#include <cstdint>

#include "config/tables/CSVCardConfig_N.h"

namespace game {

// A card a ship brings into the battle: from a turret's equipment (its turret
// id) or from the crew (turret 0), used UseNum times.
class CardInfo {
public:
    // The most uses of one card a battle applies. The count comes from the server's data
    // (and the crew rows); every use is one modification object at the battle's start.
    static constexpr int32_t MaxUseNum = 1000;

    // The card row may be missing: the card's setup reports that card and skips it. A use
    // count above MaxUseNum is logged and taken as MaxUseNum.
    CardInfo(int32_t turrentId, int32_t cardId, int32_t useNum);

    int32_t TurrentID() const { return m_TurrentID; }
    int32_t CardId() const { return m_CardId; }
    int32_t UseNum() const { return m_UseNum; }
    // Null when the card has no row.
    const CSV::CSVCardConfig_N::Ptr& CardConfig() const { return m_CardConfig; }
    // The row's iSort; 0 without a row.
    int32_t SortValue() const { return m_CardConfig ? m_CardConfig->iSort : 0; }

private:
    int32_t m_TurrentID;
    int32_t m_CardId;
    int32_t m_UseNum;
    CSV::CSVCardConfig_N::Ptr m_CardConfig;
};

}  // namespace game
