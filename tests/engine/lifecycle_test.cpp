/*
 * Pins down the order in which the engine calls behaviour hooks across frames, activation,
 * destruction, exceptions, coroutines, application events and fixed steps. Recorders append
 * entries such as "A.Update" to a journal owned by the fixture; a test advances the engine with
 * Frame and then compares the journal with the expected sequence. The journal is cleared between
 * stages so that a comparison covers just the calls after that point. Behaviours that act or throw
 * from inside a hook disturb the engine in the middle of its work, and Ref values show when an
 * object has been destroyed.
 */
#include <functional>
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Task.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using ::testing::ElementsAre;

namespace {

// Runs a callback from its Update (once, or every frame).
class UpdateAction : public Behaviour {
public:
    explicit UpdateAction(std::function<void()> action, bool once = true) : m_Action(std::move(action)), m_Once(once) {}
    void Update() override {
        if (m_Action) {
            // The call runs on a local copy, so m_Action can be cleared first. With m_Once set, a
            // later Update finds it empty and does nothing.
            auto action = m_Action;
            if (m_Once) {
                m_Action = nullptr;
            }
            action();
        }
    }

private:
    std::function<void()> m_Action;
    bool m_Once;
};

class Thrower : public Behaviour {
public:
    void Update() override { throw std::runtime_error("update failed"); }
};

// A recorder that runs a callback (once) from its OnDisable.
class ActOnDisable : public Recorder {
public:
    ActOnDisable(std::vector<std::string>* journal, std::function<void()> action)
        : Recorder(journal), m_Action(std::move(action)) {}
    void OnDisable() override {
        Recorder::OnDisable();
        // Emptied before the call: if the action leads back into this hook, it doesn't run twice.
        if (auto action = std::exchange(m_Action, nullptr)) {
            action();
        }
    }

private:
    std::function<void()> m_Action;
};

class LifecycleTest : public EngineTest {
protected:
    std::vector<std::string> journal;

    Recorder* AddRecorder(const char* name) { return GameObject::Create(name)->AddComponent<Recorder>(&journal); }
};

TEST_F(LifecycleTest, AddedBetweenFramesAwakesAtOnceAndStartsInTheNextFrame) {
    Frame();
    AddRecorder("A");
    AddRecorder("B");
    // Awake and OnEnable run inside AddComponent, so A finishes both before B exists.
    EXPECT_THAT(journal, ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"));
    journal.clear();
    Frame();
    // Hooks run phase by phase over both behaviours, not object by object.
    EXPECT_THAT(journal, ElementsAre("A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsInTheNextFrame) {
    // The spawner was created first, so its Update adds Late before Early's Update runs. Late
    // awakes on the spot but gets neither Start nor Update in this frame, since the starts come
    // before the updates.
    GameObject::Create("Spawner")->AddComponent<UpdateAction>([this] { AddRecorder("Late"); });
    AddRecorder("Early");
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("Early.Start", "Late.Awake", "Late.OnEnable", "Early.Update", "Early.LateUpdate"));
    journal.clear();
    Frame();
    EXPECT_THAT(journal,
                ElementsAre("Late.Start", "Early.Update", "Late.Update", "Early.LateUpdate", "Late.LateUpdate"));
}

TEST_F(LifecycleTest, BehavioursUpdateInCreationOrderWhateverTheHierarchy) {
    Recorder* first = AddRecorder("First");
    Recorder* second = AddRecorder("Second");
    Recorder* third = AddRecorder("Third");
    third->transform()->SetParent(nullptr);
    // Moves that turn the tree order round: First ends up below Third and Second leads its
    // siblings. The update order must still be that of creation.
    first->transform()->SetParent(third->transform());
    second->transform()->SetAsFirstSibling();
    Frame();
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("First.Update", "Second.Update", "Third.Update", "First.LateUpdate",
                                     "Second.LateUpdate", "Third.LateUpdate"));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndDisabledBehavioursDoNotUpdate) {
    GameObject* object = GameObject::Create("Obj");
    object->SetActive(false);
    Recorder* recorder = object->AddComponent<Recorder>(&journal);
    Frame();
    EXPECT_TRUE(journal.empty());

    object->SetActive(true);
    EXPECT_THAT(journal, ElementsAre("Obj.Awake", "Obj.OnEnable"));
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("Obj.Start", "Obj.Update", "Obj.LateUpdate"));
    journal.clear();

    recorder->SetEnabled(false);
    Frame();
    recorder->SetEnabled(true);
    Frame();
    object->SetActive(false);
    // Disabling notes OnDisable at once and the next frame adds nothing; enabling notes OnEnable,
    // and the frame after it an Update and a LateUpdate but no second Start; deactivating the
    // object notes the last OnDisable.
    EXPECT_THAT(journal, ElementsAre("Obj.OnDisable", "Obj.OnEnable", "Obj.Update", "Obj.LateUpdate", "Obj.OnDisable"));
}

TEST_F(LifecycleTest, DisabledBeforeStartStartsWhenEnabledAgain) {
    Recorder* recorder = AddRecorder("R");
    // Disabled before its first frame, so the frame passes without a Start, which remains owed.
    recorder->SetEnabled(false);
    Frame();
    recorder->SetEnabled(true);
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("R.Start", "R.Update", "R.LateUpdate"));
}

