#pragma once

// The statistics of one ship, turret, super weapon or plane in a battle: damage dealt and
// taken, hit points and shield. Adds add; updates overwrite.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace game {

class BattleData;

class EntityFightData {
public:
    virtual ~EntityFightData() = default;

    virtual const std::string& entityName() const { return m_entityName; }
    virtual void AddDamage(int64_t damage) { damageValue += damage; }
    virtual void AddHurt(int64_t hurt) { hurtValue += hurt; }
    virtual void UpdateHp(int32_t hp) { hpValue = hp; }
    virtual void UpdateShieldValue(int32_t shield) { shieldValue = shield; }
    // Works out the entry's name once, when the entry is made; `battleData` is the battle's.
    virtual void SetEntityName(const BattleData& battleData) = 0;

    void UpdateMaxHp(int32_t maxHp) { maxHpValue = maxHp; }
    void UpdateMaxShiledValue(int32_t maxShield) { maxShieldValue = maxShield; }

    int64_t damageValue = 0;
    int64_t hurtValue = 0;
    uint32_t srl = 0;
    int32_t maxShieldValue = 0;
    int32_t shieldValue = 0;
    int32_t maxHpValue = 0;
    int32_t hpValue = 0;
    int32_t configId = 0;

protected:
    EntityFightData(uint32_t entitySrl, int32_t entityConfigId) : srl(entitySrl), configId(entityConfigId) {}

    std::string m_entityName;
};

// Largest damage first; entries of equal damage keep their order.
template <class Entry>
void SortByDamage(std::vector<Entry*>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry* a, const Entry* b) { return a->damageValue > b->damageValue; });
}

}  // namespace game
