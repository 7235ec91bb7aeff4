#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/engine/ui/Graphic.h"

namespace engine {

// The colours at the four corners of a gradient laid over a label's text.
struct ColorGradient {
    Color topLeft;
    Color topRight;
    Color bottomLeft;
    Color bottomRight;

    bool operator==(const ColorGradient&) const = default;
};

// A UI label; headless it keeps its text, font material and gradient for readers.
class Text : public Graphic {
public:
    const std::string& text() const { return m_Text; }
    void SetText(std::string value) { m_Text = std::move(value); }

    // 14 at the start, as the original engine's labels.
    int32_t fontSize() const { return m_FontSize; }
    void SetFontSize(int32_t value) { m_FontSize = value; }
    // The width the text needs on one line per line break, by the headless measure: no
    // font is drawn, so a narrow character (below U+1100) advances half the font size and
    // any other a whole one; the widest line counts.
    float preferredWidth() const;

    // The font material the label draws with (its graphic material); labels may share one.
    Material* fontSharedMaterial() const { return material(); }
    // The label draws with `value`, which it does not own: a later fontMaterial() copies it.
    void SetFontSharedMaterial(Material* value);
    // The label's own font material: the copy it draws with since an earlier call, or else
    // a new copy of the material it draws with, which it draws with from then on. Changing
    // it changes this label alone.
    Material* fontMaterial();

    // None at the start.
    const std::optional<ColorGradient>& colorGradientPreset() const { return m_ColorGradient; }
    void SetColorGradientPreset(ColorGradient value) { m_ColorGradient = value; }

    // The graphic's fields and {"text": string, "fontSize": n}.
    void ReadFields(const FieldReader& fields) override;

private:
    std::string m_Text;
    int32_t m_FontSize = 14;
    Ref<Material> m_OwnFontMaterial;
    std::optional<ColorGradient> m_ColorGradient;
};

}  // namespace engine
