#include "services/sound/FmodManager.h"

#include <fmt/format.h>

#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "services/DeviceMethodNumbers.h"
#include "services/sound/SoundPath_Fix.h"

namespace game {
namespace {

using Method = methods::FmodManager;

FmodManager::BankLoader& InstalledBankLoader() {
    static auto* loader = new FmodManager::BankLoader();
    return *loader;
}

FmodManager::VoicePlayReporter& InstalledVoiceReporter() {
    static auto* reporter = new FmodManager::VoicePlayReporter();
    return *reporter;
}

// The bank of an event path: its last folder ("event:/Music/login" -> "Music").
std::string BankNameOf(const std::string& eventPath) {
    const size_t last = eventPath.rfind('/');
    const size_t before = last == std::string::npos || last == 0 ? std::string::npos : eventPath.rfind('/', last - 1);
    if (before == std::string::npos || last - before < 2) {
        throw sound::SoundError("\"" + eventPath + "\" has no folder to take a bank from");
    }
    return eventPath.substr(before + 1, last - before - 1);
}

}  // namespace

void FmodManager::SetBankLoader(BankLoader loader) { InstalledBankLoader() = std::move(loader); }

void FmodManager::SetVoicePlayReporter(VoicePlayReporter reporter) { InstalledVoiceReporter() = std::move(reporter); }

// ---- start-up and banks ----

tasks::Task<> FmodManager::Initialize() {
    engine::Ref<FmodManager> self(this);
    m_System = std::make_unique<sound::System>();
    if (!InstalledBankLoader()) AssetsManager::Instance().SetSoundBankSink(this);
    co_await LoadBank("Master.strings");
    if (!self) co_return;
    co_await LoadBank("Master");
    if (!self) co_return;
    InitBuses();
}

void FmodManager::LoadBankBytes(std::span<const uint8_t> bytes, bool loadSampleData) {
    if (!m_System) throw sound::SoundError("the sound runtime is not started");
    m_System->LoadBankMemory(bytes, loadSampleData);
}

void FmodManager::LoadBank(const std::string& bankPath, std::span<const uint8_t> bytes, bool loadSampleData) {
    (void)bankPath;  // the bank names itself
    LoadBankBytes(bytes, loadSampleData);
}

tasks::Task<> FmodManager::LoadBank(std::string bankName) {
    if (!m_System) throw sound::SoundError("the sound runtime is not started");
    if (m_System->IsBankLoaded(bankName)) co_return;
    engine::Ref<FmodManager> self(this);
    if (m_LoadingBanks.contains(bankName)) {
        // The first play of a folder loads its bank; others that come meanwhile wait for it.
        // (Predicates are named before the await: g++ 12 destroys a lambda made inside a
        // co_await expression twice.)
        const std::function<bool()> loaded = [self, bankName] {
            return !self || !self->m_LoadingBanks.contains(bankName);
        };
        co_await tasks::WaitUntil(loaded);
        if (!self) co_return;
        if (!m_System->IsBankLoaded(bankName)) throw sound::SoundError("bank " + bankName + " could not be loaded");
        co_return;
    }
    const BankLoader& loader = InstalledBankLoader();
    const std::string bankPath = fmt::format("FmodBanks/{0}.bytes", bankName);
    m_LoadingBanks.insert(bankName);
    try {
        tasks::Task<> load = loader ? loader(bankPath) : AssetsManager::Instance().LoadFmodBank(bankPath);
        co_await load;
    } catch (...) {
        if (self) m_LoadingBanks.erase(bankName);
        throw;
    }
    if (!self) co_return;
    m_LoadingBanks.erase(bankName);
    if (!m_System->IsBankLoaded(bankName)) throw sound::SoundError(bankPath + " does not hold the bank " + bankName);
    const std::function<bool()> samplesLoaded = [self] { return !self || !self->m_System->IsSampleDataLoading(); };
    co_await tasks::WaitUntil(samplesLoaded);
}

tasks::Task<> FmodManager::CkeckBank(std::string eventPath) { co_await LoadBank(BankNameOf(eventPath)); }

void FmodManager::InitBuses() {
    HOTFIX_HOOK(Method::InitBuses, void, this);
    bus_BGM = m_System->GetBus(BGM_BUS_PATH);
    bus_Sound = m_System->GetBus(SOUND_BUS_PATH);
    bus_Bullet = m_System->GetBus(BULLET_BUS_PATH);
    bgmVolume = engine::PlayerPrefs::GetFloat(BGM_VOLUME, bgmVolume);
    soundVolume = engine::PlayerPrefs::GetFloat(SOUND_VOLUME, soundVolume);
    SetBGMVolume(bgmVolume);
    SetSoundVolume(soundVolume);
}

// ---- instances ----

uint32_t FmodManager::GeneratorSrl() {
    HOTFIX_HOOK(Method::GeneratorSrl, uint32_t, this);
    if (m_SoundSrl == UINT32_MAX) Log::err("SoundSrl   超上限了!");
    return ++m_SoundSrl;
}

SoundInstace* FmodManager::ReuseIdleInstance(int32_t matchId, const std::string& eventPath, ESountType soundType) {
    HOTFIX_HOOK(Method::ReuseIdleInstance, SoundInstace*, this, matchId, eventPath, soundType);
    std::deque<SoundInstace*>* idle = recycleDict.Find(eventPath);
    if (idle == nullptr || idle->empty()) return nullptr;
    SoundInstace* instance = idle->front();
    idle->pop_front();
    // A reused instance serves a new request: its own serial, this request's tag
    // and kind, and the authored level (a finished ramp left it raised).
    instance->Srl = GeneratorSrl();
    instance->MatchId = matchId;
    instance->soundType = soundType;
    instance->event_Instance.SetVolume(1.0f);
    instance->Ready();
    AddPlayDict(instance);
    return instance;
}

tasks::Task<SoundInstace*> FmodManager::GetInstance(int32_t matchId, std::string eventPath, ESountType soundType) {
    if (SoundInstace* reused = ReuseIdleInstance(matchId, eventPath, soundType)) co_return reused;
    engine::Ref<FmodManager> self(this);
    co_await CkeckBank(eventPath);
    if (!self) co_return nullptr;
    const uint32_t srl = GeneratorSrl();
    m_Instances.push_back(std::make_unique<SoundInstace>(*m_System, srl, matchId, eventPath, soundType));
    SoundInstace* instance = m_Instances.back().get();
    instance->Ready();
    AddPlayDict(instance);
    co_return instance;
}

tasks::Task<SoundInstace*> FmodManager::PlayOneShot(std::string eventPath, ESountType sountType, int32_t matchId,
                                                    engine::Transform* playerTrans) {
    engine::Ref<engine::Transform> where(playerTrans);
    SoundInstace* instance = co_await GetInstance(matchId, std::move(eventPath), sountType);
    if (instance != nullptr && where) instance->Set3DAttr(where.get());
    co_return instance;
}

void FmodManager::AddPlayDict(SoundInstace* instance) {
    HOTFIX_HOOK(Method::AddPlayDict, void, this, instance);
    // The path's list is looked up at the instance's first play and kept on it: lists are
    // only added here and only dropped with every instance (ClearAllInst).
    std::vector<SoundInstace*>* list = instance->PlayingList;
    if (list == nullptr) {
        InstanceList& listed = playingDict[instance->EventPath];
        if (!listed) {
            listed = std::make_shared<std::vector<SoundInstace*>>();
            m_PlayingLists.push_back(listed);
        }
        list = listed.get();
        instance->PlayingList = list;
    }
    list->push_back(instance);
    SoundInstace*& bySerial = playingDict_Uint[instance->Srl];
    // A serial listed still when the count came round to it again gives its place up.
    if (bySerial != nullptr) CountPlaying(*bySerial, -1);
    bySerial = instance;
    CountPlaying(*instance, 1);
}

void FmodManager::CountPlaying(const SoundInstace& instance, int32_t change) {
    if (instance.soundType == ESountType::SoundEffect) m_PlayingEffects += change;
}

void FmodManager::AddRecycleDict(SoundInstace* instance) {
    HOTFIX_HOOK(Method::AddRecycleDict, void, this, instance);
    // Found first: the dictionary's operator[] builds an empty queue (two allocations) even
    // for a path it holds, and an effect is recycled at every hit.
    if (std::deque<SoundInstace*>* idle = recycleDict.Find(instance->EventPath)) {
        idle->push_back(instance);
    } else {
        recycleDict[instance->EventPath].push_back(instance);
    }
    if (bgmSoundInst == instance) bgmSoundInst = nullptr;
    if (vocalSoundInst == instance) vocalSoundInst = nullptr;
}

void FmodManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (m_System) m_System->Update(engine::Time::unscaledDeltaTime());
    // Nothing to step: the last walk left every instance playing, and since then the engine
    // has stopped none and no instance has changed its state. A patch of a step could do
    // something there, so with any patch installed the walk runs.
    if (m_QuietSince && m_System && !hotfix::AnyPatchInstalled() && m_QuietSince->changes == m_System->Changes() &&
        m_QuietSince->writes == SoundInstace::StateWrites()) {
        return;
    }
    // The lists in the dictionary's order (paths added by an end callback during the walk
    // wait for the next one). A list is read through a plain pointer: only ClearAllInst
    // frees lists, and after a step whose end callback cleared the manager the walk ends
    // without reading its list again (an end callback that adds to the list may move its
    // elements, never the list, so each element is read afresh).
    const uint64_t clears = m_Clears;
    const uint64_t changes = m_System ? m_System->Changes() : 0;
    bool endCallbackRan = false;
    const size_t lists = m_PlayingLists.size();
    for (size_t p = 0; p < lists && clears == m_Clears; ++p) {
        std::vector<SoundInstace*>* list = m_PlayingLists[p].get();
        if (list->empty()) continue;
        // From the back: instances that end callbacks add are appended, and wait for the next pass.
        for (auto i = static_cast<int64_t>(list->size()) - 1; i >= 0; --i) {
            SoundInstace* instance = (*list)[static_cast<size_t>(i)];
            // A step that would do nothing is passed over while no patch is installed (a
            // patch of the step or of its play rule is reached at every frame as before).
            if (!hotfix::AnyPatchInstalled() && instance->PlaysOn()) continue;
            const uint64_t writes = SoundInstace::StateWrites();
            const bool hasEndCallback = static_cast<bool>(instance->playEndCall);
            instance->OnUpdate();
            endCallbackRan = endCallbackRan || (hasEndCallback && writes != SoundInstace::StateWrites());
            if (clears != m_Clears) break;
            if (instance->SoundState == ESoundState::Play) continue;
            instance->Recycle();
            AddRecycleDict(instance);
            list->erase(list->begin() + i);
            SoundInstace* listed = nullptr;
            if (playingDict_Uint.Remove(instance->Srl, listed)) CountPlaying(*listed, -1);
        }
    }
    // Quiet when only the instances' own steps ran, unpatched: no end callback, no engine
    // callback, no stop of a sounding instance (StopSound's) and no clear. Each instance is
    // then left playing with its engine instance starting, playing or gone, until the counts
    // move.
    if (m_System && clears == m_Clears && !endCallbackRan && m_System->Changes() == changes &&
        !hotfix::AnyPatchInstalled()) {
        m_QuietSince = QuietMarks{changes, SoundInstace::StateWrites()};
    } else {
        m_QuietSince.reset();
    }
}

