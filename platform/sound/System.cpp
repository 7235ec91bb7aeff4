/*
 * Keeps the state of banks, buses, events and instances in one SoundCore and steps it by time.
 * System owns the core, while Bus and EventInstance are handles that look their target up again at
 * each call and answer a fallback once it is gone. Loading a bank adds its buses and events,
 * CreateInstance takes a slot, and Start only marks that slot. Update then moves it on: Starting
 * to Playing, Playing to Stopped at the end of its length, Stopping to Stopped. Callbacks run in
 * the middle of this and may call back in, so references into the instance list do not outlive
 * them.
 */
#include "platform/sound/System.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "platform/sound/BankFormat.h"

namespace sound {
namespace detail {

// A bus's own settings only. What its parents add is worked out by walking the path, so changing a
// parent needs no update of its children.
struct BusState {
    float volume = 1.0f;
    bool paused = false;
};

struct BankState {
    bool sampleDataLoading = false;
};

// One reusable slot. A handle names it by index and generation, and the generation outlives the
// instance so that an old handle does not match the slot's next user.
struct InstanceState {
    uint32_t generation = 0;
    bool live = false;
    // Points into SoundCore::events and is set for as long as the slot is live.
    const EventInfo* event = nullptr;
    PlaybackState state = PlaybackState::Stopped;
    float position = 0.0f;
    float volume = 1.0f;
    bool paused = false;
    // The owner has let go: the slot is freed as soon as the instance is stopped.
    bool released = false;
    Attributes3D attributes;
    std::map<std::string, float, std::less<>> parameters;
    EventInstance::Callback callback;
};

struct SoundCore {
    std::map<std::string, BankState, std::less<>> banks;
    // Node-based, so the InstanceState::event pointers stay put as banks load.
    std::map<std::string, EventInfo, std::less<>> events;
    // The master bus is there from the start and nothing here erases a bus, so each walk up a
    // chain has an end to fall back on.
    std::map<std::string, BusState, std::less<>> buses{{"bus:/", BusState{}}};
    std::vector<InstanceState> instances;
    // One bit per slot, in slot order: set while the slot has work at a tick (starting,
    // playing, stopping, or released and waiting to go), clear while it is free or idle
    // (stopped, kept for reuse). Every change of a slot's state refiles it, so the tick
    // walks only these and still meets them in slot order.
    std::vector<uint64_t> busy;
    // Moves on with every change of a bus's pause and every bus added.
    uint64_t busEdits = 0;
    // The buses whose own pause is set, counted where it changes: while none is, no event
    // is paused and the tick asks no memo.
    int32_t pausedBuses = 0;
    // Answers of EventPaused, keyed by the event's address. They hold only while pauseMemoEdits
    // equals busEdits.
    std::vector<std::pair<const EventInfo*, bool>> pauseMemo;
    // Whether a bank's samples were asked for since the last update.
    bool samplesAsked = false;
    uint64_t pauseMemoEdits = 0;
    // Moves on whenever an instance that sounded stops or begins to stop, and whenever a
    // callback is told (System::Changes).
    uint64_t changes = 0;

    static constexpr uint32_t kNoSlot = std::numeric_limits<uint32_t>::max();

    // Must follow each change of live, state or released. A slot with work whose bit stayed clear
    // would be passed over by Update and, for example, never leave Starting. Slot 70 is bit 6 of
    // word 1.
    void Refile(uint32_t slot) {
        const InstanceState& instance = instances[slot];
        const bool hasWork = instance.live && (instance.state != PlaybackState::Stopped || instance.released);
        const size_t word = slot / 64;
        if (word >= busy.size()) busy.resize(word + 1, 0);
        const uint64_t bit = uint64_t{1} << (slot % 64);
        busy[word] = hasWork ? busy[word] | bit : busy[word] & ~bit;
    }

    // The first slot with work at `from` or after, or kNoSlot.
    uint32_t NextBusy(uint32_t from) const {
        size_t word = from / 64;
        if (word >= busy.size()) return kNoSlot;
        // Masks off the slots before `from` in its own word. With slots 64 and 130 busy,
        // NextBusy(70) drops bit 0 of word 1, finds nothing left, goes on to word 2 and answers 2
        // * 64 + 2 = 130.
        uint64_t bits = busy[word] & (~uint64_t{0} << (from % 64));
        while (bits == 0) {
            if (++word == busy.size()) return kNoSlot;
            bits = busy[word];
        }
        return static_cast<uint32_t>(word * 64 + static_cast<size_t>(std::countr_zero(bits)));
    }

