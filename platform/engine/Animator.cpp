#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"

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
    const auto clip = std::find_if(m_Clips.begin(), m_Clips.end(), [this](const Clip& c) { return c.name == m_State; });
    const Clip* played = clip != m_Clips.end() ? &*clip : (m_Clips.empty() ? nullptr : &m_Clips.front());
    m_Time = played != nullptr ? m_NormalizedTime * played->length : 0.0f;
    m_Running = played != nullptr;
    m_AtStart = true;
}

void Animator::AddClipEvent(size_t clip, Event event) {
    if (clip >= m_Clips.size()) return;
    if (m_ClipEvents.size() < m_Clips.size()) m_ClipEvents.resize(m_Clips.size());
    std::vector<Event>& events = m_ClipEvents[clip];
    const auto at = std::upper_bound(events.begin(), events.end(), event.time,
                                     [](float time, const Event& e) { return time < e.time; });
    events.insert(at, std::move(event));
}

const std::vector<Animator::Event>& Animator::clipEvents(size_t clip) const {
    static const std::vector<Event> none;
    return clip < m_ClipEvents.size() ? m_ClipEvents[clip] : none;
}

void Animator::Update() {
    if (!m_Running || m_Speed <= 0.0f) return;
    const auto clip = std::find_if(m_Clips.begin(), m_Clips.end(), [this](const Clip& c) { return c.name == m_State; });
    const Clip* played = clip != m_Clips.end() ? &*clip : (m_Clips.empty() ? nullptr : &m_Clips.front());
    if (played == nullptr) return;
    const float from = m_Time;
    const float to = std::min(from + Time::deltaTime() * m_Speed, played->length);
    const bool atStart = m_AtStart;
    m_AtStart = false;
    const int32_t plays = m_PlayCount;
    // A copy: a receiver may add events or replay.
    const std::vector<Event> events = clipEvents(static_cast<size_t>(played - m_Clips.data()));
    for (const Event& event : events) {
        if (event.time < from || (event.time == from && !atStart) || event.time > to) continue;
        for (IAnimationEventReceiver* receiver : gameObject()->GetComponents<IAnimationEventReceiver>())
            receiver->OnAnimationEvent(event.functionName);
        if (m_PlayCount != plays) return;
        if (m_Speed <= 0.0f) {
            m_Time = event.time;
            return;
        }
    }
    m_Time = to;
    if (to >= played->length) m_Running = false;
}

void Animator::ReadFields(const FieldReader& fields) {
    fields.Read("speed", m_Speed);
    const nlohmann::json& json = fields.json();
    const auto clips = json.find("clips");
    if (clips == json.end() || !clips->is_array()) return;
    m_Clips.clear();
    m_ClipEvents.clear();
    for (const nlohmann::json& clip : *clips) {
        if (!clip.is_object()) continue;
        m_Clips.push_back({clip.value("name", std::string()), clip.value("length", 0.0f)});
    }
}

}  // namespace engine
