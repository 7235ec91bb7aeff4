// Template names and serialised fields of the UI components that have no source file
// of their own.

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasRenderer.h"
#include "platform/engine/ui/LayoutElement.h"
#include "platform/engine/ui/Mask.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<Canvas>("Canvas");
    ComponentFactory::Register<CanvasGroup>("CanvasGroup");
    ComponentFactory::Register<CanvasRenderer>("CanvasRenderer");
    ComponentFactory::Register<Button>("Button");
    ComponentFactory::Register<LayoutElement>("LayoutElement");
    ComponentFactory::Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    ComponentFactory::Register<RawImage>("RawImage");
    ComponentFactory::Register<Slider>("Slider");
    ComponentFactory::Register<Mask>("Mask");
    ComponentFactory::Register<RectMask2D>("RectMask2D");
    return true;
}();

}  // namespace

void Canvas::ReadFields(const FieldReader& fields) {
    fields.Read("sortingOrder", m_SortingOrder);
    fields.Read("scaleFactor", m_ScaleFactor);
}

void CanvasGroup::ReadFields(const FieldReader& fields) {
    fields.Read("alpha", m_Alpha);
    fields.Read("blocksRaycasts", m_BlocksRaycasts);
    fields.Read("interactable", m_Interactable);
}

void LayoutElement::ReadFields(const FieldReader& fields) {
    fields.Read("minWidth", m_MinWidth);
    fields.Read("minHeight", m_MinHeight);
}

}  // namespace engine
