/*
 * Shows the price board: the records in the player state are grouped by good, the dearest of each
 * group is its head row, and the others are folded away beneath it. SetShopDesDataInfo rebuilds
 * the rows when new records are announced, reusing the row objects. A click does not change the
 * row directly: it posts an event, the view passes that to its rows, and those of the same good
 * fold or unfold together. Update refreshes the time text about once a second and requests new
 * prices once the refresh time has passed.
 */
#include "ui/galaxy/UIShopPriceDesView.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "network/BattleServerProxy.h"
#include "network/ServerTimeUtil.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/galaxy/StarPortScreensMethodNumbers.h"
#include "ui/galaxy/StarPortClicks.h"

namespace UI {
namespace {

using RowMethod = game::methods::UIShopPriceDesItem;
using Method = game::methods::UIShopPriceDesView;
using game::GameEventCenter;
using game::GameEventID;

constexpr std::int32_t kCurrencyItem = 1;
// Rotations of the arrow about the z axis, in degrees.
constexpr float kFolded = -90.0f;
constexpr float kOpened = 90.0f;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIShopPriceDesItem>("UIShopPriceDesItem");
    engine::ComponentFactory::Register<UIShopPriceDesView>("UIShopPriceDesView");
    return true;
}();

tasks::Task<> LoadIcons(engine::Ref<engine::Image> price, std::string pricePath, engine::Ref<engine::Image> good,
                        std::string goodPath) {
    // Each load is awaited before the next, and an empty path is skipped, which leaves that image
    // as it was.
    if (!pricePath.empty()) co_await LoadSpriteInto(price, std::move(pricePath));
    if (!goodPath.empty()) co_await LoadSpriteInto(good, std::move(goodPath));
}

void SendPriceRequest() {
    game::BattleServerProxy* proxy = game::GalaxyObjectsServices::BattleProxy();
    // Update comes back here every second while a refresh is due, so without a connection the
    // error is logged again each time.
    if (proxy == nullptr) {
        game::Log::err("没有战斗服连接, C2SGetStarPortShopItemInfo 未发送");
        return;
    }
    proxy->C2SGetStarPortShopItemInfo(game::pb::C2SGetStarPortShopItemInfo());
}

}  // namespace

void UIShopPriceDesItem::InitCom() {
    HOTFIX_HOOK(RowMethod::InitCom, void, this);
    engine::Transform* node = transform();
    m_txt_prot = ComponentAt<engine::Text>(node, "txt_prot");
    m_txt_price = ComponentAt<engine::Text>(node, "txt_price");
    m_txt_name = ComponentAt<engine::Text>(node, "txt_name");
    m_img_openOrClose = ComponentAt<engine::Image>(node, "img_openOrClose");
    m_img_price = ComponentAt<engine::Image>(node, "img_price");
    m_img_icon = ComponentAt<engine::Image>(node, "img_icon");
    WireClicks(this, node, {{"", &UIShopPriceDesItem::OnClickOpenOrClose}});
}

void UIShopPriceDesItem::SetIsEnable(bool isEnable) {
    HOTFIX_HOOK(RowMethod::SetIsEnable, void, this, isEnable);
    // Marks the row as part of the current fill. OnRefreshIsOpenOrClose ignores rows without the
    // mark, so a spare row with old data is not brought back by a click.
    m_isEnable = isEnable;
}

std::int32_t UIShopPriceDesItem::GoodId() const {
    HOTFIX_HOOK(RowMethod::GoodId, std::int32_t, this);
    // Gives 0 for a record whose shop row is unknown. SetShopDesDataInfo groups such records under
    // 0 as well, so the two must keep the same value.
    return m_shopCfg ? m_shopCfg->iProductItem : 0;
}

void UIShopPriceDesItem::TurnArrow(float degrees) {
    if (m_img_openOrClose) m_img_openOrClose->transform()->SetLocalEulerAngles(engine::Vector3(0.0f, 0.0f, degrees));
}

