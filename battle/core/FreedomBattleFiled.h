#pragma once

#include "battle/core/BaseBattleField.h"

namespace game {

// Freedom fights: the data's sub-type, enemy reinforcements and the freedom mode.
class FreedomBattleFiled : public BaseBattleField {
public:
    using BaseBattleField::BaseBattleField;

protected:
    void BeforeInitBattle(std::shared_ptr<BattleData> battleData) override;
    void AfterInitBattle(BattleData& battleData) override;
};

// Freedom fights started from the galaxy, which report ship durability at the end.
class GalaxyFreedomBattleField final : public FreedomBattleFiled {
public:
    using FreedomBattleFiled::FreedomBattleFiled;

protected:
    bool needSendPrepare() const override { return true; }
};

// Fast freedom fights in the galaxy: logic only, no camera or ship view; the data is kept
// for a replay.
class GalaxyFastFreedomBattleField final : public FreedomBattleFiled {
public:
    using FreedomBattleFiled::FreedomBattleFiled;

    void InitBattleCamera() override {}
    void CheckShowShipView() override {}

protected:
    bool needSendPrepare() const override { return true; }
    void BeforeInitBattle(std::shared_ptr<BattleData> battleData) override;
    void AfterInitBattle(BattleData& battleData) override;
};

// The replay of a fast freedom fight, with its view.
class GalaxyFastFreeReplayBattle final : public FreedomBattleFiled {
public:
    using FreedomBattleFiled::FreedomBattleFiled;

protected:
    void AfterInitBattle(BattleData& battleData) override;
};

}  // namespace game
