#pragma once

#include "battle/core/BaseBattleField.h"

namespace game {

// Fast fights against galaxy enemies: logic only, no camera or ship view; the data is
// kept for a replay.
class GalaxyFastBattleField final : public BaseBattleField {
public:
    using BaseBattleField::BaseBattleField;

    void InitBattleCamera() override {}
    void CheckShowShipView() override {}

protected:
    void BeforeInitBattle(std::shared_ptr<BattleData> battleData) override;
    void AfterInitBattle(BattleData& battleData) override;
};

// The replay of a fast fight against a galaxy enemy, shown over a paused galaxy.
class GalaxyReplayBattleField final : public BaseBattleField {
public:
    using BaseBattleField::BaseBattleField;

protected:
    void BeforeInitBattle(std::shared_ptr<BattleData> battleData) override;
    void AfterInitBattle(BattleData& battleData) override;
};

}  // namespace game
