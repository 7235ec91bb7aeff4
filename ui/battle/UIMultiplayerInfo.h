#pragma once

// The strip of a multiplayer battle, opened as "multiplayerBattle/UIMultiplayerBattle"
// beside the battle panel: both players' heads (the leader first) and a live bar of each
// one's share of the damage, refreshed at most every 500 ms of battle time.

#include <array>
#include <cstdint>
#include <memory>

#include "ui/battle/MultipPlayerItem.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

class UIMultiplayerInfo final : public game::UIBattleBase {
public:
    static constexpr const char* kTemplateName = "multiplayerBattle/UIMultiplayerBattle";

    int32_t LastRefreshTime() const { return m_LastRefreshTime; }
    MultipPlayerItem* Row(int32_t index) const { return multipPlayerInfos.at(index).get(); }

protected:
    void OnInit() override;
    void OnShow() override;
    void OnClose() override;

private:
    void UpdateBattleDurTime(int32_t battleDurTime);

    int32_t m_LastRefreshTime = 0;
    std::array<std::unique_ptr<MultipPlayerItem>, 2> multipPlayerInfos;
};

// The sum, as a float in the players' order, of every player's damage in the current
// battle's statistics; 0 without statistics.
float TotalMultiplayerDamage();

}  // namespace UI
