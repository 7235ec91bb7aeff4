/*
 * Shows live damage statistics on two pages: the ships, and the weapons of the ship picked from
 * them. Game events mostly just set flags; the panel's Update, run every frame, sorts the visible
 * page if flagged and then hands entry i to row i. A row therefore changes its entry whenever the
 * order changes, and it redraws just what its own flags mark. Sorting must come before the rows
 * are refreshed, because the first entry's damage is the full length of every damage bar. Rows and
 * lists hold plain pointers to fight data owned elsewhere.
 */
#include "ui/battle/UIFightDataPanel.h"

#include <algorithm>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IBattleCameraFollow.h"
#include "battle/core/PlaneFightData.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/core/SuperWeaponFightData.h"
#include "config/CSVGlobalParam.h"
#include "core/events/GameEventCenter.h"
#include "core/ui/GameTools.h"
#include "platform/engine/ExactCast.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using game::AirShipBattleMgr;
using game::GameEventCenter;
using game::GameEventID;

uint32_t OwnMainShipSrl() {
    // 0 stands for having no own ship.
    const game::AirShipInfo* info = AirShipBattleMgr::Instance().SelfAirShipInfo();
    return info != nullptr ? info->Srl : 0;
}

game::PlayerFightDataCtrl* FightDataCtrl() {
    // Null when there is no controller or it is of another type; both callers check for it.
    return dynamic_cast<game::PlayerFightDataCtrl*>(AirShipBattleMgr::Instance().GetPlayerFightDataCtrl());
}

// Both classes are final: their own type answers as the cast did, at every comparison of a sort.
bool IsAirShip(const game::EntityFightData* entry) {
    return engine::ExactCast<const game::AirShipFightData>(entry) != nullptr;
}

bool IsSuperWeapon(const game::CannonFightData* entry) {
    return engine::ExactCast<const game::SuperWeaponFightData>(entry) != nullptr;
}

// A page holds a handful of rows and is sorted at every damage event: a stable insertion
// sort gives std::stable_sort's order without its buffer (an allocation a sort).
template <class T, class ComesFirst>
void StableSort(std::vector<T*>& entries, ComesFirst comesFirst) {
    for (size_t i = 1; i < entries.size(); ++i) {
        T* entry = entries[i];
        size_t j = i;
        // Entries move back only past those they strictly precede. For damages 50, 30, 40 the 40
        // passes the 30 and stops at the 50. The comparison must be false for equals, or tied rows
        // would swap places at each sort. On a list already in order this costs one comparison per
        // entry.
        for (; j > 0 && comesFirst(entry, entries[j - 1]); --j) entries[j] = entries[j - 1];
        entries[j] = entry;
    }
}

// The ship page's order: larger damage; at equal damage the own main ship, then air
// ships before planes, then the larger config id among planes.
bool ShipComesFirst(const game::EntityFightData* a, const game::EntityFightData* b, uint32_t mainSrl) {
    if (a->damageValue != b->damageValue) return a->damageValue > b->damageValue;
    const bool shipA = IsAirShip(a);
    const bool shipB = IsAirShip(b);
    // Two air ships of which neither is the main ship compare false both ways, so they keep their
    // present order.
    if (shipA && shipB) return a->srl == mainSrl && b->srl != mainSrl;
    if (shipA != shipB) return shipA;
    return a->configId > b->configId;
}

// Each reference is checked once: a bar is set at every redraw.
void ShowSlider(const engine::Ref<engine::Slider>& slider, float maximum, float value) {
    if (engine::Slider* bar = slider.get()) {
        bar->SetRange(bar->minValue(), maximum);
        bar->SetValue(value);
    }
}

void ShowBar(const engine::Ref<engine::Text>& label, const engine::Ref<engine::Slider>& slider, const std::string& text,
             float maximum, float value) {
    if (engine::Text* shown = label.get()) shown->SetText(text);
    ShowSlider(slider, maximum, value);
}

// A bar whose label shows a number: the label's text is a function of the number alone
// (under the row's fixed rule), so it is formatted and written only when the number
// differs from the one the label shows. The rows are redrawn at every damage event.
template <class Number, class Format>
void ShowNumberBar(const engine::Ref<engine::Text>& label, std::optional<Number>& shown,
                   const engine::Ref<engine::Slider>& slider, Number number, float maximum, Format format) {
    engine::Text* text = label.get();
    // An empty optional differs from every number, so the first draw writes the label even for 0.
    // Without a label nothing is recorded as shown.
    if (text != nullptr && shown != number) {
        text->SetText(format(number));
        shown = number;
    }
    // The bar is set even if the number is unchanged, because the maximum may have moved, as when
    // another row takes the lead in damage.
    ShowSlider(slider, maximum, static_cast<float>(number));
}

