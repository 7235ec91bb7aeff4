#pragma once

// A fresh engine and pool manager (past its first release check) per test, on a server clock that moves only when
// the test moves it, with object templates served by a fake whose loads the test
// completes by hand.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/pool/AnimatedComponents.h"
#include "core/pool/IPrefabSource.h"
#include "core/pool/IServerClock.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/tasks/Task.h"
#include "tests/core/EngineFixture.h"

namespace game::testing {

class ManualServerClock final : public IServerClock {
public:
    std::int64_t GetServerTime() const override { return now; }
    std::int64_t now = 0;
};

struct FakeAnimator : engine::Behaviour {};
struct FakeSkeleton : engine::Behaviour {};
struct FakeParticles : engine::Behaviour {
    static void StopAndClear(FakeParticles& particles) {
        particles.playing = false;
        particles.particleCount = 0;
    }
    bool playing = true;
    int particleCount = 5;
};

// Instances of a template: a root with an animator and particles, and one child with
// a skeletal animation.
class FakePrefabs final : public IPrefabSource {
public:
    struct Load {
        std::string path;
        tasks::CompletionSource<engine::Ref<engine::GameObject>> source;
    };

    tasks::Task<engine::Ref<engine::GameObject>> LoadPrefab(const std::string& path) override {
        pending.push_back({path, tasks::CompletionSource<engine::Ref<engine::GameObject>>::Rent()});
        return pending.back().source.Task();
    }
    void DestroyPrefab(engine::GameObject* instance) override {
        destroyed.push_back(instance->GetInstanceID());
        engine::Object::Destroy(instance);
    }

    static engine::GameObject* Instantiate(const std::string& path) {
        engine::GameObject* root = engine::GameObject::Create(path);
        root->AddComponent<FakeAnimator>();
        root->AddComponent<FakeParticles>();
        engine::GameObject* child = engine::GameObject::Create("child");
        child->transform()->SetParent(root->transform(), false);
        child->AddComponent<FakeSkeleton>();
        return root;
    }

    // Completes the oldest pending load with a new instance (or with none).
    engine::GameObject* CompleteNext(bool fails = false) {
        Load load = pending.front();
        pending.erase(pending.begin());
        engine::GameObject* instance = fails ? nullptr : Instantiate(load.path);
        load.source.TrySetResult(engine::Ref<engine::GameObject>(instance));
        return instance;
    }

    std::vector<Load> pending;
    std::vector<std::int32_t> destroyed;
};

class PoolTest : public EngineTest {
protected:
    using ObjectPoolManager = BrennoAsset::ObjectPoolManager;

    void SetUp() override {
        EngineTest::SetUp();
        // Later than any check time a previous test left in the process-wide cache.
        static std::int64_t base = 1'000'000'000'000;
        base += 1'000'000'000;
        clock.now = base;
        ServerClock::Install(&clock);
        PrefabSource::Install(&prefabs);
        AnimatedComponents::RegisterSwitchable<FakeAnimator>();
        AnimatedComponents::RegisterSwitchable<FakeSkeleton>();
        AnimatedComponents::RegisterParticles<FakeParticles, &FakeParticles::StopAndClear>();
        // The manager's first release check runs in its first frame.
        Pools();
        Frame();
    }

    void TearDown() override {
        while (!prefabs.pending.empty()) {
            prefabs.CompleteNext(true);
        }
        EngineTest::TearDown();
        PrefabSource::Install(nullptr);
        ServerClock::Install(nullptr);
    }

    static ObjectPoolManager& Pools() { return ObjectPoolManager::Instance(); }
    static void Frame() { engine::Engine::Frame(0.02f); }

    // Moves the clock by `ms` and runs one frame (the manager's frame step).
    void FrameAfter(std::int64_t ms) {
        clock.now += ms;
        Frame();
    }

    ManualServerClock clock;
    FakePrefabs prefabs;
};

}  // namespace game::testing
