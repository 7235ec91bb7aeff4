#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sound/SoundTypes.h"

namespace sound {

namespace detail {
struct SoundCore;
}

class EventInstance;

// The mixer bus at a path such as "bus:/Sound/bullet". A bus sits under the bus of
// its path's parent ("bus:/Sound", then the master "bus:/"): what it hears is its
// own volume times its parents', and a paused parent pauses it.
class Bus {
public:
    Bus() = default;

    bool IsValid() const;
    const std::string& Path() const { return m_path; }

    float GetVolume() const;
    bool SetVolume(float volume);
    bool GetPaused() const;
    bool SetPaused(bool paused);
    // The product of the volumes from this bus up to the master.
    float EffectiveVolume() const;
    // Whether this bus or a parent is paused.
    bool EffectivelyPaused() const;
    // Stops every instance that plays on this bus or below it.
    bool StopAllEvents(StopMode mode);

private:
    friend class System;
    Bus(std::weak_ptr<detail::SoundCore> core, std::string path) : m_core(std::move(core)), m_path(std::move(path)) {}

    std::weak_ptr<detail::SoundCore> m_core;
    std::string m_path;
};

// One playing (or ready) copy of an event. A value handle: copies reach the same
// instance, and every operation on a handle whose instance is gone (released and
// stopped, or its system destroyed) does nothing and answers false or a default.
class EventInstance {
public:
    using Callback = std::function<void(EventCallbackType)>;

    EventInstance() = default;

    bool IsValid() const;
    std::string Path() const;

    // Stopped for an invalid handle.
    PlaybackState GetPlaybackState() const;
    // IsValid and GetPlaybackState in one look: none for an invalid handle.
    std::optional<PlaybackState> ValidPlaybackState() const;
    // Starting until the next update, then Playing. Starting a playing instance
    // starts it over.
    bool Start();
    bool Stop(StopMode mode);

    // 1.0 is the authored level; not clamped.
    float GetVolume() const;
    bool SetVolume(float volume);
    bool GetPaused() const;
    bool SetPaused(bool paused);
    // The instance's volume times its bus's effective volume.
    float Audibility() const;

    Attributes3D Get3DAttributes() const;
    bool Set3DAttributes(const Attributes3D& attributes);

    // Values are clamped to the parameter's range; an unknown name answers false.
    bool SetParameterByName(std::string_view name, float value);
    std::optional<float> GetParameterByName(std::string_view name) const;

    // Seconds since the instance started playing (within the loop for a looping event).
    float TimelinePosition() const;

    // Told when the instance starts playing and when it stops, in the update that
    // does it. Replaces an earlier callback.
    bool SetCallback(Callback callback);

    // The instance is destroyed once it is stopped (at once when it is).
    bool Release();

    friend bool operator==(const EventInstance& a, const EventInstance& b) {
        return a.m_slot == b.m_slot && a.m_generation == b.m_generation && !a.m_core.owner_before(b.m_core) &&
               !b.m_core.owner_before(a.m_core);
    }

private:
    friend class System;
    EventInstance(std::weak_ptr<detail::SoundCore> core, detail::SoundCore* raw, uint32_t slot, uint32_t generation)
        : m_core(std::move(core)), m_raw(raw), m_slot(slot), m_generation(generation) {}

    std::weak_ptr<detail::SoundCore> m_core;
    // The core m_core names, read only while m_core has not expired.
    detail::SoundCore* m_raw = nullptr;
    uint32_t m_slot = 0;
    uint32_t m_generation = 0;
};

// What the engine knows of one event.
struct EventDescription {
    std::string path;
    float length = 0.0f;
    bool loop = false;
    std::string bus;
};

// The event-based sound engine with a null output: banks loaded from bytes declare
// events and buses; instances advance with the time given to Update (while neither
// they nor a bus above them is paused) and stop by themselves at the end of a
// non-looping event, so lengths and ends can be observed without an audio device.
// Main thread only.
class System {
public:
    System();
    ~System();
    System(const System&) = delete;
    System& operator=(const System&) = delete;

    // Loads a bank (BankFormat.h) and answers its name. Its samples load with it when
    // `loadSampleData`, and are ready after the next Update. Throws SoundError when
    // the bytes are no bank or a bank of that name is loaded already.
    std::string LoadBankMemory(std::span<const uint8_t> bytes, bool loadSampleData);
    bool IsBankLoaded(std::string_view name) const;
    std::vector<std::string> LoadedBanks() const;
    // Starts loading the samples of a loaded bank; false for an unknown bank.
    bool LoadSampleData(std::string_view bankName);
    bool IsSampleDataLoading() const;

    // Throw SoundError for a path that no loaded bank declares.
    EventDescription GetEvent(std::string_view path) const;
    EventInstance CreateInstance(std::string_view path);
    Bus GetBus(std::string_view path) const;

    // Advances every instance by `deltaSeconds`: Starting becomes Playing, a stop
    // with fade-out completes, a non-looping event that reached its length stops,
    // released instances that are stopped are destroyed. Callbacks run inside.
    void Update(float deltaSeconds);

    // Moves on whenever an instance that was starting, playing or stopping stops or begins
    // to stop, and whenever a callback is told. Unchanged since a caller's last look: no
    // instance has stopped meanwhile and no callback has run.
    uint64_t Changes() const;

    // Instances not yet destroyed, in creation order of their slots.
    std::vector<EventInstance> LiveInstances() const;
    int32_t LiveInstanceCount() const;

private:
    std::shared_ptr<detail::SoundCore> m_core;
};

}  // namespace sound
