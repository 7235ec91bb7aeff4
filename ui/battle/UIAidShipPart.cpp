/*
 * Builds the list of callable ships from the battle's aid records and handles the call button of
 * each row. The list owns one data entry per ship and sorts these entries, while the rows stay in
 * place and are bound to whichever entry now has their position. A successful call marks the entry
 * as aided and makes the list sort and rebind, which moves the ship behind those not yet called.
 * Data must be loaded before the rows are made, since the rows are cloned from it.
 */
#include "ui/battle/UIAidShipPart.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/IFriendAidCtrl.h"
#include "config/tables/CSVAirShipConfig.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/RectTransform.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using game::AirShipBattleMgr;

// Null when the current model controller does not offer friend aid, or when there is none, since a
// dynamic_cast of null gives null. Callers have to check it.
game::IFriendAidCtrl* FriendAidCtrl() {
    auto* source = dynamic_cast<game::IFriendAidSource*>(AirShipBattleMgr::Instance().GetModelCtrl());
    return source != nullptr ? source->FriendAid() : nullptr;
}

// "a;b" shows as "axb"; a text without ";" as it stands.
std::string GridSize(const std::string& logicSize) {
    const size_t split = logicSize.find(';');
    if (split == std::string::npos) return logicSize;
    // Only the first two parts are used: "3;4" and "3;4;5" both give "3x4". Without a second ";"
    // the count is npos, which substr takes as the rest of the text.
    const size_t next = logicSize.find(';', split + 1);
    return logicSize.substr(0, split) + "x" +
           logicSize.substr(split + 1, next == std::string::npos ? next : next - split - 1);
}

}  // namespace

// ---- UIAidShipItem

std::string UIAidShipItem::FormatNumber(int32_t num) {
    HOTFIX_HOOK(game::methods::UIAidShipItem::FormatNumber, std::string, num);
    // 99999 stays "99999", 100000 becomes "10万" and 129999 becomes "12万", as the remainder is
    // dropped. Negative numbers also take the plain branch.
    if (num <= 99999) return std::to_string(num);
    return std::to_string(num / 10000) + "万";
}

void UIAidShipItem::Init(engine::Transform* node, UIAidShipPart* list) {
    HOTFIX_HOOK(game::methods::UIAidShipItem::Init, void, this);
    trans_Item = node;
    m_AidShipPart = list;
    img_Icon = ComponentAt<engine::Image>(node, "iconbg/icon");
    tex_Name = ComponentAt<engine::Text>(node, "name");
    tex_Level = ComponentAt<engine::Text>(node, "level");
    tex_Cost = ComponentAt<engine::Text>(node, "cost");
    tex_Power = ComponentAt<engine::Text>(node, "power");
    btn_aidBtn = ComponentAt<engine::Button>(node, "aidBtn");
    btn_showBtn = ObjectAt(node, "showBtn");
    if (btn_aidBtn) btn_aidBtn->onClick().AddListener(ENGINE_DELEGATE(this, &UIAidShipItem::AidBtnClick));
}

// Binds the row to an entry and can be called again with another one. The pointer is stored first
// because AidBtnClick acts on it; with null data the widgets keep what they showed.
void UIAidShipItem::RefreshData(AidShipData* data) {
    HOTFIX_HOOK(game::methods::UIAidShipItem::RefreshData, void, this);
    m_AidShipInfo = data;
    if (data == nullptr || data->AirShipInfo == nullptr) return;
    SetShown(btn_aidBtn, !data->IsAided);
    SetShown(btn_showBtn, data->IsAided);
    // The texts are asked from the scripts at each refresh, while the sort order uses the power
    // stored by InitShipData.
    const auto [power, level, name] =
        game::LuaScriptManager::Instance().OnGetShipDataBySrl(data->AirShipInfo->ShipSeverSrl);
    const auto ship = game::CSV::CSVAirShipConfig::Get(data->AirShipInfo->ShipID);
    // A ship without a config row gets an empty grid size, and its icon is left as it was.
    if (tex_Cost) tex_Cost->SetText(GridSize(ship ? ship->sLogicSize.value_or("") : ""));
    if (tex_Power) tex_Power->SetText(FormatNumber(power));
    if (tex_Level) tex_Level->SetText(fmt::format("Lv.{0}", level));
    if (tex_Name) tex_Name->SetText(name.value_or(""));
    if (ship) tasks::Forget(LoadSpriteInto(img_Icon, ship->sIconPath.value_or("")));
}

void UIAidShipItem::AidBtnClick() {
    HOTFIX_HOOK(game::methods::UIAidShipItem::AidBtnClick, void, this);
    game::LuaScriptManager& lua = game::LuaScriptManager::Instance();
    game::IFriendAidCtrl* aid = FriendAidCtrl();
    if (aid == nullptr || m_AidShipInfo == nullptr || m_AidShipInfo->AirShipInfo == nullptr) return;
    // A reached limit and a refused call have separate messages, so the limit is asked before the
    // call is tried. Nothing is marked on either path.
    if (!aid->IsCanAidShip()) {
        lua.Toast(Lang("Backup_limit"));
        return;
    }
    if (!aid->FriendAid(*m_AidShipInfo->AirShipInfo)) {
        lua.Toast(std::string("增援失败"));
        return;
    }
    // The mark must be set before the refresh, because SortInfo reads it. After the refresh this
    // row may be bound to another ship, so m_AidShipInfo no longer has to mean the one just
    // called.
    m_AidShipInfo->IsAided = true;
    if (m_AidShipPart != nullptr) m_AidShipPart->RefreshAidItems();
    lua.Toast(std::string("增援成功"));
}

