#pragma once

#include "battle/core/BaseBattleField.h"

namespace game {

// The fights of a multi-person room: a freedom fight on a reseeded stream, with the
// multiplayer information screen over the ship view.
class MultiPersonBattleFiled final : public BaseBattleField {
public:
    using BaseBattleField::BaseBattleField;

    void CheckShowShipView() override;

protected:
    void BeforeInitBattle(std::shared_ptr<BattleData> battleData) override;
    void AfterInitBattle(BattleData& battleData) override;
};

}  // namespace game
