/*
 * Runs real battles for view tests by giving the battle manager a factory whose render root and
 * presenter the tests can reach. SetUp installs the factory and hooks, StartPVE or StartPVP then
 * makes the manager create both parts, and the factory remembers them as raw pointers. The
 * accessors go through those pointers or through the manager, so they need a started battle.
 * TearDown disposes of the battle before it takes the factory and hooks away.
 */
#include "tests/battle/view/ViewBattleFixture.h"

#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "battle/core/BattleFieldPresenter.h"
#include "battle/core/FighterLogicColletion.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "network/PlayerManager.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"

namespace game::testing {

// Publishes the address of its own member, so the registered centre is valid only as long as this
// render object lives.
ViewRender::ViewRender() { SetEntityCtrlCenter(&entities); }

tasks::Task<> ViewRender::Init(EBattleType, int32_t, int32_t, tasks::CancellationToken) {
    entities.Init();
    words.Init();
    bars.Init();
    co_return;
}

void ViewRender::Update(int32_t deltaTime) {
    entities.Update(deltaTime);
    words.Update(deltaTime);
}

void ViewRender::DisposeBattle() {
    entities.Dispose();
    words.Dispose();
    bars.Dispose();
}

void ViewRender::SetBattleBarActive(bool isActive) { bars.SetBattleBarActive(isActive); }

std::optional<int32_t> ViewRender::SceneMapID() const { return std::nullopt; }

std::unique_ptr<IBattleFieldRender> ViewFactory::CreateBattleFieldRender() {
    auto render = std::make_unique<ViewRender>();
    // The caller gets ownership. This pointer only observes, dangles once the battle frees the
    // render, and is overwritten by the next battle.
    lastRender = render.get();
    return render;
}

std::unique_ptr<IBattleFieldPresenter> ViewFactory::CreateBattleFieldPresenter() {
    auto presenter = std::make_unique<BattleFieldPresenter>();
    lastPresenter = presenter.get();
    return presenter;
}

void ViewBattleTest::SetUp() {
    BattleViewTest::SetUp();
    engine::Application::SetDataRoot(m_DataRoot.string());
    engine::PlayerPrefs::DeleteAll();
    // The two rows match MAIN_LEVEL and CHAPTER. StartPVE without an argument uses 200, the row
    // with BarrierType 1.
    Load<CSV::CSVLevelDataConfig>(
        "{ [100] = Row{ BarrierID = 100, BarrierType = 4 }, [200] = Row{ BarrierID = 200, BarrierType = 1 } }");
    Player::PlayerManager::Instance().SetPlayerID(7);
    Battle().SetBattleFieldFactory(&factory);
    Battle().SetBattleFieldHooks(&hooks);
}

void ViewBattleTest::TearDown() {
    // The manager is a singleton that outlives the fixture, while the factory and hooks are
    // members of it. The battle ends while both are still installed, then the pointers are cleared
    // before the members die.
    Battle().DisposeBattle(false);
    Battle().SetBattleFieldFactory(nullptr);
    Battle().SetBattleFieldHooks(nullptr);
    BattleViewTest::TearDown();
    std::filesystem::remove_all(m_DataRoot);
}

void ViewBattleTest::StartPVE(int32_t level) {
    auto data = std::make_shared<BattleData>();
    data->DungeonID = level;
    Battle().InitPVEBattle(data);
    // A failed assertion returns from this helper only and spares the Registry() call below, but
    // the test body itself goes on.
    ASSERT_NE(factory.lastRender, nullptr);
    // Set after the battle has started, because Registry() asks the manager for the running
    // battle's collection. Each battle start has to set it again.
    factory.classes.current = &Registry();
}

void ViewBattleTest::StartPVP() {
    auto data = std::make_shared<BattleData>();
    data->DungeonID = 22222;
    Battle().InitPVPBattle(data, 9, EBattleType::PVP, EPVPBattleType::PVP, false);
    ASSERT_NE(factory.lastRender, nullptr);
    factory.classes.current = &Registry();
}

PresenterBridge& ViewBattleTest::Bridge() { return factory.lastPresenter->GetBridge(); }

FighterLogicColletion& ViewBattleTest::Registry() { return *Battle().GetFighterLogicCollection(); }

EntityBase* ViewBattleTest::Entity(uint32_t srl) {
    EntityBase* entity = nullptr;
    // The result stays null if the lookup does not fill it in, so tests can check for a missing
    // entity.
    Entities().GetEntityBySrl(srl, entity, false);
    return entity;
}

std::filesystem::path ViewBattleTest::DataRoot() {
    // The process id keeps test processes that run at the same time out of each other's folders,
    // which TearDown deletes whole.
    return std::filesystem::temp_directory_path() / ("battle-view-" + std::to_string(::getpid()));
}

}  // namespace game::testing