// A page read through its reference once: the pass runs every frame.
bool PageShown(const engine::Ref<engine::GameObject>& page) {
    // This reads the page's own switch and not its parents', so it tells which of the two pages is
    // chosen even while the whole panel is hidden.
    const engine::GameObject* object = page.get();
    return object != nullptr && object->activeSelf();
}

std::string CountText(int32_t number) { return game::GameTools::GameTools::FormatNumber(number); }

engine::Ref<engine::GameObject> ObjectOf(engine::Transform* node) {
    return node != nullptr ? engine::Ref<engine::GameObject>(node->gameObject()) : engine::Ref<engine::GameObject>();
}

}  // namespace

// ---- DamageShowRule

DamageShowRule::DamageShowRule() {
    const auto rule = game::CSV::CSVGlobalParam::GetStringListByKey("AirShipHpShowRule");
    // The rule holds a power of ten, a count of digits to drop and a suffix. This default stays
    // when the rule is missing or short, so damage below the int32 maximum is then written in
    // full.
    m_FormatNum = std::numeric_limits<int32_t>::max();
    if (!rule || rule->size() < 3) return;
    const int32_t e = std::atoi((*rule)[0].c_str());
    int64_t power = 1;
    // An exponent of 5 gives 100000. The loop stops once the power passes the int32 maximum, so an
    // exponent of 12 ends at 10^10 and is then capped to 2147483647, and a huge one cannot
    // overflow the int64.
    for (int32_t i = 0; i < e && power <= std::numeric_limits<int32_t>::max(); ++i) power *= 10;
    m_FormatNum = static_cast<int32_t>(std::min<int64_t>(power, std::numeric_limits<int32_t>::max()));
    m_ShowFormatNum = std::atoi((*rule)[1].c_str());
    m_ShowSuffix = (*rule)[2];
}

std::string DamageShowRule::Format(int64_t damage) const {
    // With a threshold of 100000, three digits to drop and the suffix "K", 99999 is written in
    // full and 123999 becomes "123K": the cast cuts the fraction off and does not round. The
    // threshold and the dropped digits are separate settings.
    if (damage < m_FormatNum) return game::GameTools::GameTools::FormatNumber(damage);
    float divisor = 1.0f;
    for (int32_t i = 0; i < m_ShowFormatNum; ++i) divisor *= 10.0f;
    // A float holds whole numbers exactly only up to 2^24, so very large damage is already rounded
    // before the division.
    const auto shortForm = static_cast<int64_t>(static_cast<float>(damage) / divisor);
    return fmt::format("{0}{1}", shortForm, m_ShowSuffix);
}

// ---- UIShipFightDataItem

UIShipFightDataItem::UIShipFightDataItem(engine::Transform* node) { Bind(node); }

void UIShipFightDataItem::Bind(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIShipFightDataItem::Bind, void, this);
    btnItem = node != nullptr ? engine::Ref<engine::Button>(node->GetComponent<engine::Button>()) : nullptr;
    engine::Transform* hp = NodeAt(node, "hpInfo");
    hpInfo = ObjectOf(hp);
    hpValue = ComponentAt<engine::Text>(hp, "hpValue");
    hpSlider = ComponentAt<engine::Slider>(hp, "hpSlider");
    damagedTans = ObjectAt(hp, "shipDamagedTex");
    engine::Transform* shield = NodeAt(node, "shieldInfo");
    shieldInfo = ObjectOf(shield);
    shieldValue = ComponentAt<engine::Text>(shield, "shieldValue");
    shieldSlider = ComponentAt<engine::Slider>(shield, "shieldSlider");
    engine::Transform* damage = NodeAt(node, "damageInfo");
    damageValue = ComponentAt<engine::Text>(damage, "damageValue");
    damageSlider = ComponentAt<engine::Slider>(damage, "damageSlider");
    txtShipName = ComponentAt<engine::Text>(node, "txtShipName");
    redFlag = ObjectAt(node, "redFlag");
    if (btnItem) btnItem->onClick().AddListener(ENGINE_DELEGATE(this, &UIShipFightDataItem::OnClick));
    // Each registered delegate carries this row's address, so the row must not move in memory and
    // must go through Dispose before it is destroyed.
    ForEachEvent([](GameEventID id, auto handler) { GameEventCenter::Instance().RegisterEvent(id, handler); });
}