    // The pointer is good only until the instance list grows, which a callback can cause through
    // CreateInstance.
    InstanceState* Find(uint32_t slot, uint32_t generation) {
        if (slot >= instances.size()) return nullptr;
        InstanceState& instance = instances[slot];
        return instance.live && instance.generation == generation ? &instance : nullptr;
    }

    // "bus:/Sound/bullet" -> "bus:/Sound" -> "bus:/" -> "". A view into `path`, so
    // the walk up a chain, which every playing instance takes every update, copies no text.
    static std::string_view ParentBus(std::string_view path) {
        if (path == "bus:/") return {};
        const auto slash = path.rfind('/');
        // The slash of "bus:/" sits at index 4, so a last slash there means a bus directly below
        // the master. In "bus:/Sound/bullet" it is at 10, and the first ten characters are the
        // parent. The path must contain a slash: without one substr would return the path itself
        // and the walk would not end. ParseBank's prefix check sees to that.
        return slash <= 4 ? std::string_view("bus:/") : path.substr(0, slash);
    }

    // Calls visit(state) for the bus of `path` (the master when unknown) and each
    // parent that exists.
    template <class Visit>
    void ForBusChain(std::string_view path, Visit visit) {
        // An event may name a bus that no bank declares, and it then takes the master's settings
        // alone. A gap further up is merely skipped: with "bus:/Sound/bullet" declared but not
        // "bus:/Sound", the walk visits the bullet bus and the master.
        if (!buses.contains(path)) path = "bus:/";
        for (; !path.empty(); path = ParentBus(path)) {
            if (auto found = buses.find(path); found != buses.end()) visit(found->second);
        }
    }

    // The product of the volumes along the chain: a bus at 0.5 below a master at 0.8 gives 0.4.
    float EffectiveVolume(std::string_view path) {
        float volume = 1.0f;
        ForBusChain(path, [&](const BusState& bus) { volume *= bus.volume; });
        return volume;
    }

    bool EffectivelyPaused(std::string_view path) {
        bool paused = false;
        ForBusChain(path, [&](const BusState& bus) { paused = paused || bus.paused; });
        return paused;
    }

    // Whether the event's bus is paused, remembered per event until a bus is paused,
    // resumed or added: every playing instance asks it at every update.
    bool EventPaused(const EventInfo& event) {
        if (pausedBuses == 0) return false;
        // Any bus edit drops the whole memo, as pausing one parent can change the answer for many
        // events. The early return above may leave old entries in place, but the pause that ends
        // it has moved busEdits on, so they are cleared here before being read.
        if (pauseMemoEdits != busEdits) {
            pauseMemo.clear();
            pauseMemoEdits = busEdits;
        }
        for (const auto& [known, paused] : pauseMemo) {
            if (known == &event) return paused;
        }
        const bool paused = EffectivelyPaused(event.bus);
        pauseMemo.emplace_back(&event, paused);
        return paused;
    }

    // Compares the text of the paths and needs no declared bus in between. The slash test keeps
    // "bus:/Sound" from claiming "bus:/Sounds", which merely begins the same.
    static bool IsUnder(std::string_view busPath, std::string_view ancestor) {
        if (ancestor == "bus:/") return true;
        return busPath == ancestor ||
               (busPath.size() > ancestor.size() && busPath.rfind(ancestor, 0) == 0 && busPath[ancestor.size()] == '/');
    }

    // Runs the instance's callback; the slot may move while it runs.
    void Notify(uint32_t slot, EventCallbackType type) {
        if (!instances[slot].callback) return;
        ++changes;
        // A copy is called because the callback may replace or release itself through SetCallback
        // or Release, or make the instance list reallocate. Any of these would destroy the stored
        // function while it runs.
        const EventInstance::Callback callback = instances[slot].callback;
        callback(type);
    }