void FmodManager::OnDestroy() {
    HOTFIX_HOOK(Method::OnDestroy, void, this);
    ClearAllInst();
    // The asset manager may outlive this component: it must not keep handing it banks.
    if (engine::GameObject* host = engine::GameObject::Find(SimpleTypeName<AssetsManager>())) {
        if (auto* assets = host->GetComponent<AssetsManager>(); assets != nullptr && assets->SoundBankSink() == this) {
            assets->SetSoundBankSink(nullptr);
        }
    }
}

void FmodManager::ClearAllInst() {
    HOTFIX_HOOK(Method::ClearAllInst, void, this);
    for (const auto& instance : m_Instances) instance->Destroy();
    playingDict.Clear();
    m_PlayingLists.clear();
    ++m_Clears;
    playingDict_Uint.Clear();
    m_PlayingEffects = 0;
    recycleDict.Clear();
    bgmSoundInst = nullptr;
    vocalSoundInst = nullptr;
    m_Instances.clear();
}

bool FmodManager::CheckPlayingEffectLimit() {
    HOTFIX_HOOK(Method::CheckPlayingEffectLimit, bool, this);
    return m_PlayingEffects >= effectLimitCount;
}

CSV::CSVSoundConfig::Ptr FmodManager::GetSoundCfg(int32_t soundId) {
    HOTFIX_HOOK(Method::GetSoundCfg, CSV::CSVSoundConfig::Ptr, this, soundId);
    CSV::CSVSoundConfig::Ptr row = CSV::CSVSoundConfig::Get(soundId);
    if (!row) Log::err(fmt::format("未找到SoundId对应的音效表数据，soundId: {0}", soundId));
    return row;
}

