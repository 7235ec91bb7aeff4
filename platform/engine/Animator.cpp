/*
 * Advances one clip at a time on the frame clock and hands the timed events it passes to receivers
 * on the same object. Play picks the clip and the start time, Update moves the time on, and
 * RunClipEvents calls the receivers, which may themselves replay or stop the animator. The play
 * count and the speed are how Update learns of that. Changes to the play, the speed or the clips
 * end in KeepUpdateWanted, so that the engine's calls to Update follow the state.
 */
#include "platform/engine/Animator.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/detail/Lifecycle.h"

namespace engine {
namespace {

// Runs during static initialisation, so that "Animator" is known to the factory by name.
const bool kRegistered = [] {
    ComponentFactory::Register<Animator>("Animator");
    return true;
}();

}  // namespace

void Animator::Play(std::string_view stateName, int32_t layer, float normalizedTime) {
    // The clip is looked up again only for another state: a change of the clips finds it
    // itself, so for the state playing it is still the one found (a damage number plays
    // its one state on each reuse of its object).
    if (m_State != stateName) {
        m_State.assign(stateName);
        FindPlayedClip();
    }
    m_Layer = layer < 0 ? 0 : layer;
    // Either infinity counts as "keep the time" and is stored as 0.
    m_NormalizedTime = std::isinf(normalizedTime) ? 0.0f : normalizedTime;
    // Raised even when the same state is played again, so that RunClipEvents can notice a replay
    // made by a receiver.
    ++m_PlayCount;
    const Clip* played = m_PlayedClip != kNoClip ? &m_Clips[m_PlayedClip] : nullptr;
    // A normalised time of 0.5 in a clip of 2 seconds starts at 1 second.
    m_Time = played != nullptr ? m_NormalizedTime * played->length : 0.0f;
    m_Running = played != nullptr;
    m_AtStart = true;
    KeepUpdateWanted();
}

void Animator::SetSpeed(float value) {
    m_Speed = value;
    KeepUpdateWanted();
}

void Animator::SetAnimationClips(std::vector<Clip> clips) {
    m_Clips = std::move(clips);
    // Events are stored by clip index, so those of the old list would attach to the wrong clips.
    m_ClipEvents.clear();
    FindPlayedClip();
    KeepUpdateWanted();
}

void Animator::KeepUpdateWanted() {
    // The test of Update's first line, negated as it is written (a NaN speed advances).
    const bool advances = m_Running && !(m_Speed <= 0.0f) && m_PlayedClip != kNoClip;
    BehaviourAccess::SetUpdateWanted(*this, advances);
}

void Animator::FindPlayedClip() {
    const auto clip = std::find_if(m_Clips.begin(), m_Clips.end(), [this](const Clip& c) { return c.name == m_State; });
    if (clip != m_Clips.end()) {
        m_PlayedClip = static_cast<size_t>(clip - m_Clips.begin());
    } else {
        m_PlayedClip = m_Clips.empty() ? kNoClip : 0;
    }
}

void Animator::AddClipEvent(size_t clip, Event event) {
    if (clip >= m_Clips.size()) return;
    if (m_ClipEvents.size() < m_Clips.size()) m_ClipEvents.resize(m_Clips.size());
    std::vector<Event>& events = m_ClipEvents[clip];
    // upper_bound puts an event after those of equal time, so they run in the order they were
    // added.
    const auto at = std::upper_bound(events.begin(), events.end(), event.time,
                                     [](float time, const Event& e) { return time < e.time; });
    events.insert(at, std::move(event));
}

const std::vector<Animator::Event>& Animator::clipEvents(size_t clip) const {
    static const std::vector<Event> none;
    return clip < m_ClipEvents.size() ? m_ClipEvents[clip] : none;
}

void Animator::Update() {
    if (!m_Running || m_Speed <= 0.0f || m_PlayedClip == kNoClip) return;
    const float length = m_Clips[m_PlayedClip].length;
    const float from = m_Time;
    // Stops at the clip's end: from 0.9 with a step of 0.2 in a clip of 1 second, the play ends at
    // 1.0, and an event there is still due.
    const float to = std::min(from + Time::deltaTime() * m_Speed, length);
    const bool atStart = m_AtStart;
    // Cleared before the receivers run, because a Play made by one of them sets it again for the
    // new play.
    m_AtStart = false;
    if (m_PlayedClip < m_ClipEvents.size() && !m_ClipEvents[m_PlayedClip].empty() &&
        !RunClipEvents(from, to, atStart)) {
        // m_Time is already right here: the replay set it, or RunClipEvents left it at the event
        // that stopped the play. Storing `to` would overwrite that.
        return;
    }
    m_Time = to;
    if (to >= length) {
        m_Running = false;
        KeepUpdateWanted();
    }
}

bool Animator::RunClipEvents(float from, float to, bool atStart) {
    const int32_t plays = m_PlayCount;
    // A copy: a receiver may add events or replay.
    const std::vector<Event> events = m_ClipEvents[m_PlayedClip];
    for (const Event& event : events) {
        // An event exactly at `from` already ran in the Update that ended there, so it is due only
        // at the start of a play.
        if (event.time < from || (event.time == from && !atStart) || event.time > to) continue;
        for (IAnimationEventReceiver* receiver : gameObject()->GetComponents<IAnimationEventReceiver>())
            receiver->OnAnimationEvent(event.functionName);
        // Tested after all receivers have had the event; the remaining events belong to a play
        // that is over.
        if (m_PlayCount != plays) return false;
        if (m_Speed <= 0.0f) {
            // When the speed is raised again, the next Update starts from this time with m_AtStart
            // false, so this event does not run twice.
            m_Time = event.time;
            return false;
        }
    }
    return true;
}

void Animator::ReadFields(const FieldReader& fields) {
    fields.Read("speed", m_Speed);
    // Needed here as well, since the return below skips the later call when the fields hold no
    // clip array. The present clips and events then stay.
    KeepUpdateWanted();
    const nlohmann::json& json = fields.json();
    const auto clips = json.find("clips");
    if (clips == json.end() || !clips->is_array()) return;
    m_Clips.clear();
    m_ClipEvents.clear();
    for (const nlohmann::json& clip : *clips) {
        if (!clip.is_object()) continue;
        m_Clips.push_back({clip.value("name", std::string()), clip.value("length", 0.0f)});
    }
    FindPlayedClip();
    KeepUpdateWanted();
}

}  // namespace engine
