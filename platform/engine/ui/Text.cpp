#include "platform/engine/ui/Text.h"

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<Text>("Text");
    return true;
}();

}  // namespace

void Text::SetFontSharedMaterial(Material* value) {
    m_OwnFontMaterial = nullptr;
    SetMaterial(value);
}

Material* Text::fontMaterial() {
    if (!m_OwnFontMaterial || material() != m_OwnFontMaterial.get()) {
        m_OwnFontMaterial = fontSharedMaterial()->Copy();
        SetMaterial(m_OwnFontMaterial.get());
    }
    return m_OwnFontMaterial.get();
}

void Text::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.Read("text", m_Text);
}

}  // namespace engine
