#pragma once

// The logic behind the small bar an entity carries in the battle world: it reads the
// entity's shield and hit points when bound, follows their change events, shows the
// shield while there is one and the hit points otherwise, and hides the bars of ships
// and mechas 3000 ms of battle time after their last change (monster bars stay). The
// entity bar view takes it from the class pool when the bar object has loaded and gives
// it back (Clear) when the bar goes: it is the bar content the view's services hand out.

#include <cstdint>

#include "battle/view/BattleViewServices.h"
#include "battle/view/EEntityType.h"
#include "core/view/BattleSliderBar.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"

namespace UI {

class BarProgressItem : public game::IBarProgressItem {
public:
    void Init(engine::Transform* itemTrans, uint32_t rootSrl, game::EEntityType enityType) override;
    // Leaves the events and resets every field.
    void Clear() override;

    void ShowBar();
    void HideBar();

    int32_t LastHpShowTime() const { return m_LastHpShowTime; }

private:
    void ReadValues();
    void HpChanged(uint32_t srl, int32_t value);
    void ShieldChanged(uint32_t srl, int32_t value);
    void MaxHpChanged(uint32_t srl, int32_t value);
    void MaxShieldChanged(uint32_t srl, int32_t value);
    void OnBattleDurTimeChanged(int32_t battleDurTime);
    void Register(bool add);

    engine::Ref<game::BattleSliderBar> m_SliderBar;
    uint32_t m_RootSrl = 0;
    game::EEntityType m_EnityType = game::EEntityType::Base;
    int32_t m_LastHpShowTime = 0;
    int32_t m_Shield = 0;
    int32_t m_ShieldMax = 0;
    int32_t m_Hp = 0;
    int32_t m_HpMax = 0;
    bool m_Registered = false;
};

}  // namespace UI
