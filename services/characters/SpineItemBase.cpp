/*
 * Carries one skeletal character from a freshly spawned pool object to its return. Build lets the
 * subclass find the skeleton component, then listens for finished animations so that the end
 * callback and the default animation can follow them. The world variant shows and hides by
 * switching its component on and off, while the UI variant freezes its graphic, fades through a
 * render texture and makes child parts clickable. Recycle clears what one use has set, and
 * DestorySelf then returns the object and drops the references.
 */
#include "services/characters/SpineItemBase.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tween/Tweeners.h"
#include "services/DeviceMethodNumbers.h"

namespace game {

using Base = methods::SpineItemBase;

SpineItemBase::SpineItemBase(CSV::CSVModelConfig::Ptr modelConfig, int32_t serializeId)
    : m_ModelConfig(std::move(modelConfig)), m_SerializeId(serializeId) {}

// Covers an item dropped without DestorySelf: the listener captures this as a raw pointer and must
// not outlive it.
SpineItemBase::~SpineItemBase() { Unsubscribe(); }

void SpineItemBase::Build(engine::GameObject& spineGo) {
    m_AutoPlayDefaultAnim = true;
    // Has to come before the State() call below, which reads the skeleton pointers that the
    // subclass sets here.
    InitSpineSkeletonCom(spineGo);
    m_SpineTrans = spineGo.transform();
    m_ModelId = m_ModelConfig->iConfigID;
    if (skeleton::AnimationState* state = State()) {
        m_CompleteToken = state->AddCompleteListener([this](skeleton::TrackEntry& entry) { AnimCompleted(entry); });
    } else {
        Log::err(fmt::format("spine of modelId {0} has no skeleton data", m_ModelId));
    }
    m_modelSoundConfig = CSV::CSVModelSoundConfig::Get(m_ModelId);
}

// The interface pointer alone cannot tell that its component was destroyed, so the owner reference
// to the same component is tested as well.
bool SpineItemBase::HasSkeleton() const { return m_SpineSkeletonCom != nullptr && static_cast<bool>(m_SkeletonOwner); }

skeleton::AnimationState* SpineItemBase::State() const {
    return HasSkeleton() ? m_SpineSkeletonCom->GetAnimationState() : nullptr;
}

// Needs the skeleton pointers, so it runs before they are dropped. Zeroing the token turns a
// second call into a no-op, as when the destructor follows DestorySelf.
void SpineItemBase::Unsubscribe() {
    if (skeleton::AnimationState* state = State(); state != nullptr && m_CompleteToken != 0) {
        state->RemoveListener(m_CompleteToken);
    }
    m_CompleteToken = 0;
}

CSV::CSVModelSoundConfig::Ptr SpineItemBase::ModelSoundConfig() const {
    // Logged on each call, not once, and the null row is still returned, so callers have to test
    // it.
    if (!m_modelSoundConfig) {
        Log::err(fmt::format("当前模型表ID找不到对应的模型音效表数据，模型表ID = {0}", m_ModelId));
    }
    return m_modelSoundConfig;
}

void SpineItemBase::InitPartClickCom() {
    HOTFIX_HOOK(Base::InitPartClickCom, void, this);
    Log::err("not override InitPartClickCom");
}

// World characters end up here, because only the UI variant overrides it.
void SpineItemBase::SetPartClickTrigger(bool canTriggre) {
    HOTFIX_HOOK(Base::SetPartClickTrigger, void, this, canTriggre);
    Log::err("not override SetPartClickTrigger");
}

// Resets the state of one use. Zero duration also means no fade, and dropping the callbacks frees
// whatever they captured.
void SpineItemBase::Recycle() {
    HOTFIX_HOOK(Base::Recycle, void, this);
    m_TweenDelayTime = 0.0f;
    m_TweenDurationTime = 0.0f;
    m_PlayEndAction = nullptr;
    m_InteractAction = nullptr;
}

// The order matters: the pool path is read from m_ModelConfig and Unsubscribe needs the skeleton
// pointers, so both steps come before the members are nulled. If the root object is already
// destroyed, nothing goes back to the pool but the rest is still dropped.
void SpineItemBase::DestorySelf() {
    HOTFIX_HOOK(Base::DestorySelf, void, this);
    if (engine::Transform* root = m_SpineTrans.get()) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnObject(m_ModelConfig->sModelPath.value_or(""),
                                                                 root->gameObject());
    }
    Unsubscribe();
    m_SpineSkeletonCom = nullptr;
    m_SkeletonOwner = nullptr;
    m_ModelConfig = nullptr;
    m_modelSoundConfig = nullptr;
    m_SpineTrans = nullptr;
    Renew();
}