    // Leaves the slot in its final state and filed before the callback runs, so the callback sees
    // Stopped and may start or release the instance again. `instance` must not be used after
    // Notify. Stopping a stopped instance only resets the position and tells nobody. An instance
    // still in Starting counts as sounding, so its callback hears Stopped without a Started before
    // it.
    void StopNow(uint32_t slot) {
        InstanceState& instance = instances[slot];
        const bool wasSounding = instance.state != PlaybackState::Stopped;
        instance.state = PlaybackState::Stopped;
        instance.position = 0.0f;
        Refile(slot);
        if (!wasSounding) return;
        ++changes;
        Notify(slot, EventCallbackType::Stopped);
    }

    // A stop with fade-out: it completes at the next tick.
    void BeginStopping(uint32_t slot) {
        InstanceState& instance = instances[slot];
        if (instance.state == PlaybackState::Stopped) return;
        instance.state = PlaybackState::Stopping;
        ++changes;
        Refile(slot);
    }

    // The slot stays in the list so that the indices held by other handles remain right, and its
    // generation stays for CreateInstance to count on from. Dropping the callback also frees
    // whatever it captured.
    void Destroy(uint32_t slot) {
        InstanceState& instance = instances[slot];
        instance.live = false;
        instance.callback = nullptr;
        instance.parameters.clear();
        Refile(slot);
    }
};

}  // namespace detail

namespace {

template <class Result, class Core, class Action>
Result WithInstance(const std::weak_ptr<Core>& weak, uint32_t slot, uint32_t generation, Result fallback,
                    Action action) {
    // The strong reference is held until the action returns, so a callback that destroys the
    // System does not pull the core away from under the running code.
    const auto core = weak.lock();
    if (!core) return fallback;
    detail::InstanceState* instance = core->Find(slot, generation);
    if (!instance) return fallback;
    return action(*core, *instance);
}

// For the operations that run no callback: the system lives on the main thread only, so a
// core that has not expired stays alive through an action that calls out to nobody, and
// the handle reaches it without taking a count (an atomic pair that every playing
// instance paid twice a frame).
template <class Result, class Action>
Result PeekInstance(const std::weak_ptr<detail::SoundCore>& weak, detail::SoundCore* core, uint32_t slot,
                    uint32_t generation, Result fallback, Action action) {
    // This test has to come before any use of `core`: the raw pointer dangles once the System is
    // gone.
    if (weak.expired()) return fallback;
    detail::InstanceState* instance = core->Find(slot, generation);
    if (!instance) return fallback;
    return action(*core, *instance);
}

}  // namespace

// ---- Bus ----

bool Bus::IsValid() const {
    const auto core = m_core.lock();
    return core && core->buses.contains(m_path);
}

float Bus::GetVolume() const {
    const auto core = m_core.lock();
    if (!core) return 0.0f;
    const auto found = core->buses.find(m_path);
    return found == core->buses.end() ? 0.0f : found->second.volume;
}

bool Bus::SetVolume(float volume) {
    const auto core = m_core.lock();
    if (!core) return false;
    const auto found = core->buses.find(m_path);
    if (found == core->buses.end()) return false;
    found->second.volume = volume;
    return true;
}

bool Bus::GetPaused() const {
    const auto core = m_core.lock();
    if (!core) return false;
    const auto found = core->buses.find(m_path);
    return found != core->buses.end() && found->second.paused;
}

bool Bus::SetPaused(bool paused) {
    const auto core = m_core.lock();
    if (!core) return false;
    const auto found = core->buses.find(m_path);
    if (found == core->buses.end()) return false;
    // Counts real changes only. Pausing a bus twice adds 1 once, so a single resume brings the
    // count back to 0, where EventPaused takes its short way out.
    if (found->second.paused != paused) core->pausedBuses += paused ? 1 : -1;
    found->second.paused = paused;
    ++core->busEdits;
    return true;
}

float Bus::EffectiveVolume() const {
    const auto core = m_core.lock();
    // The path is checked here because the chain walk would answer for an unknown bus with the
    // master's volume.
    return core && core->buses.contains(m_path) ? core->EffectiveVolume(m_path) : 0.0f;
}

bool Bus::EffectivelyPaused() const {
    const auto core = m_core.lock();
    return core && core->buses.contains(m_path) && core->EffectivelyPaused(m_path);
}

bool Bus::StopAllEvents(StopMode mode) {
    const auto core = m_core.lock();
    if (!core || !core->buses.contains(m_path)) return false;
    // Walks by index and reads the size anew each round, as a Stopped callback may create
    // instances and move the list. The reference is fetched again per slot for the same reason.
    for (uint32_t slot = 0; slot < core->instances.size(); ++slot) {
        detail::InstanceState& instance = core->instances[slot];
        if (!instance.live || !detail::SoundCore::IsUnder(instance.event->bus, m_path)) continue;
        if (mode == StopMode::Immediate) {
            core->StopNow(slot);
        } else {
            core->BeginStopping(slot);
        }
    }
    return true;
}

// ---- EventInstance ----

bool EventInstance::IsValid() const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, false, [](auto&, auto&) { return true; });
}

