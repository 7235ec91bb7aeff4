#pragma once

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

    float fontSize() const { return m_FontSize; }
    void SetFontSize(float value) { m_FontSize = value; }
    // The size the text wants, without a font: half the font size per UTF-16 unit below
    // U+2E80 and the whole size per unit from there (CJK), tags "<...>" left out; the
    // widest line, and the font size per line.
    float preferredWidth() const;
    float preferredHeight() const;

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

    // The graphic's fields and {"text": string, "fontSize": float}.
    void ReadFields(const FieldReader& fields) override;

private:
    std::string m_Text;
    float m_FontSize = 14.0f;
    Ref<Material> m_OwnFontMaterial;
    std::optional<ColorGradient> m_ColorGradient;
};

}  // namespace engine
