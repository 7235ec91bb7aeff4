#pragma once

// The preview's serials: one counter for every kind, so ships, cannons and bullets are
// numbered in the order they are made (main ship 1, its cannons, the first sub-ship, its
// cannons, ..., then the bullets as they are fired). Reset to 1 when the preview is rebuilt.

#include <cstdint>

#include "battle/core/SrlGenerator.h"

namespace game::NerroBattle {

class XSrlGenerator final : public SrlGenerator {
public:
    uint32_t GenSummonsSrl() override;
    uint32_t GenBuffEffectSrl() override;
    uint32_t GenBulletSrl() override;
    uint32_t GenEffectSrl() override;
    uint32_t GenMonsterSrl() override;
    uint32_t GenCbaSrl() override;
    uint32_t GenConnonSrl() override;
    uint32_t GenSubAirShipSrl() override;
    uint32_t GenAirShipSrl() override;
    void ResetSrl() override;

    // The next serial, then one more.
    uint32_t GetSrl();

private:
    uint32_t m_Srl = 1;
};

}  // namespace game::NerroBattle
