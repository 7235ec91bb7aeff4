#pragma once

// A button that ignores touches on the transparent pixels of its image: on creation the
// image takes hits only where its sprite's alpha reaches the threshold.

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace UI {

class IrregularButton : public engine::Behaviour, public engine::ISerializedFields {
public:
    float alphaThreshold = 0.1f;
    bool IrregularityButton = true;

    // {"alphaThreshold": float, "IrregularityButton": bool}.
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;
};

}  // namespace UI
