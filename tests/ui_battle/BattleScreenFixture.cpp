/*
 * Sets up the shared environment of the battle screen tests: a Lua state running a small main
 * script, the UI with sample templates, and the battle manager fitted with the kit's factory and
 * hooks. SetUp starts Lua before the UI, and a test then opens the panel over an idle manager or
 * starts a battle first with one of the Start methods. Much of the state lives in singletons, so
 * TearDown has to undo it for the next test.
 */
#include "tests/ui_battle/BattleScreenFixture.h"

#include "battle/core/AirShipBattleMgr.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "network/PlayerManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "tests/battle/kit/KitParts.h"
#include "tests/lua/ScriptFixture.h"
#include "ui/battle/UIAirShipView.h"

namespace uibattletest {

// Only the listed ids have a text; lang returns nil for others. Toasts are appended in order, so
// the newest is the last element.
const char* const kMainScript = R"(
    texts = { Can_Not_Skip = '{0}秒后可跳过', [100] = 'line', [300] = '{0}失去了' }
    function lang(id) return texts[id] end
    toasts = {}
    function Toast(text) toasts[#toasts + 1] = text end
    ships = {}
    function GetShipDataBySrl(srl) return ships[srl] end
)";

// Held through a pointer so that the header needs only forward declarations of these types.
struct BattleScreenTest::Parts {
    game::battletest::KitFactory factory;
    game::battletest::KitHooks hooks;
    luatest::MemoryScripts scripts;
};

// The header declares parts ahead of the three references, so it is constructed first and they can
// bind to its members. Changing that order would bind them through an unset pointer.
BattleScreenTest::BattleScreenTest()
    : parts(std::make_unique<Parts>()), factory(parts->factory), hooks(parts->hooks), scripts(parts->scripts) {}

// Defined here because unique_ptr needs the complete Parts to delete it.
BattleScreenTest::~BattleScreenTest() = default;

void BattleScreenTest::SetUp() {
    UiTest::SetUp();
    // Saved preferences outlast a test, such as the flag the guide's skip button writes, so each
    // test starts by wiping them.
    engine::PlayerPrefs::DeleteAll();
    scripts.files["main"] = kMainScript;
    game::LuaScriptManager& lua = game::LuaScriptManager::Instance();
    lua.SetScriptLoader(&scripts);
    lua.Init();
    lua.StartGame();
    // A test's own templates are copied first, so the sample files win where a path is the same.
    uitest::UiTest::Templates templates = ownTemplates;
    for (const char* path : {"UI/Prefabs/airship/airShip.prefab", "UI/Prefabs/airship/pausePop.prefab",
                             "UI/Prefabs/airship/rewardItem.prefab", "UI/Prefabs/ItemDrop/ItemDropPanel.prefab"}) {
        templates[path] = game::testsupport::ReadFile(uitest::kSampleAssets / path);
    }
    StartUi(templates);
    game::Player::PlayerManager::Instance().SetPlayerID(kOwnPlayer);
    Mgr().SetBattleFieldFactory(&factory);
    Mgr().SetBattleFieldHooks(&hooks);
}

// Windows go first, while the battle they show still exists, and the battle ends while its factory
// and hooks are still set. Both pointers are then reset, since the manager outlives this fixture
// and the objects they point to.
void BattleScreenTest::TearDown() {
    Windows().DisposeAll();
    Mgr().DisposeBattle(false);
    Mgr().SetBattleFieldFactory(nullptr);
    Mgr().SetBattleFieldHooks(nullptr);
    game::GameEventCenter::Instance().Clear();
    UiTest::TearDown();
}

UI::UIAirShipView* BattleScreenTest::OpenPanel() {
    return Opened(Windows().Open<UI::UIAirShipView>(game::UIBatteManager::FightPath("airship/airShip"), {}));
}

void BattleScreenTest::DisposePanel() { Windows().Dispose<UI::UIAirShipView>(); }

engine::Transform* BattleScreenTest::Node(UI::UIAirShipView* panel, const std::string& path) {
    return panel->transform()->Find(path);
}

std::string BattleScreenTest::TextOf(UI::UIAirShipView* panel, const std::string& path) {
    engine::Transform* node = Node(panel, path);
    auto* label = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
    // The marker tells a missing node or label apart from a label whose text is empty.
    return label != nullptr ? label->text() : "<none>";
}

void BattleScreenTest::Click(UI::UIAirShipView* panel, const std::string& path) {
    Node(panel, path)->GetComponent<engine::Button>()->Click();
}

void BattleScreenTest::PostBattleTime(int32_t ms) {
    game::GameEventCenter::Instance().Post(game::GameEventID::UpdateBattleDurTime, ms);
}

std::string BattleScreenTest::LastToast() {
    lua::State& state = Lua();
    // With no toasts the index is 0, which Lua tables leave nil here, so the result is an empty
    // string.
    state.DoString("lastToast = toasts[#toasts] or ''", "chunk");
    return state.GetGlobal<std::string>("lastToast");
}

lua::State& BattleScreenTest::Lua() { return *game::LuaScriptManager::Instance().Luaenv(); }

game::AirShipBattleMgr& BattleScreenTest::Mgr() { return game::AirShipBattleMgr::Instance(); }

void BattleScreenTest::StartPve(int32_t dungeonId) {
    // The map, ship and asset rows must be loaded before the battle is initialised from them.
    LoadKitWorld();
    script.data->DungeonID = dungeonId;
    Mgr().InitPVEBattle(script.data);
}

void BattleScreenTest::StartPvp(game::EPVPBattleType pvpBattleType) {
    LoadKitWorld();
    Mgr().InitPVPBattle(script.data, kOwnPlayer, game::EBattleType::PVP, pvpBattleType, false);
}

void BattleScreenTest::StartFreedom(game::EFreedomSubType subType) {
    LoadKitWorld();
    Mgr().InitFreedomBattle(script.data, false, subType);
}

}  // namespace uibattletest