TEST_F(LifecycleTest, ActivationReachesChildrenOfAnActivatedParent) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    parent->SetActive(false);
    child->AddComponent<Recorder>(&journal);
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_TRUE(child->activeSelf());

    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_THAT(journal, ElementsAre("Child.Awake", "Child.OnEnable"));

    journal.clear();
    GameObject* inactiveParent = GameObject::Create("Other");
    inactiveParent->SetActive(false);
    // Moving an active object under an inactive one disables it within SetParent, with no frame in
    // between.
    child->transform()->SetParent(inactiveParent->transform());
    EXPECT_THAT(journal, ElementsAre("Child.OnDisable"));
}

TEST_F(LifecycleTest, DestroyLeavesTheObjectInPlaceUntilTheEndOfTheFrame) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* first = GameObject::Create("First");
    GameObject* doomed = GameObject::Create("Doomed");
    GameObject* last = GameObject::Create("Last");
    for (GameObject* child : {first, doomed, last}) {
        child->transform()->SetParent(parent->transform());
    }
    GameObject* grandchild = GameObject::Create("Grandchild");
    grandchild->transform()->SetParent(doomed->transform());
    doomed->AddComponent<Recorder>(&journal);
    grandchild->AddComponent<Recorder>(&journal);
    Ref<GameObject> doomedRef = doomed;
    Ref<GameObject> grandchildRef = grandchild;

    std::vector<std::string> seenInLateUpdate;
    class Observer : public Behaviour {
    public:
        std::function<void()> onLate;
        void LateUpdate() override { onLate(); }
    };
    // Uses up the starts of Doomed and Grandchild, so that the journal checked below has none.
    Frame();
    auto* observer = GameObject::Create("Observer")->AddComponent<Observer>();
    observer->onLate = [&] {
        // Written as state, sibling index and whether the path still resolves: "alive:1:true"
        // means that Doomed still sits between First and Last with its child below it.
        seenInLateUpdate.push_back(fmt::format("{0}:{1}:{2}", doomedRef ? "alive" : "gone",
                                               doomedRef ? doomedRef->transform()->GetSiblingIndex() : -1,
                                               parent->transform()->Find("Doomed/Grandchild") != nullptr));
    };
    Frame();  // the observer starts
    GameObject::Create("Killer")->AddComponent<UpdateAction>([&] { Object::Destroy(doomedRef); });
    journal.clear();
    seenInLateUpdate.clear();
    Frame();  // the killer starts and destroys in its Update
    EXPECT_THAT(seenInLateUpdate, ElementsAre("alive:1:true"));
    EXPECT_FALSE(doomedRef);
    EXPECT_FALSE(grandchildRef);
    EXPECT_EQ(parent->transform()->childCount(), 2);
    EXPECT_EQ(last->transform()->GetSiblingIndex(), 1);
    // Both objects still get their Update and LateUpdate in the frame of the destroy. Then the
    // whole branch is disabled, parent first, before the first OnDestroy runs.
    EXPECT_THAT(journal,
                ElementsAre("Doomed.Update", "Grandchild.Update", "Doomed.LateUpdate", "Grandchild.LateUpdate",
                            "Doomed.OnDisable", "Grandchild.OnDisable", "Doomed.OnDestroy", "Grandchild.OnDestroy"));
}

