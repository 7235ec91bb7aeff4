/*
 * Drives the battle's top bar: pause, speed, skip with its unlock delay, the test pause and the
 * dungeon time bar. Init reads the level's barrier type, binds the nodes, picks the HUD part and
 * registers the handlers; after that, clicks, battle time and DungeonTime events move the labels
 * and timers. The barrier type must be known before the nodes are bound, because the stop button's
 * form depends on it. Nodes that are not found leave empty references, which are tested before
 * use. Dispose takes the handlers off and cancels the timers, whose callbacks are bound to this
 * object.
 */
#include "ui/battle/UITopPanel.h"

#include <cmath>
#include <memory>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleUtils.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/view/MaterialExtensions.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tween/Tweeners.h"
#include "ui/battle/LangText.h"
#include "ui/battle/TopHudParts.h"
#include "ui/battle/UIPVPTopHudPart.h"
#include "ui/battle/UiBattleMethodNumbers.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UITopPanel;
using game::AirShipBattleMgr;
using game::GameEventCenter;
using game::GameEventID;
using game::Zarn::Utils::Timer;

constexpr const char* kInstructionPop = "multiplayerBattle/UIMultipInstruction";
constexpr const char* kPausePop = "airship/pausePop";
// The test countdown's first value and the delay before OnTestFreeze, kept equal by sharing this
// constant.
constexpr int32_t kTestRunSeconds = 60;
constexpr float kSkipFadeSeconds = 0.5f;

// A null node or a child that is not found gives an empty Ref, so callers test the result.
template <class T>
engine::Ref<T> ComponentAt(engine::Transform* node, const char* path) {
    engine::Transform* child = node != nullptr ? node->Find(path) : nullptr;
    return child != nullptr ? engine::Ref<T>(child->GetComponent<T>()) : engine::Ref<T>();
}

}  // namespace

void UITopPanel::Init(engine::Transform* transTopPanel) {
    HOTFIX_HOOK(Method::Init, void, this);
    if (transTopPanel != nullptr) transTopPanel->gameObject()->SetActive(true);
    const auto level = game::CSV::CSVLevelDataConfig::Get(AirShipBattleMgr::Instance().DungeonID());
    // Read before InitCom, which calls ShowStopBtn and tests it. An unknown dungeon gives 0, which
    // matches neither the multiplayer type (9) nor the no-pause type (5).
    barrierType = level ? level->iBarrierType : 0;
    InitCom(transTopPanel);
    m_curTimerScale = 1;
    // Needs the label bound by InitCom, and also sends 1 to the preference and the battle manager,
    // so all three start equal.
    TimScaleChange();
    InitShow();
    ShowCurrentSpAndCoins();
    Register();
    is_show = true;
}