std::string EventInstance::Path() const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, std::string(),
                        [](auto&, detail::InstanceState& i) { return i.event->path; });
}

PlaybackState EventInstance::GetPlaybackState() const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, PlaybackState::Stopped,
                        [](auto&, detail::InstanceState& i) { return i.state; });
}

// Tells a dead handle (empty) from a stopped instance, which GetPlaybackState cannot do, since it
// answers Stopped for both.
std::optional<PlaybackState> EventInstance::ValidPlaybackState() const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, std::optional<PlaybackState>(),
                        [](auto&, detail::InstanceState& i) { return std::optional<PlaybackState>(i.state); });
}

// Only marks the instance, so no callback runs inside this call and the next Update reports
// Started. On an instance that is already playing it is a restart from 0, and on one that is
// stopping it cancels the stop.
bool EventInstance::Start() {
    const uint32_t slot = m_slot;
    return PeekInstance(m_core, m_raw, m_slot, m_generation, false,
                        [slot](detail::SoundCore& core, detail::InstanceState& i) {
                            i.state = PlaybackState::Starting;
                            i.position = 0.0f;
                            core.Refile(slot);
                            return true;
                        });
}

bool EventInstance::Stop(StopMode mode) {
    const uint32_t slot = m_slot;
    // An immediate stop runs the callback before this returns, hence the lookup that holds the
    // core.
    return WithInstance(m_core, m_slot, m_generation, false,
                        [mode, slot](detail::SoundCore& core, detail::InstanceState&) {
                            if (mode == StopMode::Immediate) {
                                core.StopNow(slot);
                            } else {
                                core.BeginStopping(slot);
                            }
                            return true;
                        });
}

float EventInstance::GetVolume() const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, 0.0f,
                        [](auto&, detail::InstanceState& i) { return i.volume; });
}

bool EventInstance::SetVolume(float volume) {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, false, [volume](auto&, detail::InstanceState& i) {
        i.volume = volume;
        return true;
    });
}

bool EventInstance::GetPaused() const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, false,
                        [](auto&, detail::InstanceState& i) { return i.paused; });
}

bool EventInstance::SetPaused(bool paused) {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, false, [paused](auto&, detail::InstanceState& i) {
        i.paused = paused;
        return true;
    });
}

// The instance's volume times that of its bus chain. Pauses do not count here: a paused instance
// still answers its volume.
float EventInstance::Audibility() const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, 0.0f,
                        [](detail::SoundCore& core, detail::InstanceState& i) {
                            return i.volume * core.EffectiveVolume(i.event->bus);
                        });
}

Attributes3D EventInstance::Get3DAttributes() const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, Attributes3D{},
                        [](auto&, detail::InstanceState& i) { return i.attributes; });
}

bool EventInstance::Set3DAttributes(const Attributes3D& attributes) {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, false, [&attributes](auto&, detail::InstanceState& i) {
        i.attributes = attributes;
        return true;
    });
}

bool EventInstance::SetParameterByName(std::string_view name, float value) {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, false, [name, value](auto&, detail::InstanceState& i) {
        const auto& parameters = i.event->parameters;
        const auto info = std::find_if(parameters.begin(), parameters.end(),
                                       [name](const ParameterInfo& p) { return p.name == name; });
        if (info == parameters.end()) return false;
        // Values outside the declared range are pulled to its nearer end: with a range of 0 to 1,
        // 1.5 is stored as 1. Clamping needs minimum <= maximum, which ReadParameter enforces.
        i.parameters[info->name] = std::clamp(value, info->minimum, info->maximum);
        return true;
    });
}

