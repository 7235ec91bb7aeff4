/*
 * Routes animation calls on an entity to a controller whose class depends on the asset's resource
 * type. OnEntityLoaded takes or creates the controller, and Clear empties it and parks it in the
 * spare slot for the next life. Between those two calls, plays and hit flashes are checked against
 * the resource type before the controller is cast to its class; outside them nothing plays, though
 * a pause request is remembered until Clear.
 */
#include "battle/view/EntityAnimCom.h"

#include <fmt/format.h>

#include "battle/core/EAssetResourceType.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityAnimatorAnimCtrl.h"
#include "battle/view/EntityBase.h"
#include "battle/view/EntityParticleSystemCtrl.h"
#include "battle/view/EntityPictureAnimCtrl.h"
#include "battle/view/EntitySpineAnimCtrl.h"
#include "core/log/Log.h"
#include "platform/engine/ExactCast.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::EntityAnimCom;

constexpr int32_t kPicture = static_cast<int32_t>(EAssetResourceType::Picture);
constexpr int32_t kAnimator = static_cast<int32_t>(EAssetResourceType::Animator);
constexpr int32_t kParticleSystem = static_cast<int32_t>(EAssetResourceType::ParticleSystem);
// Has to equal kSkeletal in EntityAnims.cpp: PlayIdleAnim chooses PlaySpineAnim by that value, and
// CheckType would reject the call if the two differed.
constexpr int32_t kSkeleton = 4;
constexpr int32_t kLineRender = static_cast<int32_t>(EAssetResourceType::LineRender);

// The kept controller when it is a T, else a new T (the kept one is deleted).
template <class T>
IEntityAnimCtrl* Reuse(IEntityAnimCtrl*& spare) {
    IEntityAnimCtrl* ctrl = spare;
    // The slot is emptied before the controller is returned or deleted, so one object is never
    // owned by both the slot and the caller. If an animator controller is kept and particles are
    // wanted, the old one is deleted and a new one made.
    spare = nullptr;
    if (engine::ExactCast<T>(ctrl) != nullptr) {
        return ctrl;
    }
    delete ctrl;
    return new T();
}

}  // namespace

// At most one of the two is usually set, and deleting null does nothing.
EntityAnimCom::~EntityAnimCom() {
    delete m_EntityAnimCtrl;
    delete m_SpareCtrl;
}

// Particle systems and line renderers share one controller class, so either can take over the
// other's kept controller. An unknown type returns null and leaves the kept controller in its
// slot.
IEntityAnimCtrl* EntityAnimCom::TakeCtrl(int32_t resourceType) {
    switch (resourceType) {
        case kPicture: return Reuse<EntityPictureAnimCtrl>(m_SpareCtrl);
        case kAnimator: return Reuse<EntityAnimatorAnimCtrl>(m_SpareCtrl);
        case kParticleSystem:
        case kLineRender: return Reuse<EntityParticleSystemCtrl>(m_SpareCtrl);
        case kSkeleton: return Reuse<EntitySpineAnimCtrl>(m_SpareCtrl);
        default: return nullptr;
    }
}

int32_t EntityAnimCom::ResourceType() const {
    // A missing entity and a missing asset row both give -1, which CheckType treats as nothing to
    // play.
    return m_Entity != nullptr && m_Entity->AssetConfig() ? m_Entity->AssetConfig()->iResourceType : -1;
}

void EntityAnimCom::OnEntityLoaded() {
    HOTFIX_HOOK(Method::OnEntityLoaded, void, this);
    EntityComBase::OnEntityLoaded();
    const int32_t resourceType = ResourceType();
    // The pointer is overwritten without deleting what it held, so Clear has to come between two
    // loads.
    m_EntityAnimCtrl = TakeCtrl(resourceType);
    // The flag lives inside the controller and must be named again for each life; null marks the
    // component as having no work.
    SetWorkFlag(m_EntityAnimCtrl != nullptr ? &m_EntityAnimCtrl->RunningFlag() : nullptr);
    if (m_EntityAnimCtrl == nullptr) {
        Log::err(fmt::format("未处理的资源类型! AssetConfig.iConfigID {0}  iResourceType {1}",
                             m_Entity->AssetConfig() ? m_Entity->AssetConfig()->iConfigID : 0, resourceType));
        return;
    }
    m_EntityAnimCtrl->Init(m_Entity);
    // Init starts the controller unpaused, so a pause requested while the object was still loading
    // is applied only now.
    PauseAnim(m_IsPauseAnim);
}

void EntityAnimCom::Update(int32_t detalTime) {
    HOTFIX_HOOK(Method::Update, void, this, detalTime);
    if (m_EntityAnimCtrl == nullptr) {
        return;
    }
    // A controller whose flash does not run has nothing to do, unless a patch replaces a
    // step; with no patch installed, the flash's steps run in place.
    if (hotfix::AnyPatchInstalled()) {
        m_EntityAnimCtrl->Update(detalTime);
    } else if (m_EntityAnimCtrl->IsRunning()) {
        m_EntityAnimCtrl->UpdateInPlace(detalTime);
    }
}

