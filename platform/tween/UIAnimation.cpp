/*
 * Moves a progress value between 0 and 1 with scaled frame time and counts the plays that reach
 * the end. Play resets the state and Update advances it until the duration is used up.
 */
#include "platform/tween/UIAnimation.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Time.h"

namespace tween {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIAnimation>("UIAnimation");
    return true;
}();

}  // namespace

void UIAnimation::Play() {
    m_Playing = true;
    m_Elapsed = 0.0f;
    m_Progress = options.isReversal ? 1.0f : 0.0f;
    // A zero or negative duration finishes here, before Play returns, without waiting for a frame.
    if (options.duration <= 0.0f) Update();
}

void UIAnimation::Stop() { m_Playing = false; }

void UIAnimation::Update() {
    if (!m_Playing) return;
    m_Elapsed += engine::Time::deltaTime();
    const float fraction = options.duration > 0.0f ? std::min(m_Elapsed / options.duration, 1.0f) : 1.0f;
    // 0.5 s into 2 s gives 0.25 forwards and 0.75 reversed.
    m_Progress = options.isReversal ? 1.0f - fraction : fraction;
    if (fraction >= 1.0f) {
        m_Playing = false;
        ++m_CompletedPlays;
    }
}

void UIAnimation::ReadFields(const engine::FieldReader& fields) {
    fields.Read("duration", options.duration);
    fields.Read("isDelay", options.isDelay);
    fields.Read("delayTime", options.delayTime);
    fields.Read("isReversal", options.isReversal);
}

}  // namespace tween