// Bind and Dispose both walk this one list, so each event registered here is also unregistered
// with the same handler.
template <class Action>
void UIShipFightDataItem::ForEachEvent(Action&& action) {
    // Ships and mechas share these handlers; the serial alone decides whether the event concerns
    // the row.
    for (GameEventID id :
         {GameEventID::AirShipHpChanged, GameEventID::AirShipMaxHpChanged, GameEventID::MechaHpChanged}) {
        action(id, ENGINE_DELEGATE(this, &UIShipFightDataItem::OnHpEvent));
    }
    for (GameEventID id : {GameEventID::AirShipShieldChanged, GameEventID::AirShipMaxShieldChanged}) {
        action(id, ENGINE_DELEGATE(this, &UIShipFightDataItem::OnShieldEvent));
    }
    action(GameEventID::ShipDamageChanged, ENGINE_DELEGATE(this, &UIShipFightDataItem::OnShipDamage));
    action(GameEventID::MechaDamageChanged, ENGINE_DELEGATE(this, &UIShipFightDataItem::OnMechaDamage));
}

void UIShipFightDataItem::Init(game::EntityFightData* entry, int64_t highest, const FightItemClick& click) {
    HOTFIX_HOOK(game::methods::UIShipFightDataItem::Init, void, this, highest);
    // The highest damage is the maximum of the damage bar, so a new leader redraws this bar even
    // if the row's own damage stood still.
    if (highest != highstDamage) {
        highstDamage = highest;
        updateDamageInfo = true;
    }
    // The panel may call this every frame; for an entry already shown it ends here, and the click
    // handler given with the first call stays.
    if (entry == m_FightData) return;
    // A new entry inherits nothing but the remembered label numbers. Those describe the text still
    // on the labels, so they remain right across the change.
    updateShieldInfo = updateHpInfo = updateDamageInfo = true;
    m_FightData = entry;
    clickHandle = click;
    highstDamage = highest;
    SetShown(shieldInfo, false);
    SetShown(hpInfo, false);
    SetShown(hpValue, false);
    // Update draws the destroyed state only while this mark is hidden, so hiding it here lets a
    // destroyed new entry be drawn.
    SetShown(damagedTans, false);
    if (txtShipName && entry != nullptr) txtShipName->SetText(entry->entityName());
    SetShown(redFlag, entry != nullptr && entry->srl == OwnMainShipSrl());
}

void UIShipFightDataItem::Update() {
    HOTFIX_HOOK(game::methods::UIShipFightDataItem::Update, void, this);
    if (m_FightData == nullptr) return;
    // One state is drawn at a time: the shield while any is left, then the hull, then the
    // destroyed mark. For shield 0 and hull 300 the hull bar is used.
    if (m_FightData->shieldValue > 0) {
        if (updateShieldInfo) ShowShield();
        updateShieldInfo = false;
    } else if (m_FightData->hpValue > 0) {
        if (updateHpInfo) ShowHp();
        // The mark itself records that the destroyed state is drawn, so this branch does its work
        // once and not at every frame.
        updateHpInfo = false;
    } else if (damagedTans && !damagedTans->activeSelf()) {
        SetShown(shieldInfo, false);
        // The destroyed mark is a child of the hull node, so that node must be shown although the
        // hull is gone; its bar is emptied and its number hidden.
        SetShown(hpInfo, true);
        ShowSlider(hpSlider, static_cast<float>(m_FightData->maxHpValue), 0.0f);
        SetShown(hpValue, false);
        SetShown(damagedTans, true);
    }
    // Damage is drawn in all three states, since a destroyed ship keeps its place in the
    // statistics.
    if (updateDamageInfo) ShowDamage();
    updateDamageInfo = false;
}

