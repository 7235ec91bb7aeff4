#pragma once

// An entity drawn by particle systems (or a line with particles): their simulation
// speeds follow the battle speed, and they restart from time 0 one rendered frame
// after set-up. Clearing stops them and puts back the speeds found at set-up, so the
// pooled object starts unscaled.
//
// The controllers that follow the battle speed are listed in the order they began to, and
// one handler on the battle's `OnTimeScaleChanged` tells them (see SpeedFollowers).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "battle/view/IEntityAnimCtrl.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace game {

class AirShipBattleMgr;

class EntityParticleSystemCtrl final : public IEntityAnimCtrl {
public:
    EntityParticleSystemCtrl();
    EntityParticleSystemCtrl(const EntityParticleSystemCtrl&) = delete;
    EntityParticleSystemCtrl& operator=(const EntityParticleSystemCtrl&) = delete;
    ~EntityParticleSystemCtrl() override;

    void Init(EntityBase* entity) override;
    void Clear() override;
    void Update(int32_t deltaTime) override;
    // Update's body is empty.
    void UpdateInPlace(int32_t deltaTime) override { (void)deltaTime; }
    void OnTimeSclaeChanged(float timeScale);
    void StopParticleSystems();

    int32_t ParticleSystemCount() const { return static_cast<int32_t>(m_ParticleSystems.size()); }

private:
    using SpeedRecord = std::pair<engine::Ref<engine::ParticleSystem>, float>;

    // A set-up's restart, due in the frame after the one it was asked in (by the engine's
    // frame count). A controller deleted before its restart is due nulls its records.
    struct Restart {
        EntityParticleSystemCtrl* ctrl = nullptr;
        uint32_t setUp = 0;
        int32_t frame = 0;
    };
    // The restarts asked for, oldest first. One task runs those that are due once a frame
    // while any wait, where a task of each set-up cost a coroutine and a wait apiece.
    static std::vector<Restart>& Restarts();
    static bool& RestartsRunning();
    static tasks::Task<> RunRestarts();
    // The followers of the battle speed: one handler on the battle's event stands for every
    // set-up controller, where a handler each cost a registration and a removal per set-up.
    // It tells those listed when a change began and not gone since, in the order they
    // joined, as the event tells its handlers.
    struct SpeedFollowers;
    static SpeedFollowers& Followers();
    static void TellSpeedFollowers(float timeScale);
    void FollowSpeed(AirShipBattleMgr& battle);
    void StopFollowingSpeed();

    // The deferred restart; it does nothing when this set-up was cleared meanwhile.
    void PlayParticleSystems(uint32_t setUp);

    // The particle systems with the simulation speed each had at set-up.
    std::vector<SpeedRecord> m_ParticleSystems;
    bool m_HoldsParticleSystems = false;
    // The place in the followers' list while following, and the list's generation then.
    std::size_t m_FollowPlace = 0;
    uint32_t m_FollowGeneration = 0;
    bool m_Follows = false;
    uint32_t m_SetUp = 0;
};

}  // namespace game
