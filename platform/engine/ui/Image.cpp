/*
 * Shows a sprite, reports its changes and tests pointer hits against the sprite's alpha. SetSprite
 * finds the recorder through Recorder and tells it before the change, also when ReadFields
 * supplies the sprite. The hit test maps the screen point into the rectangle, then into the
 * sprite's part of its texture.
 */
#include "platform/engine/ui/Image.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Mathf.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<Image>("Image");
    return true;
}();

}  // namespace

void Image::SetSprite(Sprite* value) {
    if (value == m_Sprite.get()) return;
    // Comes before the assignment, so during the call the image still holds the sprite being
    // replaced.
    if (ISpriteChangeRecorder* recorder = Recorder()) recorder->RecordSpriteChange(GetInstanceID(), value);
    m_Sprite = value;
}

void Image::SetFillAmount(float value) { m_FillAmount = std::clamp(value, 0.0f, 1.0f); }

bool Image::IsRaycastLocationValid(Vector2 screenPoint) const {
    if (m_AlphaHitThreshold <= 0.0f) return true;
    if (m_AlphaHitThreshold > 1.0f) return false;
    const Sprite* shown = sprite();
    const Texture2D* texture = shown != nullptr ? shown->texture() : nullptr;
    const auto* rect = dynamic_cast<const RectTransform*>(transform());
    if (texture == nullptr || rect == nullptr) return true;
    if (!texture->isReadable()) {
        if (!m_ReportedUnreadable) {
            Debug::LogErrorFormat("Image {0}: the alpha hit test needs a readable texture; {1} is not", name(),
                                  texture->name());
            m_ReportedUnreadable = true;
        }
        return true;
    }
    Vector2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, screenPoint, nullptr, local)) return false;
    const Rect area = rect->rect();
    const Rect pixels = shown->rect();
    // With area.x -50, width 100 and local.x 25, u is 0.75; a sprite 64 pixels wide starting at
    // column 128 is then read at column 176. An empty side gives 0 instead of a division by zero.
    const float u = area.width > 0.0f ? (local.x - area.x) / area.width : 0.0f;
    const float v = area.height > 0.0f ? (local.y - area.y) / area.height : 0.0f;
    const Color32 pixel = texture->GetPixel(Mathf::FloorToInt(pixels.x + u * pixels.width),
                                            Mathf::FloorToInt(pixels.y + v * pixels.height));
    // At a threshold of 0.5 an alpha of 128 (about 0.502) hits and 127 (about 0.498) does not.
    return static_cast<float>(pixel.a) / 255.0f >= m_AlphaHitThreshold;
}

ISpriteChangeRecorder* Image::Recorder() {
    // Only a found recorder is kept: without one, each sprite change searches the ancestors again.
    if (!m_Recorder) {
        auto* found = GetComponentInParent<ISpriteChangeRecorder>(true);
        m_Recorder = dynamic_cast<Component*>(found);
    }
    return dynamic_cast<ISpriteChangeRecorder*>(m_Recorder.get());
}

void Image::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    if (fields.Has("sprite")) SetSprite(fields.AssetField<Sprite>("sprite"));
    // Read into a local first, so the loaded value passes through the clamp in SetFillAmount.
    if (float fill = m_FillAmount; fields.Read("fillAmount", fill)) SetFillAmount(fill);
}

}  // namespace engine
