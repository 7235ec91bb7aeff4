#pragma once

// One mecha button of the battle tutorial panel: the mecha's icon on its rarity
// background, a countdown cover in whole seconds of battle time, and a ready effect.
// The mecha stays locked (filling time -1) until the player picks it through the
// tutorial; the panel restarts the countdown of the others at each pick.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"

namespace game {
class IGuideMecha;
}

namespace UI {

// A countdown in whole seconds driven by battle time: the first one of a panel is aligned
// to whole seconds of battle time, a restarted one counts from the moment it starts.
class MechaCountdown {
public:
    void Start(int32_t timeDown, bool isInit, int32_t battleDurTime);
    // One battle-time event; true when the count changed.
    bool Tick(int32_t battleDurTime);

    int32_t Count() const { return m_TimeDownCount; }

private:
    int32_t m_TimeDownCount = 0;
    int32_t m_LastRefreshTime = 0;
};

// Its widgets are the children named as its fields ("go_mask", "text_TimeDown", ...), found
// when it is made, so that a copy of the button finds its own.
class GuideSubShipItem : public engine::Behaviour {
public:
    // Keeps the plane (not owned: it lives as long as the battle, which outlives the
    // panel), locks it and loads its sprites; returns once they are set.
    tasks::Task<> Init(game::IGuideMecha* planeLogic);
    void SetPlaneEnable(bool isEnable);
    void SetIconActive(bool isEnable);
    void StartTimeDown(int32_t timeDown, bool isInit);
    int32_t MechaConfigId() const;
    void Dispose();

    bool IsPlaneEnable() const { return m_IsPlaneEnable; }
    int32_t TimeDownCount() const { return m_Countdown.Count(); }

    void Awake() override;

private:
    void UpdateBattleDurTime(int32_t battleDurTime);
    void ItemClick();
    void ShowCount();

    engine::Ref<engine::GameObject> go_SubShipDefaltBg;
    engine::Ref<engine::GameObject> go_TxtMecha;
    engine::Ref<engine::Image> img_SubShipOpenBg;
    engine::Ref<engine::Image> img_SubShipIcon;
    engine::Ref<engine::Button> btn_ItemBtn;
    engine::Ref<engine::GameObject> go_mask;
    engine::Ref<engine::ParticleSystem> ps_CanEnable;
    engine::Ref<engine::Text> text_TimeDown;

    bool m_IsPlaneEnable = false;
    MechaCountdown m_Countdown;
    game::IGuideMecha* m_PlaneLogic = nullptr;
    bool m_Registered = false;
};

}  // namespace UI
