#include "platform/engine/ui/ScrollRect.h"

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<ScrollRect>("ScrollRect");
    return true;
}();

}  // namespace

void ScrollRect::ReadFields(const FieldReader& fields) {
    if (fields.Has("content")) m_Content = fields.ComponentField<RectTransform>("content");
    if (fields.Has("viewport")) m_Viewport = fields.ComponentField<RectTransform>("viewport");
    fields.Read("horizontal", m_Horizontal);
    fields.Read("vertical", m_Vertical);
}

}  // namespace engine
