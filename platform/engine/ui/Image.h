#pragma once

#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

// A UI picture: a graphic showing a sprite (or a plain rectangle without one).
class Image : public Graphic {
public:
    Sprite* sprite() const { return m_Sprite.get(); }
    void SetSprite(Sprite* value) { m_Sprite = value; }

    // The graphic's fields and {"sprite": {"asset": path}}.
    void ReadFields(const FieldReader& fields) override;

private:
    Ref<Sprite> m_Sprite;
};

}  // namespace engine
