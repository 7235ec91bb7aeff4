#pragma once

// Edge markers of a scrolled strip: while checking, the left marker shows exactly while
// its reference point lies to the right of this object (greater world x) and the right
// marker exactly while its reference lies to the left; each marker is switched only when
// its state changes. The markers and references come from the template.

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Image.h"

namespace UI {

class UIBaseGiftCheck : public engine::Behaviour, public engine::ISerializedFields {
public:
    void Start() override;
    void Update() override;
    // False hides both markers.
    void SetIsCheck(bool isCheck);

    // {"smallIcon_Left", "smallIcon_Right": image, "smallIcon_Left_Pos", "smallIcon_Right_Pos": rectangle}.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    void HideMarkers();

    engine::Ref<engine::Image> smallIcon_Left;
    engine::Ref<engine::Image> smallIcon_Right;
    engine::Ref<engine::RectTransform> smallIcon_Left_Pos;
    engine::Ref<engine::RectTransform> smallIcon_Right_Pos;
    bool m_isCheck = false;
};

}  // namespace UI