TEST_F(LifecycleTest, DestroyBetweenFramesTakesEffectAtTheEndOfTheNextFrame) {
    Recorder* recorder = AddRecorder("R");
    Ref<Recorder> ref = recorder;
    Frame();
    Object::Destroy(recorder->gameObject());
    EXPECT_TRUE(ref);
    Frame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(GameObject::Find("R"), nullptr);
    // Using a reference to a destroyed object throws rather than calling into it.
    EXPECT_THROW(ref->enabled(), MissingReferenceException);
}

TEST_F(LifecycleTest, DelayedDestroyCountsScaledTime) {
    Ref<GameObject> object = GameObject::Create("Timed");
    Object::Destroy(object, 0.05f);
    // At 0.03 seconds the delay of 0.05 has not passed; the second frame brings the total to 0.06.
    Frame(0.03f);
    EXPECT_TRUE(object);
    Frame(0.03f);
    EXPECT_FALSE(object);
}

TEST_F(LifecycleTest, DestroyImmediateActsInsideTheCall) {
    GameObject* parent = GameObject::Create("Parent");
    Recorder* child = GameObject::Create("Child")->AddComponent<Recorder>(&journal);
    child->transform()->SetParent(parent->transform());
    Ref<Recorder> ref = child;
    journal.clear();
    Object::DestroyImmediate(child->gameObject());
    EXPECT_FALSE(ref);
    EXPECT_EQ(parent->transform()->childCount(), 0);
    EXPECT_THAT(journal, ElementsAre("Child.OnDisable", "Child.OnDestroy"));
}

TEST_F(LifecycleTest, AnAncestorDestroyedByADisableHookGivesEveryBehaviourOneOnDestroy) {
    GameObject* parent = GameObject::Create("Parent");
    parent->AddComponent<Recorder>(&journal);
    GameObject* child = GameObject::Create("Child", parent->transform());
    // Destroying the child disables it, and from that hook the parent is destroyed as well, while
    // the child's own destroy is still under way.
    child->AddComponent<ActOnDisable>(&journal, [&] { Object::DestroyImmediate(parent); });
    Ref<GameObject> parentRef = parent;
    journal.clear();
    Object::DestroyImmediate(child);
    EXPECT_FALSE(parentRef);
    // Child falls under both destroys yet gets one OnDisable and one OnDestroy. The frame that
    // follows must add nothing to this.
    EXPECT_THAT(journal, ElementsAre("Child.OnDisable", "Parent.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"));
    Frame();
    EXPECT_THAT(journal, ElementsAre("Child.OnDisable", "Parent.OnDisable", "Parent.OnDestroy", "Child.OnDestroy"));
}

