#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"

namespace engine {
class TextAsset;
}

namespace skeleton {

// What both skeleton components give: the animation state, the pose and the data.
// All three are null until the component has its data.
class ISkeletonComponent {
public:
    virtual ~ISkeletonComponent() = default;
    virtual AnimationState* GetAnimationState() = 0;
    virtual Skeleton* GetSkeleton() = 0;
    virtual const SkeletonData* GetSkeletonData() const = 0;
};

// The data of a skeleton asset (a text asset of SkeletonData JSON), parsed once per
// asset; null, with an error in the engine log, when it does not parse.
std::shared_ptr<const SkeletonData> DataOfAsset(const engine::TextAsset& asset);

namespace detail {

// The skeleton and animation state of a component, made from its data.
class SkeletonInstance {
public:
    bool Has() const { return m_Skeleton != nullptr; }
    // Replaces skeleton and state; nothing for null data.
    void Build(std::shared_ptr<const SkeletonData> data, const std::string& skin);
    // The data's animation of that name on track 0; an error in the engine log for
    // an unknown name.
    void Start(const std::string& animationName, bool loop, const engine::Object& owner);
    void Advance(float seconds);

    AnimationState* state() { return m_State.get(); }
    const AnimationState* state() const { return m_State.get(); }
    Skeleton* skeleton() { return m_Skeleton.get(); }
    const SkeletonData* data() const { return m_Skeleton ? &m_Skeleton->data() : nullptr; }

private:
    std::unique_ptr<Skeleton> m_Skeleton;
    std::unique_ptr<AnimationState> m_State;
};

}  // namespace detail

// A skeleton in the world. Template fields: "skeletonData" (asset), "animationName",
// "loop", "timeScale", "clearStateOnDisable", "skin". The animation named when the
// component gets its data starts on track 0; afterwards AnimationName() reads the
// current animation of track 0. Advances on scaled time while enabled.
class SkeletonAnimation : public engine::Behaviour, public ISkeletonComponent, public engine::ISerializedFields {
public:
    bool loop = false;
    float timeScale = 1.0f;
    // Disabling clears the tracks and returns the skeleton to its setup pose.
    bool clearStateOnDisable = false;
    std::string initialSkin;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // The current animation of track 0 ("" for none or the empty animation).
    std::string AnimationName() const;
    // Sets the animation on track 0 with `loop`; "" clears track 0.
    void SetAnimationName(const std::string& name);

    AnimationState* GetAnimationState() override { return m_Instance.state(); }
    Skeleton* GetSkeleton() override { return m_Instance.skeleton(); }
    const SkeletonData* GetSkeletonData() const override { return m_Instance.data(); }

    void ReadFields(const engine::FieldReader& fields) override;
    void Update() override;
    void OnDisable() override;

private:
    detail::SkeletonInstance m_Instance;
    std::string m_InitialAnimation;
};

// A skeleton drawn inside a UI canvas, on an object with a RectTransform: a UI
// graphic, so it has a colour and a material. Template fields: those of a graphic,
// "skeletonData" (asset), "startingAnimation", "startingLoop", "freeze",
// "timeScale", "skin". The starting animation starts when the component gets its
// data. A frozen graphic neither advances nor changes its pose.
class SkeletonGraphic : public engine::Graphic, public ISkeletonComponent {
public:
    std::string startingAnimation;
    bool startingLoop = false;
    bool freeze = false;
    float timeScale = 1.0f;
    std::string initialSkin;

    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    // The object's RectTransform; null on an object without one.
    engine::RectTransform* rectTransform() const;

    AnimationState* GetAnimationState() override { return m_Instance.state(); }
    Skeleton* GetSkeleton() override { return m_Instance.skeleton(); }
    const SkeletonData* GetSkeletonData() const override { return m_Instance.data(); }

    void ReadFields(const engine::FieldReader& fields) override;
    void Update() override;

private:
    detail::SkeletonInstance m_Instance;
};

// One more drawing pass of a UI skeleton (a child that draws some of its slots).
class SkeletonSubmeshGraphic : public engine::Behaviour {};

}  // namespace skeleton
