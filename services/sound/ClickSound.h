#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/EventSystems.h"

namespace game {

// Plays the click sound of a control: template field "soundId".
// Any button's click plays it, beside whatever else on the object handles the click.
class ClickSound : public engine::Behaviour, public engine::ISerializedFields, public engine::IPointerClickHandler {
public:
    int32_t soundId = 0;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void ReadFields(const engine::FieldReader& fields) override;

    // The widgets' rule: a positive id plays that sound row, an id below -10 the
    // path of the custom sound id, and ids from -10 to 0 nothing.
    static void PlayUiSound(int32_t soundId);
};

}  // namespace game