// Tells the panel that Init and Update would change nothing. It mirrors the branches of Update, so
// a new condition or flag there needs its counterpart here, or rows would be skipped with a change
// still pending.
bool UIShipFightDataItem::Settled(const game::EntityFightData* entry, int64_t highest) const {
    HOTFIX_HOOK(game::methods::UIShipFightDataItem::Settled, bool, const_cast<UIShipFightDataItem*>(this), highest);
    if (entry != m_FightData || highest != highstDamage || updateDamageInfo) return false;
    // The bar Update would draw: the other bar's flag stays pending until it is shown.
    if (m_FightData == nullptr) return true;
    if (m_FightData->shieldValue > 0) return !updateShieldInfo;
    if (m_FightData->hpValue > 0) return !updateHpInfo;
    const engine::GameObject* silhouette = damagedTans.get();
    // Without a mark node Update has nothing to draw for a destroyed ship, so the row counts as
    // settled.
    return silhouette == nullptr || silhouette->activeSelf();
}

void UIShipFightDataItem::ShowShield() {
    HOTFIX_HOOK(game::methods::UIShipFightDataItem::ShowShield, void, this);
    SetShown(shieldInfo, true);
    SetShown(hpInfo, false);
    ShowNumberBar(shieldValue, m_ShownShield, shieldSlider, m_FightData->shieldValue,
                  static_cast<float>(m_FightData->maxShieldValue), CountText);
}

void UIShipFightDataItem::ShowHp() {
    HOTFIX_HOOK(game::methods::UIShipFightDataItem::ShowHp, void, this);
    SetShown(shieldInfo, false);
    SetShown(hpInfo, true);
    // These two undo what the destroyed state did to the same node, for a row whose ship has hull
    // points again.
    SetShown(hpValue, true);
    SetShown(damagedTans, false);
    ShowNumberBar(hpValue, m_ShownHp, hpSlider, m_FightData->hpValue, static_cast<float>(m_FightData->maxHpValue),
                  CountText);
}

void UIShipFightDataItem::ShowDamage() {
    HOTFIX_HOOK(game::methods::UIShipFightDataItem::ShowDamage, void, this);
    // The bar is relative to the page's leader: with a leader at 4000, a row at 1000 fills up to
    // 1000 of 4000.
    ShowNumberBar(damageValue, m_ShownDamage, damageSlider, m_FightData->damageValue, static_cast<float>(highstDamage),
                  [this](int64_t damage) { return m_Rule.Format(damage); });
}

void UIShipFightDataItem::OnClick() {
    HOTFIX_HOOK(game::methods::UIShipFightDataItem::OnClick, void, this);
    if (clickHandle) clickHandle(this);
}

void UIShipFightDataItem::OnHpEvent(uint32_t srl, int32_t /*value*/) {
    // The event's value is ignored: Update reads the entry itself, so many hits within one frame
    // cost one redraw.
    if (m_FightData != nullptr && srl == m_FightData->srl) updateHpInfo = true;
}

void UIShipFightDataItem::OnShieldEvent(uint32_t srl, int32_t /*value*/) {
    if (m_FightData != nullptr && srl == m_FightData->srl) updateShieldInfo = true;
}

void UIShipFightDataItem::OnShipDamage(uint32_t srl) {
    // The type check goes with the serial, so a ship event does not mark a plane's row;
    // OnMechaDamage does the reverse.
    if (m_FightData != nullptr && srl == m_FightData->srl && IsAirShip(m_FightData)) updateDamageInfo = true;
}

void UIShipFightDataItem::OnMechaDamage(uint32_t srl) {
    if (m_FightData != nullptr && srl == m_FightData->srl &&
        engine::ExactCast<game::PlaneFightData>(m_FightData) != nullptr) {
        updateDamageInfo = true;
    }
}

void UIShipFightDataItem::Dispose() {
    HOTFIX_HOOK(game::methods::UIShipFightDataItem::Dispose, void, this);
    ForEachEvent([](GameEventID id, auto handler) { GameEventCenter::Instance().UnRegisterEvent(id, handler); });
    if (btnItem) btnItem->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIShipFightDataItem::OnClick));
    // With the entry cleared, a late Update returns at once and the event handlers match no
    // serial.
    m_FightData = nullptr;
    clickHandle = FightItemClick();
    updateShieldInfo = updateHpInfo = updateDamageInfo = false;
}

// ---- UICannonFightDataItem

UICannonFightDataItem::UICannonFightDataItem(engine::Transform* node) { Bind(node); }