void SpineItemBase::PlayDefaultAnim() {
    HOTFIX_HOOK(Base::PlayDefaultAnim, void, this);
    // Testing the skeleton here keeps a missing one quiet, where SetAnimation would log an error.
    if (!m_AutoPlayDefaultAnim || m_DefaultAnimName.empty() || !HasSkeleton()) return;
    m_Interactive = false;
    SetAnimation(0, m_DefaultAnimName, true);
}

void SpineItemBase::SetParent(engine::Transform* parent) {
    HOTFIX_HOOK(Base::SetParent, void, this, parent);
    engine::Transform* root = m_SpineTrans.get();
    if (root == nullptr) return;
    root->SetParent(parent, false);
    root->SetLocalPosition(engine::Vector3::zero());
    root->SetLocalRotation(engine::Quaternion::identity());
    root->SetLocalScale(engine::Vector3::one());
}

void SpineItemBase::SetAnimation(int32_t trackIndex, const std::string& animName, bool isLoop) {
    HOTFIX_HOOK(Base::SetAnimation, void, this, trackIndex, animName, isLoop);
    skeleton::AnimationState* state = State();
    // The name is looked up first, so an unknown animation leaves the running track untouched.
    if (state == nullptr || state->data().FindAnimation(animName) == nullptr) {
        Log::err(fmt::format("当前spine未找到要播放的动作  animName: {0}   modelId: {1}", animName,
                             m_ModelConfig ? m_ModelConfig->iConfigID : m_ModelId));
        return;
    }
    state->SetAnimation(trackIndex, animName, isLoop);
}

void SpineItemBase::SetEmptyAnimation() {
    HOTFIX_HOOK(Base::SetEmptyAnimation, void, this);
    // A mix duration of 0 switches at once instead of blending out.
    if (skeleton::AnimationState* state = State()) state->SetEmptyAnimation(0, 0.0f);
}

void SpineItemBase::ResetSpine() {
    HOTFIX_HOOK(Base::ResetSpine, void, this);
    if (skeleton::AnimationState* state = State()) {
        // Clearing the tracks leaves the skeleton in its last pose, so the setup pose has to be
        // applied separately.
        state->ClearTracks();
        m_SpineSkeletonCom->GetSkeleton()->SetToSetupPose();
    }
}

void SpineItemBase::SetEndCall(std::function<void()> playEndCall) {
    HOTFIX_HOOK(Base::SetEndCall, void, this, playEndCall);
    // Holds one callback at a time: a new one replaces the last, and AnimCompleted drops it after
    // one call.
    m_PlayEndAction = std::move(playEndCall);
}

void SpineItemBase::SetInteractCall(std::function<void()> interactCall) {
    HOTFIX_HOOK(Base::SetInteractCall, void, this, interactCall);
    m_InteractAction = std::move(interactCall);
}

// The UI variant uses these times both for fading in and for fading out, until Recycle zeroes
// them. With a duration of 0.3 and a delay of 0.1, each fade waits 0.1 and then runs for 0.3.
void SpineItemBase::SetTweenTime(float durationTime, float delayTime) {
    HOTFIX_HOOK(Base::SetTweenTime, void, this, durationTime, delayTime);
    m_TweenDurationTime = durationTime;
    m_TweenDelayTime = delayTime;
}

// Turning this on starts nothing by itself; the flag is read at the next OnShow or finished
// animation. Turn it off when the end callback puts its own animation on track 0, since the
// default one starts after the callback and would replace it.
void SpineItemBase::SetAutoPlayDefaultAnim(bool isAuto) {
    HOTFIX_HOOK(Base::SetAutoPlayDefaultAnim, void, this, isAuto);
    m_AutoPlayDefaultAnim = isAuto;
}