void UIShopPriceDesItem::SetData(const game::pb::ProtoStarPortShowItemInfo& data, bool isMain) {
    HOTFIX_HOOK(RowMethod::SetData, void, this, data, isMain);
    // The record is copied, since OnRefreshShow and later clicks work from it after this call.
    m_dataInfo = data;
    m_shopCfg = game::CSV::CSVGalaxyShopConfig::Get(data.shopItemId());
    m_galaxyProtCfg = game::CSV::CSVGalaxyPortConfig::Get(data.starPortId());
    m_itemCfg = m_shopCfg ? game::CSV::CSVItemNewConfig::Get(m_shopCfg->iProductItem) : nullptr;
    m_isMain = isMain;
    // Arrow, icon and name appear only on the head row; the others show just port and price
    // beneath it.
    SetShown(m_img_openOrClose, isMain);
    SetShown(m_img_icon, isMain);
    SetShown(m_txt_name, isMain);
    // A new fill folds every group again, whatever the player had opened before.
    m_isOpen = false;
    TurnArrow(kFolded);
}

void UIShopPriceDesItem::OnRefreshShow() {
    HOTFIX_HOOK(RowMethod::OnRefreshShow, void, this);
    // Works on what SetData stored, so it must run after it. A name whose table row is missing
    // becomes an empty text.
    if (m_txt_name) m_txt_name->SetText(m_itemCfg ? Lang(m_itemCfg->iItemName) : std::string());
    if (m_txt_price) m_txt_price->SetText(std::to_string(m_dataInfo.price()));
    if (m_txt_prot) m_txt_prot->SetText(m_galaxyProtCfg ? Lang(m_galaxyProtCfg->iName) : std::string());
    const auto currency = game::CSV::CSVItemNewConfig::Get(kCurrencyItem);
    tasks::Forget(LoadIcons(m_img_price, currency ? currency->sIconPath.value_or("") : std::string(), m_img_icon,
                            m_itemCfg ? m_itemCfg->sIconPath.value_or("") : std::string()));
}

void UIShopPriceDesItem::OnRefreshIsOpenOrClose(bool state, std::int32_t itemID) {
    HOTFIX_HOOK(RowMethod::OnRefreshIsOpenOrClose, void, this, state, itemID);
    // The event reaches every row of the board; only those of the same good react.
    if (!m_isEnable || GoodId() != itemID) return;
    // Stored in head and folded rows alike, so a click on either one posts the opposite of the
    // group's present state.
    m_isOpen = state;
    // The head row stays visible in both states and only turns its arrow; the rows beneath it
    // appear or disappear.
    if (m_isMain) {
        TurnArrow(state ? kOpened : kFolded);
        return;
    }
    gameObject()->SetActive(state);
    engine::Debug::Log(state ? "显示了" : "隐藏了");
}

void UIShopPriceDesItem::OnClickOpenOrClose() {
    HOTFIX_HOOK(RowMethod::OnClickOpenOrClose, void, this);
    // m_isOpen is not changed here but when the event returns through the view. For a folded group
    // of good 7 this posts true and 7: the head turns to 90 degrees and the other rows of good 7
    // become visible.
    GameEventCenter::Instance().Post(GameEventID::RefreshProtShopOpenOrCloseShow, !m_isOpen, GoodId());
}

void UIShopPriceDesView::InitCom() {
    HOTFIX_HOOK(Method::InitCom, void, this);
    engine::Transform* node = transform();
    m_txt_time = ComponentAt<engine::Text>(node, "txt_time");
    if (engine::Transform* parent = NodeAt(node, "list/Viewport/shopDesParent")) {
        m_shopDesParent = engine::Ref<engine::Transform>(parent);
    }
    m_shopDesItem = ObjectAt(node, "list/Viewport/shopDesParent/shopDesItem");
    // Done here rather than when the page is shown, so records that arrive while the trade page is
    // in front still fill the board.
    Register();
    SetShown(m_shopDesItem, false);
}