TEST_F(LifecycleTest, BehavioursAddedDuringADestroyWalkGetNoHooks) {
    GameObject* parent = GameObject::Create("Parent");
    GameObject* first = GameObject::Create("First", parent->transform());
    GameObject* second = GameObject::Create("Second", parent->transform());
    second->AddComponent<Recorder>(&journal);
    // To an object whose turn has passed and to one whose turn is still to come.
    first->AddComponent<ActOnDisable>(&journal, [&] {
        first->AddComponent<Recorder>(&journal);
        second->AddComponent<Recorder>(&journal);
    });
    journal.clear();
    Object::DestroyImmediate(parent);
    Frame();
    // Recorders added by the hook leave no trace: an Awake from them would appear here, and
    // Second.OnDisable would appear twice if the late one were taken into the walk.
    EXPECT_THAT(journal, ElementsAre("First.OnDisable", "Second.OnDisable", "First.OnDestroy", "Second.OnDestroy"));
}

TEST_F(LifecycleTest, ComponentsAddedToADestroyedObjectNeverRun) {
    GameObject* object = GameObject::Create("Dead");
    Object::DestroyImmediate(object);
    Ref<Recorder> late = object->AddComponent<Recorder>(&journal);  // the memory lives until the frame ends
    Frame();
    Frame();  // nothing of it may be left in the update lists
    EXPECT_FALSE(late);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(CountLogs(LogType::Error), 1);
}

TEST_F(LifecycleTest, DestroyingAComponentRemovesOnlyIt) {
    GameObject* object = GameObject::Create("Obj");
    Recorder* recorder = object->AddComponent<Recorder>(&journal);
    Frame();
    journal.clear();
    Object::Destroy(recorder);
    // The destroy is deferred, so the component can still be found until the frame ends.
    EXPECT_EQ(object->GetComponent<Recorder>(), recorder);
    Frame();
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    EXPECT_TRUE(Ref<GameObject>(object));
    EXPECT_THAT(journal, ElementsAre("Obj.Update", "Obj.LateUpdate", "Obj.OnDisable", "Obj.OnDestroy"));

    // A transform can't be destroyed apart from its object: the call logs an error and the object
    // lives on.
    Object::Destroy(object->transform());
    EXPECT_EQ(CountLogs(LogType::Error), 1);
    Frame();
    EXPECT_NE(GameObject::Find("Obj"), nullptr);
}

TEST_F(LifecycleTest, ABehaviourMayDestroyItsOwnObjectInsideItsUpdate) {
    class SelfDestroyer : public Behaviour {
    public:
        int updates = 0;
        void Update() override {
            Object::DestroyImmediate(gameObject());
            ++updates;  // the memory stays valid until the frame ends
        }
    };
    // Held as a Ref because the component may be gone from memory after the frame, when a plain
    // pointer could not be asked.
    Ref<SelfDestroyer> destroyer = GameObject::Create("Self")->AddComponent<SelfDestroyer>();
    Frame();
    EXPECT_FALSE(destroyer);
}

TEST_F(LifecycleTest, AnExceptionInOneUpdateIsLoggedAndTheOthersStillRun) {
    AddRecorder("Before");
    GameObject::Create("Thrower")->AddComponent<Thrower>();
    // Created after the thrower, so its Update shows that the loop went on past the exception.
    AddRecorder("After");
    Frame();
    EXPECT_THAT(journal,
                ::testing::IsSupersetOf({"Before.Update", "After.Update", "Before.LateUpdate", "After.LateUpdate"}));
    ASSERT_EQ(CountLogs(LogType::Exception), 1);
    for (const auto& entry : logs) {
        if (entry.type == LogType::Exception) {
            EXPECT_EQ(entry.message, "std::runtime_error: update failed");
        }
    }
}

TEST_F(LifecycleTest, ExceptionsFromOtherHooksAreContainedToo) {
    class FailingAwake : public Behaviour {
    public:
        void Awake() override { throw std::logic_error("awake"); }
        void Start() override { throw std::logic_error("start"); }
        void OnDestroy() override { throw std::logic_error("destroy"); }
    };
    // Awake throws inside AddComponent, yet the component is returned and stays alive.
    Ref<FailingAwake> failing = GameObject::Create("F")->AddComponent<FailingAwake>();
    EXPECT_TRUE(failing);
    Frame();
    Object::DestroyImmediate(failing->gameObject());
    EXPECT_FALSE(failing);
    // One from Awake in AddComponent, one from Start in the frame and one from OnDestroy in
    // DestroyImmediate.
    EXPECT_EQ(CountLogs(LogType::Exception), 3);
}

