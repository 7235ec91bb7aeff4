#pragma once

#include "battle/core/IBattleGuideActions.h"

namespace app {

// What the tutorial's steps ask of the layers above the battle core, done by the client's
// own parts: the sound manager's music, the battle camera's animations, the guide's
// pop-ups and panel through the window manager, the chapter mode's friend aid and the
// registry's ships and monsters. A part the running battle lacks (no camera on the logic
// alone, no panel shown) is logged and skipped; a pop-up that cannot be shown leaves its
// step waiting, as the guide does without actions.
class ClientBattleGuideActions final : public game::IBattleGuideActions {
public:
    void PlayBGM(int32_t bgmId) override;
    void PlayCameraAnimation(int32_t cameraId, float delaySeconds) override;
    void OpenSelectPop(game::EBattleGuideTriggerType triggerType, const game::CSV::CSVBattleGuideConfig& row,
                       std::function<void()> complete) override;
    void OpenDialoguePop(int32_t guideId, std::function<void()> complete) override;
    void PlayPlaneSelectHint() override;
    void CallFriendAid(const game::AirShipInfo& ship) override;
    void WakeShips() override;
};

}  // namespace app