void UITopPanel::InitCom(engine::Transform* transTopPanel) {
    HOTFIX_HOOK(Method::InitCom, void, this);
    btn_Stop = ComponentAt<engine::Button>(transTopPanel, "stop");
    if (btn_Stop) {
        if (engine::Transform* label = btn_Stop->transform()->Find("txt_Stop")) {
            txt_Stop = label->gameObject();
            txt_Stop->SetActive(true);
        }
    }
    btn_Speed = ComponentAt<engine::Button>(transTopPanel, "speed");
    btn_Skip = ComponentAt<engine::Button>(transTopPanel, "skipBtn");
    btn_Stop_test = ComponentAt<engine::Button>(transTopPanel, "stop_test");
    if (btn_Skip) {
        btn_Skip->gameObject()->SetActive(true);
        game::MaterialExtensions::SetTransformGrey(btn_Skip->transform(), true);
    }
    // Set before ShowSkipBtn starts the delay, since OnSkipDelayEnd is what clears it.
    btn_Skip_gray = true;
    skipSlider = ComponentAt<engine::Slider>(transTopPanel, "skipSlider");
    if (skipSlider) skipSlider->gameObject()->SetActive(true);
    BindCommon(transTopPanel);
    tex_TimeScale = ComponentAt<engine::Text>(transTopPanel, "speed/timeScale");
    tex_time = ComponentAt<engine::Text>(transTopPanel, "txt_time");
    const game::EBattleType battleType = AirShipBattleMgr::Instance().BattleType();
    switch (battleType) {
        case game::EBattleType::Freedom:
            InitTopHudCom(std::make_unique<UIFreedomTopHudPart>(), "PVE_FreedomHud");
            break;
        case game::EBattleType::PVP: InitTopHudCom(std::make_unique<UIPVPTopHudPart>(), "PVPHud"); break;
        case game::EBattleType::PVE: InitTopHudCom(std::make_unique<UIPVETopHudPart>(), "PVE_FreedomHud"); break;
        // An unhandled kind is logged and gets no HUD part here; the skip button, stop button and
        // time bar are still set up.
        default:
            game::Log::err(fmt::format("Error 没处理的战斗类型  请检查!!!  battleType  {0}", game::ToText(battleType)));
            break;
    }
    ShowSkipBtn();
    ShowStopBtn();
    if (engine::Transform* timeFill = transTopPanel != nullptr ? transTopPanel->Find("timeFill") : nullptr) {
        go_timeFill = timeFill->gameObject();
        img_TimeFilled = ComponentAt<engine::Image>(timeFill, "fillImg");
        tex_TimeInfo = ComponentAt<engine::Text>(timeFill, "infoTex");
        // Hidden until the first DungeonTime event, so a battle that sends none does not show the
        // bar.
        go_timeFill->SetActive(false);
    }
}

void UITopPanel::TimScaleChange() {
    HOTFIX_HOOK(Method::TimScaleChange, void, this);
    // The speed button only counts up, and the wrap happens here: 3 becomes 4, then 1, before the
    // label, the preference and the battle manager see it.
    if (m_curTimerScale >= 4) m_curTimerScale = 1;
    if (tex_TimeScale) tex_TimeScale->SetText(fmt::format("X{0}", m_curTimerScale));
    engine::PlayerPrefs::SetInt(kSpeedPrefKey, m_curTimerScale);
    AirShipBattleMgr::Instance().ChangeTimeScale(m_curTimerScale);
}

void UITopPanel::SpeedBtnClickHandler() {
    HOTFIX_HOOK(Method::SpeedBtnClickHandler, void, this);
    ++m_curTimerScale;
    TimScaleChange();
}

void UITopPanel::ShowSkipBtn() {
    HOTFIX_HOOK(Method::ShowSkipBtn, void, this);
    // The setting is in milliseconds while the timer and the slider work in seconds: 10000 gives
    // 10.
    skipBtnShowTime = game::CSV::CSVGlobalParam::GetNumberByKey("SkipFreeBattleTime") * 0.001f;
    if (skipSlider) {
        skipSlider->SetRange(skipSlider->minValue(), skipBtnShowTime);
        skipSlider->SetValue(0.0f);
    }
    Timer::In(skipBtnShowTime, ENGINE_DELEGATE(this, &UITopPanel::OnSkipDelayEnd), &skipTimerHandle);
}

void UITopPanel::OnSkipDelayEnd() {
    HOTFIX_HOOK(Method::OnSkipDelayEnd, void, this);
    if (btn_Skip) game::MaterialExtensions::SetTransformGrey(btn_Skip->transform(), false);
    btn_Skip_gray = false;
}

void UITopPanel::ShowStopBtn() {
    HOTFIX_HOOK(Method::ShowStopBtn, void, this);
    // Multiplayer turns the pause button into an instruction button, in step with
    // StopBtnClickHandler, and hides the test pause.
    if (barrierType != kMultiplayerBarrierType) return;
    if (btn_Stop) {
        if (auto* label = btn_Stop->gameObject()->GetComponentInChildren<engine::Text>(true)) label->SetText("指令");
    }
    if (btn_Stop_test) btn_Stop_test->gameObject()->SetActive(false);
}

