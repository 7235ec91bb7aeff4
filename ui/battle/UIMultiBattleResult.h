#pragma once

// The result screen of a multiplayer battle, opened with the logic server's
// S2CNotifyDoubleChallengeResult: win or loss, the rewards of a win, and per player (the
// signed-in one first) the damage, the damage taken and the fighting power. Closing it
// ends the battle before the scripts' multiplayer screen opens.

#include <array>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "protocol/messages/common.pb.h"
#include "ui/battle/MultipPlayerItem.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

class UIMultiBattleResult final : public game::UIBattleBase {
public:
    static constexpr const char* kTemplateName = "multiplayerBattle/UIMultiBattleResult";

    void SetParam(const game::ScreenParams& data) override;
    void CloseResult();

    bool Win() const { return bWin; }
    MultipPlayerItemResult* Row(int32_t index) const { return multipPlayerInfos.at(index).get(); }

protected:
    void OnInit() override;
    void OnShow() override;
    void OnClose() override;

private:
    void ShowPlayerInfo();

    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> lose;
    std::vector<game::pb::ProtoItem> protoItems;
    bool bWin = false;
    std::array<std::unique_ptr<MultipPlayerItemResult>, 2> multipPlayerInfos;
};

}  // namespace UI
