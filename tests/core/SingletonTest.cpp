#include <algorithm>
#include <atomic>
#include <latch>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/boot/DoMain.h"
#include "core/boot/TSingleton.h"
#include "core/boot/TSingletonComponent.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "tests/core/EngineFixture.h"
#include "tests/core/LogCapture.h"

namespace game {
namespace {

std::vector<std::string> g_Cleared;

// A plain singleton that notes its Clear calls; Tag makes each test's types distinct.
template <class Tag, EResetOrderRole Role = EResetOrderRole::None>
struct Noted : TSingleton<Noted<Tag, Role>>, IClear {
    static constexpr EResetOrderRole ResetOrderRole = Role;
    static std::string_view TypeName() { return Tag::Name; }
    void Clear() override { g_Cleared.emplace_back(Tag::Name); }
};

#define NOTED_TAG(tag)                            \
    struct tag {                                  \
        static constexpr const char* Name = #tag; \
    }

// Names of this test's entries, in registry order: the live ones, or also those of
// destroyed components (which an earlier run of the test may have left).
enum class Entries { Live, All };
std::vector<std::string> RegistryNames(const std::vector<std::string>& mine, Entries which = Entries::Live) {
    std::vector<std::string> names;
    for (const auto& entry : DoMain::SingletonClearList()) {
        const bool live = !entry.isAlive || entry.isAlive();
        if ((live || which == Entries::All) && std::find(mine.begin(), mine.end(), entry.typeName) != mine.end()) {
            names.push_back(entry.typeName);
        }
    }
    return names;
}

std::vector<std::string> ClearedOf(const std::vector<std::string>& mine) {
    std::vector<std::string> cleared;
    for (const auto& name : g_Cleared) {
        if (std::find(mine.begin(), mine.end(), name) != mine.end()) {
            cleared.push_back(name);
        }
    }
    return cleared;
}

class SingletonTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_Cleared.clear();
        DoMain::SetUnloadUnusedAssets([this] { ++unloads; });
    }
    void TearDown() override { DoMain::SetUnloadUnusedAssets(nullptr); }
    int unloads = 0;
};

NOTED_TAG(EarlyWindow);
NOTED_TAG(LateSpine);

TEST_F(SingletonTest, SkeletalManagerCreatedLaterIsAppendedBehindTheWindowManager) {
    Noted<EarlyWindow, EResetOrderRole::WindowManager>::Instance();
    Noted<LateSpine, EResetOrderRole::SkeletalManager>::Instance();
    const std::vector<std::string> mine{"EarlyWindow", "LateSpine"};
    EXPECT_EQ(RegistryNames(mine), mine);
}

NOTED_TAG(Failing);
NOTED_TAG(AfterFailing);

struct FailingClear : TSingleton<FailingClear>, IClear {
    static std::string_view TypeName() { return "FailingClear"; }
    static inline bool armed = false;
    void Clear() override {
        g_Cleared.emplace_back("FailingClear");
        if (armed) {
            throw std::runtime_error("cannot clear");
        }
    }
};

TEST_F(SingletonTest, FailingClearIsLoggedTheRestStillRunsThenItIsRaised) {
    FailingClear::Instance();
    Noted<AfterFailing>::Instance();
    testing::LogCapture log;
    FailingClear::armed = true;
    EXPECT_THROW(DoMain::ClearAll(), std::runtime_error);
    FailingClear::armed = false;

    EXPECT_EQ(ClearedOf({"FailingClear", "AfterFailing"}), (std::vector<std::string>{"FailingClear", "AfterFailing"}));
    EXPECT_EQ(unloads, 1);
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"DoMain.ClearAllSingleton: FailingClear.Clear failed: cannot clear"});
}

NOTED_TAG(Spawned);

struct Spawner : TSingleton<Spawner>, IClear {
    static std::string_view TypeName() { return "Spawner"; }
    void Clear() override {
        g_Cleared.emplace_back("Spawner");
        Noted<Spawned>::Instance();
    }
};

