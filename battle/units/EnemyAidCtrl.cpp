/*
 * Turns the Attacker ships of the reinforcement list into commands and steps them until Dispose
 * drops them. The commands point into that list, so its ship records have to outlive them.
 */
#include "battle/units/EnemyAidCtrl.h"

#include "battle/units/ModeMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::EnemyAidCtrl;

void EnemyAidCtrl::Init(int32_t dungeonID, AirShipInfoList& reinforceShips) {
    HOTFIX_HOOK(Method::Init, void, this, dungeonID, &reinforceShips);
    int32_t index = 0;
    for (const std::unique_ptr<AirShipInfo>& ship : reinforceShips) {
        if (!ship || ship->FactionType != EFactionType::Attacker) {
            continue;
        }
        m_Cmds.emplace_back(std::make_unique<EnemyAidCMD>())->Init(*ship, dungeonID, index);
        // Counts Attacker ships, not list positions: in a list of Attacker, other, Attacker, the
        // last ship takes text 1.
        index += 1;
    }
}

void EnemyAidCtrl::Update(int32_t ms) {
    HOTFIX_HOOK(Method::Update, void, this, ms);
    // A reinforcement's arrival adds no command, so the list is stable while walked.
    for (const std::unique_ptr<EnemyAidCMD>& cmd : m_Cmds) {
        cmd->Update(ms);
    }
}

void EnemyAidCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    m_Cmds.clear();
}

}  // namespace game
