/*
 * Plays animations on numbered tracks, each a chain of entries linked by m_Next with the current
 * one at its head. Update advances time and switches entries; Apply then writes the pose into a
 * skeleton in track order, so a higher track overwrites what a lower one set. Changes to a track
 * only queue notices through Notify, and Drain delivers them in order once the tracks are settled,
 * so a listener may change tracks itself. Entries point to animations inside the skeleton data,
 * which the state shares ownership of.
 */
#include "platform/skeleton/AnimationState.h"

#include <algorithm>
#include <cmath>

namespace skeleton {
namespace {

const Animation& EmptyAnimation() {
    static const Animation empty{"<empty>", 0.0f, {}, {}, {}};
    return empty;
}

// The value of a timeline at `time`: the first key's before it, the last key's after
// it, linear between two keys.
void Sample(const std::vector<Key>& keys, float time, float& a, float& b) {
    // The list must not be empty; ApplyAnimation checks that before each call.
    if (time <= keys.front().time) {
        a = keys.front().a;
        b = keys.front().b;
        return;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time < keys[i].time) {
            const Key& k0 = keys[i - 1];
            const Key& k1 = keys[i];
            // Here k0.time <= time < k1.time, so the divisor is above zero even when other keys
            // share a time. Keys of 10 at 1 s and 30 at 3 s give t = 0.5 and the value 20 at 2 s.
            const float t = (time - k0.time) / (k1.time - k0.time);
            a = k0.a + (k1.a - k0.a) * t;
            b = k0.b + (k1.b - k0.b) * t;
            return;
        }
    }
    a = keys.back().a;
    b = keys.back().b;
}

// Keys are relative to the setup pose: rotation and translation are added, scale is multiplied. A
// setup rotation of 30 with a key of 15 gives 45. A channel without keys is left alone and keeps
// what a lower track wrote.
void ApplyAnimation(const Animation& animation, Skeleton& skeleton, float time) {
    for (const BoneTimelines& timelines : animation.bones) {
        BonePose& pose = skeleton.bones()[static_cast<size_t>(timelines.bone)];
        const BoneData& setup = skeleton.data().bones()[static_cast<size_t>(timelines.bone)];
        float a = 0.0f;
        float b = 0.0f;
        if (!timelines.rotate.empty()) {
            Sample(timelines.rotate, time, a, b);
            pose.rotation = setup.rotation + a;
        }
        if (!timelines.translate.empty()) {
            Sample(timelines.translate, time, a, b);
            pose.x = setup.x + a;
            pose.y = setup.y + b;
        }
        if (!timelines.scale.empty()) {
            Sample(timelines.scale, time, a, b);
            pose.scaleX = setup.scaleX * a;
            pose.scaleY = setup.scaleY * b;
        }
    }
    for (const SlotTimeline& timeline : animation.slots) {
        if (timeline.keys.empty()) continue;
        if (time < timeline.keys.front().time) {
            skeleton.SetAttachment(timeline.slot, skeleton.SetupAttachment(timeline.slot));
            continue;
        }
        // The latest key at or before the time, searched from the end. The first key qualifies at
        // least, as the check above has shown, so the search cannot run off the list.
        const auto last = std::find_if(timeline.keys.rbegin(), timeline.keys.rend(),
                                       [time](const AttachmentKey& key) { return key.time <= time; });
        skeleton.SetAttachment(timeline.slot, last->attachment);
    }
}

BonePose Mix(const BonePose& from, const BoneData& to, float alpha) {
    const auto lerp = [alpha](float a, float b) { return a + (b - a) * alpha; };
    return {lerp(from.x, to.x), lerp(from.y, to.y), lerp(from.rotation, to.rotation), lerp(from.scaleX, to.scaleX),
            lerp(from.scaleY, to.scaleY)};
}

// When the entry after `last` would start by itself: the end of its animation, of
// the current pass for a loop.
float TrackComplete(const TrackEntry& last) {
    // A looping animation of 2 s at track time 5 gives 2 * (1 + 2) = 6, the end of its third pass.
    // Without a duration the result is the present time, so the follower is due at the next update
    // of the track.
    const float duration = last.animation().duration;
    if (duration <= 0.0f) return last.trackTime;
    if (last.loop) return duration * (1.0f + std::floor(last.trackTime / duration));
    return std::max(duration, last.trackTime);
}

}  // namespace

// A 2 s loop at track time 5 is at 1 s; without the loop it holds its end, 2 s.
float TrackEntry::AnimationTime() const {
    const float duration = m_Animation->duration;
    if (loop && duration > 0.0f) return std::fmod(trackTime, duration);
    return std::min(trackTime, duration);
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
    if (!m_Data) throw SkeletonError("an animation state needs its skeleton data");
}

