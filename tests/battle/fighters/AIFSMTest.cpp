// AI state machines: registration, changes, pausing, stopping and the return of the
// states to the class pools.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/AIFSMBase.h"
#include "battle/core/AIFSMMgrBase.h"
#include "core/pool/ObjectPoolManager.h"
#include "tests/battle/fighters/FakeFighter.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {
namespace {

using Pools = BrennoAsset::ObjectPoolManager;

// One list for all states, so calls of different states keep their order relative to each other.
// It outlives a single test, which is why SetUp empties it.
std::vector<std::string> journal;

// Writes every call into the journal; changes to `changeOnUpdate` from its own Update.
class RecordingState final : public AIFSMBase {
public:
    // Counts objects in existence, in a machine or parked in a pool. Reusing a parked object runs
    // no constructor, so only real creation and deletion move the count.
    RecordingState() { ++alive; }
    ~RecordingState() override { --alive; }

    void OnInit() override { journal.push_back(StateName + ".OnInit"); }
    void Enter() override { journal.push_back(StateName + ".Enter"); }
    void Exit() override { journal.push_back(StateName + ".Exit"); }
    // The line is written before the change, so "Patrol.Update 120" stands ahead of the
    // "Patrol.Exit" that the nested ChangeState causes.
    void Update(int32_t deltaTime) override {
        journal.push_back(StateName + ".Update " + std::to_string(deltaTime));
        if (!changeOnUpdate.empty()) {
            m_StateManager->ChangeState(changeOnUpdate);
        }
    }
    // The base resets its own fields; changeOnUpdate has to be emptied here as well, or a reused
    // object would change state on its first Update.
    void Clear() override {
        AIFSMBase::Clear();
        changeOnUpdate.clear();
    }

    AIFSMMgrBase* Machine() const { return m_StateManager; }
    IFighter* Owner() const { return m_Owner; }

    std::string changeOnUpdate;
    static inline int32_t alive = 0;
};

// Registers two recording states and opens the running flag, the current state and AddPooledState
// to the tests.
class TestMachine final : public AIFSMMgrBase {
public:
    using AIFSMMgrBase::AddPooledState;

    bool IsRunning() const { return m_IsRunning; }
    AIFSMBase* CurState() const { return m_CurState; }
    // The cast is unchecked and holds because the machine registers RecordingState objects only.
    // An unknown name gives null, which the cast keeps.
    RecordingState* State(const std::string& name) const { return static_cast<RecordingState*>(GetState(name)); }

protected:
    // Runs as part of Init. The order matters to the tests: Patrol is added first, so its OnInit
    // is journalled first.
    void RegisterStates(IFighter* owner) override {
        AddPooledState<RecordingState>("Patrol", owner);
        AddPooledState<RecordingState>("Attack", owner);
    }
};

class AIFSMTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        journal.clear();
    }

    // The journal since the last call.
    static std::vector<std::string> TakeCalls() {
        // The swap empties the journal while handing over its lines, so each expectation sees only
        // what happened since the previous one.
        std::vector<std::string> calls;
        calls.swap(journal);
        return calls;
    }

    // A running machine of two states with Patrol current.
    void StartPatrolling() {
        // The final TakeCalls drops the two OnInit lines and "Patrol.Enter", so a test starts from
        // an empty journal.
        machine.Init(&owner);
        machine.ChangeState("Patrol");
        TakeCalls();
    }

    // Declared before the machine and therefore destroyed after it, so the states' owner pointers
    // stay valid for the machine's whole life.
    FakeFighter owner;
    TestMachine machine;
};

using Calls = std::vector<std::string>;

TEST_F(AIFSMTest, InitRegistersTheStatesForTheOwnerAndRuns) {
    // Switched off first, so the true read below can only come from Init.
    machine.SetRunningState(false);
    machine.Init(&owner);
    EXPECT_EQ(TakeCalls(), (Calls{"Patrol.OnInit", "Attack.OnInit"}));
    EXPECT_TRUE(machine.IsRunning());
    for (const char* name : {"Patrol", "Attack"}) {
        RecordingState* state = machine.State(name);
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->StateName, name);
        EXPECT_EQ(state->Machine(), &machine);
        EXPECT_EQ(state->Owner(), &owner);
    }
    machine.Update(120);
    EXPECT_TRUE(TakeCalls().empty()) << "no state is current before the first change";
}

TEST_F(AIFSMTest, ChangeLeavesTheOldStateBeforeEnteringTheNewOne) {
    machine.Init(&owner);
    TakeCalls();
    machine.ChangeState("Patrol");
    EXPECT_EQ(TakeCalls(), (Calls{"Patrol.Enter"}));
    machine.ChangeState("Attack");
    EXPECT_EQ(TakeCalls(), (Calls{"Patrol.Exit", "Attack.Enter"}));
    // A change to the current state is not skipped: the state is left and entered again.
    machine.ChangeState("Attack");
    EXPECT_EQ(TakeCalls(), (Calls{"Attack.Exit", "Attack.Enter"}));
    machine.Update(120);
    EXPECT_EQ(TakeCalls(), (Calls{"Attack.Update 120"}));
}