void UICannonFightDataItem::Bind(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UICannonFightDataItem::Bind, void, this);
    m_Trans = node;
    btnItem = node != nullptr ? engine::Ref<engine::Button>(node->GetComponent<engine::Button>()) : nullptr;
    engine::Transform* hurt = NodeAt(node, "hurtInfo");
    hurtValue = ComponentAt<engine::Text>(hurt, "hurtValue");
    hurtSlider = ComponentAt<engine::Slider>(hurt, "hurtSlider");
    txtTurretName = ComponentAt<engine::Text>(node, "turretName");
    txtWeaponName = ComponentAt<engine::Text>(node, "weaponName");
    engine::Transform* reloadNode = NodeAt(node, "weaponName/reload");
    reload = ObjectOf(reloadNode);
    reloadTex = ComponentAt<engine::Text>(reloadNode, "reloadTex");
    reloadSlider = ComponentAt<engine::Slider>(reloadNode, "reloadSlider");
    selectIcon = ObjectAt(node, "Selected");
    if (btnItem) btnItem->onClick().AddListener(ENGINE_DELEGATE(this, &UICannonFightDataItem::OnClick));
    GameEventCenter::Instance().RegisterEvent(GameEventID::CannonDamageChanged,
                                              ENGINE_DELEGATE(this, &UICannonFightDataItem::OnCannonDamage));
}

void UICannonFightDataItem::Init(game::CannonFightData* entry, int64_t highest, const FightItemClick& click) {
    HOTFIX_HOOK(game::methods::UICannonFightDataItem::Init, void, this, highest);
    if (highest != highstDamage) {
        highstDamage = highest;
        updateDamageInfo = true;
    }
    if (entry == m_FightData) return;
    updateDamageInfo = true;
    m_FightData = entry;
    clickHandle = click;
    highstDamage = highest;
    // The turret's name is written just when the entry changes; the weapon's name is rewritten
    // with the damage in ShowDamage.
    if (txtTurretName && entry != nullptr) txtTurretName->SetText(entry->entityName());
}

void UICannonFightDataItem::Update() {
    HOTFIX_HOOK(game::methods::UICannonFightDataItem::Update, void, this);
    if (m_FightData == nullptr) return;
    if (updateDamageInfo) ShowDamage();
    updateDamageInfo = false;
    // The reload bar follows the battle clock and not an event, so it has no flag and is worked
    // out at each Update.
    ShowReload();
}

void UICannonFightDataItem::ShowDamage() {
    HOTFIX_HOOK(game::methods::UICannonFightDataItem::ShowDamage, void, this);
    ShowNumberBar(hurtValue, m_ShownDamage, hurtSlider, m_FightData->damageValue, static_cast<float>(highstDamage),
                  [this](int64_t damage) { return m_Rule.Format(damage); });
    if (txtWeaponName) txtWeaponName->SetText(std::string(m_FightData->weaponName()));
}

void UICannonFightDataItem::ShowReload() {
    HOTFIX_HOOK(game::methods::UICannonFightDataItem::ShowReload, void, this);
    // Super weapons have no reload bar here.
    if (IsSuperWeapon(m_FightData)) {
        SetShown(reload, false);
        return;
    }
    const int32_t now = AirShipBattleMgr::Instance().GetBattleDurTime();
    // For a start at 10000 and a reload time of 3000, the bar shows 2000 of 3000 at time 12000 and
    // is hidden from 13000 on.
    const bool reloading = now < m_FightData->startRoloadTime + m_FightData->reloadTime;
    SetShown(reload, reloading);
    if (!reloading) return;
    ShowBar(reloadTex, reloadSlider, m_FightData->reloadPartName, static_cast<float>(m_FightData->reloadTime),
            static_cast<float>(now - m_FightData->startRoloadTime));
}

void UICannonFightDataItem::SetSelect(bool selected) {
    HOTFIX_HOOK(game::methods::UICannonFightDataItem::SetSelect, void, this, selected);
    SetShown(selectIcon, selected);
}

void UICannonFightDataItem::OnClick() {
    HOTFIX_HOOK(game::methods::UICannonFightDataItem::OnClick, void, this);
    // A super weapon's row cannot be selected, so no attack range is asked for it.
    if (m_FightData == nullptr || IsSuperWeapon(m_FightData)) return;
    // The mark is set before the panel is told, because on a second click on the same row the
    // panel takes it off again; in the opposite order the row would stay marked.
    SetSelect(true);
    if (clickHandle) clickHandle(this);
}

