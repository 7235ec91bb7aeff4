#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Material.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// Something a UI canvas draws: a colour, a material and the alpha of its canvas
// renderer, which cross-fades run on. Nothing is drawn headless; the state is kept
// for whoever reads it. A graphic that is a raycast target takes the pointer hits
// inside its rectangle (see UiRaycast).
class Graphic : public Behaviour, public ISerializedFields {
public:
    // Graphic's own Update only runs a fade, so the engine walks a graphic that keeps it
    // only while a fade runs; a subclass with an Update of its own is walked every frame.
    using UpdateOnDemand = Graphic;

    Color color() const { return m_Color; }
    void SetColor(Color value) { m_Color = value; }

    // Its own material, or the default UI material when it has none.
    Material* material() const;
    // Null goes back to the default UI material.
    void SetMaterial(Material* value) { m_Material = value; }
    // The material every graphic without one of its own draws with.
    static Material* defaultGraphicMaterial();

    // The canvas renderer's alpha (1 at creation), multiplied with the colour's.
    float canvasRendererAlpha() const { return m_CanvasAlpha; }
    void SetCanvasRendererAlpha(float alpha);

    // Moves the canvas renderer's alpha to `alpha` over `duration` seconds, from the
    // next frame on (unscaled time when `ignoreTimeScale`), replacing a running fade.
    // A duration of 0 or less, or an object that is not active, sets it at once.
    void CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale);
    bool IsFading() const { return m_Fade.running; }

    // On at creation; off lets the pointer through to what lies behind.
    bool raycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool value) { m_RaycastTarget = value; }
    // Whether a pointer at the screen point, inside the rectangle, hits this graphic; a
    // graphic may let some of its rectangle through (an image's transparent pixels).
    virtual bool IsRaycastLocationValid(Vector2 screenPoint) const;

    void Update() override;
    // {"color": [r, g, b, a], "material": {"asset": path}, "raycastTarget": bool}.
    void ReadFields(const FieldReader& fields) override;

protected:
    Graphic() = default;

private:
    struct Fade {
        bool running = false;
        bool unscaled = true;
        float from = 0.0f;
        float to = 0.0f;
        float duration = 0.0f;
        float elapsed = 0.0f;
    };

    Color m_Color = Color::white();
    Ref<Material> m_Material;
    float m_CanvasAlpha = 1.0f;
    bool m_RaycastTarget = true;
    Fade m_Fade;
};

}  // namespace engine
