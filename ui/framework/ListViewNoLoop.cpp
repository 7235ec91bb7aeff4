/*
 * Shows a list with one object per entry of a Lua array, reuses hidden objects, and passes clicks
 * back to Lua. The list's Init first brings the number of shown items to the wanted count, then
 * binds each to the Lua table at its position, which also becomes its ID. A click goes from the
 * item's button to the list, which tells the shown items whether they are the clicked one. Lua
 * callbacks run in the middle of these steps and may re-enter the list, so loops that call them
 * work on copies or re-check their references.
 */
#include "ui/framework/ListViewNoLoop.h"

#include <string>

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Button.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/WidgetsMethodNumbers.h"

namespace game {
namespace {

using ListMethod = methods::ListViewNoLoop;
using ItemMethod = methods::ListViewItemNoLoop;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<ListViewNoLoop>("ListViewNoLoop");
    engine::ComponentFactory::Register<ListViewItemNoLoop>("ListViewItemNoLoop");
    return true;
}();

}  // namespace

void ListViewItemNoLoop::ReadFields(const engine::FieldReader& fields) {
    if (fields.Has("button")) m_Button = fields.ObjectField("button");
}

void ListViewItemNoLoop::Awake() {
    HOTFIX_HOOK(ItemMethod::Awake, void, this);
    if (!m_Button) return;
    // Added in Awake rather than in Init, so an item that is bound again from the pool does not
    // collect a second listener.
    if (auto* button = m_Button->GetComponent<engine::Button>())
        button->onClick().AddListener(ENGINE_DELEGATE(this, &ListViewItemNoLoop::OnClick));
}

LuaGameObjectHelper* ListViewItemNoLoop::m_LuaHelper() {
    HOTFIX_HOOK(ItemMethod::m_LuaHelper, LuaGameObjectHelper*, this);
    // Looked up on first use and kept; a failed lookup is tried again at the next call.
    if (!mm_LuaHelper) mm_LuaHelper = GetComponent<LuaGameObjectHelper>();
    return mm_LuaHelper.get();
}

void ListViewItemNoLoop::Init(const lua::Table& luaItem, int32_t id, ListViewNoLoop* listView) {
    HOTFIX_HOOK(ItemMethod::Init, void, this, luaItem, id, listView);
    m_LuaItem = luaItem;
    ID = id;
    m_ListView = listView;
    if (LuaGameObjectHelper* helper = m_LuaHelper()) {
        helper->LoadGameObjects(m_LuaItem);
        m_LuaItem.Set("LuaHelper", helper);
    } else {
        // The item is still bound without a helper: its callbacks are read below, but the Lua
        // table gets no LuaHelper from here.
        Log::err("ListViewItemNoLoop: item " + gameObject()->name() + " has no LuaGameObjectHelper");
    }
    // The functions are captured here, so replacing one in the Lua table has no effect until the
    // next Init.
    m_ShowCallBack = m_LuaItem.Get<lua::Function>("Show");
    m_HideCallBack = m_LuaItem.Get<lua::Function>("Hide");
    m_OnGroupItemClickCB = m_LuaItem.Get<lua::Function>("OnGroupItemClick");
}

void ListViewItemNoLoop::Show() {
    HOTFIX_HOOK(ItemMethod::Show, void, this);
    // The item's table goes in as the first argument, so the Lua function receives it as self.
    CallLua(m_ShowCallBack, "ListViewItemNoLoop.Show", m_LuaItem);
}

void ListViewItemNoLoop::Hide() {
    HOTFIX_HOOK(ItemMethod::Hide, void, this);
    CallLua(m_HideCallBack, "ListViewItemNoLoop.Hide", m_LuaItem);
}

void ListViewItemNoLoop::OnClick() {
    HOTFIX_HOOK(ItemMethod::OnClick, void, this);
    if (m_ListView) m_ListView->OnGroupItemClick(ID);
}

void ListViewItemNoLoop::OnGrounpItemClick(bool isCur) {
    HOTFIX_HOOK(ItemMethod::OnGrounpItemClick, void, this, isCur);
    CallLua(m_OnGroupItemClickCB, "ListViewItemNoLoop.OnGroupItemClick", m_LuaItem, isCur);
}

void ListViewNoLoop::ReadFields(const engine::FieldReader& fields) {
    if (fields.Has("m_TempItem")) m_TempItem = fields.ComponentField<ListViewItemNoLoop>("m_TempItem");
}

void ListViewNoLoop::Init(const lua::Table& luaItemList, int32_t itemsCount) {
    HOTFIX_HOOK(ListMethod::Init, void, this, luaItemList, itemsCount);
    // Sizing has to come first, because binding only reaches objects already in m_ShowItemList.
    InitShowItems(itemsCount);
    InitItemsComp(luaItemList);
}

