#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/CSVModelConfig.h"
#include "config/tables/CSVModelSoundConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/lua/Object.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "services/characters/SkeletonRenderTexture.h"
#include "services/characters/SpineParts.h"

namespace game {

// One shown skeletal-animation character: its root object from the pool, its skeleton
// component, its model and voice rows. Made by the character manager when the
// character's object arrives, dropped by DestorySelf. Script handles of an item end
// with it.
class SpineItemBase : public lua::Lifeline, public std::enable_shared_from_this<SpineItemBase> {
public:
    SpineItemBase(CSV::CSVModelConfig::Ptr modelConfig, int32_t serializeId);
    virtual ~SpineItemBase();
    SpineItemBase(const SpineItemBase&) = delete;
    SpineItemBase& operator=(const SpineItemBase&) = delete;

    float m_TweenDelayTime = 0.0f;
    float m_TweenDurationTime = 0.0f;
    std::string m_DefaultAnimName;
    CSV::CSVModelConfig::Ptr m_ModelConfig;
    CSV::CSVModelSoundConfig::Ptr m_modelSoundConfig;
    bool m_Interactive = false;
    bool m_AutoPlayDefaultAnim = true;
    skeleton::ISkeletonComponent* m_SpineSkeletonCom = nullptr;
    std::function<void()> m_PlayEndAction;
    std::function<void()> m_InteractAction;

    // The common construction on the arrived object; kinds add theirs around it.
    virtual void Build(engine::GameObject& spineGo);

    virtual void InitSpineSkeletonCom(engine::GameObject& spineGo) = 0;
    virtual void OnShow() = 0;
    virtual void OnRecycle(std::function<void()> callBack) = 0;
    virtual void InitPartClickCom();
    virtual void SetPartClickTrigger(bool canTriggre);
    virtual void Recycle();
    virtual void DestorySelf();

    void PlayDefaultAnim();
    // Under `parent` with local position zero, rotation identity and scale one.
    void SetParent(engine::Transform* parent);
    void SetAnimation(int32_t trackIndex, const std::string& animName, bool isLoop);
    void SetEmptyAnimation();
    void ResetSpine();
    void SetEndCall(std::function<void()> playEndCall);
    void SetInteractCall(std::function<void()> interactCall);
    void SetTweenTime(float durationTime, float delayTime);
    void SetAutoPlayDefaultAnim(bool isAuto);
    void AnimCompleted(skeleton::TrackEntry& trackEntry);
    void PlayMoveAnim();
    void PlayAnimByGroup(int32_t groupId);

    int32_t SerializeId() const { return m_SerializeId; }
    int32_t ModelId() const { return m_ModelId; }
    engine::Transform* SpineTrans() const { return m_SpineTrans.get(); }
    // The voice row; logs an error when the model has none.
    CSV::CSVModelSoundConfig::Ptr ModelSoundConfig() const;

protected:
    // Null once the skeleton component is gone or dropped.
    skeleton::AnimationState* State() const;
    // Whether the skeleton component is still there.
    bool HasSkeleton() const;
    void Unsubscribe();

    int32_t m_SerializeId;
    int32_t m_ModelId = 0;
    engine::Ref<engine::Transform> m_SpineTrans;
    engine::Ref<engine::Behaviour> m_SkeletonOwner;  // the component behind m_SpineSkeletonCom

private:
    int32_t m_CompleteToken = 0;
};

// A character in the world: a skeleton animation component.
class Animation_SpineItem : public SpineItemBase {
public:
    using SpineItemBase::SpineItemBase;

    engine::Ref<skeleton::SkeletonAnimation> m_SkeletonAnim;

    void InitSpineSkeletonCom(engine::GameObject& spineGo) override;
    void OnShow() override;
    void OnRecycle(std::function<void()> callBack) override;
    void Recycle() override;
};

// A character on a UI screen: a skeleton graphic, with fades and clickable body parts.
class Graphic_SpineItem : public SpineItemBase {
public:
    using SpineItemBase::SpineItemBase;

    engine::Ref<engine::RectTransform> m_RectTrans;
    engine::Ref<skeleton::SkeletonGraphic> m_SkeletonGraphic;
    engine::Ref<SkeletonGraphicRenderTexture> m_skeletonRenderTexture;
    std::vector<engine::Ref<Empty4Raycast>> m_AnimGroupRaycastList;

    void Build(engine::GameObject& spineGo) override;
    void InitSpineSkeletonCom(engine::GameObject& spineGo) override;
    void OnShow() override;
    void OnRecycle(std::function<void()> callBack) override;
    void InitPartClickCom() override;
    void SetPartClickTrigger(bool canTriggre) override;
    void Recycle() override;
    void SetAnchoredPos(engine::Vector2 anchoredPos);

private:
    // The fade component of the root, added when missing.
    SkeletonGraphicRenderTexture& RenderTexture();
    void Fade(float from, float to, std::function<void()> onComplete);
};

}  // namespace game
