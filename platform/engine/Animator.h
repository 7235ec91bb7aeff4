#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

// A component that answers the timed events of its object's animator clips by name.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const std::string& functionName) = 0;
};

// Plays named states of its controller, whose clips it lists with their lengths.
// Headless, it keeps the state last played, the layer and normalised time it was
// started at, and its speed. A state plays the clip of its name (or the first clip when
// none has it) once, on scaled time times the speed; each timed event of the clip that
// the play passes goes, by its function name, to the object's IAnimationEventReceivers.
// An event after which the speed is 0 holds the play exactly there.
class Animator final : public Behaviour, public ISerializedFields {
public:
    // Update only advances a play that runs at a speed above 0, so the engine walks an
    // animator only while one does.
    using UpdateOnDemand = Animator;

    struct Event {
        float time = 0.0f;  // seconds into the clip
        std::string functionName;
    };
    struct Clip {
        std::string name;
        float length = 0.0f;  // seconds
    };

    float speed() const { return m_Speed; }
    void SetSpeed(float value);

    // The clips of the controller, in its order.
    const std::vector<Clip>& animationClips() const { return m_Clips; }
    void SetAnimationClips(std::vector<Clip> clips);
    // Adds a timed event to clip `clip` (nothing for a clip it has not).
    void AddClipEvent(size_t clip, Event event);
    // The timed events of clip `clip`, in time order.
    const std::vector<Event>& clipEvents(size_t clip) const;
    // Takes up changed clips; headless it only counts.
    void Rebind() { ++m_RebindCount; }
    int32_t rebindCount() const { return m_RebindCount; }
    // Seconds into the clip of the state playing.
    float stateTime() const { return m_Time; }

    // A layer of -1 and a time of -infinity keep the state's current layer and time
    // (read back as 0 and 0).
    void Play(std::string_view stateName, int32_t layer = -1,
              float normalizedTime = -std::numeric_limits<float>::infinity());

    // "" before the first Play.
    const std::string& playingState() const { return m_State; }
    int32_t playingLayer() const { return m_Layer; }
    float playingNormalizedTime() const { return m_NormalizedTime; }
    int32_t playCount() const { return m_PlayCount; }

    // {"speed": f, "clips": [{"name": text, "length": seconds}, ...]}.
    void ReadFields(const FieldReader& fields) override;
    void Update() override;

private:
    static constexpr size_t kNoClip = static_cast<size_t>(-1);

    // Finds the clip of the state playing again, after the state or the clips changed.
    void FindPlayedClip();
    // Asks the engine for Update while it has a play to advance; after every change of the
    // play, the speed or the clips.
    void KeepUpdateWanted();
    // Runs the events of the played clip due in (from, to] ([from, to] at the play's
    // start); false when a receiver replayed or stopped the animator, which then ends
    // its Update.
    bool RunClipEvents(float from, float to, bool atStart);

    float m_Speed = 1.0f;
    std::vector<Clip> m_Clips;
    std::vector<std::vector<Event>> m_ClipEvents;  // by clip
    std::string m_State;
    int32_t m_Layer = 0;
    float m_NormalizedTime = 0.0f;
    int32_t m_PlayCount = 0;
    int32_t m_RebindCount = 0;
    float m_Time = 0.0f;
    bool m_Running = false;
    bool m_AtStart = false;  // an event at the play's first time is still due
    // The clip of the state playing: the one of its name, else the first; kNoClip
    // without clips. Kept where the state or the clips change, so an Update compares no
    // names.
    size_t m_PlayedClip = kNoClip;
};

}  // namespace engine
