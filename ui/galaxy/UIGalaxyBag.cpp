/*
 * Draws the cargo panel from the player's own fighter record and the licence table. OnShow runs
 * OnSetDataRefresh, which drops the old objects, makes one entry per licence type, fills the
 * entries, opens the goods tab and last writes the load text. The tab handlers go through
 * RefreshBtnShow to OnCreateBagItem, which reuses the cells it has and works out the load figures
 * on the way. Entries are matched to licence types by position, so making and filling them must
 * walk the same dictionary. Without a record the grid holds empty cells only.
 */
#include "ui/galaxy/UIGalaxyBag.h"

#include <string>

#include <fmt/format.h>

#include "config/tables/CSVItemNewConfig.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "core/ui/GameTools.h"
#include "core/view/MaterialExtensions.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/RectTransform.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/StarPortScreensMethodNumbers.h"
#include "ui/galaxy/StarPortTrade.h"
#include "ui/galaxy/UIGalaxyLicencePop.h"
#include "ui/galaxy/StarPortClicks.h"

namespace UI {
namespace {

using Method = game::methods::UIGalaxyBag;
using CellMethod = game::methods::UIGalaxyBagItem;
using EntryMethod = game::methods::UIGalaxyLicenceItem;
using game::CSV::CSVLicenceConfig;
using game::GameTools::GameTools;

// Runs during static initialisation, so the names are registered without an explicit call. The
// constant itself is never read; a new cell or entry type needs its own line here.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGalaxyBagItem>("UIGalaxyBagItem");
    engine::ComponentFactory::Register<UIGalaxyLicenceItem>("UIGalaxyLicenceItem");
    engine::ComponentFactory::Register<UIGalaxyBag>("UIGalaxyBag");
    game::UIScreenTable::Register<UIGalaxyBag>(UIGalaxyBag::kTemplateName);
    return true;
}();

// The tab's filter: 1 trade goods ("7"), 2 ores ("8"), any other all.
bool OnTab(std::int32_t index, std::int32_t itemId) {
    if (index != 1 && index != 2) return true;
    const auto row = game::CSV::CSVItemNewConfig::Get(itemId);
    return row && row->sParameter.value_or("") == (index == 1 ? "7" : "8");
}

// Level, experience and count of a licence type in the own record; empty for another type.
struct LicenceState {
    std::int32_t level = 0;
    std::int32_t exp = 0;
    std::int32_t count = 0;
};
// On false `state` stays as the caller made it, so the result must be tested before the level is
// read. The braces fill LicenceState by position: level, experience, count.
bool LicenceOf(const game::pb::ProtoFighterInfo& own, std::int32_t type, LicenceState& state) {
    switch (type) {
        case StarPortTrade::kTradeLicence:
            state = {own.buyLicenceLv(), own.buyLicenceExp(), own.buyLicenceCnt()};
            return true;
        case StarPortTrade::kMiningLicence:
            state = {own.mineLicenceLv(), own.mineLicenceExp(), own.mineLicenceCnt()};
            return true;
        case StarPortTrade::kPlunderLicence:
            state = {own.battleLicenceLv(), own.battleLicenceExp(), own.battleLicenceCnt()};
            return true;
        default: return false;
    }
}

}  // namespace

void UIGalaxyBagItem::InitTrans() {
    HOTFIX_HOOK(CellMethod::InitTrans, void, this);
    m_img_icon = ComponentAt<engine::Image>(transform(), "img_icon");
    m_img_noUse = ComponentAt<engine::Image>(transform(), "img_noUse");
    m_txt_num = ComponentAt<engine::Text>(transform(), "txt_num");
    WireClicks(this, transform(), {{"", &UIGalaxyBagItem::OnClick}});
}

void UIGalaxyBagItem::OnRefreshShow(std::int32_t id, std::int64_t num, bool isNoUse) {
    HOTFIX_HOOK(CellMethod::OnRefreshShow, void, this, id, num, isNoUse);
    // Stored ahead of the early return, so a reused cell that turns empty forgets its former item
    // and OnClick has nothing to show.
    m_itemID = id;
    m_isNoUse = isNoUse;
    if (id == -1) {
        SetShown(m_img_icon, false);
        SetShown(m_txt_num, false);
        SetShown(m_img_noUse, false);
        return;
    }
    SetShown(m_img_icon, true);
    SetShown(m_txt_num, true);
    SetShown(m_img_noUse, isNoUse);
    if (m_img_icon) {
        // Both directions are needed because cells are reused: one greyed for a locked item would
        // stay grey when the next tab gives it a usable one.
        if (isNoUse) {
            game::MaterialExtensions::SetImageGrey(m_img_icon.get());
        } else {
            game::MaterialExtensions::ResetGrey(m_img_icon.get());
        }
    }
    if (m_txt_num) m_txt_num->SetText(GameTools::FormatNumber(num));
    const auto row = game::CSV::CSVItemNewConfig::Get(id);
    const std::string icon = row ? row->sIconPath.value_or("") : std::string();
    if (!icon.empty()) tasks::Forget(LoadSpriteInto(m_img_icon, icon));
}

