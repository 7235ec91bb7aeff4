#pragma once

#include "platform/engine/Component.h"

namespace engine {

// A UI bar with a value between minValue and maxValue (0 and 1 unless set).
class Slider : public Behaviour {
public:
    float minValue() const { return m_MinValue; }
    float maxValue() const { return m_MaxValue; }
    // Keeps min <= max and the value inside.
    void SetRange(float minValue, float maxValue);

    float value() const { return m_Value; }
    // Clamped to the range.
    void SetValue(float value);

private:
    float m_MinValue = 0.0f;
    float m_MaxValue = 1.0f;
    float m_Value = 0.0f;
};

}  // namespace engine
