// The star port screens fixture's set-up, tear-down and helpers, compiled once for every
// test that derives from it.

#include "tests/ui_galaxy/StarPortScreensFixture.h"

#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVGalaxyShopConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/ui/Text.h"
#include "tests/lua/ScriptFixture.h"

namespace game::testing {

// Builds the small game world in which the star-port tests run, and takes it down again. `SetUp`
// starts the script system on an in-memory main script, installs the fixture's own proxy and
// screens' world, loads the item, shop and port tables, and resets the player state. Tests then
// add money, cargo and ports through the helpers, which write straight into that shared state.
// `TearDown` undoes the installations, since the singletons live longer than a fixture.
StarPortScreensTest::StarPortScreensTest() = default;
StarPortScreensTest::~StarPortScreensTest() = default;

void StarPortScreensTest::SetUp() {
    GalaxyObjectsTest::SetUp();
    scripts = std::make_unique<luatest::MemoryScripts>();
    // `lang` answers with the key behind `T:`, so tests can expect `T:701` for name 701 without a
    // language table. `Toast` stores its text in a global list, which `Toasts` reads.
    scripts->files["main"] = R"(
        function lang(key) return 'T:' .. tostring(key) end
        toasts = {}
        function Toast(text) toasts[#toasts + 1] = text end
    )";
    LuaScriptManager& lua = LuaScriptManager::Instance();
    // The loader has to be in place before `Init` and `StartGame`, as the main script comes from
    // it.
    lua.SetScriptLoader(scripts.get());
    lua.Init();
    lua.StartGame();
    GalaxyObjectsServices::InstallBattleProxy(&proxy);
    UI::IStarPortScreensWorld::Install(&starPorts);
    // Item 1 the currency, 101-103 trade goods (load 2, 103 weightless), 201-202 ores, 301 neither.
    Load<CSV::CSVItemNewConfig>(
        "{ [1] = Row{ ItemID = 1, IconPath = 'coin.png' },"
        "  [101] = Row{ ItemID = 101, ItemName = 501, Parameter = '7', Load = 2, IconPath = 'a.png' },"
        "  [102] = Row{ ItemID = 102, ItemName = 502, Parameter = '7', Load = 2, IconPath = 'b.png' },"
        "  [103] = Row{ ItemID = 103, ItemName = 503, Parameter = '7', Load = 0 },"
        "  [201] = Row{ ItemID = 201, ItemName = 601, Parameter = '8', Load = 1 },"
        "  [202] = Row{ ItemID = 202, ItemName = 602, Parameter = '8', Load = 1 },"
        "  [301] = Row{ ItemID = 301, Parameter = '3' } }");
    // Shop rows 11-13 sell goods 101-103 for currency 1; 14 is a sell-only row of 101.
    Load<CSV::CSVGalaxyShopConfig>(
        "{ [11] = Row{ ProductID = 11, Type = 2, ProductItem = 101, Price = '1#100' },"
        "  [12] = Row{ ProductID = 12, Type = 2, ProductItem = 102, Price = '1#100' },"
        "  [13] = Row{ ProductID = 13, Type = 2, ProductItem = 103, Price = '1#100' },"
        "  [14] = Row{ ProductID = 14, Type = 1, ProductItem = 101, Price = '1#100' } }");
    // Ports 1-3 of shop types 1 (sell only), 2 (buy only) and 0 (both).
    Load<CSV::CSVGalaxyPortConfig>(
        "{ [1] = Row{ ID = 1, Name = 701, Dec = 801, ShopType = 1, Fight = 123456, Coordinate = {12, -7} },"
        "  [2] = Row{ ID = 2, Name = 702, ShopType = 2, Fight = 5000 },"
        "  [3] = Row{ ID = 3, Name = 703, ShopType = 0, Fight = 0 } }");
    // The state and the fixture share this record, so a licence or bag change made through `own`
    // is seen by the screens at once.
    own = std::make_shared<pb::ProtoFighterInfo>();
    own->SetPlayerId(kOwnPlayer);
    State().MyFightInfo = own;
    // Fresh lists replace whatever an earlier test held; `Hold` and `AddPort` append to them
    // without a null check.
    State().moneyList = std::make_shared<std::vector<pb::Int2Long>>();
    State().StarPortInfos = std::make_shared<std::vector<pb::ProtoStarPortInfo>>();
    State().ShopItemInfos.clear();
    State().NextRefreshTime = 0;
    State().IsLifesavingShip = false;
}

void StarPortScreensTest::TearDown() {
    // The installed pointers refer to members of this fixture and would dangle after it is
    // destroyed, so they are withdrawn first.
    UI::IStarPortScreensWorld::Install(nullptr);
    GalaxyObjectsServices::InstallBattleProxy(nullptr);
    State().MyFightInfo = nullptr;
    State().moneyList = nullptr;
    State().StarPortInfos = nullptr;
    State().ShopItemInfos.clear();
    State().NextRefreshTime = 0;
    State().SetBuyShopInfo({}, {});
    // The manager holds a plain pointer to `scripts`, which goes away with the fixture.
    LuaScriptManager::Instance().SetScriptLoader(nullptr);
    GalaxyObjectsTest::TearDown();
}

// Returns the toasts since the last call, joined by commas, and empties the list. A test can thus
// check one press at a time, and an empty string means that nothing was shown.
std::string StarPortScreensTest::Toasts() {
    lua::State& lua = *LuaScriptManager::Instance().Luaenv();
    lua.DoString("joined = table.concat(toasts, ',') toasts = {}", "chunk");
    return lua.GetGlobal<std::string>("joined");
}

// Appends without merging, so holding the same item twice gives two entries. Tests reach the first
// one through `front`, which makes the order of the calls matter.
void StarPortScreensTest::Hold(std::int32_t itemId, std::int64_t amount) {
    pb::Int2Long held;
    held.SetKey(itemId);
    held.SetValue(amount);
    State().moneyList->push_back(held);
}

// `load` is the weight of a single unit: 60 units of load 2 weigh 120 against the capacity.
void StarPortScreensTest::Carry(std::int32_t itemId, std::int32_t cnt, std::int32_t load, bool unlock) {
    pb::ProtoGalaxyBagItem item;
    item.SetItemId(itemId);
    item.SetCnt(cnt);
    item.SetLoad(load);
    item.SetUnlock(unlock);
    own->bagItems().push_back(item);
}

// Each good lists four numbers in order: shop row, remaining count (-1 for no limit), price and
// price trend in percent. All four must be given, as they are read by index. The returned
// reference lets a test edit the stored port, but it points into a vector and may become invalid
// when another port is added.
pb::ProtoStarPortInfo& StarPortScreensTest::AddPort(std::int32_t id, std::int32_t taxRate,
                                                    const std::vector<std::vector<std::int32_t>>& goods) {
    pb::ProtoStarPortInfo port;
    port.SetId(id);
    port.SetTaxRate(taxRate);
    for (const auto& good : goods) {
        pb::ProtoStarPortShopItemInfo entry;
        entry.SetItemId(good[0]);
        entry.SetLeftCnt(good[1]);
        entry.SetPrice(good[2]);
        entry.SetFloat(good[3]);
        port.shopItems().push_back(entry);
    }
    State().StarPortInfos->push_back(port);
    return State().StarPortInfos->back();
}

std::string StarPortScreensTest::TextAt(engine::Transform* root, const std::string& path) {
    engine::Transform* node = root->Find(path);
    auto* label = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
    return label != nullptr ? label->text() : "<none>";
}

bool StarPortScreensTest::ShownAt(engine::Transform* root, const std::string& path) {
    engine::Transform* node = root->Find(path);
    // Looks at the node's own flag and not at its parents, so a part of a hidden page can still
    // count as shown. A path that does not exist counts as hidden.
    return node != nullptr && node->gameObject()->activeSelf();
}

}  // namespace game::testing