// ---- music ----

bool FmodManager::CleanCurBgm(const std::string& eventPath) {
    HOTFIX_HOOK(Method::CleanCurBgmByPath, bool, this, eventPath);
    if (bgmSoundInst == nullptr) return true;
    if (bgmSoundInst->EventPath == eventPath && bgmSoundInst->SoundState == ESoundState::Play) return false;
    bgmSoundInst->Stop();
    return true;
}

bool FmodManager::CleanCurBgm(int32_t matchId) {
    HOTFIX_HOOK(Method::CleanCurBgmByMatchId, bool, this, matchId);
    if (bgmSoundInst == nullptr) return true;
    if (bgmSoundInst->MatchId == matchId && bgmSoundInst->SoundState == ESoundState::Play) return false;
    bgmSoundInst->Stop();
    return true;
}

void FmodManager::TakeOverBgm(SoundInstace* instance) {
    // Music that another request started while this one waited for its bank passed the
    // same stop test: the request that arrives last plays, so one piece plays at a time.
    if (bgmSoundInst != nullptr && bgmSoundInst != instance) bgmSoundInst->Stop();
    bgmSoundInst = instance;
}

tasks::Task<> FmodManager::PlayRowBgm(int32_t soundId, int32_t matchId, bool byMatchId) {
    const CSV::CSVSoundConfig::Ptr row = GetSoundCfg(soundId);
    if (!row) co_return;
    const std::string path = row->sClipPath.value_or("");
    if (!(byMatchId ? CleanCurBgm(matchId) : CleanCurBgm(path))) co_return;
    engine::Ref<FmodManager> self(this);
    SoundInstace* instance = co_await PlayOneShot(path, ESountType::BgMusic, matchId, nullptr);
    if (!self || instance == nullptr) co_return;
    TakeOverBgm(instance);
    instance->SetEndCall([this, soundId] {
        if (onBgmPlayFinish) onBgmPlayFinish(soundId);
    });
}

