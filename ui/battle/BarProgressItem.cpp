/*
 * Binds one slider bar to one fighter serial and keeps a local copy of its shield and hit points.
 * Init fills the copy through ReadValues, picks the first visibility and then joins the events.
 * From there the handlers drop foreign serials, update the copy and, for current values, go
 * through ShowBar, which draws from the copy alone and stamps the battle time.
 * OnBattleDurTimeChanged compares that stamp with the clock to hide the bar. Clear leaves the
 * events and empties the copy, so the object can be bound again by another Init.
 */
#include "ui/battle/BarProgressItem.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleConst.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/core/IFighterVitals.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/pool/GetComponentCache.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/HudFighters.h"
#include "ui/battle/UiBattleMethodNumbers3.h"

namespace UI {
namespace {

using Method = game::methods::BarProgressItem;
using game::EEntityType;
using game::GameEventID;

// In the unit of GetBattleDurTime, so the wait follows battle time and not the wall clock.
constexpr int32_t kHideAfterMs = 3000;

}  // namespace

void BarProgressItem::Init(engine::Transform* itemTrans, uint32_t rootSrl, EEntityType enityType) {
    HOTFIX_HOOK(Method::Init, void, this, hotfix::Opaque(itemTrans), rootSrl, static_cast<int32_t>(enityType));
    // A null transform gives an empty reference. The item then still follows its events and stamps
    // times, and ShowBar and HideBar skip the drawing.
    m_SliderBar =
        itemTrans != nullptr
            ? engine::Ref<game::BattleSliderBar>(
                  game::GetComponentCache::GetComponentInCache<game::BattleSliderBar>(itemTrans->gameObject()))
            : engine::Ref<game::BattleSliderBar>();
    m_RootSrl = rootSrl;
    m_EnityType = enityType;
    // Must come before ShowBar, which draws from the stored values and would otherwise show those
    // of the previous binding or zeros.
    ReadValues();
    if (m_EnityType == EEntityType::Monster) {
        ShowBar();
    } else {
        HideBar();
    }
    Register(true);
}

void BarProgressItem::ReadValues() {
    HOTFIX_HOOK(Method::ReadValues, void, this);
    game::IFighter* fighter = FighterOf(m_RootSrl);
    // A dynamic_cast of null yields null, so a non-null vitals also proves that fighter is
    // non-null; the type tests below rely on that before they call fighter.
    const auto* vitals = dynamic_cast<const game::IFighterVitals*>(fighter);
    switch (m_EnityType) {
        case EEntityType::AirShip:
        case EEntityType::Monster: {
            const game::EFighterType wanted =
                m_EnityType == EEntityType::AirShip ? game::EFighterType::AirShip : game::EFighterType::Monster;
            // The serial must belong to a fighter of the expected type. A missing fighter or
            // another type reads as all zeros, so a monster bar bound to an unknown serial starts
            // at 0 of 0.
            const bool found = vitals != nullptr && fighter->FighterType() == wanted;
            m_Shield = found ? vitals->Shield() : 0;
            m_ShieldMax = found ? vitals->MaxShield() : 0;
            m_Hp = found ? vitals->HP() : 0;
            m_HpMax = found ? vitals->MaxHp() : 0;
            break;
        }
        case EEntityType::CarrierBaseAircraft: {
            const bool found = vitals != nullptr && fighter->FighterType() == game::EFighterType::Mecha;
            // Aircraft bars are read without a shield, so ShowBar starts on the hit points; a
            // later shield event for this serial can still raise m_Shield above 0.
            m_Shield = 0;
            m_ShieldMax = 0;
            m_Hp = found ? vitals->HP() : 0;
            if (found) m_HpMax = vitals->MaxHp();
            break;
        }
        default:
            game::Log::err(fmt::format("未处理的类型!  m_EnityType {0}", static_cast<int32_t>(m_EnityType)));
            break;
    }
}

void BarProgressItem::Register(bool add) {
    // Makes the call idempotent: a second Init without Clear does not register the handlers twice,
    // and a Clear without Init removes nothing.
    if (add == m_Registered) return;
    m_Registered = add;
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    const auto hp = ENGINE_DELEGATE(this, &BarProgressItem::HpChanged);
    const auto shield = ENGINE_DELEGATE(this, &BarProgressItem::ShieldChanged);
    const auto maxHp = ENGINE_DELEGATE(this, &BarProgressItem::MaxHpChanged);
    const auto maxShield = ENGINE_DELEGATE(this, &BarProgressItem::MaxShieldChanged);
    const auto time = ENGINE_DELEGATE(this, &BarProgressItem::OnBattleDurTimeChanged);
    // Adding and removing run through the same list of events, so an event added below is also
    // removed by Clear.
    const auto apply = [&](GameEventID id, const auto& handler) {
        if (add) {
            events.RegisterEvent(id, handler);
        } else {
            events.UnRegisterEvent(id, handler);
        }
    };
    for (GameEventID id : {GameEventID::AirShipHpChanged, GameEventID::MonsterHpChanged, GameEventID::MechaHpChanged}) {
        apply(id, hp);
    }
    for (GameEventID id :
         {GameEventID::AirShipShieldChanged, GameEventID::MonsterShieldChanged, GameEventID::MechaShieldChanged}) {
        apply(id, shield);
    }
    // Maximum changes are followed through the ship events only; for monsters and mechas the
    // maxima stay as ReadValues found them.
    apply(GameEventID::AirShipMaxHpChanged, maxHp);
    apply(GameEventID::AirShipMaxShieldChanged, maxShield);
    apply(GameEventID::UpdateBattleDurTime, time);
}

void BarProgressItem::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Leaves the events before the fields are reset, so no handler can run on a half-cleared item.
    Register(false);
    m_SliderBar = {};
    m_RootSrl = 0;
    m_EnityType = EEntityType::Base;
    m_LastHpShowTime = 0;
    m_Shield = m_ShieldMax = m_Hp = m_HpMax = 0;
}

