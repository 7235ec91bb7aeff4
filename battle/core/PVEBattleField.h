#pragma once

#include "battle/core/BaseBattleField.h"

namespace game {

// Chapters: every ship on the Defense side, the chapter mode; the stream is not reseeded.
class PVEBattleField : public BaseBattleField {
public:
    using BaseBattleField::BaseBattleField;

protected:
    void BeforeInitBattle(std::shared_ptr<BattleData> battleData) override;
    void AfterInitBattle(BattleData& battleData) override;
};

// Chapters started from the galaxy, which report ship durability at the end.
class GalaxyPVEBattleField final : public PVEBattleField {
public:
    using PVEBattleField::PVEBattleField;

protected:
    bool needSendPrepare() const override { return true; }
};

}  // namespace game