void UICannonFightDataItem::OnCannonDamage(uint32_t srl) {
    if (m_FightData != nullptr && srl == m_FightData->srl) updateDamageInfo = true;
}

void UICannonFightDataItem::Dispose() {
    HOTFIX_HOOK(game::methods::UICannonFightDataItem::Dispose, void, this);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::CannonDamageChanged,
                                                ENGINE_DELEGATE(this, &UICannonFightDataItem::OnCannonDamage));
    // The row's scene object is left alone here; RefreshCannonItems destroys it separately.
    if (btnItem) btnItem->onClick().RemoveListener(ENGINE_DELEGATE(this, &UICannonFightDataItem::OnClick));
    m_FightData = nullptr;
    clickHandle = FightItemClick();
    updateDamageInfo = false;
}

// ---- UIFightDataPanel

void UIFightDataPanel::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::Init, void, this);
    engine::Transform* shipPage = NodeAt(node, "shipFightPanel");
    engine::Transform* cannonPage = NodeAt(node, "cannonFightPanel");
    shipFightPanel = ObjectOf(shipPage);
    cannonFightPanel = ObjectOf(cannonPage);
    shipItemParent = NodeAt(shipPage, "Scroll View/Viewport/Content");
    shipItem = ObjectAt(shipPage, "damageStatisticsItem");
    cannonItemParent = NodeAt(cannonPage, "Scroll View/Viewport/Content");
    cannonItem = ObjectAt(cannonPage, "damageStatisticsItem");
    clickBack = ComponentAt<engine::Button>(cannonPage, "backRootBtn");
    SetShown(shipFightPanel, true);
    SetShown(cannonFightPanel, false);
    game::PlayerFightDataCtrl* ctrl = FightDataCtrl();
    // This list is the panel's own copy, so sorting it leaves the controller's order alone. It is
    // taken once, here, and the entries behind its pointers must outlive the panel's use of them.
    shipFightDataLst = ctrl != nullptr ? ctrl->GetDefenseFightDatas() : std::vector<game::EntityFightData*>();
    MarkSorts();
    if (clickBack) clickBack->onClick().AddListener(ENGINE_DELEGATE(this, &UIFightDataPanel::OnClickBack));
    ForEachEvent([](GameEventID id, auto handler) { GameEventCenter::Instance().RegisterEvent(id, handler); });
}

template <class Action>
void UIFightDataPanel::ForEachEvent(Action&& action) {
    action(GameEventID::AirShipDead, ENGINE_DELEGATE(this, &UIFightDataPanel::OnAirShipDead));
    action(GameEventID::SelectedAirship, ENGINE_DELEGATE(this, &UIFightDataPanel::OnSelectedAirshipSrl));
    action(GameEventID::MechaDamageChanged, ENGINE_DELEGATE(this, &UIFightDataPanel::OnDamageStatistics));
    action(GameEventID::ShipDamageChanged, ENGINE_DELEGATE(this, &UIFightDataPanel::OnDamageStatistics));
}

void UIFightDataPanel::MarkSorts() { updateShipDamageSort = updateCannonDamageSort = true; }

void UIFightDataPanel::Update() {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::Update, void, this);
    // Only the visible page does any work; the ship page wins if both are switched on.
    if (PageShown(shipFightPanel)) {
        if (updateShipDamageSort) SortShips();
        updateShipDamageSort = false;
        RefreshShipItems();
    } else if (PageShown(cannonFightPanel)) {
        if (updateCannonDamageSort) SortCannons();
        updateCannonDamageSort = false;
        RefreshCannonItems();
    }
    updateShipDamageSort = updateCannonDamageSort = false;
}

void UIFightDataPanel::SortShips() {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::SortShips, void, this);
    const uint32_t mainSrl = OwnMainShipSrl();
    StableSort(shipFightDataLst, [mainSrl](const game::EntityFightData* a, const game::EntityFightData* b) {
        return ShipComesFirst(a, b, mainSrl);
    });
}

void UIFightDataPanel::SortCannons() {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::SortCannons, void, this);
    StableSort(cannonFightDatas, [](const game::CannonFightData* a, const game::CannonFightData* b) {
        if (a->damageValue != b->damageValue) return a->damageValue > b->damageValue;
        // At equal damage the smaller config id comes first, the opposite of the rule for planes
        // on the ship page.
        return a->configId < b->configId;
    });
}