void UIGalaxyBagItem::OnClick() {
    HOTFIX_HOOK(CellMethod::OnClick, void, this);
    if (m_itemID == -1) return;
    game::Gameplay::CSCalLuaEventCenter::Instance().CallShowItemTips(m_itemID,
                                                                     dynamic_cast<engine::RectTransform*>(transform()));
}

void UIGalaxyLicenceItem::InitTrans() {
    HOTFIX_HOOK(EntryMethod::InitTrans, void, this);
    m_txt_lv = ComponentAt<engine::Text>(transform(), "txt_lv");
    m_txt_residueDes = ComponentAt<engine::Text>(transform(), "txt_residueDes");
    m_txt_residue = ComponentAt<engine::Text>(transform(), "txt_residue");
    m_img_icon = ComponentAt<engine::Image>(transform(), "img_icon");
    WireClicks(this, transform(), {{"", &UIGalaxyLicenceItem::OnClickOpen}});
}

// The level in the title comes from the table row, not from `lv`, which is only stored. `exp` is
// kept for OnClickOpen, which hands it to the licence pop.
void UIGalaxyLicenceItem::OnRefreshShow(std::int32_t id, std::int32_t curNum, std::int32_t exp, std::int32_t lv) {
    HOTFIX_HOOK(EntryMethod::OnRefreshShow, void, this, id, curNum, exp, lv);
    m_exp = exp;
    m_lv = lv;
    m_licenceCfg = CSVLicenceConfig::Get(id);
    if (m_txt_lv) m_txt_lv->SetText("");
    if (!m_licenceCfg) {
        game::Log::err(fmt::format("货舱: 没有许可证 {0}", id));
        return;
    }
    const std::string icon = m_licenceCfg->sIconPath.value_or("");
    if (!icon.empty()) tasks::Forget(LoadSpriteInto(m_img_icon, icon));
    const char* title = nullptr;
    const char* residue = nullptr;
    switch (m_licenceCfg->iType) {
        case StarPortTrade::kTradeLicence:
            title = "贸易许可证Lv.";
            residue = "可购商品：";
            break;
        case StarPortTrade::kMiningLicence:
            title = "挖矿许可证Lv.";
            residue = "可采矿石：";
            break;
        case StarPortTrade::kPlunderLicence:
            title = "掠夺许可证Lv.";
            residue = "劫掠次数：";
            break;
        default: break;
    }
    if (title != nullptr) {
        if (m_txt_lv) m_txt_lv->SetText(title + std::to_string(m_licenceCfg->iLevel));
        if (m_txt_residueDes) m_txt_residueDes->SetText(residue);
    }
    // An allowance that cannot be read counts as 0: with 12 used the text is then "12/0", while a
    // row allowing 50 gives "12/50".
    m_maxResidueNum = StarPortTrade::LicenceAllowance(*m_licenceCfg).value_or(0);
    if (m_txt_residue) m_txt_residue->SetText(fmt::format("{0}/{1}", curNum, m_maxResidueNum));
}

void UIGalaxyLicenceItem::OnClickOpen() {
    HOTFIX_HOOK(EntryMethod::OnClickOpen, void, this);
    if (!m_licenceCfg) return;
    tasks::Forget(game::UIBatteManager::Instance().OpenPop<UIGalaxyLicencePop>(
        game::UIBatteManager::FightPath(UIGalaxyLicencePop::kTemplateName),
        game::ScreenParams{m_licenceCfg->iID, m_exp}));
}

