#pragma once

#include "platform/engine/Object.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

// A UI picture of a whole texture (a 2D texture or a render texture).
class RawImage : public Graphic {
public:
    Object* texture() const { return m_Texture.get(); }
    void SetTexture(Object* value) { m_Texture = value; }

private:
    Ref<Object> m_Texture;
};

}  // namespace engine
