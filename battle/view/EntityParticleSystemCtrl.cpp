#include "battle/view/EntityParticleSystemCtrl.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "core/pool/GetComponentCache.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/FrameWaits.h"

namespace game {

using Method = methods::EntityParticleSystemCtrl;

EntityParticleSystemCtrl::EntityParticleSystemCtrl()
    : m_OnTimeSclaeChanged(ENGINE_DELEGATE(this, &EntityParticleSystemCtrl::OnTimeSclaeChanged)) {}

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
    tasks::Forget(PlayParticleSystems(++m_SetUp));
}

tasks::Task<> EntityParticleSystemCtrl::PlayParticleSystems(uint32_t setUp) {
    const std::weak_ptr<const void> life = m_Life;
    co_await tasks::Yield();
    if (life.expired() || setUp != m_SetUp || !m_HoldsParticleSystems) {
        co_return;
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