void UIGalaxyBag::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    engine::Transform* node = transform();
    m_btnAllNoSelect = ComponentAt<engine::Image>(node, "panel/btn_all/img_noSelect");
    m_btnShopNoSelect = ComponentAt<engine::Image>(node, "panel/btn_shop/img_noSelect");
    m_btnOreNoSelect = ComponentAt<engine::Image>(node, "panel/btn_ore/img_noSelect");
    m_bagItem = ObjectAt(node, "panel/bagList/Viewport/bagParent/bagItem");
    m_bagParent = engine::Ref<engine::Transform>(NodeAt(node, "panel/bagList/Viewport/bagParent"));
    m_licenceItem = ObjectAt(node, "panel/licenceList/Viewport/licenceParent/licenceItem");
    m_licenceParent = engine::Ref<engine::Transform>(NodeAt(node, "panel/licenceList/Viewport/licenceParent"));
    m_txt_load = ComponentAt<engine::Text>(node, "panel/txt_load");
    SetShown(m_bagItem, false);
    SetShown(m_licenceItem, false);
    WireClicks(this, node,
               {{"panel/btn_all", &UIGalaxyBag::OnClickAll},
                {"panel/btn_shop", &UIGalaxyBag::OnClickShop},
                {"panel/btn_ore", &UIGalaxyBag::OnClickOre},
                {"panel/btn_recycle", &UIGalaxyBag::OnClickBtn},
                {"panel/btn_exit", &UIGalaxyBag::OnClickExit}});
}

void UIGalaxyBag::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    OnSetDataRefresh();
    game::Gameplay::CSCalLuaEventCenter::Instance().CallCloseGalaxyWorldChatMiniPanel(0);
}

void UIGalaxyBag::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    ClearData();
}

void UIGalaxyBag::OnSetDataRefresh() {
    HOTFIX_HOOK(Method::OnSetDataRefresh, void, this);
    ClearData();
    OnCreateLicenceItem();
    OnRefreshLicenceShow();
    RefreshBtnShow(1);
    // Must follow RefreshBtnShow, whose OnCreateBagItem sets m_loadNum and m_loadSumNum; called
    // earlier it would print the figures of the previous showing.
    OnRefreshLoadShow();
}

void UIGalaxyBag::ClearBagItems() {
    HOTFIX_HOOK(Method::ClearBagItems, void, this);
    for (const auto& cell : bagList) {
        if (cell) engine::Object::Destroy(cell->gameObject());
    }
    bagList.clear();
}

void UIGalaxyBag::ClearData() {
    HOTFIX_HOOK(Method::ClearData, void, this);
    ClearBagItems();
    for (const auto& entry : licenceList) {
        if (entry) engine::Object::Destroy(entry->gameObject());
    }
    licenceList.clear();
}

// Makes the entries without their texts. A failed clone ends the loop early, and the bounds test
// in SetRefreshLiceneShow then skips the types left without an entry.
void UIGalaxyBag::OnCreateLicenceItem() {
    HOTFIX_HOOK(Method::OnCreateLicenceItem, void, this);
    for (int k = 0; k < CSVLicenceConfig::typeDic.Count(); ++k) {
        engine::GameObject* made = CloneRow(m_licenceItem.get(), m_licenceParent.get());
        if (made == nullptr) return;
        UIGalaxyLicenceItem* entry = made->GetComponent<UIGalaxyLicenceItem>();
        if (entry == nullptr) entry = made->AddComponent<UIGalaxyLicenceItem>();
        entry->InitTrans();
        // Each new entry goes in front of its siblings, so on screen the types run in reverse
        // while licenceList keeps dictionary order. With three types, the entry at index 0 is the
        // last of the three clones.
        made->transform()->SetAsFirstSibling();
        licenceList.emplace_back(entry);
    }
}

void UIGalaxyBag::OnRefreshLicenceShow() {
    HOTFIX_HOOK(Method::OnRefreshLicenceShow, void, this);
    std::int32_t k = 0;
    for (const auto& [type, rows] : CSVLicenceConfig::typeDic) SetRefreshLiceneShow(rows, type, k++);
}

void UIGalaxyBag::SetRefreshLiceneShow(const CSVLicenceConfig::ListPtr& rows, std::int32_t key, std::int32_t index) {
    HOTFIX_HOOK(Method::SetRefreshLiceneShow, void, this, hotfix::Opaque(rows.get()), key, index);
    const auto& own = game::GalaxyPlayerManager::Instance().MyFightInfo;
    LicenceState state;
    if (!own || !rows || !LicenceOf(*own, key, state) || state.level == -1) return;
    if (index < 0 || static_cast<std::size_t>(index) >= licenceList.size() || !licenceList[index]) return;
    // Level 0 is shown with the row of level 1, the rule TradeLicenceLeft follows too.
    const std::int32_t level = state.level == 0 ? 1 : state.level;
    // The scan ends at the first row of another type but not at a match: if two rows of the type
    // carry the same level, the later one stays on show.
    for (const auto& row : *rows) {
        if (row->iType != key) break;
        if (row->iLevel == level) licenceList[index]->OnRefreshShow(row->iID, state.count, state.exp, level);
    }
}