void BarProgressItem::ShowBar() {
    HOTFIX_HOOK(Method::ShowBar, void, this);
    if (m_SliderBar) {
        // The shield hides the hit points completely while it lasts. With shield 40 of 100 and 500
        // of 800 hit points the bar shows 40/100; once the shield event brings 0 the next call
        // shows 500/800 in the other colour.
        if (m_Shield > 0) {
            m_SliderBar->SetValue(m_Shield, m_ShieldMax);
            m_SliderBar->SetColor(game::BattleConst::SHIELD_FRONT_COLOR, game::BattleConst::BAR_BACK_COLOR);
        } else {
            m_SliderBar->SetValue(m_Hp, m_HpMax);
            m_SliderBar->SetColor(game::BattleConst::HP_FRONT_COLOR, game::BattleConst::BAR_BACK_COLOR);
        }
        m_SliderBar->SetPropertyBlock();
        m_SliderBar->Show();
    }
    // Stamped even without a slider, and by every call, so each change restarts the 3000 ms wait.
    m_LastHpShowTime = game::AirShipBattleMgr::Instance().GetBattleDurTime();
}

void BarProgressItem::HideBar() {
    HOTFIX_HOOK(Method::HideBar, void, this);
    if (m_SliderBar) m_SliderBar->Hide();
}

void BarProgressItem::HpChanged(uint32_t srl, int32_t value) {
    HOTFIX_HOOK(Method::HpChanged, void, this, srl, value);
    // An event that repeats the known value is dropped, otherwise it would keep an idle bar
    // visible. A real change calls ShowBar even while the shield is drawn, which restarts the wait
    // without changing what is shown.
    if (srl != m_RootSrl || value == m_Hp) return;
    m_Hp = value;
    ShowBar();
}

void BarProgressItem::ShieldChanged(uint32_t srl, int32_t value) {
    HOTFIX_HOOK(Method::ShieldChanged, void, this, srl, value);
    if (srl != m_RootSrl || value == m_Shield) return;
    m_Shield = value;
    ShowBar();
}

void BarProgressItem::MaxHpChanged(uint32_t srl, int32_t value) {
    HOTFIX_HOOK(Method::MaxHpChanged, void, this, srl, value);
    // Stored without a redraw: the new maximum appears with the next ShowBar, and a change of
    // maximum alone neither reveals a hidden bar nor extends its time.
    if (srl == m_RootSrl) m_HpMax = value;
}

void BarProgressItem::MaxShieldChanged(uint32_t srl, int32_t value) {
    HOTFIX_HOOK(Method::MaxShieldChanged, void, this, srl, value);
    if (srl == m_RootSrl) m_ShieldMax = value;
}

void BarProgressItem::OnBattleDurTimeChanged(int32_t battleDurTime) {
    HOTFIX_HOOK(Method::OnBattleDurTimeChanged, void, this, battleDurTime);
    // The comparison is strict: after a change at 10000 the bar is still there at 13000 and goes
    // at 13001. The stamp is left alone, so later ticks call HideBar again until the next change.
    if (m_EnityType != EEntityType::Monster && battleDurTime - m_LastHpShowTime > kHideAfterMs) HideBar();
}

}  // namespace UI