tasks::Task<> FmodManager::PlayPathBgm(std::string eventPath, bool restartAtEnd) {
    if (restartAtEnd) {
        if (bgmSoundInst != nullptr) bgmSoundInst->Stop();
    } else if (!CleanCurBgm(eventPath)) {
        co_return;
    }
    engine::Ref<FmodManager> self(this);
    SoundInstace* instance = co_await PlayOneShot(eventPath, ESountType::BgMusic, 0, nullptr);
    if (!self || instance == nullptr) co_return;
    TakeOverBgm(instance);
    if (restartAtEnd) instance->SetEndCall([this, eventPath] { PlayLoginBgm(eventPath); });
}

void FmodManager::PlayBGM(int32_t soundId) {
    HOTFIX_HOOK(Method::PlayBGMById, void, this, soundId);
    tasks::Forget(PlayRowBgm(soundId, soundId, false));
}

void FmodManager::PlayGlaxyBGM(int32_t soundId, int32_t glaxyId) {
    HOTFIX_HOOK(Method::PlayGlaxyBGM, void, this, soundId, glaxyId);
    tasks::Forget(PlayRowBgm(soundId, glaxyId, true));
}

void FmodManager::PlayLoginBgm(const std::string& clipPath) {
    HOTFIX_HOOK(Method::PlayLoginBgm, void, this, clipPath);
    tasks::Forget(PlayPathBgm(clipPath, true));
}