void UIShopPriceDesView::Register() {
    HOTFIX_HOOK(Method::Register, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::RefreshProtShopDesShow,
                         ENGINE_DELEGATE(this, &UIShopPriceDesView::SetShopDesDataInfo));
    events.RegisterEvent(GameEventID::RefreshProtShopOpenOrCloseShow,
                         ENGINE_DELEGATE(this, &UIShopPriceDesView::OnRefreshOpenOrCloseShow));
}

void UIShopPriceDesView::UnRegister() {
    HOTFIX_HOOK(Method::UnRegister, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::RefreshProtShopDesShow,
                           ENGINE_DELEGATE(this, &UIShopPriceDesView::SetShopDesDataInfo));
    events.UnRegisterEvent(GameEventID::RefreshProtShopOpenOrCloseShow,
                           ENGINE_DELEGATE(this, &UIShopPriceDesView::OnRefreshOpenOrCloseShow));
}

void UIShopPriceDesView::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    // The handlers go first, so no later event refills the list after its rows are gone.
    UnRegister();
    ClearItems();
}

void UIShopPriceDesView::ClearItems() {
    HOTFIX_HOOK(Method::ClearItems, void, this);
    for (const engine::Ref<UIShopPriceDesItem>& row : lists) {
        if (row) engine::Object::Destroy(row->gameObject());
    }
    lists.clear();
}

void UIShopPriceDesView::SetShopDesDataInfo() {
    HOTFIX_HOOK(Method::SetShopDesDataInfo, void, this);
    const game::GalaxyPlayerManager& player = game::GalaxyPlayerManager::Instance();
    const std::vector<game::pb::ProtoStarPortShowItemInfo>& records = player.ShopItemInfos;
    // The player state keeps no "never received" mark: no records and no refresh time
    // is the state before the first reply.
    if (records.empty() && player.NextRefreshTime == 0) {
        // Old rows are removed as well, so the board is empty rather than out of date.
        engine::Debug::LogError("空数据");
        ClearItems();
        return;
    }
    // Rows are only added, up to one per record, and are kept for later refreshes. The loop also
    // ends when the template, the parent or a clone is missing, so there may be fewer rows than
    // records.
    while (lists.size() < records.size() && m_shopDesItem && m_shopDesParent) {
        engine::GameObject* made = CloneRow(m_shopDesItem.get(), m_shopDesParent.get());
        if (made == nullptr) break;
        UIShopPriceDesItem* row = made->GetComponent<UIShopPriceDesItem>();
        if (row == nullptr) row = made->AddComponent<UIShopPriceDesItem>();
        row->InitCom();
        lists.emplace_back(row);
    }
    for (std::size_t i = records.size(); i < lists.size(); ++i) {
        if (lists[i]) lists[i]->gameObject()->SetActive(false);
    }
    // All marks are cleared first and set again for each row filled below, which leaves the
    // surplus rows without one.
    for (const engine::Ref<UIShopPriceDesItem>& row : lists) {
        if (row) row->SetIsEnable(false);
    }
    // Groups by good in order of first appearance, each dearest first.
    std::vector<std::int32_t> goods;
    // Runs parallel to goods: the group at an index belongs to the good at the same index, so both
    // grow together.
    std::vector<std::vector<game::pb::ProtoStarPortShowItemInfo>> groups;
    for (const game::pb::ProtoStarPortShowItemInfo& record : records) {
        const auto shop = game::CSV::CSVGalaxyShopConfig::Get(record.shopItemId());
        if (!shop) game::Log::err(fmt::format("价格板: 没有星港商品 {0}", record.shopItemId()));
        const std::int32_t good = shop ? shop->iProductItem : 0;
        const auto at = std::find(goods.begin(), goods.end(), good);
        if (at == goods.end()) {
            goods.push_back(good);
            groups.push_back({record});
        } else {
            groups[static_cast<std::size_t>(at - goods.begin())].push_back(record);
        }
    }
    std::size_t index = 0;
    for (std::vector<game::pb::ProtoStarPortShowItemInfo>& group : groups) {
        // Highest price first, and equal prices keep the order of the records. Records of good 5
        // at 10, good 7 at 30 and good 5 at 20 become the rows 5 at 20 (head), 5 at 10 (folded)
        // and 7 at 30 (head).
        std::stable_sort(group.begin(), group.end(),
                         [](const auto& a, const auto& b) { return a.price() > b.price(); });
        // index runs on across the groups, so the rows of a group lie next to each other. The
        // check against lists.size() stops the fill when fewer rows than records could be made.
        for (std::size_t k = 0; k < group.size() && index < lists.size(); ++k, ++index) {
            const engine::Ref<UIShopPriceDesItem>& row = lists[index];
            if (!row) continue;
            row->gameObject()->SetActive(true);
            row->SetData(group[k], k == 0);
            // Only the head row stays visible, which matches the folded state that SetData has
            // just set.
            row->gameObject()->SetActive(k == 0);
            row->OnRefreshShow();
            row->SetIsEnable(true);
        }
    }
}

