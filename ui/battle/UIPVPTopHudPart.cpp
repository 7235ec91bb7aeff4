/*
 * Shows the attackers' air ships as a row of silhouettes that empty with shield and hp, beside the
 * opponent's name. UIPVPTopHudPart::Init finds the nodes, then makes one item per ship by copying
 * the template's row. Each item subscribes to the ship events itself and picks out its own ship by
 * serial, so the part forwards nothing. The stored maxima are the divisors of later hp and shield
 * events and come from RefreshAirshipInfo. Dispose must run before the items are destroyed,
 * because it removes their event delegates.
 */
#include "ui/battle/UIPVPTopHudPart.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "config/tables/CSVAirShipConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/pool/ListRecycle.h"
#include "core/util/NumberParse.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tasks/Task.h"
#include "ui/battle/HudFighters.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/PvpHudMethodNumbers.h"

namespace UI {
namespace {

using game::AirShipBattleMgr;
using game::GameEventCenter;
using game::GameEventID;
using PartMethod = game::methods::UIPVPTopHudPart;
using ItemMethod = game::methods::UIPVPTopHudItem;

// An image the template lacks is skipped, so callers need no check of their own.
void SetFill(const engine::Ref<engine::Image>& fill, float amount) {
    if (fill) fill->SetFillAmount(amount);
}

// One load of the ship's silhouette for both fills, then one of its background for the
// background image; a row without a path loads nothing for it. Only engine references
// are held, so an item disposed meanwhile is never touched.
tasks::Task<> LoadSilhouettes(engine::Ref<engine::Image> shieldFill, engine::Ref<engine::Image> hpFill,
                              engine::Ref<engine::Image> background, std::optional<std::string> shadow,
                              std::optional<std::string> backgroundShadow) {
    game::AssetsManager& assets = game::AssetsManager::Instance();
    if (shadow && !shadow->empty()) {
        // The load needs one owner though two images use the sprite; the hp fill stands in when
        // there is no shield fill.
        engine::Image* owner = shieldFill ? shieldFill.get() : hpFill.get();
        const engine::Ref<engine::Sprite> sprite = co_await assets.LoadAsset<engine::Sprite>(*shadow, owner, 0);
        // The images are tested after the wait, not just before it, because they may be gone by
        // then. A failed load leaves the sprites as they were.
        if (sprite && shieldFill) shieldFill->SetSprite(sprite.get());
        if (sprite && hpFill) hpFill->SetSprite(sprite.get());
    }
    if (backgroundShadow && !backgroundShadow->empty()) {
        const engine::Ref<engine::Sprite> back =
            co_await assets.LoadAsset<engine::Sprite>(*backgroundShadow, background.get(), 0);
        if (back && background) background->SetSprite(back.get());
    }
}

}  // namespace

// Finds the item's images, hides the dividing line on the last item and subscribes to four ship
// events. The delegates hold this object's address, so the item must not move and needs Dispose
// before it is destroyed.
void UIPVPTopHudItem::Init(engine::Transform* itemTrans, bool last) {
    HOTFIX_HOOK(ItemMethod::Init, void, this, itemTrans, last);
    img_HpFillAmount = ComponentAt<engine::Image>(itemTrans, "airshipHpFillAmount");
    img_ShieldFillAmount = ComponentAt<engine::Image>(itemTrans, "airshipShieldFillAmount");
    img_DeadImage = ComponentAt<engine::Image>(itemTrans, "deadImg");
    SetShown(ObjectAt(itemTrans, "line"), !last);
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::AirShipHpChanged, ENGINE_DELEGATE(this, &UIPVPTopHudItem::AirShipHpChanged));
    events.RegisterEvent(GameEventID::AirShipShieldChanged,
                         ENGINE_DELEGATE(this, &UIPVPTopHudItem::AirShipShieldChanged));
    events.RegisterEvent(GameEventID::AirShipMaxHpChanged,
                         ENGINE_DELEGATE(this, &UIPVPTopHudItem::AirShipMaxHpChanged));
    events.RegisterEvent(GameEventID::AirShipMaxShieldChanged,
                         ENGINE_DELEGATE(this, &UIPVPTopHudItem::AirShipMaxShieldChanged));
}

