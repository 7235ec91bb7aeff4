#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace game {

// Plays the click sound of a control: template field "soundId".
class ClickSound : public engine::Behaviour, public engine::ISerializedFields {
public:
    int32_t soundId = 0;

    // The UI's pointer click on the control.
    void OnPointerClick();
    void ReadFields(const engine::FieldReader& fields) override;

    // The widgets' rule: a positive id plays that sound row, an id below -10 the
    // path of the custom sound id, and ids from -10 to 0 nothing.
    static void PlayUiSound(int32_t soundId);
};

}  // namespace game
