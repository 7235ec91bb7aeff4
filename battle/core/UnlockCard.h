#pragma once

// One turret of a ship's fort list, unlocked at the start of the battle: using the card
// spawns the turret with its equipment's values and its model.

#include <cstdint>
#include <unordered_map>

namespace game {

class CannonInitData;
class ICannonCarrier;

class UnlockCard {
public:
    // Turret id to model id, from the ship's skin.
    using TowerModDict = std::unordered_map<int32_t, int32_t>;

    UnlockCard(int32_t turrentID, int32_t equipID, int32_t attackValue)
        : m_TurrentID(turrentID), m_EquipID(equipID), m_AttackValue(attackValue) {}

    // An equipment without a row, or a turret without a row where its model is needed,
    // is logged and spawns nothing.
    void Use(ICannonCarrier& airShip, const TowerModDict& towerModDict) const;

private:
    bool FillInitData(const TowerModDict& towerModDict, CannonInitData& initData) const;

    int32_t m_TurrentID;
    int32_t m_EquipID;
    int32_t m_AttackValue;
};

}  // namespace game
