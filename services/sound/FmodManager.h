#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "config/tables/CSVSoundConfig.h"
#include "core/assets/ISoundBankSink.h"
#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "core/util/Dictionary.h"
#include "platform/engine/Transform.h"
#include "platform/sound/System.h"
#include "platform/tasks/Task.h"
#include "services/sound/SoundInstace.h"
#include "services/sound/SoundTypes.h"

namespace game {

// All sound playback: background music (one piece), voice lines (one line), effects
// and loop sounds stopped by serial. Every playing event is one SoundInstace; idle
// ones wait per event path for reuse. Banks load lazily, one per event folder. The
// music and effect volumes live on three buses. Main thread only.
class FmodManager : public TSingletonComponent<FmodManager>, public IClear, public ISoundBankSink {
public:
    static constexpr const char* BGM_BUS_PATH = "bus:/BGM";
    static constexpr const char* SOUND_BUS_PATH = "bus:/Sound";
    static constexpr const char* BULLET_BUS_PATH = "bus:/Sound/bullet";
    static constexpr const char* BGM_VOLUME = "BGM_VOLUME";
    static constexpr const char* SOUND_VOLUME = "SOUND_VOLUME";

    using OnBgmPlayFinish = std::function<void(int32_t soundId)>;
    using InstanceList = std::shared_ptr<std::vector<SoundInstace*>>;
    // Loads the bank stored at a game path ("FmodBanks/Music.bytes") and hands its
    // bytes to LoadBankBytes. Without one installed, the asset manager's loader does,
    // handing the bytes to this manager as its sound-bank sink.
    using BankLoader = std::function<tasks::Task<>(std::string bankPath)>;
    // Told of every voice line about to start (the picture record's report).
    using VoicePlayReporter = std::function<void(const CSV::CSVSoundConfig& row)>;

    Dictionary<std::string, InstanceList> playingDict;
    Dictionary<uint32_t, SoundInstace*> playingDict_Uint;
    Dictionary<std::string, std::deque<SoundInstace*>> recycleDict;
    int32_t effectLimitCount = 20;
    sound::Bus bus_BGM;
    sound::Bus bus_Sound;
    sound::Bus bus_Bullet;
    float bgmVolume = 1.0f;
    float soundVolume = 1.0f;
    SoundInstace* bgmSoundInst = nullptr;
    SoundInstace* vocalSoundInst = nullptr;
    OnBgmPlayFinish onBgmPlayFinish;

    static inline uint32_t m_SoundSrl = 0;

    static void SetBankLoader(BankLoader loader);
    static void SetVoicePlayReporter(VoicePlayReporter reporter);

    // Starts the sound runtime (and takes the asset manager's banks), loads
    // "Master.strings" then "Master", binds the buses and applies the saved volumes;
    // fails when any step does.
    tasks::Task<> Initialize();
    void PlayBGM(int32_t soundId);
    void PlayGlaxyBGM(int32_t soundId, int32_t glaxyId);
    void PlayLoginBgm(const std::string& clipPath);
    void PlayBGM(const std::string& eventPath);
    void StopBGM();
    void PlayVocal(int32_t soundId);
    void StopVocal();
    bool IsPlayingVocal();
    void PlaySound(int32_t soundId);
    void PlaySound(const std::string& eventPath);
    // The serial of the started effect; 0 when refused.
    tasks::Task<uint32_t> PlayLoopSound(int32_t soundId);
    void StopSoundBySrl(uint32_t soundSrl);
    void SetSoundEffectLimit(int32_t limitCount);
    void SetBGMVolume(float volume);
    void SetSoundVolume(float volume);
    float GetBgmVolume();
    float GetSoundVolume();
    void SetBGMEnabled(bool enabled);
    void SetSoundEnabled(bool enabled);
    void SetBGMPaused(bool paused);
    void SetBusBulletEnable(bool enabled);
    void Clear() override;

    // Where the bank loader delivers a bank's bytes. Throws sound::SoundError for
    // bytes that are no bank, or before Initialize.
    void LoadBankBytes(std::span<const uint8_t> bytes, bool loadSampleData);
    void LoadBank(const std::string& bankPath, std::span<const uint8_t> bytes, bool loadSampleData) override;
    // The sound runtime; null before Initialize.
    sound::System* Runtime() { return m_System.get(); }

    tasks::Task<SoundInstace*> PlayOneShot(std::string eventPath, ESountType sountType, int32_t matchId,
                                           engine::Transform* playerTrans);

    void Update() override;
    void OnDestroy() override;

private:
    // An idle instance of the path, taken for a new request, made ready and listed as
    // playing; null when none waits (its bank is then loaded by GetInstance).
    SoundInstace* ReuseIdleInstance(int32_t matchId, const std::string& eventPath, ESountType soundType);
    tasks::Task<SoundInstace*> GetInstance(int32_t matchId, std::string eventPath, ESountType soundType);
    tasks::Task<> CkeckBank(std::string eventPath);
    tasks::Task<> LoadBank(std::string bankName);
    void InitBuses();
    uint32_t GeneratorSrl();
    void AddPlayDict(SoundInstace* instance);
    void AddRecycleDict(SoundInstace* instance);
    // Moves the effect count by `change` for an instance of playingDict_Uint.
    void CountPlaying(const SoundInstace& instance, int32_t change);
    bool CheckPlayingEffectLimit();
    CSV::CSVSoundConfig::Ptr GetSoundCfg(int32_t soundId);
    bool CleanCurBgm(const std::string& eventPath);
    bool CleanCurBgm(int32_t matchId);
    // False when the same line is current; `isStoped`: another line was asked to stop.
    bool CleanCurVocal(const std::string& evenetPath, bool& isStoped);
    void ClearAllInst();

    // Makes the instance the current music; other current music is asked to stop.
    void TakeOverBgm(SoundInstace* instance);
    tasks::Task<> PlayRowBgm(int32_t soundId, int32_t matchId, bool byMatchId);
    tasks::Task<> PlayPathBgm(std::string eventPath, bool restartAtEnd);
    tasks::Task<> PlayRowVocal(CSV::CSVSoundConfig::Ptr row, bool replaced);

    std::unique_ptr<sound::System> m_System;
    std::vector<std::unique_ptr<SoundInstace>> m_Instances;
    // The lists of playingDict in its order: entries are only added (AddPlayDict) and only
    // emptied all at once (ClearAllInst), so Update walks this instead of copying the
    // dictionary's lists every frame.
    std::vector<InstanceList> m_PlayingLists;
    // The effects among playingDict_Uint's instances, counted where its entries are added and
    // removed (AddPlayDict, the frame walk, ClearAllInst): a listed instance keeps its kind
    // (ReuseIdleInstance sets it on an idle one), so the effect limit reads this count
    // instead of walking the serials at every request.
    int32_t m_PlayingEffects = 0;
    // Moves on at every ClearAllInst: an end callback that clears the manager ends the walk.
    uint64_t m_Clears = 0;
    // The engine's changes and the instances' state writes at the end of a walk that ran
    // nothing but the instances' own steps, which leaves every listed instance playing with
    // its engine instance starting, playing or gone. While both counts stay, the next walk
    // would find every instance so and do nothing (docs/device.md).
    struct QuietMarks {
        uint64_t changes;
        uint64_t writes;
    };
    std::optional<QuietMarks> m_QuietSince;
    std::set<std::string> m_LoadingBanks;
};

}  // namespace game
