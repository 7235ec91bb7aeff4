#include "platform/engine/ui/Text.h"

#include "platform/engine/ComponentFactory.h"

#include <algorithm>
#include <cstdint>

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
    fields.Read("fontSize", m_FontSize);
}

float Text::preferredWidth() const {
    float widest = 0.0f;
    float line = 0.0f;
    for (std::size_t at = 0; at < m_Text.size();) {
        const auto lead = static_cast<unsigned char>(m_Text[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        std::uint32_t code = lead < 0x80 ? lead : lead & (0x3F >> (length - 1));
        for (std::size_t more = 1; more < length && at + more < m_Text.size(); ++more) {
            code = (code << 6) | (static_cast<unsigned char>(m_Text[at + more]) & 0x3F);
        }
        at += length;
        if (code == '\n') {
            widest = std::max(widest, line);
            line = 0.0f;
            continue;
        }
        line += static_cast<float>(m_FontSize) * (code < 0x1100 ? 0.5f : 1.0f);
    }
    return std::max(widest, line);
}

}  // namespace engine