// Index 1 is goods, 2 ore and 3 everything. In spite of their name, the img_noSelect images are
// shown on the chosen tab and hidden on the other two.
void UIGalaxyBag::RefreshBtnShow(std::int32_t index) {
    HOTFIX_HOOK(Method::RefreshBtnShow, void, this, index);
    SetShown(m_btnShopNoSelect, index == 1);
    SetShown(m_btnOreNoSelect, index == 2);
    SetShown(m_btnAllNoSelect, index == 3);
    OnCreateBagItem(index);
}

void UIGalaxyBag::OnClickShop() {
    HOTFIX_HOOK(Method::OnClickShop, void, this);
    RefreshBtnShow(1);
}

void UIGalaxyBag::OnClickOre() {
    HOTFIX_HOOK(Method::OnClickOre, void, this);
    RefreshBtnShow(2);
}

void UIGalaxyBag::OnClickAll() {
    HOTFIX_HOOK(Method::OnClickAll, void, this);
    RefreshBtnShow(3);
}

void UIGalaxyBag::OnClickBtn() {
    HOTFIX_HOOK(Method::OnClickBtn, void, this);
    game::LuaScriptManager::Instance().Toast(std::string("功能暂未开放"));
}

void UIGalaxyBag::OnClickExit() { HOTFIX_HOOK(Method::OnClickExit, void, this); }

// Appends one cell to bagList. The false result stops the loops in OnCreateBagItem when cloning
// fails; without it they would never end.
bool UIGalaxyBag::AddCell() {
    engine::GameObject* made = CloneRow(m_bagItem.get(), m_bagParent.get());
    if (made == nullptr) return false;
    UIGalaxyBagItem* cell = made->GetComponent<UIGalaxyBagItem>();
    if (cell == nullptr) cell = made->AddComponent<UIGalaxyBagItem>();
    cell->InitTrans();
    bagList.emplace_back(cell);
    return true;
}

// Fills the grid for one tab without rebuilding it. With 20 items and m_initCreateNum 16, the full
// tab makes 20 cells; on the ore tab with 3 matches, cells 0 to 2 show ores, 3 to 15 show as empty
// and 16 to 19 are hidden.
void UIGalaxyBag::OnCreateBagItem(std::int32_t index) {
    HOTFIX_HOOK(Method::OnCreateBagItem, void, this, index);
    if (!m_bagItem || !m_bagParent) {
        game::Log::err("货舱缺少格子模板");
        return;
    }
    // A negative setting is raised to 0 before the cast; -1 turned straight into size_t would be
    // the largest value, and the loop below would go on making cells.
    const std::size_t least = static_cast<std::size_t>(std::max(m_initCreateNum, 0));
    while (bagList.size() < least && AddCell()) {}
    const auto& own = game::GalaxyPlayerManager::Instance().MyFightInfo;
    // The pointers lead into the record's own item list, so they hold only while that list is
    // unchanged and are not kept past this call.
    std::vector<const game::pb::ProtoGalaxyBagItem*> shown;
    if (own) {
        for (const game::pb::ProtoGalaxyBagItem& item : own->bagItems()) {
            if (OnTab(index, item.itemId())) shown.push_back(&item);
        }
    }
    while (bagList.size() < shown.size() && AddCell()) {}
    // Hides every cell behind the items first; the last loop then switches those below the minimum
    // back on as empty cells.
    for (std::size_t i = shown.size(); i < bagList.size(); ++i) bagList[i]->gameObject()->SetActive(false);
    m_loadNum = StarPortTrade::CargoLoad(own.get());
    m_loadSumNum = StarPortTrade::CargoCapacity();
    for (std::size_t i = 0; i < shown.size() && i < bagList.size(); ++i) {
        bagList[i]->gameObject()->SetActive(true);
        // The flag is inverted: an item that is not unlocked is drawn grey with the img_noUse
        // mark.
        bagList[i]->OnRefreshShow(shown[i]->itemId(), shown[i]->cnt(), !shown[i]->unlock());
    }
    for (std::size_t i = shown.size(); i < least && i < bagList.size(); ++i) {
        bagList[i]->gameObject()->SetActive(true);
        bagList[i]->OnRefreshShow(-1, 0, false);
    }
}

void UIGalaxyBag::OnRefreshLoadShow() {
    HOTFIX_HOOK(Method::OnRefreshLoadShow, void, this);
    if (!Active() || !m_txt_load) return;
    // A full hold is no overload: 100/100 stays plain and 101/100 turns red. The format is picked
    // at run time, so it has to go through fmt::runtime.
    const char* format = m_loadSumNum < m_loadNum ? "载重:<color=#FF0000>{0}/{1}</color>" : "载重:{0}/{1}";
    m_txt_load->SetText(fmt::format(fmt::runtime(format), m_loadNum, m_loadSumNum));
}

}  // namespace UI
