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

struct EntityParticleSystemCtrl::SpeedFollowers {
    // Null where a follower left while the list was being told.
    std::vector<EntityParticleSystemCtrl*> list;
    std::size_t gone = 0;
    int telling = 0;
    // The battle whose event carries the handler; a new one starts a new list, and the
    // followers of the old one leave nothing in it.
    engine::Ref<AirShipBattleMgr> host;
    uint32_t generation = 0;

    void Compact() {
        if (telling != 0 || gone * 2 <= list.size()) {
            return;
        }
        std::size_t kept = 0;
        for (EntityParticleSystemCtrl* follower : list) {
            if (follower != nullptr) {
                follower->m_FollowPlace = kept;
                list[kept++] = follower;
            }
        }
        list.resize(kept);
        gone = 0;
    }
};

EntityParticleSystemCtrl::SpeedFollowers& EntityParticleSystemCtrl::Followers() {
    static auto* followers = new SpeedFollowers();  // lives for the process
    return *followers;
}

void EntityParticleSystemCtrl::TellSpeedFollowers(float timeScale) {
    SpeedFollowers& followers = Followers();
    struct Telling {
        SpeedFollowers& followers;
        explicit Telling(SpeedFollowers& told) : followers(told) { ++followers.telling; }
        ~Telling() {
            --followers.telling;
            followers.Compact();
        }
    } telling{followers};
    // Those who join meanwhile lie past `count` and first hear the next change.
    const std::size_t count = followers.list.size();
    for (std::size_t i = 0; i < count && i < followers.list.size(); ++i) {
        if (EntityParticleSystemCtrl* follower = followers.list[i]) {
            follower->OnTimeSclaeChanged(timeScale);
        }
    }
}

void EntityParticleSystemCtrl::FollowSpeed(AirShipBattleMgr& battle) {
    SpeedFollowers& followers = Followers();
    // Listed once, as the event holds a handler once.
    if (m_Follows && m_FollowGeneration == followers.generation && followers.host.get() == &battle) {
        return;
    }
    StopFollowingSpeed();
    if (followers.host.get() != &battle) {
        followers.list.clear();
        followers.gone = 0;
        ++followers.generation;
        followers.host = &battle;
        battle.OnTimeScaleChanged += ENGINE_DELEGATE_FN(&EntityParticleSystemCtrl::TellSpeedFollowers);
    }
    m_FollowPlace = followers.list.size();
    m_FollowGeneration = followers.generation;
    m_Follows = true;
    followers.list.push_back(this);
}

void EntityParticleSystemCtrl::StopFollowingSpeed() {
    if (!m_Follows) {
        return;
    }
    m_Follows = false;
    SpeedFollowers& followers = Followers();
    if (m_FollowGeneration != followers.generation) {
        return;
    }
    followers.list[m_FollowPlace] = nullptr;
    ++followers.gone;
    followers.Compact();
}

EntityParticleSystemCtrl::EntityParticleSystemCtrl() = default;

// A pooled component deletes the spare controller it replaces, perhaps within the frame of
// the controller's set-up: its restart still waiting then restarts nothing.
EntityParticleSystemCtrl::~EntityParticleSystemCtrl() {
    StopFollowingSpeed();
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
    FollowSpeed(battle);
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
        const auto due =
            static_cast<std::size_t>(std::find_if(restarts.begin(), restarts.end(),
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
    StopFollowingSpeed();
    StopParticleSystems();
    m_ParticleSystems.clear();
    m_HoldsParticleSystems = false;
}

void EntityParticleSystemCtrl::Update(int32_t deltaTime) { HOTFIX_HOOK(Method::Update, void, this, deltaTime); }

}  // namespace game
