#pragma once

// The battle screens' tests: the UI framework's fixture with the sample battle panel
// template, the design rows of a test (Lua table expressions), a Lua main that answers
// language texts from a table and records toasts, and the battle manager idle or
// running. Battle time is posted as the battle does after each logic step.

#include <cstdint>
#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "config/CSVGlobalParam.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVMapConfig.h"
#include "network/PlayerManager.h"
#include "tests/battle/TableRows.h"
#include "tests/battle/kit/KitParts.h"
#include "tests/battle/kit/ScriptedBattle.h"
#include "tests/lua/ScriptFixture.h"
#include "tests/ui/UiFixture.h"
#include "ui/battle/UIAirShipView.h"

namespace uibattletest {

inline const char* const kMainScript = R"(
    texts = { Can_Not_Skip = '{0}秒后可跳过', [100] = 'line', [300] = '{0}失去了' }
    function lang(id) return texts[id] end
    toasts = {}
    function Toast(text) toasts[#toasts + 1] = text end
    ships = {}
    function GetShipDataBySrl(srl) return ships[srl] end
)";

class BattleScreenTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::PlayerPrefs::DeleteAll();
        scripts.files["main"] = kMainScript;
        game::LuaScriptManager& lua = game::LuaScriptManager::Instance();
        lua.SetScriptLoader(&scripts);
        lua.Init();
        lua.StartGame();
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

    void TearDown() override {
        Windows().DisposeAll();
        Mgr().DisposeBattle(false);
        Mgr().SetBattleFieldFactory(nullptr);
        Mgr().SetBattleFieldHooks(nullptr);
        game::GameEventCenter::Instance().Clear();
        UiTest::TearDown();
    }

    // Replaces table T with the rows of a Lua table expression (see LoadTableRows).
    template <class T>
    void Load(const std::string& rows) {
        game::battletest::LoadTableRows<T>(*game::LuaScriptManager::Instance().Luaenv(), rows);
    }

    // Global parameters: { {key, value, type} } with type 1 a number and 3 a number list.
    void LoadGlobals(const std::string& triples) {
        Load<game::CSV::CSVGlobalParam>("(function() local rows = {} for i, p in ipairs(" + triples +
                                        ") do rows[i] = Row{ ID = i, Key = p[1], Value = p[2], Type = p[3] } end "
                                        "return rows end)()");
    }

    UI::UIAirShipView* OpenPanel() {
        return Opened(Windows().Open<UI::UIAirShipView>(game::UIBatteManager::FightPath("airship/airShip"), {}));
    }

    void DisposePanel() { Windows().Dispose<UI::UIAirShipView>(); }

    static engine::Transform* Node(UI::UIAirShipView* panel, const std::string& path) {
        return panel->transform()->Find(path);
    }
    static std::string TextOf(UI::UIAirShipView* panel, const std::string& path) {
        engine::Transform* node = Node(panel, path);
        auto* label = node != nullptr ? node->GetComponent<engine::Text>() : nullptr;
        return label != nullptr ? label->text() : "<none>";
    }
    static void Click(UI::UIAirShipView* panel, const std::string& path) {
        Node(panel, path)->GetComponent<engine::Button>()->Click();
    }

    static void PostBattleTime(int32_t ms) {
        game::GameEventCenter::Instance().Post(game::GameEventID::UpdateBattleDurTime, ms);
    }

    std::string LastToast() {
        lua::State& state = *game::LuaScriptManager::Instance().Luaenv();
        state.DoString("lastToast = toasts[#toasts] or ''", "chunk");
        return state.GetGlobal<std::string>("lastToast");
    }

    game::AirShipBattleMgr& Mgr() { return game::AirShipBattleMgr::Instance(); }

    // A battle of the kit's world (its map, ships and assets) on the script's data.
    void StartPve(int32_t dungeonId) {
        LoadKitWorld();
        script.data->DungeonID = dungeonId;
        Mgr().InitPVEBattle(script.data);
    }
    void StartPvp(game::EPVPBattleType pvpBattleType) {
        LoadKitWorld();
        Mgr().InitPVPBattle(script.data, kOwnPlayer, game::EBattleType::PVP, pvpBattleType, false);
    }

    void StartFreedom(game::EFreedomSubType subType) {
        LoadKitWorld();
        Mgr().InitFreedomBattle(script.data, false, subType);
    }

    static constexpr int64_t kOwnPlayer = 7;
    game::battletest::ScriptedBattle script;
    game::battletest::KitFactory factory;
    game::battletest::KitHooks hooks;

    luatest::MemoryScripts scripts;
    // Content of a test (path to template text), set before this fixture's SetUp.
    uitest::UiTest::Templates ownTemplates;
    // The ship rows a battle starts with.
    std::string shipRows = game::battletest::kShipRows;

private:
    void LoadKitWorld() {
        Load<game::CSV::CSVMapConfig>(game::battletest::kMapRows);
        Load<game::CSV::CSVAirShipConfig>(shipRows);
        Load<game::CSV::CSVAssetConfig>(game::battletest::kAssetRows);
    }
};

}  // namespace uibattletest
