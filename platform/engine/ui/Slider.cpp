#include "platform/engine/ui/Slider.h"

#include <algorithm>

namespace engine {

void Slider::SetRange(float minValue, float maxValue) {
    m_MinValue = std::min(minValue, maxValue);
    m_MaxValue = std::max(minValue, maxValue);
    SetValue(m_Value);
}

void Slider::SetValue(float value) { m_Value = std::clamp(value, m_MinValue, m_MaxValue); }

}  // namespace engine
