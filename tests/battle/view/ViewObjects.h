#pragma once

// Object templates for battle-view tests: what the asset kinds carry.

#include <memory>
#include <span>
#include <string_view>

#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/skeleton/SkeletonData.h"

namespace game::testing {

// A child object under `parent`.
inline engine::GameObject* AddChild(engine::GameObject& parent, const char* name) {
    engine::GameObject* child = engine::GameObject::Create(name);
    child->transform()->SetParent(parent.transform(), false);
    return child;
}

// Two sprites: one on the object, one on a child.
inline void TwoSprites(engine::GameObject& go) {
    go.AddComponent<engine::SpriteRenderer>();
    AddChild(go, "part")->AddComponent<engine::SpriteRenderer>();
}

// An animator with the clips "idle" (2 s) and "die" (0.3456 s), and two sprites.
inline void AnimatorWithSprites(engine::GameObject& go) {
    auto* animator = go.AddComponent<engine::Animator>();
    animator->SetAnimationClips({{"idle", 2.0f}, {"die", 0.3456f}});
    TwoSprites(go);
}

// Particle systems at simulation speeds 1 (the object) and 0.5 (a child).
inline void TwoParticleSystems(engine::GameObject& go) {
    go.AddComponent<engine::ParticleSystem>();
    AddChild(go, "sparks")->AddComponent<engine::ParticleSystem>()->SetSimulationSpeed(0.5f);
}

inline std::shared_ptr<const skeleton::SkeletonData> SkeletonOf(std::string_view json) {
    return skeleton::SkeletonData::Parse(
        std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(json.data()), json.size()));
}

// A looping skeleton on a child, with the animations "idle" (2 s), "attack" (0.75 s)
// and "die" (0.3 s), playing "idle".
inline void LoopingSkeleton(engine::GameObject& go) {
    static const auto data =
        SkeletonOf(R"({"skeleton":"ship","bones":[{"name":"root"}],"slots":[],"skins":[{"name":"default"}],)"
                   R"("animations":[{"name":"idle","duration":2},{"name":"attack","duration":0.75},)"
                   R"({"name":"die","duration":0.3}]})");
    auto* skin = AddChild(go, "skin")->AddComponent<skeleton::SkeletonAnimation>();
    skin->loop = true;
    skin->SetSkeletonData(data);
    skin->SetAnimationName("idle");
}

}  // namespace game::testing