std::optional<float> EventInstance::GetParameterByName(std::string_view name) const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, std::optional<float>(),
                        [name](auto&, detail::InstanceState& i) -> std::optional<float> {
                            if (const auto set = i.parameters.find(name); set != i.parameters.end()) return set->second;
                            for (const ParameterInfo& p : i.event->parameters) {
                                if (p.name == name) return p.defaultValue;
                            }
                            return std::nullopt;
                        });
}

float EventInstance::TimelinePosition() const {
    return PeekInstance(m_core, m_raw, m_slot, m_generation, 0.0f,
                        [](auto&, detail::InstanceState& i) { return i.position; });
}

bool EventInstance::SetCallback(Callback callback) {
    // Replacing a callback destroys the old one along with what it captured, so this too holds the
    // core meanwhile.
    return WithInstance(m_core, m_slot, m_generation, false, [&callback](auto&, detail::InstanceState& i) {
        i.callback = std::move(callback);
        return true;
    });
}

// A stopped instance is freed at once and this handle turns invalid. A sounding one plays on and
// stays reachable until it stops, when Update frees it. A looping event therefore has to be
// stopped by someone, as it does not end by itself.
bool EventInstance::Release() {
    const uint32_t slot = m_slot;
    return WithInstance(m_core, m_slot, m_generation, false, [slot](detail::SoundCore& core, detail::InstanceState& i) {
        i.released = true;
        if (i.state == PlaybackState::Stopped) {
            core.Destroy(slot);
        } else {
            core.Refile(slot);
        }
        return true;
    });
}

// ---- System ----

System::System() : m_core(std::make_shared<detail::SoundCore>()) {}

// The handles keep weak references only, so after this their calls return fallbacks.
System::~System() = default;

std::string System::LoadBankMemory(std::span<const uint8_t> bytes, bool loadSampleData) {
    BankData bank = ParseBank(bytes);
    if (m_core->banks.contains(bank.name)) throw SoundError("bank " + bank.name + " is loaded already");
    // All conflicts with loaded banks are looked for before anything is added, so a throw here
    // leaves the system as it was.
    for (const EventInfo& event : bank.events) {
        if (m_core->events.contains(event.path)) throw SoundError("event " + event.path + " is declared twice");
    }
    // A bus that an earlier bank declared keeps its volume and pause.
    for (const std::string& bus : bank.buses) m_core->buses.try_emplace(bus);
    ++m_core->busEdits;
    for (EventInfo& event : bank.events) {
        // The key is copied before the event that holds the same path is moved from.
        const std::string path = event.path;
        m_core->events.emplace(path, std::move(event));
    }
    m_core->banks[bank.name].sampleDataLoading = loadSampleData;
    m_core->samplesAsked = m_core->samplesAsked || loadSampleData;
    return bank.name;
}

bool System::IsBankLoaded(std::string_view name) const { return m_core->banks.contains(name); }

std::vector<std::string> System::LoadedBanks() const {
    std::vector<std::string> names;
    for (const auto& [name, state] : m_core->banks) names.push_back(name);
    return names;
}

// Only raises a flag, which IsSampleDataLoading reports until the next Update clears it.
bool System::LoadSampleData(std::string_view bankName) {
    const auto found = m_core->banks.find(bankName);
    if (found == m_core->banks.end()) return false;
    found->second.sampleDataLoading = true;
    m_core->samplesAsked = true;
    return true;
}

bool System::IsSampleDataLoading() const {
    return std::any_of(m_core->banks.begin(), m_core->banks.end(),
                       [](const auto& bank) { return bank.second.sampleDataLoading; });
}

EventDescription System::GetEvent(std::string_view path) const {
    const auto found = m_core->events.find(path);
    if (found == m_core->events.end()) throw SoundError("event not found: " + std::string(path));
    return {found->second.path, found->second.length, found->second.loop, found->second.bus};
}