TEST_F(SingletonTest, SingletonCreatedDuringAPassWaitsForTheNextReset) {
    Spawner::Instance();
    DoMain::ClearAllSingleton();
    EXPECT_EQ(ClearedOf({"Spawner", "Spawned"}), std::vector<std::string>{"Spawner"});
    g_Cleared.clear();
    DoMain::ClearAllSingleton();
    EXPECT_EQ(ClearedOf({"Spawner", "Spawned"}), (std::vector<std::string>{"Spawner", "Spawned"}));
    EXPECT_EQ(unloads, 0);
    Spawner::DestroyInstanceForTests();
    Noted<Spawned>::DestroyInstanceForTests();
    EXPECT_TRUE(RegistryNames({"Spawner", "Spawned"}).empty());
}

// Racing first accesses: one construction, one instance, one registry entry per type.
template <int N>
struct Racer : TSingleton<Racer<N>>, IClear {
    static inline std::atomic<int> constructed{0};
    static std::string_view TypeName() { return "Racer"; }
    Racer() { constructed.fetch_add(1); }
    void Clear() override {}
};

template <int N>
void RaceOnce(std::vector<std::string>& failures) {
    constexpr int kThreads = 4;
    std::latch start(kThreads);
    std::vector<Racer<N>*> seen(kThreads, nullptr);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            seen[static_cast<std::size_t>(t)] = &Racer<N>::Instance();
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    bool sameInstance = std::all_of(seen.begin(), seen.end(), [&](auto* p) { return p == seen[0]; });
    if (!sameInstance || Racer<N>::constructed.load() != 1) {
        failures.push_back("racer " + std::to_string(N));
    }
}

template <int... N>
void RaceAll(std::vector<std::string>& failures, std::integer_sequence<int, N...>) {
    (RaceOnce<N>(failures), ...);
}

TEST(SingletonRaceTest, RacingFirstAccessesCreateOneInstanceAndOneEntry) {
    constexpr int kTypes = 64;
    std::vector<std::string> failures;
    RaceAll(failures, std::make_integer_sequence<int, kTypes>{});
    EXPECT_TRUE(failures.empty()) << failures.front();
    EXPECT_EQ(RegistryNames({"Racer"}).size(), static_cast<std::size_t>(kTypes));
}

struct Fragile : TSingleton<Fragile>, IClear {
    static inline bool fail = true;
    Fragile() {
        if (fail) {
            throw std::runtime_error("not yet");
        }
    }
    void Clear() override {}
};

TEST(SingletonFailureTest, ThrowingConstructorLeavesNoInstanceAndTheNextAccessRetries) {
    Fragile::fail = true;
    EXPECT_THROW(Fragile::Instance(), std::runtime_error);
    Fragile::fail = false;
    Fragile& created = Fragile::Instance();
    EXPECT_EQ(&Fragile::Instance(), &created);
    Fragile::DestroyInstanceForTests();
}

// A component singleton that notes its Clear calls.
template <class Tag, EResetOrderRole Role = EResetOrderRole::None>
struct NotedComponent : TSingletonComponent<NotedComponent<Tag, Role>>, IClear {
    static constexpr EResetOrderRole ResetOrderRole = Role;
    static std::string_view TypeName() { return Tag::Name; }
    void Clear() override { g_Cleared.emplace_back(Tag::Name); }
};

class ComponentSingletonTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_Cleared.clear();
        DoMain::SetUnloadUnusedAssets([this] { ++unloads; });
    }
    void TearDown() override {
        DoMain::SetUnloadUnusedAssets(nullptr);
        EngineTest::TearDown();
    }
    int unloads = 0;
};

NOTED_TAG(OrderA);
NOTED_TAG(SpineManager);
NOTED_TAG(OrderB);
NOTED_TAG(UIBatteManager);

TEST_F(ComponentSingletonTest, WindowManagerTakesTheSkeletalManagerBehindIt) {
    using A = Noted<OrderA>;
    using Spine = NotedComponent<SpineManager, EResetOrderRole::SkeletalManager>;
    using B = Noted<OrderB>;
    using Window = Noted<UIBatteManager, EResetOrderRole::WindowManager>;
    A& a = A::Instance();
    Spine::Instance();
    B::Instance();
    Window::Instance();
    EXPECT_EQ(&A::GetInstance(), &a);

    const std::vector<std::string> mine{"OrderA", "SpineManager", "OrderB", "UIBatteManager"};
    const std::vector<std::string> expected{"OrderA", "OrderB", "UIBatteManager", "SpineManager"};
    EXPECT_EQ(RegistryNames(mine), expected);

    DoMain::ClearAll();
    EXPECT_EQ(ClearedOf(mine), expected);
    EXPECT_EQ(unloads, 1);

    // A reset keeps the instances and their entries.
    EXPECT_EQ(&A::Instance(), &a);
    EXPECT_EQ(RegistryNames(mine), expected);
}

