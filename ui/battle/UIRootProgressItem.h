#pragma once

// The hp and shield display of one root fighter, an air ship or a mecha, built from two
// hp widgets ("hpInfo", "shieldInfo"): the shield while an air ship has one, else the hp,
// and for a destroyed air ship the "shipDamagedTex" mark in place of the number. It reads
// the fighter when shown or re-bound and follows the change events while shown. No
// battle screen makes one; the Lua screens may.

#include <cstdint>

#include "battle/view/EEntityType.h"
#include "core/boot/IClear.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "ui/battle/UIBottomPanel.h"

namespace UI {

class UIRootProgressItem final : public game::IClear {
public:
    void Init(engine::Transform* node);
    void SetSrlAndType(uint32_t srl, game::EEntityType type);
    void SetActive(bool active);
    // Leaves the events, forgets the fighter and lets go of both widgets.
    void Clear() override;

    uint32_t RootSrl() const { return m_RootSrl; }

private:
    void Redraw();
    void CheckHp();
    void HpChanged(uint32_t srl, int32_t hp);
    void MaxHpChanged(uint32_t srl, int32_t maxHp);
    void ShieldChanged(uint32_t srl, int32_t shield);
    void MaxShieldChanged(uint32_t srl, int32_t maxShield);
    bool Follows(uint32_t srl) const;
    void Register(bool add);

    engine::Ref<engine::Transform> m_Trans;
    uint32_t m_RootSrl = 0;
    game::EEntityType m_EnityType = game::EEntityType::AirShip;
    engine::Ref<engine::GameObject> go_HpNum;
    engine::Ref<engine::GameObject> go_ShipDamagedTex;
    UIAirShipInfo com_AirShipInfoHp;
    UIAirShipInfo com_AirShipInfoShield;
    bool m_Registered = false;
};

}  // namespace UI
