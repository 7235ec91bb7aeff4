#pragma once

// The galaxy challenges' battle road on the client: the galaxy's pause and scene, the
// window manager, the current Lua screen, the battle manager's galaxy starts and the
// fast-fight result pop-up.

#include "galaxy/world/IGalaxyBattleRoad.h"

namespace app {

class ClientGalaxyBattleRoad final : public game::IGalaxyBattleRoad {
public:
    void PauseGalaxy() override;
    void CloseScreens() override;
    void LeaveGalaxyScene() override;
    void DisposeBattle() override;
    void HideLuaScreen() override;
    std::shared_ptr<game::BattleData> Convert(const Converter& convert) override;
    void StartFriendFight(std::shared_ptr<game::BattleData> data, std::int64_t fromPlayerId) override;
    void StartFreedom(std::shared_ptr<game::BattleData> data, game::EFreedomSubType subType) override;
    void StartFastFight(std::shared_ptr<game::BattleData> data, game::EFreedomSubType subType) override;
    void SetBackData(std::shared_ptr<game::BattleData> data) override;
    void CommonDisposeBattle() override;
    void OpenFastFightResult(std::shared_ptr<game::pb::S2CChallengeMonsterMineResult> result) override;
};

}  // namespace app
