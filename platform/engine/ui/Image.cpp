#include "platform/engine/ui/Image.h"

#include <algorithm>

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<Image>("Image");
    return true;
}();

}  // namespace

void Image::SetSprite(Sprite* value) {
    if (value == m_Sprite.get()) return;
    if (ISpriteChangeRecorder* recorder = Recorder()) recorder->RecordSpriteChange(GetInstanceID(), value);
    m_Sprite = value;
}

void Image::SetFillAmount(float value) { m_FillAmount = std::clamp(value, 0.0f, 1.0f); }

ISpriteChangeRecorder* Image::Recorder() {
    if (!m_Recorder) {
        auto* found = GetComponentInParent<ISpriteChangeRecorder>(true);
        m_Recorder = dynamic_cast<Component*>(found);
    }
    return dynamic_cast<ISpriteChangeRecorder*>(m_Recorder.get());
}

void Image::ReadFields(const FieldReader& fields) {
    Graphic::ReadFields(fields);
    if (fields.Has("sprite")) SetSprite(fields.AssetField<Sprite>("sprite"));
    if (float fill = m_FillAmount; fields.Read("fillAmount", fill)) SetFillAmount(fill);
}

}  // namespace engine
