#pragma once

// Method numbers of the patch hooks in battle/core (docs/hotfix.md): a block of 100 per
// class, appended, never reused. Only the battle tutorial carries hooks; the rest of the
// battle core carries none.

#include <cstdint>

namespace game::methods {

enum class BattleGuideMgr : std::int32_t {
    PrepareGuideBattle = 520001,
    StartGuide,
    Clear,
    IsCanSelectedMecha,
    GetPrefsByKey,
    SetPrefsData,
    RefreshGuideData,
    TriggerGuide,
    CurrentGuideComplete,
    LevelProgressChanged,
    BattleGuideEnableMecha,
};

}  // namespace game::methods