void UITopPanel::InitShow() {
    HOTFIX_HOOK(Method::InitShow, void, this);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    if (mgr.BattleType() == game::EBattleType::Freedom && barrierType == kNoPauseFreedomBarrierType && btn_Stop) {
        btn_Stop->gameObject()->SetActive(false);
    }
    InitRoundShow();
}

void UITopPanel::Register() {
    HOTFIX_HOOK(Method::Register, void, this);
    RegisterCommon();
    GameEventCenter::Instance().RegisterEvent(GameEventID::DungeonTime,
                                              ENGINE_DELEGATE(this, &UITopPanel::OnDungeonTimeChange));
    if (btn_Stop) btn_Stop->onClick().AddListener(ENGINE_DELEGATE(this, &UITopPanel::StopBtnClickHandler));
    if (btn_Speed) btn_Speed->onClick().AddListener(ENGINE_DELEGATE(this, &UITopPanel::SpeedBtnClickHandler));
    if (btn_Skip) btn_Skip->onClick().AddListener(ENGINE_DELEGATE(this, &UITopPanel::SkipBtnClickHandler));
    if (btn_Stop_test) btn_Stop_test->onClick().AddListener(ENGINE_DELEGATE(this, &UITopPanel::StopBtnClickTest));
}

// Mirrors Register: a handler added there needs its removal here, or a later event or click would
// call into a disposed panel.
void UITopPanel::UnRegister() {
    HOTFIX_HOOK(Method::UnRegister, void, this);
    UnRegisterCommon();
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::DungeonTime,
                                                ENGINE_DELEGATE(this, &UITopPanel::OnDungeonTimeChange));
    if (btn_Stop) btn_Stop->onClick().RemoveAllListeners();
    if (btn_Speed) btn_Speed->onClick().RemoveAllListeners();
    if (btn_Skip) btn_Skip->onClick().RemoveListener(ENGINE_DELEGATE(this, &UITopPanel::SkipBtnClickHandler));
    if (btn_Stop_test) btn_Stop_test->onClick().RemoveListener(ENGINE_DELEGATE(this, &UITopPanel::StopBtnClickTest));
}

void UITopPanel::UpdateBattleDurTime(int32_t battleDurTime) {
    HOTFIX_HOOK(Method::UpdateBattleDurTime, void, this, battleDurTime);
    if (!ShowDurTime(battleDurTime)) return;
    // The slider is checked once: the battle time moves at every step.
    engine::Slider* slider = skipSlider.get();
    if (slider == nullptr || !slider->gameObject()->activeSelf()) return;
    // With a 10 second delay and 4 seconds left the slider stands at 6. At 0 left it is hidden,
    // and the active check above then ends later calls early.
    const float left = skipTimerHandle.DurationLeft();
    if (left <= 0.0f) slider->gameObject()->SetActive(false);
    slider->SetValue(skipBtnShowTime - left);
}

void UITopPanel::OnDungeonTimeChange(int32_t curTime, int32_t totalTime) {
    HOTFIX_HOOK(Method::OnDungeonTimeChange, void, this, curTime, totalTime);
    // The first event swaps the stop label for the time bar; later ones find the bar active and
    // only refresh it.
    if (go_timeFill && !go_timeFill->activeSelf()) {
        if (txt_Stop) txt_Stop->SetActive(false);
        go_timeFill->SetActive(true);
    }
    const int32_t left = totalTime - curTime;
    const int32_t timeScale = engine::Mathf::ToInt32Truncate(AirShipBattleMgr::Instance().GetTimeScale());
    if (tex_TimeInfo) tex_TimeInfo->SetText(game::BattleUtils::MillisecondsToMinutesSeconds(left, timeScale));
    // Cast before dividing, as integer division would give 0 for any partial time: 60000 left of
    // 90000 fills about 0.67.
    if (img_TimeFilled) img_TimeFilled->SetFillAmount(static_cast<float>(left) / static_cast<float>(totalTime));
}