void SpineItemBase::AnimCompleted(skeleton::TrackEntry& trackEntry) {
    // A looping entry completes once per cycle, which must not count as the end. The looping
    // default animation therefore never triggers the code below.
    if (trackEntry.loop) return;
    if (m_PlayEndAction) {
        // Called through a copy, because the callback may recycle the item, and that clears the
        // member while the function is still running.
        const auto endAction = m_PlayEndAction;
        endAction();
        m_PlayEndAction = nullptr;
    }
    PlayDefaultAnim();
}

void SpineItemBase::PlayMoveAnim() { HOTFIX_HOOK(Base::PlayMoveAnim, void, this); }

void SpineItemBase::PlayAnimByGroup(int32_t groupId) { HOTFIX_HOOK(Base::PlayAnimByGroup, void, this, groupId); }

// ---- Animation_SpineItem ----

using Anim = methods::Animation_SpineItem;

void Animation_SpineItem::InitSpineSkeletonCom(engine::GameObject& spineGo) {
    HOTFIX_HOOK(Anim::InitSpineSkeletonCom, void, this, &spineGo);
    m_SkeletonAnim = spineGo.GetComponent<skeleton::SkeletonAnimation>();
    if (!m_SkeletonAnim) {
        // The skeleton pointers stay null here, and Build carries on: the item exists, but its
        // animation calls find no state.
        Log::err(spineGo.name() + " carries no skeleton animation");
        return;
    }
    // Recycle disables the component, and with this flag that also clears its animation state, so
    // a reused object does not resume the old animation.
    m_SkeletonAnim->clearStateOnDisable = true;
    m_DefaultAnimName = m_SkeletonAnim->AnimationName();
    m_SpineSkeletonCom = m_SkeletonAnim.get();
    m_SkeletonOwner = m_SkeletonAnim.get();
}

void Animation_SpineItem::OnShow() {
    HOTFIX_HOOK(Anim::OnShow, void, this);
    PlayDefaultAnim();
    // Detaches the object to the scene root but keeps its world position. The parent given to
    // CreatSpineInst therefore only places a world character and does not carry it along.
    if (engine::Transform* root = m_SpineTrans.get()) root->SetParent(nullptr, true);
    if (m_SkeletonAnim) m_SkeletonAnim->SetEnabled(true);
}

void Animation_SpineItem::OnRecycle(std::function<void()> callBack) {
    HOTFIX_HOOK(Anim::OnRecycle, void, this, callBack);
    // There is no fade in the world, so the callback runs before this returns.
    if (callBack) callBack();
}

void Animation_SpineItem::Recycle() {
    HOTFIX_HOOK(Anim::Recycle, void, this);
    SpineItemBase::Recycle();
    if (m_SkeletonAnim) m_SkeletonAnim->SetEnabled(false);
    m_SkeletonAnim = nullptr;
}

// ---- Graphic_SpineItem ----

using Graphic = methods::Graphic_SpineItem;

void Graphic_SpineItem::Build(engine::GameObject& spineGo) {
    m_AnimGroupRaycastList.clear();
    SpineItemBase::Build(spineGo);
    // Comes after the base Build, because it walks the children of m_SpineTrans, which is set
    // there.
    InitPartClickCom();
}

void Graphic_SpineItem::InitSpineSkeletonCom(engine::GameObject& spineGo) {
    HOTFIX_HOOK(Graphic::InitSpineSkeletonCom, void, this, &spineGo);
    // Used without a null test: OnSpineLoaded makes this variant only for an object on which it
    // found a live SkeletonGraphic.
    m_SkeletonGraphic = spineGo.GetComponent<skeleton::SkeletonGraphic>();
    m_RectTrans = m_SkeletonGraphic->rectTransform();
    m_DefaultAnimName = m_SkeletonGraphic->startingAnimation;
    m_SpineSkeletonCom = m_SkeletonGraphic.get();
    m_SkeletonOwner = m_SkeletonGraphic.get();
}

// Finds or adds the component on first use and caches it. It needs a live m_SpineTrans, which
// OnShow and OnRecycle test before they fade.
SkeletonGraphicRenderTexture& Graphic_SpineItem::RenderTexture() {
    if (!m_skeletonRenderTexture) {
        engine::GameObject* root = m_SpineTrans->gameObject();
        m_skeletonRenderTexture = root->GetComponent<SkeletonGraphicRenderTexture>();
        if (!m_skeletonRenderTexture) m_skeletonRenderTexture = root->AddComponent<SkeletonGraphicRenderTexture>();
    }
    return *m_skeletonRenderTexture;
}

