#pragma once

// One use of a battle card on its ship: the card's generated function changes the ship's
// values, then its skill modification row (if any) changes the turrets' skills.

#include <cstdint>

#include "config/tables/CSVCardConfig_N.h"
#include "config/tables/CSVSkillModConfig.h"

namespace game {

class CardModData;

class ModifyCard {
public:
    // The card row is not null; the record outlives the card.
    ModifyCard(int32_t cardID, int32_t turrentID, int32_t sortValue, CSV::CSVCardConfig_N::Ptr cardConfig,
               CardModData& cardModData);

    int32_t SortValue() const { return m_SortValue; }
    int32_t CardID() const { return m_CardID; }

    void Use() const;

private:
    void AttrModify() const;
    void SkillModify() const;
    void ModifyCannonSkillAttr(const CSV::CSVSkillModConfig& skillModConfig) const;

    int32_t m_SortValue;
    int32_t m_CardID;
    int32_t m_TurrentID;
    CSV::CSVCardConfig_N::Ptr m_CardConfig;
    CardModData* m_CardModData;
};

}  // namespace game
