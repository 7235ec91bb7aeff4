/*
 * Sets up and tears down the preview around each test and turns Lua text into tables for it. Rows
 * load once the base fixture is up; a test then builds a description string, evaluates it through
 * Table and moves time on with Frame or Steps.
 */
#include "tests/preview/PreviewFixture.h"

#include <span>

#include "platform/engine/Engine.h"
#include "preview/XFighterLogicCenter.h"

namespace game::testing {

void PreviewTest::SetUp() {
    BattleViewTest::SetUp();
    LoadShipRows();
    LoadSkillRows();
}

void PreviewTest::TearDown() {
    // The host goes before the base teardown; a test that never created one gets null from Find
    // and skips this.
    if (engine::GameObject* host = engine::GameObject::Find("BattleManager")) {
        engine::Object::DestroyImmediate(host);
    }
    BattleViewTest::TearDown();
}

std::string PreviewTest::Description(const std::string& srl, const std::string& mainTowers) {
    return "{ srl = " + srl + ", mainShip = { shipId = 1001, shipSkinId = 0, allTowers = " + mainTowers +
           " }, subShip = { { subShipMainId = 1002, subShipId = 4001, allTowers = {"
           " { shipId = 1002, equipId = 2, equipSrl = 12, solt = 1, towerIds = { 2011 } } } } } }";
}

std::string PreviewTest::DefaultMainTowers() {
    return "{ { shipId = 1001, equipId = 1, equipSrl = 11, solt = 1, towerIds = { 2001, 2002 } } }";
}

lua::Table PreviewTest::Table(const std::string& expression) {
    const std::string code = "return " + expression;
    // The span only borrows the string's bytes, so code has to stay alive until the call has
    // finished.
    const std::span<const std::uint8_t> bytes{reinterpret_cast<const std::uint8_t*>(code.data()), code.size()};
    return state.Load(bytes, "description").Call<lua::Table>();
}

IFighter* PreviewTest::Fighter(uint32_t srl) {
    IFighter* fighter = nullptr;
    return Fighters().TryGetFighter(srl, fighter) ? fighter : nullptr;
}

bool PreviewTest::LoggedError(const std::string& part) const {
    for (const std::string& message : log->Errors()) {
        if (message.find(part) != std::string::npos) return true;
    }
    return false;
}

void PreviewTest::Frame(float seconds) { engine::Engine::Frame(seconds); }

void PreviewTest::Steps(int n) {
    for (int i = 0; i < n; ++i) Battle().UpdateBattleLogic(120);
}

}  // namespace game::testing
