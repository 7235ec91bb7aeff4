#pragma once

// The battle screens' tests: the UI framework's fixture with the sample battle panel
// template, the design rows of a test (Lua table expressions), a Lua main that answers
// language texts from a table and records toasts, and the battle manager idle or
// running. Battle time is posted as the battle does after each logic step. The bodies
// are in BattleScreenFixture.cpp, compiled once; a test includes the headers of what it
// uses (the battle manager, the kit's factory and hooks, the panel).

#include <cstdint>
#include <memory>
#include <string>

#include "battle/core/EFreedomSubType.h"
#include "battle/core/EPVPBattleType.h"
#include "core/events/GameEventCenter.h"
#include "tests/battle/TableRows.h"
#include "tests/battle/kit/ScriptedBattle.h"
#include "tests/ui/UiFixture.h"

namespace game {
class AirShipBattleMgr;
}
namespace game::battletest {
class KitFactory;
class KitHooks;
}  // namespace game::battletest
namespace luatest {
class MemoryScripts;
}
namespace UI {
class UIAirShipView;
}

namespace uibattletest {

extern const char* const kMainScript;

class BattleScreenTest : public uitest::UiTest {
protected:
    BattleScreenTest();
    ~BattleScreenTest() override;
    void SetUp() override;
    void TearDown() override;

    // Replaces table T with the rows of a Lua table expression (see LoadTableRows).
    template <class T>
    void Load(const std::string& rows) {
        game::battletest::LoadTableRows<T>(Lua(), rows);
    }

    // Global parameters: { {key, value, type} } with type 1 a number and 3 a number list.
    void LoadGlobals(const std::string& triples);

    UI::UIAirShipView* OpenPanel();
    void DisposePanel();

    static engine::Transform* Node(UI::UIAirShipView* panel, const std::string& path);
    static std::string TextOf(UI::UIAirShipView* panel, const std::string& path);
    static void Click(UI::UIAirShipView* panel, const std::string& path);

    static void PostBattleTime(int32_t ms);

    std::string LastToast();

    static lua::State& Lua();
    static game::AirShipBattleMgr& Mgr();

    // A battle of the kit's world (its map, ships and assets) on the script's data.
    void StartPve(int32_t dungeonId);
    void StartPvp(game::EPVPBattleType pvpBattleType);
    void StartFreedom(game::EFreedomSubType subType);

    static constexpr int64_t kOwnPlayer = 7;
    game::battletest::ScriptedBattle script;

private:
    struct Parts;
    std::unique_ptr<Parts> parts;

protected:
    game::battletest::KitFactory& factory;
    game::battletest::KitHooks& hooks;
    luatest::MemoryScripts& scripts;
    // Content of a test (path to template text), set before this fixture's SetUp.
    uitest::UiTest::Templates ownTemplates;
    // The ship rows a battle starts with.
    std::string shipRows = game::battletest::kShipRows;

private:
    void LoadKitWorld();
};

}  // namespace uibattletest
