/*
 * Plays a skeleton's animations for one entity and tints the skeleton after a hit. Init finds the
 * component below the entity and subscribes to the battle's speed changes; Clear undoes both, so
 * the two must come in pairs. Play, queue and reset requests go through one name look-up, which
 * also guards against an absent component. The tint runs apart from the animations: a hit raises
 * the work flag, and the updates step a timer until they lower it.
 */
#include "battle/view/EntitySpineAnimCtrl.h"

#include <cmath>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "battle/view/HitFlashColor.h"
#include "core/pool/GetComponentCache.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::EntitySpineAnimCtrl;

constexpr int32_t kFlashPhase = 1600;
constexpr int32_t kFlashEnd = 3200;

}  // namespace

// Init adds this one member delegate and Clear removes the same one, so that the removal matches
// the subscription.
EntitySpineAnimCtrl::EntitySpineAnimCtrl()
    : m_OnTimeScaleChanged(ENGINE_DELEGATE(this, &EntitySpineAnimCtrl::OnTimeScaleChanged)) {}

void EntitySpineAnimCtrl::Init(EntityBase* entity) {
    HOTFIX_HOOK(Method::Init, void, this, entity);
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    m_skAnim = GetComponentCache::GetComponentInChildrenInCache<skeleton::SkeletonAnimation>(entity->CacheTransform());
    battle.OnTimeScaleChanged += m_OnTimeScaleChanged;
    if (skeleton::SkeletonAnimation* animation = m_skAnim.get()) {
        // The subscription only brings later changes, so the speed in force now is read here.
        animation->timeScale = battle.GetRealTimeScale();
        animation->SetEnabled(true);
    }
}

// A non-null result also proves that the component and its animation state exist, which is why
// PlayAnim and AddAnim use both unchecked after it.
const skeleton::Animation* EntitySpineAnimCtrl::FindAnimation(const std::string& aniName) const {
    skeleton::SkeletonAnimation* animation = m_skAnim.get();
    if (animation == nullptr || animation->GetSkeletonData() == nullptr || animation->GetAnimationState() == nullptr) {
        return nullptr;
    }
    return animation->GetSkeletonData()->FindAnimation(aniName);
}

int32_t EntitySpineAnimCtrl::PlayAnim(const std::string& aniName, bool loop, int32_t trackIndex, float trackEndTime) {
    HOTFIX_HOOK(Method::PlayAnim, int32_t, this, aniName, loop, trackIndex, trackEndTime);
    const skeleton::Animation* found = FindAnimation(aniName);
    if (found == nullptr) {
        return 0;
    }
    auto entry = m_skAnim->GetAnimationState()->SetAnimation(trackIndex, aniName, loop);
    // A positive end time wins. Without one, a one-shot on track 1 ends after its own duration,
    // and other entries keep the end SetAnimation gave them.
    if (trackEndTime > 0.0f) {
        entry->trackEnd = trackEndTime;
    } else if (trackIndex == 1 && !loop) {
        entry->trackEnd = found->duration;
    }
    // Rounded down, and independent of the track end and the battle speed: 1.2345 s gives 1234.
    return static_cast<int32_t>(std::floor(found->duration * 1000.0f));
}

void EntitySpineAnimCtrl::AddAnim(const std::string& aniName, bool loop, int32_t trackIndex, float delay,
                                  float trackEndTime) {
    HOTFIX_HOOK(Method::AddAnim, void, this, aniName, loop, trackIndex, delay, trackEndTime);
    if (FindAnimation(aniName) == nullptr) {
        return;
    }
    // Queued looping whatever `loop` says: the flag only chooses the track end.
    auto entry = m_skAnim->GetAnimationState()->AddAnimation(trackIndex, aniName, true, delay);
    // A one-shot on track 1 ends at 2 s whatever trackEndTime says. For a looping request -1 means
    // no end of its own, while 0 is applied, unlike in PlayAnim. A one-shot on another track
    // ignores trackEndTime.
    if (trackIndex == 1 && !loop) {
        entry->trackEnd = 2.0f;
    } else if (loop && trackEndTime != -1.0f) {
        entry->trackEnd = trackEndTime;
    }
}

