#pragma once

// The top part of every battle but the damage test: besides the shared labels it holds
// the pause button, the speed button that cycles X1, X2, X3 (stored as the battle speed
// preference), the skip button that unlocks after "SkipFreeBattleTime" ms of real time
// with its delay slider, the developer's test pause button and the dungeon time bar.
// The HUD part is chosen by the battle kind.

#include <cstdint>

#include "core/events/Timer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "ui/battle/UITopBasePanel.h"

namespace UI {

class UITopPanel final : public UITopBasePanel {
public:
    static constexpr const char* kSpeedPrefKey = "AirShip_TimeScale";
    static constexpr int32_t kMultiplayerBarrierType = 9;
    static constexpr int32_t kNoPauseFreedomBarrierType = 5;

    void Init(engine::Transform* transTopPanel) override;
    void Dispose() override;

    int32_t CurTimerScale() const { return m_curTimerScale; }
    bool SkipGray() const { return btn_Skip_gray; }

private:
    void InitCom(engine::Transform* transTopPanel);
    void InitShow();
    void TimScaleChange();
    void ShowSkipBtn();
    void OnSkipDelayEnd();
    void ShowStopBtn();
    void Register();
    void UnRegister();
    void UpdateBattleDurTime(int32_t battleDurTime) override;
    void OnDungeonTimeChange(int32_t curTime, int32_t totalTime);
    void StopBtnClickHandler();
    void SpeedBtnClickHandler();
    void SkipBtnClickHandler();
    void StopBtnClickTest();
    void OnTestTick();
    void OnTestFreeze();

    engine::Ref<engine::Button> btn_Stop;
    engine::Ref<engine::GameObject> txt_Stop;
    engine::Ref<engine::Button> btn_Speed;
    engine::Ref<engine::Button> btn_Skip;
    engine::Ref<engine::Slider> skipSlider;
    bool btn_Skip_gray = false;
    engine::Ref<engine::Button> btn_Stop_test;
    engine::Ref<engine::Text> tex_TimeScale;
    engine::Ref<engine::Text> tex_time;
    int32_t m_curTimerScale = 1;
    bool Time_init = false;
    int32_t time_init = 0;
    bool is_show = false;
    int32_t barrierType = 0;
    engine::Ref<engine::GameObject> go_timeFill;
    engine::Ref<engine::Image> img_TimeFilled;
    engine::Ref<engine::Text> tex_TimeInfo;
    float skipBtnShowTime = 0.0f;
    game::Zarn::Utils::Timer::Handle testTickHandle;
    game::Zarn::Utils::Timer::Handle testFreezeHandle;
};

}  // namespace UI
