/*
 * Restricts a button's touch area once, in Awake, by handing the image its alpha threshold.
 * ReadFields has to fill alphaThreshold and IrregularityButton before that, since nothing here
 * applies a later change.
 */
#include "ui/framework/IrregularButton.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::IrregularButton;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<IrregularButton>("IrregularButton");
    return true;
}();

}  // namespace

void IrregularButton::ReadFields(const engine::FieldReader& fields) {
    fields.Read("alphaThreshold", alphaThreshold);
    fields.Read("IrregularityButton", IrregularityButton);
}

void IrregularButton::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    if (!IrregularityButton) return;
    const auto* button = gameObject()->GetComponent<engine::Button>();
    // With no Button on this object, or a Button without an image, the threshold is not applied.
    if (engine::Image* image = button != nullptr ? button->image() : nullptr) {
        image->SetAlphaHitTestMinimumThreshold(alphaThreshold);
    }
}

}  // namespace UI
