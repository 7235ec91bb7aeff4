#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

// One animation placed on a track: playing (the track's current entry) or queued
// behind it. The fields may be changed while it plays.
class TrackEntry {
public:
    using Listener = std::function<void(TrackEntry&)>;
    using EventListener = std::function<void(TrackEntry&, const EventData&)>;

    // The empty animation's entries answer true, with an animation of no timelines.
    bool IsEmptyAnimation() const { return m_Empty; }
    const Animation& animation() const { return *m_Animation; }
    int32_t TrackIndex() const { return m_Track; }

    bool loop = false;
    float timeScale = 1.0f;
    // Seconds before the entry starts: a current entry waits them out; a queued one
    // starts once its predecessor's trackTime reaches them.
    float delay = 0.0f;
    // Seconds played (times timeScale).
    float trackTime = 0.0f;
    // The entry ends, and leaves its track, once trackTime reaches it.
    float trackEnd = std::numeric_limits<float>::max();
    // For the empty animation: the seconds over which the pose returns to the setup pose.
    float mixDuration = 0.0f;

    // The time within the animation: wrapped for a loop, held at the end otherwise.
    float AnimationTime() const;
    // Whether one pass of the animation has been played.
    bool IsComplete() const { return trackTime >= m_Animation->duration; }

    // Told in the order things happen, after the state's own change.
    Listener onStart;
    Listener onInterrupt;
    Listener onEnd;
    Listener onComplete;
    Listener onDispose;
    EventListener onEvent;

private:
    friend class AnimationState;

    const Animation* m_Animation = nullptr;
    bool m_Empty = false;
    int32_t m_Track = 0;
    float m_AnimationLast = -1.0f;
    std::shared_ptr<TrackEntry> m_Next;
    std::vector<BonePose> m_MixFrom;
};

// The animations of one skeleton on numbered tracks: each track plays its current
// entry and then the entries queued behind it; later tracks are applied over earlier
// ones. Listeners hear, per entry: Start, Interrupt (replaced by another entry), End
// (no longer current), Complete (each pass of the animation), Event (an event key
// passed) and Dispose (forgotten). Callbacks may change the state; what they cause
// is told after them, in order.
class AnimationState {
public:
    enum class EventType { Start, Interrupt, End, Complete, Dispose, Event };
    using Listener = std::function<void(EventType type, TrackEntry& entry, const EventData* event)>;
    using EntryPtr = std::shared_ptr<TrackEntry>;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *m_Data; }

    // Replaces the track's current entry (and drops what was queued). Throws
    // SkeletonError for an unknown name.
    EntryPtr SetAnimation(int32_t track, std::string_view name, bool loop);
    // Queues after the track's last entry; a delay of 0 or less counts from the end
    // of that entry's animation (its current pass for a loop). On an empty track the
    // entry becomes current and waits `delay` seconds.
    EntryPtr AddAnimation(int32_t track, std::string_view name, bool loop, float delay);
    // The empty animation: the pose returns to the setup pose over `mixDuration`,
    // then the entry ends and the track is empty.
    EntryPtr SetEmptyAnimation(int32_t track, float mixDuration);
    EntryPtr AddEmptyAnimation(int32_t track, float mixDuration, float delay);
    // Ends and forgets every entry; the pose stays where it is.
    void ClearTracks();
    void ClearTrack(int32_t track);

    // Null when the track is empty.
    EntryPtr GetCurrent(int32_t track) const;
    int32_t TrackCount() const { return static_cast<int32_t>(m_Tracks.size()); }

    float TimeScale() const { return m_TimeScale; }
    void SetTimeScale(float scale) { m_TimeScale = scale; }

    // Advances the tracks by `deltaSeconds` times the time scale.
    void Update(float deltaSeconds);
    // Poses the skeleton at the tracks' current times.
    void Apply(Skeleton& skeleton);

    // Returns a token for RemoveListener.
    int32_t AddListener(Listener listener);
    int32_t AddCompleteListener(std::function<void(TrackEntry&)> listener);
    int32_t AddEventListener(std::function<void(TrackEntry&, const EventData&)> listener);
    void RemoveListener(int32_t token);

private:
    struct Notice {
        EventType type;
        EntryPtr entry;
        std::optional<EventData> event;
    };

    EntryPtr NewEntry(int32_t track, const Animation& animation, bool loop, bool empty);
    EntryPtr& Track(int32_t track);
    const Animation& Require(std::string_view name) const;
    EntryPtr Replace(int32_t track, EntryPtr entry);
    EntryPtr Queue(int32_t track, EntryPtr entry, float delay);
    void QueueTimeNotices(const EntryPtr& entry, float before, float now);
    void DisposeQueue(const EntryPtr& first);
    static void ApplyMixToSetup(TrackEntry& entry, Skeleton& skeleton);
    void Notify(EventType type, const EntryPtr& entry, std::optional<EventData> event = std::nullopt);
    void Drain();

    std::shared_ptr<const SkeletonData> m_Data;
    std::vector<EntryPtr> m_Tracks;
    // Empty-animation entries that ended in the last update and still owe the setup pose.
    std::vector<EntryPtr> m_Finishing;
    float m_TimeScale = 1.0f;
    std::deque<Notice> m_Notices;
    bool m_Draining = false;
    std::map<int32_t, Listener> m_Listeners;
    int32_t m_NextToken = 1;
};

}  // namespace skeleton