void UITopPanel::StopBtnClickHandler() {
    HOTFIX_HOOK(Method::StopBtnClickHandler, void, this);
    // Multiplayer returns before PauseBattle, so this press opens the instruction screen without
    // pausing the battle.
    if (barrierType == kMultiplayerBarrierType) {
        game::UIScreenTable::Open(kInstructionPop);
        return;
    }
    AirShipBattleMgr::Instance().PauseBattle();
    game::UIScreenTable::Open(kPausePop);
}

void UITopPanel::SkipBtnClickHandler() {
    HOTFIX_HOOK(Method::SkipBtnClickHandler, void, this);
    if (btn_Skip_gray) {
        const float secondsLeft = std::floor(skipTimerHandle.DurationLeft());
        game::LuaScriptManager::Instance().Toast(FormatLang(Lang("Can_Not_Skip"), secondsLeft));
        return;
    }
    if (canvasgroup_mask) {
        canvasgroup_mask->gameObject()->SetActive(true);
        // Copied into the callback so that the tween does not reach through this panel, which may
        // be gone before the fade ends.
        engine::Ref<engine::CanvasGroup> mask = canvasgroup_mask;
        tween::To<float>([] { return 0.0f; },
                         [mask](float alpha) {
                             if (mask) mask->SetAlpha(alpha);
                         },
                         1.0f, kSkipFadeSeconds)
            ->SetTarget(mask.get());
    }
    // Called without waiting for the fade, and also when there is no mask.
    AirShipBattleMgr::Instance().SkipBattle();
}

void UITopPanel::StopBtnClickTest() {
    HOTFIX_HOOK(Method::StopBtnClickTest, void, this);
    // Time_init starts false, so the first press goes to the branch below and sets the time scale
    // to 1; a press while it is true stops time at once.
    if (Time_init) {
        engine::Time::SetTimeScale(0.0f);
        Time_init = false;
        return;
    }
    engine::Time::SetTimeScale(1.0f);
    // Only a countdown standing at 0 starts from 60; resuming midway, say at 42, keeps the count
    // and adds no second tick timer.
    if (time_init == 0) {
        time_init = kTestRunSeconds;
        Timer::In(0.0f, ENGINE_DELEGATE(this, &UITopPanel::OnTestTick), 0, 1.0f, &testTickHandle);
    }
    Timer::In(static_cast<float>(kTestRunSeconds), ENGINE_DELEGATE(this, &UITopPanel::OnTestFreeze), &testFreezeHandle);
    Time_init = true;
}

void UITopPanel::OnTestTick() {
    HOTFIX_HOOK(Method::OnTestTick, void, this);
    // Ticks during stopped time do not count, and 0 is the floor. Starting from 60, the first
    // counted tick shows 59.
    if (engine::Time::timeScale() == 0.0f || time_init <= 0) return;
    --time_init;
    if (tex_time) tex_time->SetText(std::to_string(time_init));
}

void UITopPanel::OnTestFreeze() {
    HOTFIX_HOOK(Method::OnTestFreeze, void, this);
    if (engine::Time::timeScale() == 0.0f || !is_show) return;
    // Zero lets a later resuming press start the countdown from 60 again.
    time_init = 0;
    engine::Time::SetTimeScale(0.0f);
}

void UITopPanel::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    game::UIScreenTable::Dispose(kInstructionPop);
    UnRegister();
    DisposeCommon();
    // Both callbacks are bound to this object, so the timers must not outlive it; DisposeCommon
    // has already cancelled the skip timer.
    testTickHandle.Cancel();
    testFreezeHandle.Cancel();
    is_show = false;
}

}  // namespace UI
