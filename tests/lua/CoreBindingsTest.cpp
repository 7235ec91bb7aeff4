/*
 * Drives the timer, registry, event and log bindings from Lua chunks and then checks the outcome
 * on the C++ side. The fixture starts the script manager with a main that supplies the beat tables
 * and a `runs` table. Timer callbacks raise the counters in that table, and Runs() reads them
 * back.
 */
#include "core/events/EventCenterManager.h"
#include "core/events/Timer.h"
#include "core/lua/GameObjectManager.h"
#include "platform/engine/GameObject.h"
#include "tests/lua/ScriptFixture.h"

#include <string>

namespace {

using luatest::ScriptTest;

class CoreBindings : public ScriptTest {
protected:
    void SetUp() override {
        ScriptTest::SetUp();
        Start(std::string(luatest::kBeats) + "runs = { f = 0, g = 0 }");
    }
    void TearDown() override {
        // Timers sit behind static calls, outside the fixture, so they are destroyed here, before
        // the base resets the engine, and no pending callback is left for the next test.
        game::Zarn::Utils::Timer::DestroyAll();
        ScriptTest::TearDown();
    }
    int Runs(const char* key) { return State().GetGlobal<lua::Table>("runs").Get<int>(key); }
};

TEST_F(CoreBindings, ScriptTimersRunRepeatAndCancelThroughTheirHandle) {
    State().DoString(R"(
        local Timer = Zarn.Utils.Timer
        Timer.In(2, function() runs.f = runs.f + 1 end, 3)
        handle = Timer.Handle.New()
        Timer.In(1, function() runs.g = runs.g + 1 end, handle)
        active = handle.Active
        handle:Cancel()
        Timer.In(1, nil)
    )");
    EXPECT_TRUE(State().GetGlobal<bool>("active"));
    EXPECT_TRUE(Logged(engine::LogType::Error, "Aborted event because function is null."));
    // Twenty frames of 0.5 s make 10 s, well past the runs due at 2, 4 and 6 s, so a count of
    // exactly 3 also shows that the repeats end.
    Frames(20, 0.5f);
    EXPECT_EQ(Runs("f"), 3);
    EXPECT_EQ(Runs("g"), 0);
    State().DoString("Zarn.Utils.Timer.In(0.5, function() runs.f = runs.f + 1 end); Zarn.Utils.Timer.CancelAll()");
    Frames(3, 0.5f);
    EXPECT_EQ(Runs("f"), 3);
    State().DoString("left = handle.DurationLeft; stats = Zarn.Utils.Timer.EditorGetStats().Active");
    EXPECT_EQ(State().GetGlobal<float>("left"), 0.0f);
    EXPECT_EQ(State().GetGlobal<int>("stats"), 0);
}

TEST_F(CoreBindings, ScriptsAskForTheGlobalResetAndReachTheEventStubAndTheEngineLog) {
    auto& objects = game::GameObjectManager::Instance();
    objects.AddGameObject(engine::GameObject::Create("registered"));
    State().DoString(R"(
        DoMain.ClearAll()
        EventCenterManager.Instance:SetQuqueData(3, 4)
        Gameplay.CLog.ErrorFormat('from a script {{ok}}')
    )");
    // The format call turns doubled braces into single ones, even with no arguments to insert.
    EXPECT_TRUE(Logged(engine::LogType::Error, "from a script {ok}"));
    EXPECT_EQ(objects.gameObjectDict.Count(), 0);
    EXPECT_EQ(game::EventCenterManager::Instance().m_unLockQueueNum, 3);
    EXPECT_EQ(game::EventCenterManager::Instance().m_QueueIndex, 4);
}

}  // namespace
