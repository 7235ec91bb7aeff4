#pragma once

// Method numbers of the patch hooks of the battle screens' guide dialogue, multiplayer
// instruction and result, settings, story and shadow-mark classes (docs/hotfix.md): block
// 1360000-1361999, 100 per class, appended, never reused.

#include <cstdint>

namespace game::methods {

enum class GuideDialoguePop : std::int32_t {
    SetParam = 1360001,
    OnShow,
    OnClose,
    OnMaskClick,
    UnloadRole,
};

enum class UIMultipInstruction : std::int32_t {
    OnInit = 1360101,
    OnShow,
    OnClose,
    OnDispose,
    OnBackClick,
    OnContinueClick,
    InitRewardItem,
};

enum class UIMultiBattleResult : std::int32_t {
    SetParam = 1360201,
    OnInit,
    OnShow,
    OnClose,
    ShowPlayerInfo,
    CloseResult,
};

enum class UIFightSetPop : std::int32_t {
    OnInit = 1360301,
    OnShow,
    OnClose,
};

enum class UIFightSetMusic : std::int32_t {
    SetInit = 1360401,
    ChangeUpMusic,
    ChangeDownMusic,
    OnCllick,
    GetSetValue,
    RefreshMusicShow,
};

enum class UIPlotPop : std::int32_t {
    Awake = 1360501,
    SetParam,
    OnShow,
    OnClose,
    OnClickNext,
    OnClickExitPlot,
    RefreshUI,
};

enum class UIShadowMarkTips : std::int32_t {
    Awake = 1360601,
    OnInit,
};

}  // namespace game::methods
