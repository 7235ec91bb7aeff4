#pragma once

#include "battle/core/BaseBattleField.h"

namespace game {

// Arena and friend fights: the data's battle type and start player, the stream reseeded.
class PVPBattleField : public BaseBattleField {
public:
    using BaseBattleField::BaseBattleField;

protected:
    void BeforeInitBattle(std::shared_ptr<BattleData> battleData) override;
    void AfterInitBattle(BattleData& battleData) override;
};

// PVP fights started from the galaxy, which report ship durability at the end.
class GalaxyPVPBattleField final : public PVPBattleField {
public:
    using PVPBattleField::PVPBattleField;

protected:
    bool needSendPrepare() const override { return true; }
};

}  // namespace game
