#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"

namespace game {

// The engine's toggle with a click sound and an on/off look: objects shown only when
// on or only when off, an icon and a label colour per state, a layout width per state
// and an object shown when on. Turning on also fires onToggleSelectHandler.
class DToggle : public engine::Toggle {
public:
    using ToggleClickEvent = engine::Button::ButtonClickedEvent;

    struct MyLayoutElement {
        engine::Ref<engine::LayoutElement> layoutElement;
        engine::Ref<engine::RectTransform> selectedTrans;
        engine::Ref<engine::RectTransform> notSelectedTrans;
    };

    std::vector<engine::Ref<engine::GameObject>> selectedShowList;
    std::vector<engine::Ref<engine::GameObject>> notSelectedShowList;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Sprite> OnIcon;
    engine::Ref<engine::Sprite> NotOnIcon;
    engine::Ref<engine::Text> Label;
    engine::Ref<engine::GameObject> Obj;
    engine::Color OnColor{254.0f / 255.0f, 254.0f / 255.0f, 254.0f / 255.0f, 1.0f};
    engine::Color NotOnColor{137.0f / 255.0f, 133.0f / 255.0f, 131.0f / 255.0f, 1.0f};
    MyLayoutElement myElement;
    ToggleClickEvent onToggleSelectHandler;
    int32_t soundId = -1;

    void Awake() override;
    // The look of the initial state.
    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnChangeIsOn(bool value);
    // The toggle's fields and {"soundId", "selectedShowList", "notSelectedShowList",
    // "Icon", "OnIcon", "NotOnIcon", "Label", "Obj", "OnColor", "NotOnColor",
    // "layoutElement", "selectedTrans", "notSelectedTrans"}.
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace game