TEST_F(LifecycleTest, RoutineContinuationsRunBetweenUpdateAndLateUpdate) {
    struct Routine : Recorder {
        using Recorder::Recorder;
        // Nothing awaits the task, so it is handed to Forget and goes on by itself after Start
        // returns.
        void Start() override { tasks::Forget(Run()); }
        tasks::Task<> Run() {
            for (;;) {
                // Without this suspension the endless loop would never give control back to the
                // frame.
                co_await tasks::Yield();
                Note("Routine");
            }
        }
    };
    GameObject::Create("R")->AddComponent<Routine>(&journal);
    Frame();
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("R.Update", "R.Routine", "R.LateUpdate"));
}

TEST_F(LifecycleTest, AFailingRoutineIsLoggedAndTheFrameGoesOn) {
    struct FailingRoutine : Behaviour {
        void Start() override { tasks::Forget(Run()); }
        tasks::Task<> Run() {
            // Suspends first, so that the exception comes from a resumed routine and not from
            // within Start.
            co_await tasks::Yield();
            throw std::runtime_error("routine failed");
        }
    };
    GameObject::Create("F")->AddComponent<FailingRoutine>();
    AddRecorder("R");
    Frame();
    journal.clear();
    Frame();
    EXPECT_THAT(journal, ElementsAre("R.Update", "R.LateUpdate"));
    ASSERT_EQ(CountLogs(LogType::Exception), 1);
}

TEST_F(LifecycleTest, ApplicationEventsReachBehavioursOfActiveObjects) {
    AddRecorder("Active");
    // Awake has already run here, and deactivating notes OnDisable before the journal is cleared.
    // That is why quitting later gives Hidden an OnDestroy but no OnDisable.
    AddRecorder("Hidden")->gameObject()->SetActive(false);
    journal.clear();
    Engine::Pause(true);
    // A repeated state is not reported: two calls with true leave one entry.
    Engine::Pause(true);
    Engine::Pause(false);
    Engine::Focus(false);
    EXPECT_THAT(journal, ElementsAre("Active.Pause(true)", "Active.Pause(false)", "Active.Focus(false)"));
    journal.clear();
    Engine::Quit();
    EXPECT_FALSE(Application::isPlaying());
    EXPECT_THAT(journal, ElementsAre("Active.Quit", "Active.OnDisable", "Active.OnDestroy", "Hidden.OnDestroy"));
}

TEST_F(LifecycleTest, FixedStepsRunAsTheyFallDueOnScaledTime) {
    struct Counter : Behaviour {
        int steps = 0;
        float seenDelta = 0.0f;
        void FixedUpdate() override {
            ++steps;
            // Inside a fixed step the delta reads as the step length, 0.02, and not the frame's
            // 0.05.
            seenDelta = Time::deltaTime();
        }
    };
    auto* counter = GameObject::Create("C")->AddComponent<Counter>();
    Time::SetFixedDeltaTime(0.02f);
    Frame(0.05f);  // steps at 0.02 and 0.04 (Start precedes them in the same frame)
    EXPECT_EQ(counter->steps, 2);
    EXPECT_FLOAT_EQ(counter->seenDelta, 0.02f);
    Frame(0.05f);  // 0.06, 0.08, 0.10
    EXPECT_EQ(counter->steps, 5);
    // With scaled time at a standstill no further step falls due, so the count stays at 5.
    Time::SetTimeScale(0.0f);
    Frame(0.05f);
    EXPECT_EQ(counter->steps, 5);
}

}  // namespace
