#pragma once

// The second resident overlay of a galaxy room: the full-screen jump effect played when
// the own fleet jumps to another galaxy. The effect runs on unscaled time; its end calls
// the jump's callback, a break drops it.

#include <cstdint>
#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Image.h"
#include "ui/framework/UIScreenBase.h"

namespace game {

class UIGalaxyPortalEffectItemView : public engine::Behaviour, public engine::ISerializedFields {
public:
    // The length of an effect until Init reads the design's.
    static constexpr float kDefaultDuration = 5.5f;

    void Init();
    void SetPlayEffect(std::int32_t galaxyPortalID, std::function<void()> finishedCallback);
    void EffectBreak();
    void OnClearEffect();

    void Update() override;
    void ReadFields(const engine::FieldReader& fields) override;

    engine::Ref<engine::Image> img_Mask;
    engine::Ref<engine::ParticleSystem> m_particleSystem2;
    engine::Ref<engine::ParticleSystem> m_particleSystem3;
    float m_portalMoveEffectInitTime = kDefaultDuration;
    float m_portalMoveEffectTime = kDefaultDuration;
    bool m_isPlayPortalMoveEffecting = false;
    std::function<void()> mEffectFinishedCallback;
};

class UIGalaxyEffectResident final : public UIResidentBase, public engine::ISerializedFields {
public:
    static constexpr const char* kTemplateName = "galaxy/galaxyEffectResident";

    ~UIGalaxyEffectResident() override;

    void OnInit() override;
    void OnShow() override;
    void OnClose() override;
    void ReadFields(const engine::FieldReader& fields) override;

    void OnPlayPortalMoveEffect(std::int32_t galaxyPortalID, const std::function<void()>& finishedCallback);
    void BreakEffect();

    bool m_isRegister = false;
    engine::Ref<UIGalaxyPortalEffectItemView> portalEffectItemView;

private:
    void Register();
    void UnRegister();
};

}  // namespace game