void FmodManager::PlayBGM(const std::string& eventPath) {
    HOTFIX_HOOK(Method::PlayBGMByPath, void, this, eventPath);
    tasks::Forget(PlayPathBgm(eventPath, false));
}

void FmodManager::StopBGM() {
    HOTFIX_HOOK(Method::StopBGM, void, this);
    CleanCurBgm(std::string());
}

// ---- voice lines ----

bool FmodManager::CleanCurVocal(const std::string& evenetPath, bool& isStoped) {
    using Result = bool;
    HOTFIX_HOOK(Method::CleanCurVocal, Result, this, evenetPath);
    isStoped = false;
    if (vocalSoundInst == nullptr) return true;
    if (vocalSoundInst->EventPath == evenetPath) return false;
    vocalSoundInst->Stop();
    isStoped = true;
    return true;
}

tasks::Task<> FmodManager::PlayRowVocal(CSV::CSVSoundConfig::Ptr row, bool replaced) {
    engine::Ref<FmodManager> self(this);
    SoundInstace* instance = co_await PlayOneShot(row->sClipPath.value_or(""), ESountType::SoundEffect, 0, nullptr);
    if (!self || instance == nullptr) co_return;
    vocalSoundInst = instance;
    instance->isVolumeChange = replaced;
}

void FmodManager::PlayVocal(int32_t soundId) {
    HOTFIX_HOOK(Method::PlayVocal, void, this, soundId);
    if (CheckPlayingEffectLimit()) return;
    const CSV::CSVSoundConfig::Ptr row = GetSoundCfg(soundId);
    if (!row) return;
    bool replaced = false;
    if (!CleanCurVocal(row->sClipPath.value_or(""), replaced)) return;
    if (const VoicePlayReporter& report = InstalledVoiceReporter()) report(*row);
    tasks::Forget(PlayRowVocal(row, replaced));
}

void FmodManager::StopVocal() {
    HOTFIX_HOOK(Method::StopVocal, void, this);
    bool isStoped = false;
    CleanCurVocal(std::string(), isStoped);
}

bool FmodManager::IsPlayingVocal() {
    HOTFIX_HOOK(Method::IsPlayingVocal, bool, this);
    return vocalSoundInst != nullptr && vocalSoundInst->SoundState != ESoundState::Play;
}

// ---- effects ----

namespace {

// A row's event path, "" without one, read in place.
const std::string& ClipPathOf(const CSV::CSVSoundConfig& row) {
    static const std::string kNoPath;
    return row.sClipPath ? *row.sClipPath : kNoPath;
}

}  // namespace

void FmodManager::PlaySound(int32_t soundId) {
    HOTFIX_HOOK(Method::PlaySoundById, void, this, soundId);
    if (CheckPlayingEffectLimit()) return;
    const CSV::CSVSoundConfig::Ptr row = GetSoundCfg(soundId);
    if (!row) return;
    const std::string& eventPath = ClipPathOf(*row);
    // An effect whose path has an idle instance starts as the one-shot would, without its
    // two coroutine frames: a hit plays one.
    if (ReuseIdleInstance(0, eventPath, ESountType::SoundEffect) != nullptr) return;
    tasks::Forget(PlayOneShot(eventPath, ESountType::SoundEffect, 0, nullptr));
}

void FmodManager::PlaySound(const std::string& eventPath) {
    HOTFIX_HOOK(Method::PlaySoundByPath, void, this, eventPath);
    if (CheckPlayingEffectLimit()) return;
    if (ReuseIdleInstance(0, eventPath, ESountType::SoundEffect) != nullptr) return;
    tasks::Forget(PlayOneShot(eventPath, ESountType::SoundEffect, 0, nullptr));
}

