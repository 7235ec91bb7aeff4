// The galaxy screens fixture's set-up, tear-down and helpers, compiled once for every
// test that derives from it.

#include "tests/ui_galaxy/GalaxyHudFixture.h"

#include "core/lua/LuaScriptManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "platform/engine/Screen.h"
#include "platform/lua/State.h"

namespace galaxyhudtest {

// Sets up an 800 x 600 screen, an orthographic scene camera, a fake galaxy world and a proxy that
// logs requests, then installs the last two as services. Tests change the world's fields and the
// overlays under test read them through its interface. OwnFleet, Toasts and SetText are shortcuts
// for common preparations and checks.
GalaxyHudTest::GalaxyHudTest() = default;
GalaxyHudTest::~GalaxyHudTest() = default;

void GalaxyHudTest::SetUp() {
    engine::Screen::SetResolution(800, 600, true);
    BattleScreenTest::SetUp();
    camera = engine::GameObject::Create("SceneCamera")->AddComponent<engine::Camera>();
    camera->SetOrthographic(true);
    // The size is half the visible height, so 60 map units fill 600 pixels, ten pixels each.
    camera->SetOrthographicSize(30.0f);
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    world.camera = camera;
    game::GalaxyHudServices::InstallWorld(&world);
    game::GalaxyObjectsServices::InstallBattleProxy(&proxy);
}

void GalaxyHudTest::TearDown() {
    // The services were given plain pointers to members of this fixture, so they are cleared
    // before those members are destroyed.
    game::GalaxyObjectsServices::InstallBattleProxy(nullptr);
    game::GalaxyHudServices::InstallWorld(nullptr);
    BattleScreenTest::TearDown();
}

FakeFleet& GalaxyHudTest::OwnFleet(Vector2 pos) {
    ownFleet.ship.uid = kOwnPlayer;
    ownFleet.ship.own = true;
    ownFleet.ship.pos = pos;
    ownFleet.ship.data->SetPlayerId(kOwnPlayer);
    world.ownShip = &ownFleet.ship;
    // Each call appends an entry, so a test calls this once.
    world.fleets.emplace_back(kOwnPlayer, &ownFleet);
    return ownFleet;
}

std::vector<std::string> GalaxyHudTest::Toasts() {
    lua::State& state = *game::LuaScriptManager::Instance().Luaenv();
    // Joining and emptying happen in one script, so a second read returns just the newer toasts.
    // The texts must not contain the separator.
    state.DoString("joined = table.concat(toasts, '|') toasts = {}", "chunk");
    const std::string joined = state.GetGlobal<std::string>("joined");
    std::vector<std::string> found;
    // For "a|b" the first pass takes "a" and moves start to 2, and the second finds no bar and
    // takes the rest. An empty string gives an empty list.
    for (std::size_t start = 0; !joined.empty() && start <= joined.size();) {
        const std::size_t bar = joined.find('|', start);
        found.push_back(joined.substr(start, bar - start));
        if (bar == std::string::npos) break;
        start = bar + 1;
    }
    return found;
}

void GalaxyHudTest::SetText(const std::string& key, const std::string& text) {
    // Key and text are pasted between single quotes in a Lua chunk, so neither may contain a quote
    // or a line break.
    game::LuaScriptManager::Instance().Luaenv()->DoString("texts['" + key + "'] = '" + text + "'", "chunk");
}

}  // namespace galaxyhudtest