void UIFightDataPanel::RefreshShipItems() {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::RefreshShipItems, void, this);
    // A row that would change nothing is passed over, but only while neither of the two
    // calls is patched: a patch of either still runs for every row at every frame.
    const bool rowsUnpatched = HOTFIX_PATCH_OF(game::methods::UIShipFightDataItem::Init) == nullptr &&
                               HOTFIX_PATCH_OF(game::methods::UIShipFightDataItem::Update) == nullptr;
    for (size_t i = 0; i < shipFightDataLst.size(); ++i) {
        // Rows are made as the list first needs them and then reused, so at most one is missing at
        // each index.
        if (i == uIShipFightDataItems.size()) {
            engine::GameObject* row = CloneRow(shipItem.get(), shipItemParent.get());
            // If the template cannot be cloned, the rows made so far stay and the next frame tries
            // again.
            if (row == nullptr) return;
            // Rows are held by pointer: a growing vector moves its elements, and the delegates a
            // row registered would then point to its old place.
            uIShipFightDataItems.push_back(std::make_unique<UIShipFightDataItem>(row->transform()));
        }
        UIShipFightDataItem& item = *uIShipFightDataItems[i];
        // Inside the loop the list has at least one entry, and the sort has put the largest damage
        // first.
        const int64_t highest = shipFightDataLst[0]->damageValue;
        if (rowsUnpatched && item.Settled(shipFightDataLst[i], highest)) continue;
        // Init must precede Update, since it binds the entry and sets the flags that Update then
        // works off.
        item.Init(shipFightDataLst[i], highest, m_ClickItem);
        item.Update();
    }
}

void UIFightDataPanel::RefreshCannonItems() {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::RefreshCannonItems, void, this);
    // Rows are rebuilt when the number of weapons differs, as after picking a ship with 6 instead
    // of 4. With equal counts they are kept, and Init binds them to the new ship's weapons.
    if (uICannonFightDataItems.size() != cannonFightDatas.size()) {
        for (auto& item : uICannonFightDataItems) {
            // Disposing comes before the row is freed, or the event centre would keep delegates to
            // a dead object.
            item->Dispose();
            if (item->trans()) engine::Object::Destroy(item->trans()->gameObject());
        }
        uICannonFightDataItems.clear();
        // The selected row was one of those just freed.
        preSelectDataItem = nullptr;
    }
    for (size_t i = 0; i < cannonFightDatas.size(); ++i) {
        if (i == uICannonFightDataItems.size()) {
            engine::GameObject* row = CloneRow(cannonItem.get(), cannonItemParent.get());
            if (row == nullptr) return;
            uICannonFightDataItems.push_back(std::make_unique<UICannonFightDataItem>(row->transform()));
        }
        uICannonFightDataItems[i]->Init(cannonFightDatas[i], cannonFightDatas[0]->damageValue, m_ClickItem);
        uICannonFightDataItems[i]->Update();
    }
}

void UIFightDataPanel::SelectShipItem(game::EntityFightData* entry) {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::SelectShipItem, void, this);
    auto* ship = dynamic_cast<game::AirShipFightData*>(entry);
    // The cast fails for a plane or a null entry, so clicking such a row changes nothing. A
    // destroyed ship is refused too.
    if (ship == nullptr || ship->hpValue <= 0) return;
    selectShipData = ship;
    cannonFightDatas = ship->cannonFightDataLst();
    SetShown(shipFightPanel, false);
    SetShown(cannonFightPanel, true);
    // Update clears both flags whichever page it drew, so the page now appearing has to be marked
    // again to be sorted.
    MarkSorts();
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    // The page opens in every battle type, but the camera is told to follow the ship in PVP alone.
    if (mgr.BattleType() != game::EBattleType::PVP) return;
    if (auto* camera = dynamic_cast<game::IBattleCameraFollow*>(mgr.GetBattleCameraCtrl())) {
        camera->SetFollowShipSrl(ship->srl);
    }
}