void UIAidShipItem::Dispose() {
    HOTFIX_HOOK(game::methods::UIAidShipItem::Dispose, void, this);
    if (btn_aidBtn) btn_aidBtn->onClick().RemoveAllListeners();
}

// ---- UIAidShipPart

void UIAidShipPart::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIAidShipPart::Init, void, this);
    trans_PartTrans = node;
    btn_CloseBtn = ComponentAt<engine::Button>(node, "closeBtn");
    go_ShipItem = ObjectAt(node, "shipItem");
    trans_RectContent = NodeAt(node, "Scroll View/Viewport/Content");
    rect_ScrollRect = ComponentAt<engine::ScrollRect>(node, "Scroll View");
    InitShipData();
    InitAidItems();
    if (btn_CloseBtn) btn_CloseBtn->onClick().AddListener(ENGINE_DELEGATE(this, &UIAidShipPart::CloseBtnClick));
}

void UIAidShipPart::InitShipData() {
    HOTFIX_HOOK(game::methods::UIAidShipPart::InitShipData, void, this);
    game::AirShipInfoList* records = AirShipBattleMgr::Instance().AidshipInfos();
    if (records == nullptr) return;
    for (const auto& record : *records) {
        // Empty records and the attacker's ships get no entry, and therefore no row.
        if (!record || record->FactionType == game::EFactionType::Attacker) continue;
        auto data = std::make_unique<AidShipData>();
        const auto [power, level, name] = game::LuaScriptManager::Instance().OnGetShipDataBySrl(record->ShipSeverSrl);
        data->Power = power;
        data->Level = level;
        data->Name = name.value_or("");
        // The entry only borrows the record, which stays owned by the battle's list and has to
        // outlive this part.
        data->AirShipInfo = record.get();
        m_AidShipDatas.push_back(std::move(data));
    }
}

void UIAidShipPart::SortInfo() {
    HOTFIX_HOOK(game::methods::UIAidShipPart::SortInfo, void, this);
    // Powers 500, 900 and 700 sort to 900, 700, 500; once the 900 ship is called the order is 700,
    // 500, 900. Entries equal in all three keys keep their order, so a refresh does not swap them.
    std::stable_sort(m_AidShipDatas.begin(), m_AidShipDatas.end(), [](const auto& a, const auto& b) {
        if (a->IsAided != b->IsAided) return !a->IsAided;
        if (a->Power != b->Power) return a->Power > b->Power;
        return a->AirShipInfo->ShipID > b->AirShipInfo->ShipID;
    });
}

void UIAidShipPart::InitAidItems() {
    HOTFIX_HOOK(game::methods::UIAidShipPart::InitAidItems, void, this);
    SortInfo();
    for (const auto& data : m_AidShipDatas) {
        engine::GameObject* row = CloneRow(go_ShipItem.get(), trans_RectContent.get());
        if (row == nullptr) return;
        auto item = std::make_shared<UIAidShipItem>();
        item->Init(row->transform(), this);
        // The row keeps a plain pointer to the entry. Sorting moves the unique_ptrs and not the
        // entries, so the pointer stays valid.
        item->RefreshData(data.get());
        m_AidShipItems.push_back(std::move(item));
    }
}

void UIAidShipPart::RefreshAidItems() {
    HOTFIX_HOOK(game::methods::UIAidShipPart::RefreshAidItems, void, this);
    SortInfo();
    // Both sizes are checked because InitAidItems stops when a row cannot be cloned, which leaves
    // fewer rows than entries.
    for (size_t i = 0; i < m_AidShipItems.size() && i < m_AidShipDatas.size(); ++i) {
        m_AidShipItems[i]->RefreshData(m_AidShipDatas[i].get());
    }
}

void UIAidShipPart::SetActive(bool active) {
    HOTFIX_HOOK(game::methods::UIAidShipPart::SetActive, void, this, active);
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    if (active) {
        mgr.PauseBattle();
    } else {
        // Headless the list has no scroll offset but its content's place: back to the top.
        if (rect_ScrollRect && rect_ScrollRect->content() != nullptr) {
            engine::RectTransform* content = rect_ScrollRect->content();
            // Only y is reset; x keeps its value.
            content->SetAnchoredPosition(engine::Vector2(content->anchoredPosition().x, 0.0f));
        }
        mgr.ResumeBattle();
    }
    if (trans_PartTrans) trans_PartTrans->gameObject()->SetActive(active);
}

void UIAidShipPart::CloseBtnClick() {
    HOTFIX_HOOK(game::methods::UIAidShipPart::CloseBtnClick, void, this);
    // Closing goes through SetActive so that the battle resumes along with hiding the list.
    SetActive(false);
}

void UIAidShipPart::Dispose() {
    HOTFIX_HOOK(game::methods::UIAidShipPart::Dispose, void, this);
    if (btn_CloseBtn) btn_CloseBtn->onClick().RemoveAllListeners();
}

}  // namespace UI
