#pragma once

// One damage or heal number: loads a pooled word object, places it near the point
// asked for, starts its animation at the chosen battle speed and counts its lifetime
// in update time from Init (time spent loading shortens the visible life). Pooled; its
// Clear gives the object back, and the load handle when a request made one.

#include <cstdint>
#include <string_view>

#include "config/tables/CSVFlyWordConfig.h"
#include "core/boot/IClear.h"
#include "core/pool/AsssetHandler.h"
#include "platform/engine/Animator.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"

namespace game {

class DamageFlyWord;

class FlyWordItemLogic final : public IClear {
public:
    static constexpr std::string_view kPath = "shipFlyWord/FloatingText/Text_Dmg.prefab";

    void Init(int32_t flyWordCfgId, engine::Vector2 initPos, int32_t damageValue, engine::Transform* flyWordRoot);
    void LoadedCall(engine::GameObject* obj);
    // The start point: the point asked for plus a random offset within the row's bounds.
    engine::Vector3 GetRandomPos();
    void AdjustAnimatorByTimeScale();
    // True while the word lives.
    bool Update(int32_t detalTime);
    // Update's body: the centre runs it in place of the call while Update is unpatched.
    bool Step(int32_t detalTime) {
        if (!m_FlyWordConfig) {
            return false;
        }
        m_CurShowTime += detalTime;
        return !(m_WordObject && m_AnimDurationTime <= static_cast<float>(m_CurShowTime));
    }
    void Clear() override;

    engine::GameObject* WordObject() const { return m_WordObject.get(); }
    const CSV::CSVFlyWordConfig::Ptr& FlyWordConfig() const { return m_FlyWordConfig; }
    engine::Vector2 InitPos() const { return m_InitPos; }
    int32_t DamageValue() const { return m_DamageValue; }
    float AnimDurationTime() const { return m_AnimDurationTime; }

private:
    CSV::CSVFlyWordConfig::Ptr m_FlyWordConfig;
    engine::Vector2 m_InitPos{0.0f, 0.0f};
    int32_t m_DamageValue = 0;
    int32_t m_CurShowTime = 0;
    float m_AnimDurationTime = 0.0f;
    engine::Ref<engine::Transform> m_FlyWordRoot;
    BrennoAsset::AsssetHandler* m_AsssetHandler = nullptr;
    engine::Ref<engine::GameObject> m_WordObject;
    engine::Ref<engine::Animator> m_Animator;
};

}  // namespace game