AnimationState::EntryPtr AnimationState::NewEntry(int32_t track, const Animation& animation, bool loop, bool empty) {
    auto entry = std::make_shared<TrackEntry>();
    entry->m_Animation = &animation;
    entry->m_Empty = empty;
    entry->m_Track = track;
    entry->loop = loop;
    return entry;
}

// Grows the list to reach the track, which can move its elements: a reference from here must not
// be used after another call that may grow it.
AnimationState::EntryPtr& AnimationState::Track(int32_t track) {
    if (track < 0) throw SkeletonError("track " + std::to_string(track) + " does not exist");
    if (static_cast<size_t>(track) >= m_Tracks.size()) m_Tracks.resize(static_cast<size_t>(track) + 1);
    return m_Tracks[static_cast<size_t>(track)];
}

const Animation& AnimationState::Require(std::string_view name) const {
    const Animation* animation = m_Data->FindAnimation(name);
    if (animation == nullptr) throw SkeletonError("animation not found: " + std::string(name));
    return *animation;
}

// Queued entries have not started, so they are told Dispose alone, without End.
void AnimationState::DisposeQueue(const EntryPtr& first) {
    for (EntryPtr queued = first; queued; queued = queued->m_Next) Notify(EventType::Dispose, queued);
}

AnimationState::EntryPtr AnimationState::Replace(int32_t track, EntryPtr entry) {
    // The reference stays good up to the assignment below because Notify only queues. Listeners,
    // which could grow the track list, first run in Drain.
    EntryPtr& slot = Track(track);
    if (EntryPtr current = slot) {
        DisposeQueue(current->m_Next);
        current->m_Next = nullptr;
        Notify(EventType::Interrupt, current);
        Notify(EventType::End, current);
        Notify(EventType::Dispose, current);
    }
    slot = entry;
    Notify(EventType::Start, entry);
    // Outside a listener, Start is delivered before this returns, so an onStart set on the
    // returned entry comes too late for it. Inside a listener Drain returns at once and the outer
    // one delivers the notice later.
    Drain();
    return entry;
}

AnimationState::EntryPtr AnimationState::Queue(int32_t track, EntryPtr entry, float delay) {
    EntryPtr last = Track(track);
    if (!last) {
        // On an empty track the delay is a countdown that Update runs down. Start is told now,
        // even while the countdown lasts.
        entry->delay = std::max(delay, 0.0f);
        Track(track) = entry;
        Notify(EventType::Start, entry);
        Drain();
        return entry;
    }
    while (last->m_Next) last = last->m_Next;
    last->m_Next = entry;
    // A follower's delay is a point on the track time of the entry before it. Zero or less counts
    // from that entry's end: -0.5 after an unlooped 2 s animation that has not passed its end
    // gives 1.5.
    entry->delay = delay <= 0.0f ? std::max(delay + TrackComplete(*last), 0.0f) : delay;
    return entry;
}

AnimationState::EntryPtr AnimationState::SetAnimation(int32_t track, std::string_view name, bool loop) {
    return Replace(track, NewEntry(track, Require(name), loop, false));
}

AnimationState::EntryPtr AnimationState::AddAnimation(int32_t track, std::string_view name, bool loop, float delay) {
    return Queue(track, NewEntry(track, Require(name), loop, false), delay);
}

AnimationState::EntryPtr AnimationState::SetEmptyAnimation(int32_t track, float mixDuration) {
    EntryPtr entry = NewEntry(track, EmptyAnimation(), false, true);
    entry->mixDuration = std::max(mixDuration, 0.0f);
    // The entry leaves its track as soon as the mix is done, unless another is queued behind it.
    entry->trackEnd = entry->mixDuration;
    return Replace(track, entry);
}

AnimationState::EntryPtr AnimationState::AddEmptyAnimation(int32_t track, float mixDuration, float delay) {
    EntryPtr entry = NewEntry(track, EmptyAnimation(), false, true);
    entry->mixDuration = std::max(mixDuration, 0.0f);
    entry->trackEnd = entry->mixDuration;
    return Queue(track, entry, delay);
}

// Tells End and Dispose but no Interrupt, since nothing takes the entry's place. A track that does
// not exist is ignored, not created.
void AnimationState::ClearTrack(int32_t track) {
    if (track < 0 || static_cast<size_t>(track) >= m_Tracks.size()) return;
    EntryPtr current = std::move(m_Tracks[static_cast<size_t>(track)]);
    m_Tracks[static_cast<size_t>(track)] = nullptr;
    if (!current) return;
    DisposeQueue(current->m_Next);
    current->m_Next = nullptr;
    Notify(EventType::End, current);
    Notify(EventType::Dispose, current);
    Drain();
}