EventInstance System::CreateInstance(std::string_view path) {
    const auto found = m_core->events.find(path);
    if (found == m_core->events.end()) throw SoundError("event not found: " + std::string(path));
    auto& instances = m_core->instances;
    // Takes the lowest free slot and grows the list only when there is none. Growing may move the
    // instances, so pointers from Find do not survive this call.
    auto freeSlot = std::find_if(instances.begin(), instances.end(), [](const auto& i) { return !i.live; });
    if (freeSlot == instances.end()) freeSlot = instances.insert(instances.end(), detail::InstanceState{});
    // Read before the slot is reset below. Counting on from the previous user, 3 becoming 4, is
    // what makes that user's handles fail in Find.
    const uint32_t generation = freeSlot->generation + 1;
    *freeSlot = detail::InstanceState{};
    freeSlot->generation = generation;
    freeSlot->live = true;
    freeSlot->event = &found->second;
    for (const ParameterInfo& parameter : found->second.parameters) {
        freeSlot->parameters[parameter.name] = parameter.defaultValue;
    }
    const auto slot = static_cast<uint32_t>(freeSlot - instances.begin());
    // The new instance is stopped, so its bit is clear and Update passes it by until Start.
    m_core->Refile(slot);
    return EventInstance(m_core, m_core.get(), slot, generation);
}

Bus System::GetBus(std::string_view path) const {
    if (!m_core->buses.contains(path)) throw SoundError("bus not found: " + std::string(path));
    return Bus(m_core, std::string(path));
}

void System::Update(float deltaSeconds) {
    // The banks are walked only after a load asked for samples, not at every tick.
    if (m_core->samplesAsked) {
        for (auto& [name, bank] : m_core->banks) bank.sampleDataLoading = false;
        m_core->samplesAsked = false;
    }
    // Instances created by a callback during the pass wait for the next one. The next
    // slot with work is looked up after each one, so a later slot that a callback
    // started is stepped in this pass, as a walk of every slot would step it; idle
    // slots (most of them, most ticks) are never read.
    const auto count = static_cast<uint32_t>(m_core->instances.size());
    // `count` is fixed before the pass, so slots appended during it are left out. kNoSlot is the
    // largest uint32_t and ends the loop as well.
    for (uint32_t slot = m_core->NextBusy(0); slot < count; slot = m_core->NextBusy(slot + 1)) {
        detail::InstanceState& instance = m_core->instances[slot];
        switch (instance.state) {
            // The tick that starts an instance does not advance it. With length 1 and steps of
            // 0.5, the first tick reports Started at 0, the second reaches 0.5 and the third
            // reaches 1 and stops it.
            case PlaybackState::Starting:
                instance.state = PlaybackState::Playing;
                instance.position = 0.0f;
                m_core->Notify(slot, EventCallbackType::Started);
                break;
            case PlaybackState::Stopping: m_core->StopNow(slot); break;
            case PlaybackState::Playing:
            case PlaybackState::Sustaining: {
                // A pause only freezes the position. Starting and Stopping are handled above
                // without asking for it, so a paused instance still starts and still completes a
                // stop.
                if (instance.paused || m_core->EventPaused(*instance.event)) break;
                const float length = instance.event->length;
                instance.position += deltaSeconds;
                if (!instance.event->loop && instance.position >= length) {
                    m_core->StopNow(slot);
                } else if (instance.event->loop && length > 0.0f && !(std::fabs(instance.position) < length)) {
                    // fmod answers a position inside the length with itself, bit for bit.
                    instance.position = std::fmod(instance.position, length);
                }
                break;
            }
            case PlaybackState::Stopped: break;
        }
        // Fetched again since a callback may have moved the list, freed the slot or restarted the
        // instance. Only one that is still released and stopped goes, so a Stopped callback that
        // calls Start keeps it alive.
        detail::InstanceState& after = m_core->instances[slot];
        if (after.live && after.released && after.state == PlaybackState::Stopped) m_core->Destroy(slot);
    }
}

// Stopped instances that have not been released are included, in slot order. The handles carry the
// current generation and are equal in standing to those from CreateInstance.
std::vector<EventInstance> System::LiveInstances() const {
    std::vector<EventInstance> live;
    for (uint32_t slot = 0; slot < m_core->instances.size(); ++slot) {
        const auto& instance = m_core->instances[slot];
        if (instance.live) live.push_back(EventInstance(m_core, m_core.get(), slot, instance.generation));
    }
    return live;
}

uint64_t System::Changes() const { return m_core->changes; }

int32_t System::LiveInstanceCount() const {
    return static_cast<int32_t>(
        std::count_if(m_core->instances.begin(), m_core->instances.end(), [](const auto& i) { return i.live; }));
}

}  // namespace sound
