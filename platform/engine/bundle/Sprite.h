#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace engine {

// A picture for UI images and sprite renderers: a rectangle of a texture, with its
// pivot in pixels from the rectangle's bottom-left corner.
class Sprite : public Object {
public:
    // A sprite of the whole texture, pivot at its centre.
    explicit Sprite(Texture2D* texture)
        : Sprite(texture, Rect(0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())),
                 Vector2(0.5f, 0.5f)) {}
    // `pivot` is normalised to the rectangle, (0.5, 0.5) at its centre.
    Sprite(Texture2D* texture, Rect rect, Vector2 pivot, float pixelsPerUnit = 100.0f)
        : m_Texture(texture),
          m_Rect(rect),
          m_Pivot(rect.width * pivot.x, rect.height * pivot.y),
          m_PixelsPerUnit(pixelsPerUnit) {}

    // Empty once the texture is gone.
    Texture2D* texture() const { return m_Texture.get(); }
    Rect rect() const { return m_Rect; }
    Vector2 pivot() const { return m_Pivot; }
    float pixelsPerUnit() const { return m_PixelsPerUnit; }

private:
    Ref<Texture2D> m_Texture;
    Rect m_Rect;
    Vector2 m_Pivot;
    float m_PixelsPerUnit;
};

}  // namespace engine