tasks::Task<uint32_t> FmodManager::PlayLoopSound(int32_t soundId) {
    if (CheckPlayingEffectLimit()) co_return 0u;
    const CSV::CSVSoundConfig::Ptr row = GetSoundCfg(soundId);
    if (!row) co_return 0u;
    // As PlaySound: an idle instance of the path starts without the one-shot's frames (a
    // bullet's loop sound).
    if (SoundInstace* reused = ReuseIdleInstance(0, ClipPathOf(*row), ESountType::SoundEffect)) co_return reused->Srl;
    SoundInstace* instance = co_await PlayOneShot(ClipPathOf(*row), ESountType::SoundEffect, 0, nullptr);
    co_return instance != nullptr ? instance->Srl : 0u;
}

void FmodManager::StopSoundBySrl(uint32_t soundSrl) {
    HOTFIX_HOOK(Method::StopSoundBySrl, void, this, soundSrl);
    if (SoundInstace** instance = playingDict_Uint.Find(soundSrl)) (*instance)->Stop();
}

void FmodManager::SetSoundEffectLimit(int32_t limitCount) {
    HOTFIX_HOOK(Method::SetSoundEffectLimit, void, this, limitCount);
    effectLimitCount = limitCount;
}

// ---- volumes and switches ----

void FmodManager::SetBGMVolume(float volume) {
    HOTFIX_HOOK(Method::SetBGMVolume, void, this, volume);
    bgmVolume = volume;
    bus_BGM.SetVolume(volume);
    engine::PlayerPrefs::SetFloat(BGM_VOLUME, volume);
}

void FmodManager::SetSoundVolume(float volume) {
    HOTFIX_HOOK(Method::SetSoundVolume, void, this, volume);
    soundVolume = volume;
    bus_Sound.SetVolume(volume);
    engine::PlayerPrefs::SetFloat(SOUND_VOLUME, volume);
}

float FmodManager::GetBgmVolume() {
    HOTFIX_HOOK(Method::GetBgmVolume, float, this);
    return bgmVolume;
}

float FmodManager::GetSoundVolume() {
    HOTFIX_HOOK(Method::GetSoundVolume, float, this);
    return soundVolume;
}

void FmodManager::SetBGMEnabled(bool enabled) {
    HOTFIX_HOOK(Method::SetBGMEnabled, void, this, enabled);
    bus_BGM.SetVolume(enabled ? bgmVolume : 0.0f);
}

void FmodManager::SetSoundEnabled(bool enabled) {
    HOTFIX_HOOK(Method::SetSoundEnabled, void, this, enabled);
    bus_Sound.SetVolume(enabled ? soundVolume : 0.0f);
}

void FmodManager::SetBGMPaused(bool paused) {
    HOTFIX_HOOK(Method::SetBGMPaused, void, this, paused);
    bus_BGM.SetPaused(paused);
}

void FmodManager::SetBusBulletEnable(bool enabled) {
    HOTFIX_HOOK(Method::SetBusBulletEnable, void, this, enabled);
    bus_Bullet.SetVolume(enabled ? soundVolume : 0.0f);
}

void FmodManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

}  // namespace game