void ListViewNoLoop::OnGroupItemClick(int32_t itemID) {
    HOTFIX_HOOK(ListMethod::OnGroupItemClick, void, this, itemID);
    // Iterates over a copy: a callback may call Init on this list, and changing m_ShowItemList
    // would invalidate the loop's iterators.
    for (const auto& item : std::vector(m_ShowItemList)) {
        if (item) item->OnGrounpItemClick(item->ID == itemID);
    }
}

void ListViewNoLoop::InitShowItems(int32_t itemsCount) {
    HOTFIX_HOOK(ListMethod::InitShowItems, void, this, itemsCount);
    if (m_TempItem) m_TempItem->gameObject()->SetActive(false);
    const int32_t wanted = itemsCount < 0 ? 0 : itemsCount;
    // Items leave from the end, so going from 5 to 3 hides indices 4 and 3 while 0 to 2 keep their
    // objects.
    while (static_cast<int32_t>(m_ShowItemList.size()) > wanted) {
        engine::Ref<ListViewItemNoLoop> item = m_ShowItemList.back();
        m_ShowItemList.pop_back();
        if (!item) continue;
        item->Hide();
        // Hide runs Lua, which may have destroyed the object, so the reference is tested again
        // before use.
        if (!item) continue;
        item->gameObject()->SetActive(false);
        m_ItemPool.push_back(item);
    }
    while (static_cast<int32_t>(m_ShowItemList.size()) < wanted) {
        ListViewItemNoLoop* item = TakeItem();
        // Without a usable item the list stays shorter than asked; InitItemsComp copes, as it
        // stops at the shown size.
        if (item == nullptr) return;
        // Needed for both sources: pooled items were deactivated above, and a new copy comes from
        // the deactivated template.
        item->gameObject()->SetActive(true);
        m_ShowItemList.emplace_back(item);
    }
}

// Takes the item hidden last: after a cut from 5 to 3 the former index 3 returns first, then 4,
// which restores the order. References that have gone null are dropped on the way.
ListViewItemNoLoop* ListViewNoLoop::TakeItem() {
    while (!m_ItemPool.empty()) {
        engine::Ref<ListViewItemNoLoop> item = m_ItemPool.back();
        m_ItemPool.pop_back();
        if (item) return item.get();
    }
    if (!m_TempItem) {
        Log::err("ListViewNoLoop: list " + gameObject()->name() + " has no item template");
        return nullptr;
    }
    engine::GameObject* copy =
        engine::ObjectTemplate::Clone(*m_TempItem->gameObject(), m_TempItem->transform()->parent());
    if (copy == nullptr) return nullptr;
    auto* item = copy->GetComponent<ListViewItemNoLoop>();
    if (item == nullptr) Log::err("ListViewNoLoop: the item template's copy has no ListViewItemNoLoop");
    return item;
}

void ListViewNoLoop::InitItemsComp(const lua::Table& luaItemList) {
    HOTFIX_HOOK(ListMethod::InitItemsComp, void, this, luaItemList);
    if (!luaItemList) return;
    const auto entries = static_cast<int32_t>(luaItemList.RawLen());
    // Init and Show run Lua that may resize the list, so the loop keeps its own copy.
    const std::vector<engine::Ref<ListViewItemNoLoop>> shown = m_ShowItemList;
    // The smaller count decides: 5 entries with 3 items bind 3, while 3 entries with 5 items leave
    // the last two active but not bound by this call.
    for (int32_t k = 0; k < entries && k < static_cast<int32_t>(shown.size()); ++k) {
        const auto entry = luaItemList.RawGetI<lua::Ref>(k + 1);
        // A bad entry is skipped without shifting the rest: if entry 2 is no table, entry 3 still
        // goes to the item at index 2 with ID 2.
        if (entry.Type() != LUA_TTABLE) {
            Log::err("ListViewNoLoop: entry " + std::to_string(k + 1) + " of the Lua list is no table");
            continue;
        }
        if (!shown[k]) continue;
        shown[k]->Init(lua::Table(entry), k, this);
        shown[k]->Show();
    }
}

}  // namespace game

LUA_BINDING(ListViewNoLoop) {
    using game::ListViewItemNoLoop;
    using game::ListViewNoLoop;
    lua::Class<ListViewNoLoop, engine::Behaviour>(state, "ListViewNoLoop")
        .Method<&ListViewNoLoop::Init>("Init")
        .Method<&ListViewNoLoop::OnGroupItemClick>("OnGroupItemClick");
    lua::Class<ListViewItemNoLoop, engine::Behaviour>(state, "ListViewItemNoLoop")
        .Field("ID", &ListViewItemNoLoop::ID)
        .Field("m_LuaItem", &ListViewItemNoLoop::m_LuaItem)
        .Property("m_LuaHelper", &ListViewItemNoLoop::m_LuaHelper)
        .Method<&ListViewItemNoLoop::Init>("Init")
        .Method<&ListViewItemNoLoop::Show>("Show")
        .Method<&ListViewItemNoLoop::Hide>("Hide")
        .Method<&ListViewItemNoLoop::OnClick>("OnClick")
        .Method<&ListViewItemNoLoop::OnGrounpItemClick>("OnGrounpItemClick");
}