void AnimationState::ClearTracks() {
    const bool wasDraining = m_Draining;
    m_Draining = true;  // one drain for all the tracks
    for (int32_t track = 0; track < TrackCount(); ++track) ClearTrack(track);
    m_Tracks.clear();
    // Restored, not set to false: when a listener calls this, the outer Drain is still running and
    // must go on delivering alone. The list is emptied before the drain, so animations that
    // listeners set then are kept.
    m_Draining = wasDraining;
    Drain();
}

// The entry returned may still be waiting for its delay.
AnimationState::EntryPtr AnimationState::GetCurrent(int32_t track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_Tracks.size()) return nullptr;
    return m_Tracks[static_cast<size_t>(track)];
}

// Queues the event keys and completions passed between two track times. The lower bound is
// exclusive, so a key reached by one update is not told again by the next; a negative one marks a
// start and lets a key at 0 fire.
void AnimationState::QueueTimeNotices(const EntryPtr& entry, float before, float now) {
    const Animation& animation = entry->animation();
    const float duration = animation.duration;
    const auto fire = [&](float lower, bool inclusive, float upper) {
        for (const EventKey& key : animation.events) {
            const bool above = inclusive ? key.time >= lower : key.time > lower;
            if (above && key.time <= upper && (!entry->loop || key.time < duration)) {
                Notify(EventType::Event, entry, key.event);
            }
        }
    };
    if (!entry->loop || duration <= 0.0f) {
        fire(before, false, std::min(now, duration));
        // An unlooped entry completes once, when it crosses its duration. A loop of no duration
        // completes at every update.
        if (now >= duration && (before < duration || entry->loop)) Notify(EventType::Complete, entry);
        return;
    }
    // Walks the loop pass by pass in animation time. With a duration of 1, going from 0.75 to 2.25
    // tells the keys after 0.75, Complete, a whole pass from 0, Complete, then the keys from 0 to
    // 0.25.
    const float start = std::max(before, 0.0f);
    auto pass = static_cast<int64_t>(std::floor(start / duration));
    float lower = before < 0.0f ? -1.0f : start - static_cast<float>(pass) * duration;
    bool inclusive = false;
    // A frame longer than a few hundred passes tells only the first of them.
    for (int32_t guard = 0; guard < 256; ++guard) {
        const float passStart = static_cast<float>(pass) * duration;
        const float passEnd = passStart + duration;
        fire(lower, inclusive, std::min(now, passEnd) - passStart);
        if (now < passEnd) break;
        Notify(EventType::Complete, entry);
        ++pass;
        lower = 0.0f;
        // Later passes include their start, so a key at 0 fires in each of them.
        inclusive = true;
    }
}

void AnimationState::Update(float deltaSeconds) {
    const float delta = deltaSeconds * m_TimeScale;
    for (size_t track = 0; track < m_Tracks.size(); ++track) {
        EntryPtr entry = m_Tracks[track];
        if (!entry) continue;
        float step = delta;
        if (entry->delay > 0.0f) {
            entry->delay -= delta;
            if (entry->delay > 0.0f) continue;
            // The part of the frame left after the countdown: a delay of 0.25 in a frame of 1
            // leaves a step of 0.75.
            step = -entry->delay;
            entry->delay = 0.0f;
        }
        const float before = entry->m_AnimationLast;
        entry->trackTime += step * entry->timeScale;
        QueueTimeNotices(entry, before, entry->trackTime);
        entry->m_AnimationLast = entry->trackTime;

        if (EntryPtr next = entry->m_Next; next && entry->trackTime >= next->delay) {
            // The follower inherits the overshoot, so a chain does not lose time to the frame
            // length: passing a delay of 1.5 at 1.6 starts it at 0.1, times its own time scale.
            const float over = entry->trackTime - next->delay;
            entry->m_Next = nullptr;
            m_Tracks[track] = next;
            next->delay = 0.0f;
            Notify(EventType::Interrupt, entry);
            Notify(EventType::End, entry);
            Notify(EventType::Dispose, entry);
            Notify(EventType::Start, next);
            next->trackTime = over * next->timeScale;
            QueueTimeNotices(next, -1.0f, next->trackTime);
            next->m_AnimationLast = next->trackTime;
        } else if (!entry->m_Next && entry->trackTime >= entry->trackEnd) {
            m_Tracks[track] = nullptr;
            // The entry leaves before Apply could write the end of its mix, so it is kept for one
            // last Apply.
            if (entry->m_Empty) m_Finishing.push_back(entry);
            Notify(EventType::End, entry);
            Notify(EventType::Dispose, entry);
        }
    }
    Drain();
}