void EntityAnimCom::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    EntityComBase::Clear();
    // The next life must not start paused because this one ended that way.
    m_IsPauseAnim = false;
    if (m_EntityAnimCtrl != nullptr) {
        // Cleared where the class pool cleared it, and kept (the base's Clear ended the
        // naming of its running flag).
        IEntityAnimCtrl* ctrl = m_EntityAnimCtrl;
        m_EntityAnimCtrl = nullptr;
        ctrl->Clear();
        // TakeCtrl empties the slot whenever it returns a controller, so this normally deletes
        // null; it keeps the slot to a single owned object.
        delete m_SpareCtrl;
        m_SpareCtrl = ctrl;
    }
}

void EntityAnimCom::PauseAnim(bool isParse) {
    HOTFIX_HOOK(Method::PauseAnim, void, this, isParse);
    // Stored before any controller is looked at, because OnEntityLoaded replays it once there is
    // one.
    m_IsPauseAnim = isParse;
    // Most entities are drawn by particles, which have no pause: one matching type test
    // spares them the two failing ones (a failing test compares the type names).
    if (engine::ExactCast<EntityParticleSystemCtrl>(m_EntityAnimCtrl) != nullptr) {
        return;
    }
    if (auto* animator = engine::ExactCast<EntityAnimatorAnimCtrl>(m_EntityAnimCtrl)) {
        animator->Parse(isParse);
    } else if (auto* spine = engine::ExactCast<EntitySpineAnimCtrl>(m_EntityAnimCtrl)) {
        spine->PauseAnim(isParse);
    }
}

// Reads the asset row without a null test, so callers must know that the entity has one.
void EntityAnimCom::LogTypeError() const {
    Log::err(fmt::format("当前类型不对, 不能调用该接口! AssetConfig.iConfigID {0}  iResourceType {1}",
                         m_Entity->AssetConfig()->iConfigID, m_Entity->AssetConfig()->iResourceType));
}

bool EntityAnimCom::CheckType(int32_t expected) const {
    const int32_t resourceType = ResourceType();
    // An entity without an asset row never loads: nothing to play, nothing to report.
    if (resourceType == -1) {
        return false;
    }
    if (resourceType != expected) {
        LogTypeError();
        return false;
    }
    return true;
}

// Reads m_Entity without a null test. The play methods call CheckType first, which already returns
// false when there is no entity.
bool EntityAnimCom::CanPlay(const std::string& aniName) const {
    return m_Entity->IsLoaded() && !aniName.empty() && m_EntityAnimCtrl != nullptr;
}

int32_t EntityAnimCom::PlayAnimatorAnim(const std::string& aniName) {
    HOTFIX_HOOK(Method::PlayAnimatorAnim, int32_t, this, aniName);
    // The type check comes first: it makes the cast below valid, and it reports a wrong asset type
    // even if the name is empty or the object has not loaded yet.
    if (!CheckType(kAnimator) || !CanPlay(aniName)) {
        return 0;
    }
    return static_cast<EntityAnimatorAnimCtrl*>(m_EntityAnimCtrl)->PlayAnim(aniName);
}

int32_t EntityAnimCom::PlaySpineAnim(const std::string& aniName, bool loop, int32_t trackIndex, float trackEndTime) {
    HOTFIX_HOOK(Method::PlaySpineAnim, int32_t, this, aniName, loop, trackIndex, trackEndTime);
    // A request made before the object has loaded is dropped with 0, not queued, so the caller has
    // to ask again after loading.
    if (!CheckType(kSkeleton) || !CanPlay(aniName)) {
        return 0;
    }
    return static_cast<EntitySpineAnimCtrl*>(m_EntityAnimCtrl)->PlayAnim(aniName, loop, trackIndex, trackEndTime);
}

void EntityAnimCom::SpinAddAnim(const std::string& aniName, bool loop, int32_t trackIndex, float delay,
                                float trackEndTime) {
    HOTFIX_HOOK(Method::SpinAddAnim, void, this, aniName, loop, trackIndex, delay, trackEndTime);
    if (!CheckType(kSkeleton) || !CanPlay(aniName)) {
        return;
    }
    static_cast<EntitySpineAnimCtrl*>(m_EntityAnimCtrl)->AddAnim(aniName, loop, trackIndex, delay, trackEndTime);
}

void EntityAnimCom::ShowHitEffectAnim() {
    HOTFIX_HOOK(Method::ShowHitEffectAnim, void, this);
    // A hit before loading is ignored without a log. After loading, types that have no flash, such
    // as particles and line renderers, end in the type error below.
    if (m_Entity == nullptr || !m_Entity->IsLoaded()) {
        return;
    }
    // A loaded entity of these types has its controller.
    switch (ResourceType()) {
        case kSkeleton: static_cast<EntitySpineAnimCtrl*>(m_EntityAnimCtrl)->ShowHitEffectAnim(); break;
        case kAnimator: static_cast<EntityAnimatorAnimCtrl*>(m_EntityAnimCtrl)->ShowHitEffectAnim(); break;
        case kPicture: static_cast<EntityPictureAnimCtrl*>(m_EntityAnimCtrl)->ShowHitEffectAnim(); break;
        default: LogTypeError(); break;
    }
}

}  // namespace game
