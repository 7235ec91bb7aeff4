#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// Stacks the active rectangles among its object's children downward from the anchor: the
// first at y = 0, each next one below the one before by that one's height and `spacing`.
// Their x is left alone. The stack is laid out after the frame's updates, so rows that a
// screen made or showed in the frame stand apart before the next frame's input reads them.
class VerticalLayoutGroup : public Behaviour, public ISerializedFields {
public:
    float spacing() const { return m_Spacing; }
    void SetSpacing(float value) { m_Spacing = value; }

    // Places the children now.
    void Arrange();

    // {"spacing": float}.
    void ReadFields(const FieldReader& fields) override;

protected:
    void LateUpdate() override { Arrange(); }

private:
    float m_Spacing = 0.0f;
};

}  // namespace engine