void UIShopPriceDesView::OnRefreshOpenOrCloseShow(bool state, std::int32_t shopID) {
    HOTFIX_HOOK(Method::OnRefreshOpenOrCloseShow, void, this, state, shopID);
    engine::Debug::Log(fmt::format("刷新选择：{0}  商品ID:{1}", state ? "True" : "False", shopID));
    // The loop walks a copy, so a change to lists while a row reacts cannot invalidate the
    // iteration. The id is compared with GoodId, so it is an item id and not the id of a shop row.
    const std::vector<engine::Ref<UIShopPriceDesItem>> rows = lists;
    for (const engine::Ref<UIShopPriceDesItem>& row : rows) {
        if (row) row->OnRefreshIsOpenOrClose(state, shopID);
    }
}

std::string UIShopPriceDesView::TimeOfDayUtc8(std::int64_t ms) {
    HOTFIX_HOOK(Method::TimeOfDayUtc8, std::string, ms);
    constexpr std::int64_t kDay = 86400;
    // Rounds down to whole seconds for negative times too, as plain division would round towards
    // zero: -1 ms gives -1 s. Eight hours are then added for UTC+8.
    std::int64_t seconds = (ms >= 0 ? ms / 1000 : (ms - 999) / 1000) + 8 * 3600;
    // Brings the value into 0 to 86399, also when the first remainder is negative. For example,
    // 57600000 ms is 57600 s, plus 28800 makes 86400, which wraps to 0 and reads 00:00:00.
    seconds = ((seconds % kDay) + kDay) % kDay;
    return fmt::format("{0:02}:{1:02}:{2:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

void UIShopPriceDesView::OnRefreshTimeShow() {
    HOTFIX_HOOK(Method::OnRefreshTimeShow, void, this);
    if (!m_txt_time) return;
    m_txt_time->SetText("商品需求将在" + TimeOfDayUtc8(game::GalaxyPlayerManager::Instance().NextRefreshTime) +
                        "后变化");
}

std::int32_t UIShopPriceDesView::CompareMyClass(const game::pb::ProtoStarPortShowItemInfo& a,
                                                const game::pb::ProtoStarPortShowItemInfo& b) {
    HOTFIX_HOOK(Method::CompareMyClass, std::int32_t, a, b);
    // Gives 1 when the first record is cheaper and 0 otherwise, so equal prices also give 0 and
    // the result is not a three-way order.
    return a.price() < b.price() ? 1 : 0;
}

void UIShopPriceDesView::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    const float now = engine::Time::time();
    // Lets the rest run at most once a second instead of on every call.
    if (now - lastTime < 1.0f) return;
    lastTime = now;
    // Before the first reply the refresh time is 0, so this also asks for the first prices. The
    // request repeats each second until a later refresh time has arrived; at exactly the refresh
    // time it is not sent yet.
    if (game::GalaxyPlayerManager::Instance().NextRefreshTime <
        game::ServerTimeUtil::Instance().GetBattleServerTime()) {
        SendPriceRequest();
        engine::Debug::Log("发送获取商品信息");
    }
    OnRefreshTimeShow();
}

}  // namespace UI
