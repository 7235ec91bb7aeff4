#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

// A UI picture of a whole texture (a 2D texture or a render texture).
class RawImage : public Graphic {
public:
    Object* texture() const { return m_Texture.get(); }
    void SetTexture(Object* value) { m_Texture = value; }
    // The part of the texture shown across the rectangle, in texture units (the whole
    // texture, (0, 0, 1, 1), at creation).
    Rect uvRect() const { return m_UvRect; }
    void SetUvRect(Rect value) { m_UvRect = value; }

private:
    Ref<Object> m_Texture;
    Rect m_UvRect{0.0f, 0.0f, 1.0f, 1.0f};
};

}  // namespace engine
