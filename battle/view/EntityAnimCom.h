#pragma once

// The animation component of every view entity: when the entity's object is loaded it
// makes the controller of the asset's resource type (animator, particles, sprites,
// skeleton), passes updates, pause requests, plays and hit flashes to it, and remembers
// a pause asked for before the object arrived. It owns its controller; a cleared one is
// kept for the next life, which takes it back when it needs the same class. Its work flag
// is the controller's running flag, so the entity's walk passes over it while no flash
// runs (and no patch is installed).

#include <cstdint>
#include <string>

#include "battle/view/EntityComBase.h"

namespace game {

class IEntityAnimCtrl;

class EntityAnimCom final : public EntityComBase {
public:
    // Without a controller the component has nothing to do; with one, while its flash runs.
    EntityAnimCom() { SetWorkFlag(nullptr); }
    EntityAnimCom(const EntityAnimCom&) = delete;
    EntityAnimCom& operator=(const EntityAnimCom&) = delete;
    ~EntityAnimCom() override;

    void OnEntityLoaded() override;
    void Update(int32_t detalTime) override;
    void Clear() override;

    void PauseAnim(bool isParse);
    // The clip length in ms, or 0.
    int32_t PlayAnimatorAnim(const std::string& aniName);
    // The animation's duration in ms, or 0.
    int32_t PlaySpineAnim(const std::string& aniName, bool loop, int32_t trackIndex, float trackEndTime);
    void SpinAddAnim(const std::string& aniName, bool loop, int32_t trackIndex, float delay, float trackEndTime);
    void ShowHitEffectAnim();

    IEntityAnimCtrl* AnimCtrl() const { return m_EntityAnimCtrl; }

private:
    // The asset's resource type, or -1 when the entity has no asset row.
    int32_t ResourceType() const;
    // Logs the type error when the asset is not of `expected`.
    bool CheckType(int32_t expected) const;
    void LogTypeError() const;
    bool CanPlay(const std::string& aniName) const;

    // The controller for the resource type: the kept one when it is of that class.
    IEntityAnimCtrl* TakeCtrl(int32_t resourceType);

    IEntityAnimCtrl* m_EntityAnimCtrl = nullptr;
    // The controller of the last life, cleared, or null.
    IEntityAnimCtrl* m_SpareCtrl = nullptr;
    bool m_IsPauseAnim = false;
};

}  // namespace game