LUA_BINDING(FmodManager) {
    using namespace game;
    lua::Enum<ESountType>(state, "ESountType")
        .Value("BgMusic", ESountType::BgMusic)
        .Value("SkillSoundEffect", ESountType::SkillSoundEffect)
        .Value("SoundEffect", ESountType::SoundEffect);
    lua::Enum<ESoundState>(state, "ESoundState")
        .Value("UnUse", ESoundState::UnUse)
        .Value("Ready", ESoundState::Ready)
        .Value("Play", ESoundState::Play)
        .Value("Stoping", ESoundState::Stoping)
        .Value("Stop", ESoundState::Stop)
        .Value("Recycle", ESoundState::Recycle);
    lua::Enum<ECustomSoundID>(state, "ECustomSoundID")
        .Value("None", ECustomSoundID::None)
        .Value("LoginBgm", ECustomSoundID::LoginBgm)
        .Value("ClickSound", ECustomSoundID::ClickSound);
    lua::Class<FmodManager, engine::Behaviour>(state, "FmodManager")
        .StaticProperty("Instance", [] { return &FmodManager::Instance(); })
        .Field("onBgmPlayFinish", &FmodManager::onBgmPlayFinish)
        .Method<[](FmodManager& m) { tasks::Forget(m.Initialize()); }>("Initialize")
        .Method<[](FmodManager& m, int32_t soundId) { m.PlayBGM(soundId); },
                [](FmodManager& m, const std::string& eventPath) { m.PlayBGM(eventPath); }>("PlayBGM")
        .Method<&FmodManager::PlayGlaxyBGM>("PlayGlaxyBGM")
        .Method<&FmodManager::PlayLoginBgm>("PlayLoginBgm")
        .Method<&FmodManager::StopBGM>("StopBGM")
        .Method<&FmodManager::PlayVocal>("PlayVocal")
        .Method<&FmodManager::StopVocal>("StopVocal")
        .Method<&FmodManager::IsPlayingVocal>("IsPlayingVocal")
        .Method<[](FmodManager& m, int32_t soundId) { m.PlaySound(soundId); },
                [](FmodManager& m, const std::string& eventPath) { m.PlaySound(eventPath); }>("PlaySound")
        // The serial when the effect started at once (its bank was loaded), else 0; the
        // callback, when given, receives the serial as soon as it is known. A request
        // that fails goes to the task handler, as a failed play does, not to the script.
        .Method<([](FmodManager& m, int32_t soundId, std::function<void(uint32_t)> onSerial) -> uint32_t {
            auto started = std::make_shared<tasks::Task<uint32_t>>(m.PlayLoopSound(soundId));
            if (started->Status() == tasks::TaskStatus::Faulted) {
                tasks::Forget(std::move(*started));
                return 0u;
            }
            if (started->IsCompleted()) {
                const uint32_t serial = started->Result();
                if (onSerial) onSerial(serial);
                return serial;
            }
            tasks::Forget([](std::shared_ptr<tasks::Task<uint32_t>> task,
                             std::function<void(uint32_t)> callback) -> tasks::Task<> {
                const uint32_t serial = co_await *task;
                if (callback) callback(serial);
            }(started, std::move(onSerial)));
            return 0u;
        })>("PlayLoopSound")
        .Method<&FmodManager::StopSoundBySrl>("StopSoundBySrl")
        .Method<&FmodManager::SetSoundEffectLimit>("SetSoundEffectLimit")
        .Method<&FmodManager::SetBGMVolume>("SetBGMVolume")
        .Method<&FmodManager::SetSoundVolume>("SetSoundVolume")
        .Method<&FmodManager::GetBgmVolume>("GetBgmVolume")
        .Method<&FmodManager::GetSoundVolume>("GetSoundVolume")
        .Method<&FmodManager::SetBGMEnabled>("SetBGMEnabled")
        .Method<&FmodManager::SetSoundEnabled>("SetSoundEnabled")
        .Method<&FmodManager::SetBGMPaused>("SetBGMPaused")
        .Method<&FmodManager::SetBusBulletEnable>("SetBusBulletEnable")
        .Method<&FmodManager::Clear>("Clear");
    lua::Class<SoundInstace>(state, "SoundInstace")
        .ReadOnlyField("Srl", &SoundInstace::Srl)
        .ReadOnlyField("EventPath", &SoundInstace::EventPath)
        .ReadOnlyField("MatchId", &SoundInstace::MatchId)
        .ReadOnlyField("SoundState", &SoundInstace::SoundState)
        .ReadOnlyField("soundType", &SoundInstace::soundType)
        .Field("isVolumeChange", &SoundInstace::isVolumeChange);
    lua::Class<SoundPath_Fix>(state, "SoundPath_Fix")
        .StaticProperty("Instance", [] { return &SoundPath_Fix::Instance(); })
        .Method<&SoundPath_Fix::GetSoundPath>("GetSoundPath")
        .Method<&SoundPath_Fix::Clear>("Clear");
}
