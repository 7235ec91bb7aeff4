#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/events/Timer.h"
#include "platform/engine/Transform.h"
#include "platform/sound/System.h"
#include "services/sound/SoundTypes.h"

namespace game {

// One event instance of the sound engine as the sound manager drives it: started at
// the update after it was made ready, watched until it ends or is asked to stop,
// then kept for reuse by the next play of the same event path.
class SoundInstace {
public:
    bool isVolumeChange = false;
    Zarn::Utils::Timer::Handle timer;
    std::function<void()> playEndCall;
    sound::EventInstance event_Instance;
    uint32_t Srl = 0;
    std::string EventPath;
    int32_t MatchId = 0;
    ESoundState SoundState = ESoundState::UnUse;
    ESountType soundType = ESountType::SoundEffect;
    // The sound manager's playing list of EventPath, set at the instance's first play.
    std::vector<SoundInstace*>* PlayingList = nullptr;

    // Creates the engine's instance of the event; throws sound::SoundError for an
    // event the loaded banks do not declare.
    SoundInstace(sound::System& system, uint32_t srl, int32_t matchId, std::string eventPath, ESountType type);

    // One step of the state machine (see docs/device.md).
    void OnUpdate();
    void PlaySound();
    void StopSound();
    // Raises the volume by 0.1 ten times, 0.1 s apart on the game timer.
    void VolumeChange();
    // A stop request: takes effect at the next update.
    void Stop();
    void Ready();
    // Idle again: a running ramp is cancelled (volume back to 1.0), the end callback
    // and the ramp flag dropped.
    void Recycle();
    void Set3DAttr(engine::Transform* transform);
    void SetEndCall(std::function<void()> callback);
    // Stops and releases the engine's instance for good.
    void Destroy();
    void SwitchState(ESoundState state);
    // The Play rule of OnUpdate for a given engine playback state.
    void UpdatePlayState(sound::PlaybackState state);
    // Whether the play rule ends the sound at this engine playback state.
    static bool EndsPlay(sound::PlaybackState state) {
        return state == sound::PlaybackState::Stopped || state == sound::PlaybackState::Stopping;
    }
    // Whether OnUpdate would do nothing now: the instance plays and its engine instance
    // is gone or still sounding. The manager's walk passes over such an instance while
    // no patch is installed.
    bool PlaysOn() const {
        if (SoundState != ESoundState::Play) return false;
        const std::optional<sound::PlaybackState> state = event_Instance.ValidPlaybackState();
        return !state || !EndsPlay(*state);
    }

    // Moves on at every write of any instance's SoundState, which only these methods
    // make: unchanged since a look, no instance has changed its state meanwhile.
    static uint64_t StateWrites() { return s_StateWrites; }

private:
    void Become(ESoundState state) {
        SoundState = state;
        ++s_StateWrites;
    }

    static inline uint64_t s_StateWrites = 0;
};

}  // namespace game