TEST_F(AIFSMTest, UnknownNamesAreLoggedAndChangeNothing) {
    StartPatrolling();
    machine.ChangeState("Flee");
    EXPECT_TRUE(TakeCalls().empty()) << "no Exit for a change that does not happen";
    EXPECT_EQ(machine.CurState(), machine.State("Patrol"));
    EXPECT_EQ(machine.GetState("Flee"), nullptr);
    // One error comes from ChangeState and one from GetState, in call order; looking up the
    // registered "Patrol" adds none. The ASSERT stops the test before the indexing below if there
    // are fewer.
    ASSERT_EQ(log->Errors().size(), 2u);
    EXPECT_NE(log->Errors()[0].find("AI状态机错误 不存在状态Flee"), std::string::npos) << log->Errors()[0];
    EXPECT_NE(log->Errors()[1].find("不存在状态Flee"), std::string::npos) << log->Errors()[1];
    machine.Update(120);
    EXPECT_EQ(TakeCalls(), (Calls{"Patrol.Update 120"}));
}

TEST_F(AIFSMTest, PausedMachineKeepsItsStateAndResumesIt) {
    StartPatrolling();
    machine.SetRunningState(false);
    machine.Update(120);
    EXPECT_TRUE(TakeCalls().empty());
    machine.SetRunningState(true);
    machine.Update(120);
    EXPECT_EQ(TakeCalls(), (Calls{"Patrol.Update 120"}));
}

TEST_F(AIFSMTest, StopLeavesTheStateAndTheMachineStillRuns) {
    StartPatrolling();
    machine.Stop();
    EXPECT_EQ(TakeCalls(), (Calls{"Patrol.Exit"}));
    machine.Update(120);
    // With no current state, the update and the second Stop have nobody to call, and "Patrol.Exit"
    // is not repeated.
    machine.Stop();
    EXPECT_TRUE(TakeCalls().empty());
    EXPECT_TRUE(machine.IsRunning());
    EXPECT_EQ(machine.CurState(), nullptr);
}

TEST_F(AIFSMTest, StateChangedFromItsOwnUpdateRunsTheNewStateNextStep) {
    StartPatrolling();
    machine.State("Patrol")->changeOnUpdate = "Attack";
    machine.Update(120);
    // Attack is entered within this step but gets no Update from it; its first one comes with the
    // next call.
    EXPECT_EQ(TakeCalls(), (Calls{"Patrol.Update 120", "Patrol.Exit", "Attack.Enter"}));
    machine.Update(120);
    EXPECT_EQ(TakeCalls(), (Calls{"Attack.Update 120"}));
}

TEST_F(AIFSMTest, ATakenNameKeepsTheFirstState) {
    machine.Init(&owner);
    RecordingState* first = machine.State("Patrol");
    // Lives on the stack, so the machine must not keep it. AddState returns false for the taken
    // name, and the first object stays registered.
    RecordingState second;
    second.Init("Patrol", &machine, &owner);
    EXPECT_FALSE(machine.AddState(&second));
    EXPECT_EQ(machine.GetState("Patrol"), first);

    // A pooled state that cannot be added goes straight back to its pool, reset.
    EXPECT_EQ(machine.AddPooledState<RecordingState>("Attack", &owner), nullptr);
    // The object taken from the pool must not be the registered Attack, and it must carry no name
    // and no machine from the refused registration.
    auto* parked = Pools::Instance().SpawnClass<RecordingState>();
    EXPECT_NE(parked, machine.GetState("Attack"));
    EXPECT_TRUE(parked->StateName.empty());
    EXPECT_EQ(parked->Machine(), nullptr);
    Pools::Instance().DespawnClass(parked);
}

TEST_F(AIFSMTest, ClearReturnsTheStatesWithoutExitAndTheNextInitReusesThem) {
    StartPatrolling();
    // The pointers are taken before Clear, because names no longer resolve after it. The objects
    // can still be read, since the pool parks them instead of deleting them.
    RecordingState* patrol = machine.State("Patrol");
    RecordingState* attack = machine.State("Attack");
    machine.SetRunningState(false);
    machine.Clear();
    EXPECT_TRUE(TakeCalls().empty()) << "Clear calls no Exit";
    EXPECT_FALSE(machine.IsRunning());
    EXPECT_EQ(machine.CurState(), nullptr);
    for (RecordingState* parked : {patrol, attack}) {
        EXPECT_TRUE(parked->StateName.empty());
        EXPECT_EQ(parked->Machine(), nullptr);
        EXPECT_EQ(parked->Owner(), &owner) << "the owner stays until the next Init";
    }
    EXPECT_EQ(machine.GetState("Patrol"), nullptr);

    machine.Init(&owner);
    EXPECT_TRUE(machine.IsRunning());
    RecordingState* again[] = {machine.State("Patrol"), machine.State("Attack")};
    // Either pairing passes: what counts is that the same two objects come back, not the order in
    // which the pool hands them out.
    EXPECT_TRUE((again[0] == patrol && again[1] == attack) || (again[0] == attack && again[1] == patrol));
}

TEST_F(AIFSMTest, MachineDestroyedWithStatesDeletesThem) {
    int32_t aliveBefore = 0;
    {
        TestMachine doomed;
        doomed.Init(&owner);
        // Sampled after Init, while the machine holds its two states, so it makes no difference
        // whether they were new or reused. Leaving the block must lower the count by exactly 2;
        // states returned to the pool would leave it unchanged.
        aliveBefore = RecordingState::alive;
    }
    EXPECT_EQ(RecordingState::alive, aliveBefore - 2);
}

}  // namespace
}  // namespace game::testing
