#include "battle/view/EntityParticleSystemCtrl.h"

#include <algorithm>
#include <cstddef>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "core/pool/GetComponentCache.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/FrameWaits.h"

namespace game {

using Method = methods::EntityParticleSystemCtrl;

EntityParticleSystemCtrl::EntityParticleSystemCtrl()
    : m_OnTimeSclaeChanged(ENGINE_DELEGATE(this, &EntityParticleSystemCtrl::OnTimeSclaeChanged)) {}

// A pooled component deletes the spare controller it replaces, perhaps within the frame of
// the controller's set-up: its restart still waiting then restarts nothing.
EntityParticleSystemCtrl::~EntityParticleSystemCtrl() {
    for (Restart& restart : Restarts()) {
        if (restart.ctrl == this) {
            restart.ctrl = nullptr;
        }
    }
}

void EntityParticleSystemCtrl::Init(EntityBase* entity) {
    HOTFIX_HOOK(Method::Init, void, this, entity);
    m_ParticleSystems.clear();
    for (const auto& system :
         GetComponentCache::GetComponentsInChildrenInCache<engine::ParticleSystem>(entity->CacheTransform())) {
        if (engine::ParticleSystem* live = system.get()) {
            m_ParticleSystems.emplace_back(live, live->simulationSpeed());
        }
    }
    m_HoldsParticleSystems = true;
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    battle.OnTimeScaleChanged += m_OnTimeSclaeChanged;
    OnTimeSclaeChanged(battle.GetRealTimeScale());
    Restarts().push_back(Restart{this, ++m_SetUp, engine::Time::frameCount()});
    if (!RestartsRunning()) {
        tasks::Forget(RunRestarts());
    }
}

std::vector<EntityParticleSystemCtrl::Restart>& EntityParticleSystemCtrl::Restarts() {
    static auto* restarts = new std::vector<Restart>();  // lives for the process
    return *restarts;
}

bool& EntityParticleSystemCtrl::RestartsRunning() {
    static bool running = false;
    return running;
}

tasks::Task<> EntityParticleSystemCtrl::RunRestarts() {
    std::vector<Restart>& restarts = Restarts();
    // A wait cancelled (the engine reset) drops the restarts with it, as it ended each
    // set-up's own wait.
    struct Running {
        std::vector<Restart>& restarts;
        Running(std::vector<Restart>& waiting) : restarts(waiting) { RestartsRunning() = true; }
        ~Running() {
            RestartsRunning() = false;
            restarts.clear();
        }
    } running{restarts};
    while (!restarts.empty()) {
        co_await tasks::Yield();
        // Asked for in frame order: the due ones lead. A restart may ask for more (at the
        // back, due later) or delete a controller whose restart comes later in this frame
        // (its record is nulled), so each record is read by its place when its turn comes.
        const int32_t now = engine::Time::frameCount();
        const auto due = static_cast<std::size_t>(
            std::find_if(restarts.begin(), restarts.end(),
                         [now](const Restart& restart) { return restart.frame >= now; }) -
            restarts.begin());
        for (std::size_t i = 0; i < due; ++i) {
            const Restart restart = restarts[i];
            if (restart.ctrl != nullptr) {
                restart.ctrl->PlayParticleSystems(restart.setUp);
            }
        }
        restarts.erase(restarts.begin(), restarts.begin() + static_cast<std::ptrdiff_t>(due));
    }
}

void EntityParticleSystemCtrl::PlayParticleSystems(uint32_t setUp) {
    HOTFIX_HOOK(Method::PlayParticleSystems, void, this, setUp);
    if (setUp != m_SetUp || !m_HoldsParticleSystems) {
        return;
    }
    for (const SpeedRecord& record : m_ParticleSystems) {
        if (engine::ParticleSystem* system = record.first.get()) {
            system->SetTime(0.0f);
            system->Play(true);
        }
    }
}

void EntityParticleSystemCtrl::OnTimeSclaeChanged(float timeScale) {
    HOTFIX_HOOK(Method::OnTimeSclaeChanged, void, this, timeScale);
    for (const SpeedRecord& record : m_ParticleSystems) {
        if (engine::ParticleSystem* system = record.first.get()) {
            system->SetSimulationSpeed(record.second * timeScale);
        }
    }
}

void EntityParticleSystemCtrl::StopParticleSystems() {
    HOTFIX_HOOK(Method::StopParticleSystems, void, this);
    for (const SpeedRecord& record : m_ParticleSystems) {
        if (engine::ParticleSystem* system = record.first.get()) {
            system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
            system->SetSimulationSpeed(record.second);
        }
    }
}

void EntityParticleSystemCtrl::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    AirShipBattleMgr::Instance().OnTimeScaleChanged -= m_OnTimeSclaeChanged;
    StopParticleSystems();
    m_ParticleSystems.clear();
    m_HoldsParticleSystems = false;
}

void EntityParticleSystemCtrl::Update(int32_t deltaTime) { HOTFIX_HOOK(Method::Update, void, this, deltaTime); }

}  // namespace game
