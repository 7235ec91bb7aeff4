#include "platform/engine/Animator.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFactory.h"

namespace engine {
namespace {

const bool kRegistered = [] {
    ComponentFactory::Register<Animator>("Animator");
    return true;
}();

}  // namespace

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    m_State = std::string(stateName);
    m_Layer = layer < 0 ? 0 : layer;
    m_NormalizedTime = std::isinf(normalizedTime) ? 0.0f : normalizedTime;
    ++m_PlayCount;
}

void Animator::ReadFields(const FieldReader& fields) {
    fields.Read("speed", m_Speed);
    const nlohmann::json& json = fields.json();
    const auto clips = json.find("clips");
    if (clips == json.end() || !clips->is_array()) return;
    m_Clips.clear();
    for (const nlohmann::json& clip : *clips) {
        if (!clip.is_object()) continue;
        m_Clips.push_back({clip.value("name", std::string()), clip.value("length", 0.0f)});
    }
}

}  // namespace engine
