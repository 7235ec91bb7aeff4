// The chapter road fixtures' set-up, tear-down and helpers, compiled once.

#include "tests/app/ChapterRoadFixture.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/view/BattleFieldRender.h"
#include "network/LogicServerStub.h"
#include "platform/engine/Application.h"
#include "platform/engine/PlayerPrefs.h"
#include "tests/app/SampleTables.h"
#include "ui/framework/UIBatteManager.h"

namespace game::testing {

// The process id in the folder name keeps test processes that run at the same time out of each
// other's data; tests within one process share the name, so TearDown removes the folder.
ChapterRoad::ChapterRoad()
    : m_DataRoot(std::filesystem::temp_directory_path() / ("chapter_road_test_" + std::to_string(::getpid()))) {}

ChapterRoad::~ChapterRoad() = default;

void ChapterRoad::SetUp() {
    EngineTest::SetUp();
    engine::Application::SetDataRoot(m_DataRoot.string());
    engine::PlayerPrefs::DeleteAll();
    const std::vector<std::string> failed = road::LoadSampleTables(state);
    // The message is only evaluated when the assertion fails, so front() is not reached on an
    // empty list.
    ASSERT_TRUE(failed.empty()) << failed.front();
}

void ChapterRoad::TearDown() {
    // The handlers, factory, hooks and guide actions are installed process-wide and outlive the
    // fixture, so they are cleared here or the next test would start with this one's wiring.
    LogicServerStub::InstallBattleHandlers(nullptr);
    AirShipBattleMgr::InstallBattleFieldFactory(nullptr);
    AirShipBattleMgr::InstallBattleFieldHooks(nullptr);
    BattleGuideMgr::Instance().SetActions(nullptr);
    EngineTest::TearDown();
    std::filesystem::remove_all(m_DataRoot);
}

bool ChapterRoad::Logged(const std::string& part) const {
    return std::ranges::any_of(log->Lines(),
                               [&](const auto& line) { return line.message.find(part) != std::string::npos; });
}

void ChapterViewRoad::SetUp() {
    ChapterRoad::SetUp();
    ASSERT_TRUE(road::StartSampleContent());
    ASSERT_TRUE(road::StartSampleSound());
}

void ChapterViewRoad::TearDown() {
    // The panels go first, while the engine they live in is still up.
    UIBatteManager::Instance().DisposeAll();
    ChapterRoad::TearDown();
}

EntityCtrlCenter* ChapterViewRoad::Entities() {
    BattleFieldRender* render = BattleFieldRender::Current();
    // Null is an ordinary answer: tests also use it to check that the view went with its battle.
    return render != nullptr ? render->GetEntityCtrlCenter() : nullptr;
}

}  // namespace game::testing
