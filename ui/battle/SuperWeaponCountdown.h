#pragma once

// The cooldown display that both super-weapon cells share (the list cell and the fixed
// slot): a countdown above 0 means cooling down; entering or leaving that state is
// reported once; a countdown that rose since the last look means the skill was just used;
// while cooling down the text shows the whole seconds left, rounded up (2500 ms shows
// "3"), and the sweep the share of the total left.

#include <cmath>
#include <cstdint>
#include <string>

#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace UI {

struct SuperWeaponCountdown {
    bool skillInCd = true;
    int32_t lastCdTime = 0;

    template <class StateChanged, class Used>
    void Refresh(int32_t totalCd, int32_t curCd, const engine::Ref<engine::Text>& text,
                 const engine::Ref<engine::Image>& sweep, StateChanged&& stateChanged, Used&& used) {
        const bool inCd = curCd > 0;
        if (inCd != skillInCd) {
            skillInCd = inCd;
            stateChanged(inCd);
        }
        if (lastCdTime < curCd) used();
        lastCdTime = curCd;
        if (!inCd) return;
        if (text) text->SetText(std::to_string(static_cast<int32_t>(std::ceil(static_cast<float>(curCd) / 1000.0f))));
        if (sweep) sweep->SetFillAmount(static_cast<float>(curCd) / static_cast<float>(totalCd));
    }
};

// Plays an effect from time 0; one already playing goes on unless `restartPlaying`.
inline void PlayCellEffect(const engine::Ref<engine::ParticleSystem>& effect, bool restartPlaying) {
    if (!effect || (!restartPlaying && effect->isPlaying())) return;
    effect->SetTime(0.0f);
    effect->Play();
}

inline void StopCellEffect(const engine::Ref<engine::ParticleSystem>& effect) {
    if (!effect) return;
    effect->Stop();
    effect->Clear();
}

}  // namespace UI
