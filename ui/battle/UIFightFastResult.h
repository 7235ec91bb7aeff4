#pragma once

// The result pop-up of a fast fight ("fightfast/fightFastResultPanel"), opened with the
// result message: win or loss, the rewards, the player's ships with their readiness loss,
// and for mine battles an automatic close after "QuickBattleClosePanelTime" seconds.
// Closing returns to the galaxy; the replay runs the kept battle again.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/common.pb.h"
#include "ui/battle/FightFastPlayerItem.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

class UIFightFastResult final : public game::UIPopupBase {
public:
    static constexpr const char* kTemplateName = "fightfast/fightFastResultPanel";

    // The galaxy's way back from a battle (the galaxy world installs it); none: nothing.
    static void SetBattleResultToGalaxy(std::function<void()> back) { s_BattleResultToGalaxy = std::move(back); }

    void SetParam(const game::ScreenParams& data) override;
    void CloseUI();
    void OnReplay();

    bool Win() const { return bWin; }
    bool ShowTime() const { return bShowTime; }
    FightFastPlayerItem* SelfItem() const { return selfFightFastPlayer.get(); }

protected:
    void OnShow() override;
    void OnUpdate() override;

private:
    void ShowLeftTIme();
    void ShowRewards(bool mine);
    void DisposeSide();

    static inline std::function<void()> s_BattleResultToGalaxy;

    engine::Ref<engine::GameObject> win;
    engine::Ref<engine::GameObject> fail;
    engine::Ref<engine::GameObject> award;
    engine::Ref<engine::GameObject> noward;
    std::unique_ptr<FightFastPlayerItem> selfFightFastPlayer;
    bool bWin = false;
    std::vector<game::pb::ProtoItem> protoItems;
    bool bShowTime = false;
    engine::Ref<engine::Text> txtShowtime;
    int32_t showTimeSec = 0;
    float timeCount = 0.0f;
};

}  // namespace UI
