#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// The sizes a layout group gives its element; -1 leaves a size to the element's content.
// Headless no layout runs: the values are kept for whoever reads them.
class LayoutElement : public Behaviour, public ISerializedFields {
public:
    float minWidth() const { return m_MinWidth; }
    void SetMinWidth(float value) { m_MinWidth = value; }
    float minHeight() const { return m_MinHeight; }
    void SetMinHeight(float value) { m_MinHeight = value; }

    // {"minWidth": float, "minHeight": float}.
    void ReadFields(const FieldReader& fields) override;

private:
    float m_MinWidth = -1.0f;
    float m_MinHeight = -1.0f;
};

}  // namespace engine
