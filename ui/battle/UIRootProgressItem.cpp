/*
 * Fills two bar widgets from the fighter found by its srl, then keeps them current from change
 * events. Redraw is the full read: binding a fighter or switching the node calls it, and it picks
 * which widget shows. The event handlers then patch single values and swap the shield for the hp
 * when the shield runs out. They pass through Follows first, so events change nothing while the
 * node is hidden or no fighter is bound, and the next Redraw catches up.
 */
#include "ui/battle/UIRootProgressItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/IFighterVitals.h"
#include "battle/units/PlaneLogic.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/HudFighters.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers4.h"

namespace UI {
namespace {

using game::EEntityType;
using game::GameEventID;
using Method = game::methods::UIRootProgressItem;

}  // namespace

void UIRootProgressItem::Init(engine::Transform* node) {
    HOTFIX_HOOK(Method::Init, void, this);
    m_Trans = node;
    com_AirShipInfoHp.Init(NodeAt(node, "hpInfo"));
    com_AirShipInfoShield.Init(NodeAt(node, "shieldInfo"));
    go_HpNum = ObjectAt(node, "hpInfo/hpNum");
    go_ShipDamagedTex = ObjectAt(node, "hpInfo/shipDamagedTex");
    // Registered last, when the widgets the handlers write to are bound. Nothing is drawn here;
    // that waits for SetSrlAndType or SetActive.
    Register(true);
}

void UIRootProgressItem::Register(bool add) {
    // The flag lets Init or Clear run again without subscribing or unsubscribing a second time.
    if (add == m_Registered) return;
    m_Registered = add;
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    const auto apply = [&](GameEventID id, const auto& handler) {
        if (add) {
            events.RegisterEvent(id, handler);
        } else {
            events.UnRegisterEvent(id, handler);
        }
    };
    apply(GameEventID::AirShipHpChanged, ENGINE_DELEGATE(this, &UIRootProgressItem::HpChanged));
    apply(GameEventID::AirShipShieldChanged, ENGINE_DELEGATE(this, &UIRootProgressItem::ShieldChanged));
    apply(GameEventID::AirShipMaxHpChanged, ENGINE_DELEGATE(this, &UIRootProgressItem::MaxHpChanged));
    apply(GameEventID::AirShipMaxShieldChanged, ENGINE_DELEGATE(this, &UIRootProgressItem::MaxShieldChanged));
    // A mecha's hp shares the air ship's handler; Follows sorts the events by srl, not by type.
    apply(GameEventID::MechaHpChanged, ENGINE_DELEGATE(this, &UIRootProgressItem::HpChanged));
}

void UIRootProgressItem::SetSrlAndType(uint32_t srl, EEntityType type) {
    HOTFIX_HOOK(Method::SetSrlAndType, void, this, srl, static_cast<int32_t>(type));
    m_RootSrl = srl;
    m_EnityType = type;
    Redraw();
}

void UIRootProgressItem::SetActive(bool active) {
    HOTFIX_HOOK(Method::SetActive, void, this, active);
    // The node is switched first because Redraw tests activeSelf. Showing re-reads the fighter and
    // so makes up for events skipped while hidden; hiding makes Redraw return at once.
    if (m_Trans) m_Trans->gameObject()->SetActive(active);
    Redraw();
}

void UIRootProgressItem::Redraw() {
    HOTFIX_HOOK(Method::Redraw, void, this);
    if (!m_Trans || !m_Trans->gameObject()->activeSelf() || m_RootSrl == 0) return;
    // Back to the number first: CheckHp puts the destroyed mark up but does not take it down, so a
    // mark from a former fighter would stay.
    SetShown(go_HpNum, true);
    SetShown(go_ShipDamagedTex, false);
    game::IFighter* fighter = FighterOf(m_RootSrl);
    switch (m_EnityType) {
        case EEntityType::CarrierBaseAircraft: {
            const auto* plane = dynamic_cast<const game::PlaneLogic*>(fighter);
            const game::MechaAttrData* attr =
                plane != nullptr && plane->PlaneData() != nullptr ? plane->PlaneData()->MechaAttrData() : nullptr;
            if (attr != nullptr) {
                com_AirShipInfoHp.SetHpMax(static_cast<float>(attr->MaxHp()));
                // Hp below zero is shown as 0, so -15 reads 0, the same clamp as in HpChanged.
                com_AirShipInfoHp.SetHpNum(static_cast<float>(std::max(plane->HP(), 0)));
            } else {
                com_AirShipInfoHp.SetHpNum(0.0f);
            }
            break;
        }
        case EEntityType::AirShip: {
            // The type is tested before the cast, so a missing fighter or one of another type ends
            // as null and is drawn as a destroyed ship: hp 0, shield 0 and the mark.
            const auto* ship = fighter != nullptr && fighter->FighterType() == game::EFighterType::AirShip
                                   ? dynamic_cast<const game::IFighterVitals*>(fighter)
                                   : nullptr;
            if (ship != nullptr) {
                com_AirShipInfoHp.SetHpMax(static_cast<float>(ship->MaxHp()));
                com_AirShipInfoHp.SetHpNum(static_cast<float>(ship->HP()));
                com_AirShipInfoShield.SetHpMax(static_cast<float>(ship->MaxShield()));
                com_AirShipInfoShield.SetHpNum(static_cast<float>(ship->Shield()));
            } else {
                com_AirShipInfoHp.SetHpNum(0.0f);
                com_AirShipInfoShield.SetHpNum(0.0f);
                CheckHp();
            }
            break;
        }
        default:
            game::Log::err(fmt::format("未处理的类型!  m_EnityType {0}", static_cast<int32_t>(m_EnityType)));
            break;
    }
    // Read after the switch has filled the widget: a ship with a shield of 300 shows the shield,
    // one with 0 shows the hp. The type test keeps a shield value left by a former ship from
    // hiding a mecha's hp.
    const bool shield = m_EnityType == EEntityType::AirShip && com_AirShipInfoShield.CurValue() > 0.0f;
    com_AirShipInfoShield.SetActive(shield);
    com_AirShipInfoHp.SetActive(!shield);
}

void UIRootProgressItem::CheckHp() {
    HOTFIX_HOOK(Method::CheckHp, void, this);
    // Judges by the widget's value, so the hp must be set before this call. A mecha keeps its
    // number even at 0.
    if (m_EnityType != EEntityType::AirShip || com_AirShipInfoHp.CurValue() > 0.0f) return;
    SetShown(go_HpNum, false);
    SetShown(go_ShipDamagedTex, true);
}

bool UIRootProgressItem::Follows(uint32_t srl) const {
    // Srl 0 stands for no fighter, so an event that carries 0 cannot match an unbound item.
    return srl == m_RootSrl && m_RootSrl != 0 && m_Trans && m_Trans->gameObject()->activeSelf();
}

void UIRootProgressItem::HpChanged(uint32_t srl, int32_t hp) {
    HOTFIX_HOOK(Method::HpChanged, void, this, srl, hp);
    if (!Follows(srl) || !com_AirShipInfoHp.IsActive()) return;
    com_AirShipInfoHp.SetHpNum(static_cast<float>(std::max(hp, 0)));
    CheckHp();
}

void UIRootProgressItem::MaxHpChanged(uint32_t srl, int32_t maxHp) {
    HOTFIX_HOOK(Method::MaxHpChanged, void, this, srl, maxHp);
    if (Follows(srl) && com_AirShipInfoHp.IsActive()) com_AirShipInfoHp.SetHpMax(static_cast<float>(maxHp));
}

void UIRootProgressItem::ShieldChanged(uint32_t srl, int32_t shield) {
    HOTFIX_HOOK(Method::ShieldChanged, void, this, srl, shield);
    if (!Follows(srl) || !com_AirShipInfoShield.IsActive()) return;
    com_AirShipInfoShield.SetHpNum(static_cast<float>(shield));
    // From 120 to 30 just the number changes; at 0 the hp widget takes the shield widget's place,
    // and the hp handlers then pass their IsActive test.
    if (shield > 0) return;
    com_AirShipInfoHp.SetActive(true);
    com_AirShipInfoShield.SetActive(false);
}

void UIRootProgressItem::MaxShieldChanged(uint32_t srl, int32_t maxShield) {
    HOTFIX_HOOK(Method::MaxShieldChanged, void, this, srl, maxShield);
    if (Follows(srl) && com_AirShipInfoShield.IsActive()) {
        com_AirShipInfoShield.SetHpMax(static_cast<float>(maxShield));
    }
}

void UIRootProgressItem::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Unsubscribed before the widgets are disposed, so that no event reaches them afterwards. Srl
    // 0 then also stops Redraw if SetActive is called later.
    Register(false);
    m_RootSrl = 0;
    com_AirShipInfoHp.Dispose();
    com_AirShipInfoShield.Dispose();
}

}  // namespace UI