void UIFightDataPanel::OnClickItem(IFightShipItem* item) {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::OnClickItem, void, this);
    // Both pages share one click handler, and the row's actual type decides: a ship row opens the
    // weapon page, a weapon row toggles its attack range.
    if (auto* shipRow = dynamic_cast<UIShipFightDataItem*>(item)) {
        SelectShipItem(shipRow->fightData());
        return;
    }
    auto* weaponRow = dynamic_cast<UICannonFightDataItem*>(item);
    if (weaponRow == nullptr || weaponRow->fightData() == nullptr) return;
    auto* ranges =
        dynamic_cast<game::ITurretAtkRangeDisplay*>(AirShipBattleMgr::Instance().GetTurretATKRangeShowCtrl());
    const uint32_t shipSrl = selectShipData != nullptr ? selectShipData->srl : 0;
    // Remembered now because the old selection is undone first in either case. With A selected,
    // clicking A only hides its range, while clicking B hides A's range and then shows B's.
    const bool wasSelected = preSelectDataItem == weaponRow;
    if (preSelectDataItem != nullptr) {
        preSelectDataItem->SetSelect(false);
        if (ranges != nullptr && preSelectDataItem->fightData() != nullptr) {
            // A range is addressed by ship serial and weapon config id, so this must use the old
            // row's entry before the selection moves on.
            ranges->HideTurretAtkRange(shipSrl, preSelectDataItem->fightData()->configId);
        }
    }
    if (wasSelected) {
        preSelectDataItem = nullptr;
        return;
    }
    // The display is started and not awaited; the row counts as selected straight away.
    if (ranges != nullptr) tasks::Forget(ranges->ShowTurretAtkRange(shipSrl, weaponRow->fightData()->configId));
    preSelectDataItem = weaponRow;
}

void UIFightDataPanel::OnDamageStatistics(uint32_t /*srl*/) {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::OnDamageStatistics, void, this);
    // Whose damage changed does not matter, since any change can reorder either page.
    MarkSorts();
}

void UIFightDataPanel::OnSelectedAirshipSrl(uint32_t srl) {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::OnSelectedAirshipSrl, void, this, srl);
    game::PlayerFightDataCtrl* ctrl = FightDataCtrl();
    game::PlayerFightInfo* own = ctrl != nullptr ? ctrl->GetPlayer() : nullptr;
    if (own == nullptr) return;
    game::AirShipFightData* ship = nullptr;
    // The serial is looked up among the ships of GetPlayer() alone, so selecting any other ship
    // leaves the page as it is.
    if (own->airshipFightDatas.TryGetValue(srl, ship)) SelectShipItem(ship);
}

void UIFightDataPanel::OnAirShipDead(uint32_t srl, game::EFactionType /*faction*/) {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::OnAirShipDead, void, this, srl);
    // The weapon page is left only when the ship it belongs to dies; other deaths do not disturb
    // it.
    if (selectShipData == nullptr || selectShipData->srl != srl) return;
    SetShown(shipFightPanel, true);
    SetShown(cannonFightPanel, false);
}

void UIFightDataPanel::OnClickBack() {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::OnClickBack, void, this);
    SetShown(shipFightPanel, true);
    SetShown(cannonFightPanel, false);
    MarkSorts();
    if (preSelectDataItem == nullptr) return;
    preSelectDataItem->SetSelect(false);
    auto* ranges =
        dynamic_cast<game::ITurretAtkRangeDisplay*>(AirShipBattleMgr::Instance().GetTurretATKRangeShowCtrl());
    // The range is hidden while the selected row and its ship are still known, which is why the
    // selection is cleared last.
    if (ranges != nullptr && preSelectDataItem->fightData() != nullptr && selectShipData != nullptr) {
        ranges->HideTurretAtkRange(selectShipData->srl, preSelectDataItem->fightData()->configId);
    }
    preSelectDataItem = nullptr;
}

void UIFightDataPanel::Dispose() {
    HOTFIX_HOOK(game::methods::UIFightDataPanel::Dispose, void, this);
    // Every row unregisters its own delegates before the vector frees it.
    for (auto& item : uIShipFightDataItems) item->Dispose();
    uIShipFightDataItems.clear();
    for (auto& item : uICannonFightDataItems) item->Dispose();
    uICannonFightDataItems.clear();
    preSelectDataItem = nullptr;
    updateShipDamageSort = updateCannonDamageSort = false;
    if (clickBack) clickBack->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIFightDataPanel::OnClickBack));
    ForEachEvent([](GameEventID id, auto handler) { GameEventCenter::Instance().UnRegisterEvent(id, handler); });
}

}  // namespace UI
