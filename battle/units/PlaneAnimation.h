#pragma once

// How a plane form plays its skeletal animations through the view: the idle track with the
// action track above it, and an animation without an end time unless the skill gives one.
// Play is a step of the form states' hooked methods and carries no hook of its own.

#include <cstdint>
#include <optional>
#include <string>

#include "battle/units/PlaneBase.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/RunPresenter.h"

namespace game {

class PlaneAnimation {
public:
    static constexpr int32_t IdleTrack = 0;
    static constexpr int32_t ActionTrack = 1;
    static constexpr float NoEndTime = -1.0f;

    // The named animation of the form's plane on the track, with no end time; a row that
    // names none plays "".
    static void Play(const PlaneBase& form, const std::optional<std::string>& name, bool loop, int32_t track) {
        RunPresenter(EBattleFieldPresenterFunc::SpinePlayAnimation, form.Plane()->Srl(), name.value_or(std::string()),
                     loop, track, NoEndTime);
    }
};

}  // namespace game
