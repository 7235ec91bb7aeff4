/*
 * Counts the defending mother ships once at the start, then keeps the number by events alone and
 * redraws the text and the fill after each change. Init reads the maximum and the starting count
 * before it draws, because the marks and the fill derive from them, and registers for births and
 * deaths last. Dispose takes off the same two handlers, so it has to run before the object goes
 * away.
 */
#include "ui/battle/UIAidInfoPart.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/RectTransform.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using game::GameEventCenter;
using game::GameEventID;
using Method = game::methods::UIAidInfoPart;

}  // namespace

void UIAidInfoPart::Init(engine::Transform* node) {
    HOTFIX_HOOK(Method::Init, void, this);
    trans_Part = node;
    go_LineItem = ObjectAt(node, "lineItem");
    img_ShipFill = ComponentAt<engine::Image>(node, "shipFillImg");
    tex_ShipNumText = ComponentAt<engine::Text>(node, "shipNumText");
    game::AirShipBattleMgr& mgr = game::AirShipBattleMgr::Instance();
    // The reinforcement controller is made with this maximum.
    m_MaxAirshipCnt = mgr.MyMaxAirShipCnt();
    // The handlers registered below only report later changes, so the ships already in the battle
    // are counted here. Without a registry the list stays empty and the count starts at 0.
    game::ListRecycle<game::IFighter*> ships;
    if (game::FighterLogicColletion* registry = mgr.GetFighterLogicCollection()) {
        registry->GetMontherAirShipByFaction(game::EFactionType::Defense, ships);
    }
    m_AirshipNum = ships.Count();
    InitLines();
    RefreshShow();
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::AirShipBirth, ENGINE_DELEGATE(this, &UIAidInfoPart::AirShipBirth));
    events.RegisterEvent(GameEventID::AirShipDead, ENGINE_DELEGATE(this, &UIAidInfoPart::AirShipDead));
}

void UIAidInfoPart::InitLines() {
    HOTFIX_HOOK(Method::InitLines, void, this);
    const auto* fill = img_ShipFill ? dynamic_cast<engine::RectTransform*>(img_ShipFill->transform()) : nullptr;
    if (fill == nullptr) return;
    const float width = fill->rect().width;
    const int32_t n = m_MaxAirshipCnt;
    // Marks sit at multiples of width / n, with none at either end: a width of 300 and n = 3 give
    // 100 and 200. With n at 0 or 1 the loop does not run, so the division never meets a 0.
    for (int32_t i = 1; i < n; ++i) {
        engine::GameObject* line = CloneRow(go_LineItem.get(), img_ShipFill->transform());
        if (line == nullptr) return;
        line->transform()->SetLocalRotation(engine::Quaternion::identity());
        if (auto* rect = dynamic_cast<engine::RectTransform*>(line->transform())) {
            // Only x is computed; y stays where the template put it.
            const engine::Vector2 anchored = rect->anchoredPosition();
            rect->SetAnchoredPosition(
                engine::Vector2(width / static_cast<float>(n) * static_cast<float>(i), anchored.y));
        }
    }
}

// With 2 ships of 5 the text is "2/5" and the fill 0.4.
void UIAidInfoPart::RefreshShow() {
    HOTFIX_HOOK(Method::RefreshShow, void, this);
    if (tex_ShipNumText) tex_ShipNumText->SetText(fmt::format("{0}/{1}", m_AirshipNum, m_MaxAirshipCnt));
    if (img_ShipFill) {
        // A maximum of 0 (a battle without reinforcements) fills nothing rather than NaN.
        img_ShipFill->SetFillAmount(
            m_MaxAirshipCnt > 0 ? static_cast<float>(m_AirshipNum) / static_cast<float>(m_MaxAirshipCnt) : 0.0f);
    }
}

void UIAidInfoPart::SetActive(bool active) {
    HOTFIX_HOOK(Method::SetActive, void, this, active);
    if (trans_Part) trans_Part->gameObject()->SetActive(active);
}

void UIAidInfoPart::AirShipBirth(uint32_t srl, game::EFactionType faction) {
    HOTFIX_HOOK(Method::AirShipBirth, void, this, srl);
    // Only the faction decides whether the ship counts; the serial has no part in it.
    if (faction != game::EFactionType::Defense) return;
    ++m_AirshipNum;
    RefreshShow();
}

void UIAidInfoPart::AirShipDead(uint32_t srl, game::EFactionType faction) {
    HOTFIX_HOOK(Method::AirShipDead, void, this, srl);
    // The filter must match the one in AirShipBirth, or the count drifts away from the ships in
    // the battle.
    if (faction != game::EFactionType::Defense) return;
    --m_AirshipNum;
    RefreshShow();
}

void UIAidInfoPart::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::AirShipBirth, ENGINE_DELEGATE(this, &UIAidInfoPart::AirShipBirth));
    events.UnRegisterEvent(GameEventID::AirShipDead, ENGINE_DELEGATE(this, &UIAidInfoPart::AirShipDead));
}

}  // namespace UI
