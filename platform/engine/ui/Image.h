#pragma once

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/ui/Graphic.h"

namespace engine {

// Told of every sprite change of the images on its object and below it: a screen
// keeps one to know which sprites its images stopped showing.
class ISpriteChangeRecorder {
public:
    virtual ~ISpriteChangeRecorder() = default;
    // Before the image shows `sprite` in place of the one it showed.
    virtual void RecordSpriteChange(int32_t imageInstanceId, Sprite* sprite) = 0;
};

// A UI picture: a graphic showing a sprite (or a plain rectangle without one).
class Image : public Graphic {
public:
    Sprite* sprite() const { return m_Sprite.get(); }
    // A different sprite is first reported to the nearest recorder on this object or
    // an ancestor (found once, again only when it was destroyed).
    void SetSprite(Sprite* value);
    // The filled share of a filled image, kept within [0, 1] as the engine keeps it.
    float fillAmount() const { return m_FillAmount; }
    void SetFillAmount(float value);
    // The least alpha of the sprite's pixel under the pointer that takes a hit; 0 (the
    // start) takes every hit inside the rectangle, above 1 none. A sprite whose texture
    // is not readable takes every hit (logged once).
    float alphaHitTestMinimumThreshold() const { return m_AlphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float value) { m_AlphaHitThreshold = value; }
    // The sprite's pixel under the point (nearest, the sprite stretched over the
    // rectangle) against the threshold.
    bool IsRaycastLocationValid(Vector2 screenPoint) const override;

    // The graphic's fields, {"sprite": {"asset": path}} and {"fillAmount": float}.
    void ReadFields(const FieldReader& fields) override;

private:
    ISpriteChangeRecorder* Recorder();

    Ref<Sprite> m_Sprite;
    Ref<Component> m_Recorder;
    float m_FillAmount = 1.0f;
    float m_AlphaHitThreshold = 0.0f;
    mutable bool m_ReportedUnreadable = false;
};

}  // namespace engine
