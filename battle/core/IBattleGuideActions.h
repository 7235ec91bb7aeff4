#pragma once

// What the tutorial's steps ask of the layers above the battle core: music, the battle
// camera, the guide's pop-ups and panel, the chapter mode's reinforcements and the
// units' AI. Those layers install it on BattleGuideMgr; without it the steps that need
// them are logged and wait. Main thread.

#include <cstdint>
#include <functional>

#include "battle/core/EBattleGuideTriggerType.h"

namespace game {

class AirShipInfo;

namespace CSV {
class CSVBattleGuideConfig;
}

class IBattleGuideActions {
public:
    virtual ~IBattleGuideActions() = default;

    virtual void PlayBGM(int32_t bgmId) = 0;
    virtual void PlayCameraAnimation(int32_t cameraId, float delaySeconds) = 0;
    // Opens "guide/GuildeSelectPop"; the pop-up hands the pick to the main ship's card
    // controller and then calls `complete`.
    virtual void OpenSelectPop(EBattleGuideTriggerType triggerType, const CSV::CSVBattleGuideConfig& row,
                               std::function<void()> complete) = 0;
    // Opens "guide/GuideDialoguePop"; it calls `complete` when the dialogue ends.
    virtual void OpenDialoguePop(int32_t guideId, std::function<void()> complete) = 0;
    // The battle guide panel's plane-selection hint.
    virtual void PlayPlaneSelectHint() = 0;
    // The chapter mode's friend-aid controller brings `ship` in when it is one of its aid
    // ships not yet called.
    virtual void CallFriendAid(const AirShipInfo& ship) = 0;
    // Every air ship of the registry starts its AI; every monster's move speed becomes 0.
    virtual void WakeShips() = 0;
};

}  // namespace game
