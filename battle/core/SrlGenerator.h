#pragma once

// The serials of one battle's entities, one counter per kind of entity, so that a
// serial also tells its kind. Each counter holds the last serial it handed out; the
// next is the counter plus 1 until the counter reaches the start of the next kind's
// range. 0 never names an entity: it is the answer once a range is used up. Each
// fighter registry owns one generator and resets it when its battle is disposed.
//
// The operations are virtual so that another battle implementation can replace them.

#include <cstdint>

namespace game {

class SrlGenerator {
public:
    SrlGenerator();
    virtual ~SrlGenerator() = default;

    // Air ships (mother ships) and super weapons: 1 to 1000.
    virtual uint32_t GenAirShipSrl();
    // 1001 to 2000.
    virtual uint32_t GenSubAirShipSrl();
    // Turrets: 2001 to 3000.
    virtual uint32_t GenConnonSrl();
    // Planes: 4001 to 5000.
    virtual uint32_t GenCbaSrl();
    // 5001 to 10,000,000.
    virtual uint32_t GenMonsterSrl();
    // View effects: 10,000,001 to 20,000,000.
    virtual uint32_t GenEffectSrl();
    // 20,000,001 to 30,000,000.
    virtual uint32_t GenBulletSrl();
    // 30,000,001 to 40,000,000.
    virtual uint32_t GenBuffEffectSrl();
    // 40,000,001 to 2,147,483,647.
    virtual uint32_t GenSummonsSrl();

    // Every counter back to the start of its range.
    virtual void ResetSrl();

protected:
    uint32_t m_AirShipSrl;
    uint32_t m_SubAirShipSrl;
    uint32_t m_CannonSrl;
    // Hangars draw no serials; the start of their range ends the turrets'.
    uint32_t m_HangarSrl;
    uint32_t m_CbaSrl;
    uint32_t m_MonsterSrl;
    uint32_t m_EffectSrl;
    uint32_t m_BulletSrl;
    uint32_t m_BuffEffectSrl;
    uint32_t m_SummonsSrl;
};

}  // namespace game
