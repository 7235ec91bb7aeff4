#pragma once

// The enemy reinforcements of a freedom or multiplayer battle: one command per Attacker
// ship of the battle data's aid list, in order, stepped at the end of every logic step.
// The field creates it after the registry and before the mode controller.

#include <memory>
#include <vector>

#include "battle/core/IBattleLogicParts.h"
#include "battle/units/EnemyAidCMD.h"

namespace game {

class EnemyAidCtrl final : public IEnemyAidCtrl {
public:
    void Init(int32_t dungeonID, AirShipInfoList& reinforceShips) override;
    void Update(int32_t ms) override;
    void Dispose() override;

    const std::vector<std::unique_ptr<EnemyAidCMD>>& Cmds() const { return m_Cmds; }

private:
    std::vector<std::unique_ptr<EnemyAidCMD>> m_Cmds;
};

}  // namespace game