void UIPVPTopHudItem::SetShipData(uint32_t airshipSrl, int32_t configId) {
    HOTFIX_HOOK(ItemMethod::SetShipData, void, this, airshipSrl, configId);
    // The serial is stored first because RefreshAirshipInfo looks the ship up by it.
    m_AirshipSrl = airshipSrl;
    RefreshShow(configId);
    RefreshAirshipInfo();
}

// Without a config row the error is logged and the template's own sprites stay.
void UIPVPTopHudItem::RefreshShow(int32_t configId) {
    HOTFIX_HOOK(ItemMethod::RefreshShow, void, this, configId);
    const auto row = game::CSV::CSVAirShipConfig::Get(configId);
    if (!row) {
        game::Log::err("UIPVPTopHudItem: no air ship row " + std::to_string(configId) + " for its silhouettes");
        return;
    }
    // Nothing waits for this task, which can outlive the call. Images and paths are passed by
    // value, so the coroutine keeps its own copies and does not depend on the local row.
    tasks::Forget(
        LoadSilhouettes(img_ShieldFillAmount, img_HpFillAmount, img_Bg, row->sBattleShadow2, row->sBattleShadow1));
}

// Reads the maxima and current values off the ship and sets both fills: 750 hp of 1000 gives 0.75,
// a shield of 200 of 400 gives 0.5. If the ship is not in the battle, the earlier maxima and fills
// stay.
void UIPVPTopHudItem::RefreshAirshipInfo() {
    HOTFIX_HOOK(ItemMethod::RefreshAirshipInfo, void, this);
    const game::AirShipBase* ship = ShipOf(m_AirshipSrl);
    if (ship == nullptr) {
        game::Log::err("UIPVPTopHudItem: the ship " + std::to_string(m_AirshipSrl) + " is not in the battle");
        return;
    }
    m_MaxHp = static_cast<float>(ship->MaxHp());
    m_MaxShield = static_cast<float>(ship->MaxShield());
    SetFill(img_HpFillAmount, static_cast<float>(ship->HP()) / m_MaxHp);
    // A ship with no maximum shield gets an empty fill instead of a division by zero.
    SetFill(img_ShieldFillAmount, m_MaxShield > 0.0f ? static_cast<float>(ship->Shield()) / m_MaxShield : 0.0f);
    // The shield fill is the one on show at first; AirShipShieldChanged reveals the hp fill when
    // the shield reaches 0.
    SetShown(img_HpFillAmount, false);
}

void UIPVPTopHudItem::AirShipHpChanged(uint32_t srl, int32_t hp) {
    HOTFIX_HOOK(ItemMethod::AirShipHpChanged, void, this, srl, hp);
    if (srl != m_AirshipSrl) return;
    // Hp below zero counts as 0, so an overkill of -50 gives an empty fill. The cast keeps the
    // division in float; in integers 250 / 1000 would be 0.
    SetFill(img_HpFillAmount, static_cast<float>(std::max(hp, 0)) / m_MaxHp);
    if (hp <= 0) SetShown(img_DeadImage, true);
}

// While shield is left, only its fill changes, so 100 of 400 shows 0.25. At 0 or less the two
// images swap, and the hp fill takes the shield's place.
void UIPVPTopHudItem::AirShipShieldChanged(uint32_t srl, int32_t shield) {
    HOTFIX_HOOK(ItemMethod::AirShipShieldChanged, void, this, srl, shield);
    if (srl != m_AirshipSrl) return;
    if (shield > 0) {
        SetFill(img_ShieldFillAmount, static_cast<float>(shield) / m_MaxShield);
        return;
    }
    SetShown(img_HpFillAmount, true);
    SetShown(img_ShieldFillAmount, false);
}

// The event's value is not used: the ship is read again, which rescales both fills. With 500 hp, a
// maximum going from 1000 to 2000 moves the fill from 0.5 to 0.25.
void UIPVPTopHudItem::AirShipMaxHpChanged(uint32_t srl, int32_t maxHp) {
    HOTFIX_HOOK(ItemMethod::AirShipMaxHpChanged, void, this, srl, maxHp);
    if (srl == m_AirshipSrl) RefreshAirshipInfo();
}

void UIPVPTopHudItem::AirShipMaxShieldChanged(uint32_t srl, int32_t maxShield) {
    HOTFIX_HOOK(ItemMethod::AirShipMaxShieldChanged, void, this, srl, maxShield);
    if (srl == m_AirshipSrl) RefreshAirshipInfo();
}