NOTED_TAG(HostedManager);

TEST_F(ComponentSingletonTest, InstanceLivesOnItsOwnPersistentObject) {
    using Hosted = NotedComponent<HostedManager>;
    Hosted& hosted = Hosted::Instance();
    EXPECT_EQ(&Hosted::GetInstance(), &hosted);
    EXPECT_EQ(hosted.gameObject()->name(), "HostedManager");
    EXPECT_EQ(hosted.gameObject()->scene()->name(), "DontDestroyOnLoad");
    EXPECT_EQ(RegistryNames({"HostedManager"}).size(), 1u);

    // A second component of the type is left alone.
    auto* second = engine::GameObject::Create("Other")->AddComponent<Hosted>();
    EXPECT_EQ(&Hosted::Instance(), &hosted);
    EXPECT_NE(second, &hosted);
}

NOTED_TAG(SceneManagerStandIn);

TEST_F(ComponentSingletonTest, ComponentPlacedInASceneIsAdoptedButNotReset) {
    using Placed = NotedComponent<SceneManagerStandIn>;
    engine::GameObject* object = engine::GameObject::Create("Placed in the scene");
    Placed* placed = object->AddComponent<Placed>();
    EXPECT_EQ(Placed::Existing(), placed);
    EXPECT_EQ(&Placed::Instance(), placed);
    EXPECT_NE(object->scene()->name(), "DontDestroyOnLoad");
    EXPECT_TRUE(RegistryNames({"SceneManagerStandIn"}).empty());
    DoMain::ClearAll();
    EXPECT_TRUE(ClearedOf({"SceneManagerStandIn"}).empty());
}

NOTED_TAG(Rebuilt);

TEST_F(ComponentSingletonTest, DestroyedInstanceIsRebuiltAndItsOldEntrySkipped) {
    using Manager = NotedComponent<Rebuilt>;
    Manager& first = Manager::Instance();
    engine::GameObject* firstObject = first.gameObject();
    engine::Ref<engine::GameObject> firstRef(firstObject);
    first.DestroyInstance();
    EXPECT_FALSE(firstRef);

    const std::size_t before = RegistryNames({"Rebuilt"}, Entries::All).size();
    Manager& second = Manager::Instance();
    EXPECT_TRUE(second.gameObject()->IsAlive());
    EXPECT_EQ(RegistryNames({"Rebuilt"}, Entries::All).size(), before + 1) << "the old entry stays";
    EXPECT_EQ(RegistryNames({"Rebuilt"}).size(), 1u);
    DoMain::ClearAll();
    EXPECT_EQ(ClearedOf({"Rebuilt"}), std::vector<std::string>{"Rebuilt"});
}

NOTED_TAG(LookedUp);

// The frame driver asks every frame whether a battle manager exists: the answer must
// neither make one nor outlive the one it names, however that one goes.
TEST_F(ComponentSingletonTest, ExistingNamesTheLiveInstanceWithoutMakingOne) {
    using Manager = NotedComponent<LookedUp>;
    EXPECT_EQ(Manager::Existing(), nullptr);
    EXPECT_EQ(engine::GameObject::Find("LookedUp"), nullptr);
    EXPECT_TRUE(RegistryNames({"LookedUp"}).empty());

    Manager& first = Manager::Instance();
    EXPECT_EQ(Manager::Existing(), &first);
    first.DestroyInstance();
    EXPECT_EQ(Manager::Existing(), nullptr);

    Manager& second = Manager::Instance();
    EXPECT_EQ(Manager::Existing(), &second);
    engine::Object::DestroyImmediate(second.gameObject());
    EXPECT_EQ(Manager::Existing(), nullptr);
}

}  // namespace
}  // namespace game