void EntitySpineAnimCtrl::PauseAnim(bool isParse) {
    HOTFIX_HOOK(Method::PauseAnim, void, this, isParse);
    if (isParse == m_IsPause) {
        return;
    }
    m_IsPause = isParse;
    if (skeleton::SkeletonAnimation* animation = m_skAnim.get()) {
        // Resuming reads the battle's speed afresh, because OnTimeScaleChanged drops the changes
        // that arrive during a pause.
        animation->timeScale = isParse ? 0.0f : AirShipBattleMgr::Instance().GetRealTimeScale();
    }
}

void EntitySpineAnimCtrl::OnTimeScaleChanged(float timeScale) {
    HOTFIX_HOOK(Method::OnTimeScaleChanged, void, this, timeScale);
    skeleton::SkeletonAnimation* animation = m_skAnim.get();
    if (!m_IsPause && animation != nullptr) {
        animation->timeScale = timeScale;
    }
}

// The timer is left alone, so a hit during a running flash neither restarts nor lengthens it.
void EntitySpineAnimCtrl::ShowHitEffectAnim() {
    HOTFIX_HOOK(Method::ShowHitEffectAnim, void, this);
    m_Running.Set(true);
}

void EntitySpineAnimCtrl::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    UpdateInPlace(deltaTime);
}

void EntitySpineAnimCtrl::UpdateInPlace(int32_t deltaTime) {
    if (!m_Running.IsUp()) {
        return;
    }
    // Tested before the step, so the update that passes 3200 still tints, and the one after it
    // resets the timer and lowers the flag.
    if (m_CurShowHitEffectTime > kFlashEnd) {
        m_CurShowHitEffectTime = 0;
        m_Running.Set(false);
        return;
    }
    m_CurShowHitEffectTime += deltaTime;
    const int32_t t = m_CurShowHitEffectTime;
    // Counts in phases: 800 ms gives 0.5 of the first, and 2400 ms gives 1.5, which is 0.5 of the
    // second.
    const float phases = static_cast<float>(t) / static_cast<float>(kFlashPhase);
    SetSkeletonColor(t <= kFlashPhase ? HitFlashColor(true, phases) : HitFlashColor(false, phases - 1.0f));
}

void EntitySpineAnimCtrl::SetSkeletonColor(engine::Color color) {
    skeleton::SkeletonAnimation* animation = m_skAnim.get();
    if (animation != nullptr && animation->GetSkeleton() != nullptr) {
        animation->GetSkeleton()->SetColor(color);
    }
}

void EntitySpineAnimCtrl::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_IsPause = false;
    m_Running.Set(false);
    m_CurShowHitEffectTime = 0;
    // The tint must go before ResetSpine, which drops the component it is set through.
    SetSkeletonColor(engine::Color::white());
    // Unsubscribed even when the component went with its object.
    AirShipBattleMgr::Instance().OnTimeScaleChanged -= m_OnTimeScaleChanged;
    ResetSpine();
}

void EntitySpineAnimCtrl::ResetSpine() {
    HOTFIX_HOOK(Method::ResetSpine, void, this);
    skeleton::SkeletonAnimation* animation = m_skAnim.get();
    if (animation == nullptr) {
        m_skAnim = nullptr;
        return;
    }
    ResetSpineAnimation();
    animation->timeScale = 1.0f;
    animation->SetEnabled(false);
    m_skAnim = nullptr;
}

// Only a looping component is rewound and restarted; otherwise the tracks and the pose stay as
// they are.
void EntitySpineAnimCtrl::ResetSpineAnimation() {
    HOTFIX_HOOK(Method::ResetSpineAnimation, void, this);
    skeleton::SkeletonAnimation* animation = m_skAnim.get();
    if (animation == nullptr || !animation->loop || animation->GetAnimationState() == nullptr) {
        return;
    }
    // Copied before the tracks are cleared, so the name is still at hand for the restart.
    const std::string current = animation->AnimationName();
    animation->GetAnimationState()->ClearTracks();
    if (animation->GetSkeleton() != nullptr) {
        animation->GetSkeleton()->SetToSetupPose();
    }
    if (FindAnimation(current) != nullptr) {
        animation->GetAnimationState()->SetAnimation(0, current, true);
    }
}

}  // namespace game
