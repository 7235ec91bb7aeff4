#pragma once

// A plain list of a Lua screen (every item exists, nothing recycles on scroll): each
// item object carries a ListViewItemNoLoop bound to one Lua table, whose "Show", "Hide"
// and "OnGroupItemClick" functions the list calls. Items it no longer shows wait on a
// stack inside the list for the next Init.

#include <cstdint>
#include <vector>

#include "core/lua/LuaGameObjectHelper.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/lua/Lua.h"

namespace game {

class ListViewNoLoop;

class ListViewItemNoLoop : public engine::Behaviour, public engine::ISerializedFields {
public:
    lua::Function m_ShowCallBack;
    lua::Function m_HideCallBack;
    lua::Function m_OnGroupItemClickCB;
    lua::Table m_LuaItem;
    engine::Ref<ListViewNoLoop> m_ListView;
    engine::Ref<LuaGameObjectHelper> mm_LuaHelper;
    int32_t ID = 0;

    // Binds the table: the helper loads the item's parts into it and is stored under
    // "LuaHelper"; the table's three functions are fetched.
    void Init(const lua::Table& luaItem, int32_t id, ListViewNoLoop* listView);
    void Show();
    void Hide();
    // The item's button: the list's OnGroupItemClick with this item's ID.
    void OnClick();
    void OnGrounpItemClick(bool isCur);
    // The item object's helper, found on first use; null when it has none.
    LuaGameObjectHelper* m_LuaHelper();

    void Awake() override;
    // {"button": {"object": path}}: the button whose click is OnClick.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    engine::Ref<engine::GameObject> m_Button;
};

class ListViewNoLoop : public engine::Behaviour, public engine::ISerializedFields {
public:
    engine::Ref<ListViewItemNoLoop> m_TempItem;
    std::vector<engine::Ref<ListViewItemNoLoop>> m_ItemPool;  // a stack: the top is the back
    std::vector<engine::Ref<ListViewItemNoLoop>> m_ShowItemList;

    // Shows `itemsCount` items, then binds the Lua list's entries to them in order.
    void Init(const lua::Table& luaItemList, int32_t itemsCount);
    // Every shown item's "OnGroupItemClick" with whether it is the item `itemID`.
    void OnGroupItemClick(int32_t itemID);

    // {"m_TempItem": {"object": path}}.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    void InitShowItems(int32_t itemsCount);
    void InitItemsComp(const lua::Table& luaItemList);
    ListViewItemNoLoop* TakeItem();
};

}  // namespace game