void AnimationState::ApplyMixToSetup(TrackEntry& entry, Skeleton& skeleton) {
    // The starting pose is captured once. Taking it anew each frame would blend from an already
    // blended pose and bend the fade.
    if (entry.m_MixFrom.empty()) entry.m_MixFrom = skeleton.bones();
    // With a mix of 0.4 s at track time 0.1 alpha is 0.25, so an x of 10 over a setup x of 0
    // becomes 7.5.
    const float alpha = entry.mixDuration > 0.0f ? std::min(entry.trackTime / entry.mixDuration, 1.0f) : 1.0f;
    for (size_t bone = 0; bone < skeleton.bones().size(); ++bone) {
        skeleton.bones()[bone] = Mix(entry.m_MixFrom[bone], skeleton.data().bones()[bone], alpha);
    }
    // Attachments cannot be blended, so they switch when the mix ends.
    if (alpha >= 1.0f) skeleton.SetSlotsToSetupPose();
}

void AnimationState::Apply(Skeleton& skeleton) {
    // Finished mixes go first, so that the animations still on the tracks are written over the
    // setup pose and not erased by it.
    for (const EntryPtr& entry : m_Finishing) ApplyMixToSetup(*entry, skeleton);
    m_Finishing.clear();
    for (const EntryPtr& entry : m_Tracks) {
        if (!entry || entry->delay > 0.0f) continue;
        if (entry->m_Empty) {
            ApplyMixToSetup(*entry, skeleton);
        } else {
            ApplyAnimation(entry->animation(), skeleton, entry->AnimationTime());
        }
    }
}

// Tokens count up and are not handed out again after a removal.
int32_t AnimationState::AddListener(Listener listener) {
    const int32_t token = m_NextToken++;
    m_Listeners.emplace(token, std::move(listener));
    return token;
}

int32_t AnimationState::AddCompleteListener(std::function<void(TrackEntry&)> listener) {
    return AddListener([listener = std::move(listener)](EventType type, TrackEntry& entry, const EventData*) {
        if (type == EventType::Complete) listener(entry);
    });
}

int32_t AnimationState::AddEventListener(std::function<void(TrackEntry&, const EventData&)> listener) {
    return AddListener([listener = std::move(listener)](EventType type, TrackEntry& entry, const EventData* event) {
        // Event notices come only from QueueTimeNotices, which passes the key's data, so the
        // pointer is set here.
        if (type == EventType::Event) listener(entry, *event);
    });
}

void AnimationState::RemoveListener(int32_t token) { m_Listeners.erase(token); }

// The notice shares ownership of the entry, which keeps it alive for its listeners after it has
// left the track.
void AnimationState::Notify(EventType type, const EntryPtr& entry, std::optional<EventData> event) {
    m_Notices.push_back({type, entry, std::move(event)});
}

void AnimationState::Drain() {
    // A call made from a listener returns here; the loop already running picks up what it queued,
    // so notices keep their order.
    if (m_Draining) return;
    m_Draining = true;
    while (!m_Notices.empty()) {
        // Taken off the queue before any callback runs, since callbacks may add notices. A notice
        // whose callback throws is therefore not repeated.
        const Notice notice = std::move(m_Notices.front());
        m_Notices.pop_front();
        TrackEntry& entry = *notice.entry;
        const TrackEntry::Listener* own = nullptr;
        switch (notice.type) {
            case EventType::Start: own = &entry.onStart; break;
            case EventType::Interrupt: own = &entry.onInterrupt; break;
            case EventType::End: own = &entry.onEnd; break;
            case EventType::Complete: own = &entry.onComplete; break;
            case EventType::Dispose: own = &entry.onDispose; break;
            case EventType::Event: break;
        }
        try {
            if (notice.type == EventType::Event) {
                // The entry's own callback runs before the state's listeners.
                if (entry.onEvent) entry.onEvent(entry, *notice.event);
            } else if (*own) {
                (*own)(entry);
            }
            const auto listeners = m_Listeners;  // a listener may remove listeners
            for (const auto& [token, listener] : listeners) {
                // A listener removed during this round is not called any more; one added during it
                // waits for the next notice.
                if (m_Listeners.contains(token)) listener(notice.type, entry, notice.event ? &*notice.event : nullptr);
            }
        } catch (...) {
            // Without this a throwing callback would block all later drains. The notices left in
            // the queue go out with the next one.
            m_Draining = false;
            throw;
        }
    }
    m_Draining = false;
}

}  // namespace skeleton
