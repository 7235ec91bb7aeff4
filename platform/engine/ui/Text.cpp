#include "platform/engine/ui/Text.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Utf16.h"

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

float Text::preferredWidth() const {
    float widest = 0.0f;
    float line = 0.0f;
    bool inTag = false;
    for (const char16_t unit : ToUtf16(m_Text)) {
        if (unit == u'\n') {
            widest = std::max(widest, line);
            line = 0.0f;
        } else if (unit == u'<') {
            inTag = true;
        } else if (unit == u'>' && inTag) {
            inTag = false;
        } else if (!inTag) {
            line += unit < 0x2E80 ? m_FontSize * 0.5f : m_FontSize;
        }
    }
    return std::max(widest, line);
}

float Text::preferredHeight() const {
    if (m_Text.empty()) return 0.0f;
    return m_FontSize * static_cast<float>(1 + std::count(m_Text.begin(), m_Text.end(), '\n'));
}

void Text::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.Read("text", m_Text);
    fields.Read("fontSize", m_FontSize);
}

}  // namespace engine
