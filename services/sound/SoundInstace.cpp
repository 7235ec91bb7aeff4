/*
 * Drives one engine event instance through a small state machine. Ready(), Stop() and
 * SwitchState() only write SoundState; OnUpdate() later makes the engine calls, so the last
 * request before an update wins. From Play there are two ways out: the engine ends the sound and
 * UpdatePlayState() runs playEndCall, or a stop request leads to StopSound(), which runs no
 * callback. The volume ramp runs beside the states on `timer`, which Recycle() and Destroy()
 * cancel.
 */
#include "services/sound/SoundInstace.h"

#include <optional>

#include "platform/hotfix/PatchRegistry.h"
#include "services/DeviceMethodNumbers.h"

namespace game {

using Method = methods::SoundInstace;
using Zarn::Utils::Timer;

std::string ToString(ECustomSoundID value) {
    switch (value) {
        case ECustomSoundID::None: return "None";
        case ECustomSoundID::LoginBgm: return "LoginBgm";
        case ECustomSoundID::ClickSound: return "ClickSound";
    }
    return std::to_string(static_cast<int32_t>(value));
}

// event_Instance is declared before EventPath in the class, so CreateInstance reads eventPath
// before it is moved from. Swapping those two members would hand it a moved-from string.
SoundInstace::SoundInstace(sound::System& system, uint32_t srl, int32_t matchId, std::string eventPath, ESountType type)
    : event_Instance(system.CreateInstance(eventPath)),
      Srl(srl),
      EventPath(std::move(eventPath)),
      MatchId(matchId),
      soundType(type) {}

void SoundInstace::OnUpdate() {
    HOTFIX_HOOK(Method::OnUpdate, void, this);
    // One look at the engine's instance: every playing instance is driven every frame.
    const std::optional<sound::PlaybackState> state = event_Instance.ValidPlaybackState();
    // Without a valid engine instance SoundState stays as it is, so a Ready or Stoping request
    // remains pending.
    if (!state) return;
    switch (SoundState) {
        case ESoundState::Ready: PlaySound(); break;
        case ESoundState::Play: UpdatePlayState(*state); break;
        case ESoundState::Stoping: StopSound(); break;
        default: break;
    }
}

void SoundInstace::UpdatePlayState(sound::PlaybackState state) {
    HOTFIX_HOOK(Method::UpdatePlayState, void, this, state);
    if (SoundState != ESoundState::Play) return;
    if (!EndsPlay(state)) return;
    // Written before the callback runs, so a callback that calls Ready() on this instance keeps
    // its Ready and the sound starts again at the next update.
    Become(ESoundState::Stop);
    if (playEndCall) {
        const auto callback = playEndCall;  // the callback may replace it
        callback();
    }
}

void SoundInstace::PlaySound() {
    HOTFIX_HOOK(Method::PlaySound, void, this);
    event_Instance.Stop(sound::StopMode::Immediate);
    event_Instance.Start();
    if (isVolumeChange) VolumeChange();
    Become(ESoundState::Play);
}

void SoundInstace::StopSound() {
    HOTFIX_HOOK(Method::StopSound, void, this);
    event_Instance.Stop(sound::StopMode::Immediate);
    Become(ESoundState::Stop);
}

void SoundInstace::VolumeChange() {
    HOTFIX_HOOK(Method::VolumeChange, void, this);
    // The lambda holds its own copy and not `this`. Each tick adds to the volume it finds: from
    // 0.0, ten ticks end at about 1.0.
    sound::EventInstance instance = event_Instance;
    Timer::In(0.0f, Timer::Callback([instance]() mutable { instance.SetVolume(instance.GetVolume() + 0.1f); }), 10,
              0.1f, &timer);
}

void SoundInstace::Stop() {
    HOTFIX_HOOK(Method::Stop, void, this);
    Become(ESoundState::Stoping);
}

void SoundInstace::Ready() {
    HOTFIX_HOOK(Method::Ready, void, this);
    Become(ESoundState::Ready);
}

void SoundInstace::Recycle() {
    HOTFIX_HOOK(Method::Recycle, void, this);
    // Volume is reset only when a ramp is cut short, for example at 0.4; a finished ramp leaves
    // its final volume.
    if (timer.Active()) {
        timer.Cancel();
        event_Instance.SetVolume(1.0f);
    }
    playEndCall = nullptr;
    isVolumeChange = false;
    Become(ESoundState::Recycle);
}

void SoundInstace::Set3DAttr(engine::Transform* transform) {
    HOTFIX_HOOK(Method::Set3DAttr, void, this, transform);
    if (transform == nullptr) return;
    sound::Attributes3D attributes;
    attributes.position = transform->position();
    attributes.forward = transform->forward();
    attributes.up = transform->up();
    event_Instance.Set3DAttributes(attributes);
}

void SoundInstace::SetEndCall(std::function<void()> callback) {
    HOTFIX_HOOK(Method::SetEndCall, void, this, callback);
    playEndCall = std::move(callback);
}

void SoundInstace::Destroy() {
    HOTFIX_HOOK(Method::Destroy, void, this);
    event_Instance.Stop(sound::StopMode::Immediate);
    playEndCall = nullptr;
    // Cancelled before Release(), because the ramp's lambda holds a copy of event_Instance and
    // would go on using it.
    timer.Cancel();
    timer = Timer::Handle();
    event_Instance.Release();
    event_Instance = sound::EventInstance();
}

void SoundInstace::SwitchState(ESoundState state) {
    HOTFIX_HOOK(Method::SwitchState, void, this, state);
    Become(state);
}

}  // namespace game