// Mirrors the four registrations in Init; an event added there needs its removal here, or the
// event center would keep a delegate to a destroyed item.
void UIPVPTopHudItem::Dispose() {
    HOTFIX_HOOK(ItemMethod::Dispose, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::AirShipHpChanged, ENGINE_DELEGATE(this, &UIPVPTopHudItem::AirShipHpChanged));
    events.UnRegisterEvent(GameEventID::AirShipShieldChanged,
                           ENGINE_DELEGATE(this, &UIPVPTopHudItem::AirShipShieldChanged));
    events.UnRegisterEvent(GameEventID::AirShipMaxHpChanged,
                           ENGINE_DELEGATE(this, &UIPVPTopHudItem::AirShipMaxHpChanged));
    events.UnRegisterEvent(GameEventID::AirShipMaxShieldChanged,
                           ENGINE_DELEGATE(this, &UIPVPTopHudItem::AirShipMaxShieldChanged));
}

// InitCom has to come first, since the other two steps use the nodes it finds. The part is
// activated last, once its items and name are filled in.
void UIPVPTopHudPart::Init(engine::Transform* partTrans) {
    HOTFIX_HOOK(PartMethod::Init, void, this, partTrans);
    trans_PartTrans = partTrans;
    InitCom();
    InitItems();
    InitTargetName();
    if (trans_PartTrans) trans_PartTrans->gameObject()->SetActive(true);
}

void UIPVPTopHudPart::InitCom() {
    HOTFIX_HOOK(PartMethod::InitCom, void, this);
    engine::Transform* node = trans_PartTrans.get();
    tex_TargetNameText = ComponentAt<engine::Text>(node, "targetNameTex");
    go_airshipItem = ObjectAt(node, "airShipRect/Viewport/airshipParent/airshipItem");
    trans_ItemLayout = NodeAt(node, "airShipRect/Viewport/airshipParent");
}

// Makes one item per attacking air ship, in the registry's order; without a registry the row stays
// empty.
void UIPVPTopHudPart::InitItems() {
    HOTFIX_HOOK(PartMethod::InitItems, void, this);
    game::FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    if (registry == nullptr) return;
    game::ListRecycle<game::IFighter*> ships;
    registry->GetFightersByTypes(game::EFactionType::Attacker, game::EFighterType::AirShip, ships);
    for (int32_t i = 0; i < ships.Count(); ++i) {
        engine::GameObject* clone = CloneRow(go_airshipItem.get(), trans_ItemLayout.get());
        // The model row is the same for every ship, so a failed copy ends the loop instead of
        // logging once per ship.
        if (clone == nullptr) {
            game::Log::err("UIPVPTopHudPart: the template has no ship item to copy");
            return;
        }
        auto item = std::make_unique<UIPVPTopHudItem>();
        // Only the final index counts as last: of three ships, item 2 hides its line.
        item->Init(clone->transform(), i == ships.Count() - 1);
        item->SetShipData(ships[i]->Srl(), ships[i]->ConfigID());
        // Holding items by pointer keeps their addresses fixed when the vector grows, which the
        // registered delegates depend on.
        m_PVPTopHudItems.push_back(std::move(item));
    }
}

// A robot id of 0 or less means the name is shown as it is. For a robot the name holds a text id
// in digits, so "1234" shows the text Lang(1234) returns.
void UIPVPTopHudPart::InitTargetName() {
    HOTFIX_HOOK(PartMethod::InitTargetName, void, this);
    if (!tex_TargetNameText) return;
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    const std::string name = mgr.EnemyPlayerName();
    if (mgr.EnemyRoboId() <= 0) {
        tex_TargetNameText->SetText(name);
        return;
    }
    int32_t textId = 0;
    if (!game::TryParseInt(name, textId)) {
        game::Log::err("UIPVPTopHudPart: the robot opponent's name \"" + name + "\" is not a text id");
        // A name that does not parse is still shown raw, so the label does not keep the template's
        // text.
        tex_TargetNameText->SetText(name);
        return;
    }
    tex_TargetNameText->SetText(Lang(textId));
}

// Each item drops its subscriptions before clear() destroys it. A second call finds an empty list
// and does nothing.
void UIPVPTopHudPart::Dispose() {
    HOTFIX_HOOK(PartMethod::Dispose, void, this);
    for (const auto& item : m_PVPTopHudItems) item->Dispose();
    m_PVPTopHudItems.clear();
}

}  // namespace UI