void Graphic_SpineItem::Fade(float from, float to, std::function<void()> onComplete) {
    SkeletonGraphicRenderTexture& fade = RenderTexture();
    // Set before the tween starts, so the character already has its starting alpha during the
    // delay.
    fade.SetAlpha(from);
    auto tweener = tween::DOFade(fade, to, m_TweenDurationTime);
    tweener->SetEase(tween::Ease::Linear);
    if (m_TweenDelayTime > 0.0f) tweener->SetDelay(m_TweenDelayTime);
    if (onComplete) tweener->OnComplete(std::move(onComplete));
}

void Graphic_SpineItem::OnShow() {
    HOTFIX_HOOK(Graphic::OnShow, void, this);
    PlayDefaultAnim();
    if (m_SkeletonGraphic) m_SkeletonGraphic->freeze = false;
    // Without a duration no fade component is added, and the skeleton is drawn directly.
    if (m_TweenDurationTime > 0.0f && m_SpineTrans) Fade(0.0f, 1.0f, nullptr);
}

void Graphic_SpineItem::OnRecycle(std::function<void()> callBack) {
    HOTFIX_HOOK(Graphic::OnRecycle, void, this, callBack);
    // The parts belong to the pooled object, so a click block set during this use must be lifted
    // before Recycle empties the list, or the next user would inherit it.
    SetPartClickTrigger(true);
    if (m_TweenDurationTime > 0.0f && m_SpineTrans) {
        // Starts from the current alpha, so recycling midway through a fade in, say at 0.4, goes
        // down from 0.4 instead of jumping to 1. The callback waits for the end of the fade.
        Fade(RenderTexture().Alpha(), 0.0f, std::move(callBack));
    } else if (callBack) {
        callBack();
    }
}

void Graphic_SpineItem::InitPartClickCom() {
    HOTFIX_HOOK(Graphic::InitPartClickCom, void, this);
    engine::Transform* root = m_SpineTrans.get();
    if (root == nullptr) return;
    for (engine::Transform* child : root->children()) {
        engine::GameObject* part = child->gameObject();
        // Ends the walk rather than skipping one child: parts placed after this child do not
        // become clickable, so child order matters.
        if (part->name() == "RoleShowRect" || part->GetComponent<skeleton::SkeletonSubmeshGraphic>() != nullptr) break;
        auto* click = part->GetComponent<SpinePartClick>();
        // A reused pool object may still carry the component from an earlier use; then only its
        // item changes.
        if (click == nullptr) click = part->AddComponent<SpinePartClick>();
        // A weak pointer, since the component stays on the pooled object and must not keep the
        // item alive. It needs the item to be owned by a shared_ptr already, so Build cannot run
        // from the constructor.
        click->spineItem = weak_from_this();
        if (auto* raycast = part->GetComponent<Empty4Raycast>()) m_AnimGroupRaycastList.emplace_back(raycast);
    }
}

void Graphic_SpineItem::SetPartClickTrigger(bool canTriggre) {
    HOTFIX_HOOK(Graphic::SetPartClickTrigger, void, this, canTriggre);
    for (const auto& raycast : m_AnimGroupRaycastList) {
        if (raycast) raycast->SetRaycastTarget(canTriggre);
    }
}

void Graphic_SpineItem::Recycle() {
    HOTFIX_HOOK(Graphic::Recycle, void, this);
    SpineItemBase::Recycle();
    m_RectTrans = nullptr;
    if (m_SkeletonGraphic) m_SkeletonGraphic->freeze = true;
    m_SkeletonGraphic = nullptr;
    // Removed at once, because DestorySelf hands the object to the pool right afterwards and a
    // later user must not find the old fade component on it.
    if (m_skeletonRenderTexture) engine::Object::DestroyImmediate(m_skeletonRenderTexture.get());
    m_skeletonRenderTexture = nullptr;
    m_AnimGroupRaycastList.clear();
}

void Graphic_SpineItem::SetAnchoredPos(engine::Vector2 anchoredPos) {
    HOTFIX_HOOK(Graphic::SetAnchoredPos, void, this, anchoredPos);
    if (m_RectTrans) m_RectTrans->SetAnchoredPosition(anchoredPos);
}

}  // namespace game
