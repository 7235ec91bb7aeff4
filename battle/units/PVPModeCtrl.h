#pragma once

// The mode of a ship-against-ship battle (the arena and the galaxy duels), of its galaxy
// fast fight and of its replay: a result controller of the mode's kind, stepped once per
// logic step, and the card controllers. Each kind makes its own result controller
// (NewResultCtrl); the rest is shared.

#include <memory>

#include "battle/core/BattleData.h"
#include "battle/units/ModeCtrlBase.h"
#include "battle/units/PVPBattleResultCtrl.h"

namespace game {

class PVPModeCtrl : public ModeCtrlBase {
public:
    void Init(BattleData& battleData, EPVPBattleType pvpBattleType);
    void Update(int32_t deltaTime) override;
    void Dispose() override;
    bool ResultReported() const override;
    // The kind the result controller holds (the fast fights and replays: their own's).
    EPVPBattleType GetPVPBattleType() const;

    PVPBattleResultCtrl* GetResultCtrl() const { return m_PVPBattleResultCtrl.get(); }

protected:
    virtual std::shared_ptr<PVPBattleResultCtrl> NewResultCtrl();

private:
    // Shared, so a step that ends the battle cannot free the controller under its own call.
    std::shared_ptr<PVPBattleResultCtrl> m_PVPBattleResultCtrl;
};

class FastFightPVPModelCtrl final : public PVPModeCtrl {
protected:
    std::shared_ptr<PVPBattleResultCtrl> NewResultCtrl() override;
};

class ReplayPVPModelCtrl final : public PVPModeCtrl {
protected:
    std::shared_ptr<PVPBattleResultCtrl> NewResultCtrl() override;
};

}  // namespace game
