// Load handles: ids, replacement through oldLoadId, releases, the sweep on scaled time,
// the numbered getters and the instances they hand out.

#include <gmock/gmock.h>

#include "tests/assets/AssetsFixture.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/TextAsset.h"

namespace assetstest {
namespace {

using engine::GameObject;
using engine::Time;
using game::AssetsManager;

constexpr const char* kNoticePanel = "UI/Prefabs/NoticePanel.prefab";

// Prepares the content but starts no manager; each test starts its own, so one of them can stop
// the clock before the manager exists.
class Handles : public AssetsTest {
protected:
    void SetUp() override {
        AssetsTest::SetUp();
        UseContent();
    }
};

TEST_F(Handles, AReplacedPrefabRequestNeverCallsBackAndItsInstanceIsDestroyed) {
    AssetsManager& manager = StartManager();
    manager.AddPathCache(kNoticePanel, 7);
    GameObject* parent = GameObject::Create("Parent");
    std::vector<engine::Ref<GameObject>> firstGot, secondGot;
    int64_t firstId = 0;
    int64_t secondId = 0;
    manager.GetPrefab(
        7, parent->transform(), [&](GameObject* panel) { firstGot.emplace_back(panel); },
        [&](int64_t id) { firstId = id; }, 0);
    EXPECT_EQ(firstId, 1) << "the id is handed out before loading starts";
    // Passing firstId as the old load replaces that request. No frame has run since it was made,
    // so it is still loading and must never reach its callback.
    manager.GetPrefab(
        7, parent->transform(), [&](GameObject* panel) { secondGot.emplace_back(panel); },
        [&](int64_t id) { secondId = id; }, firstId);
    EXPECT_EQ(secondId, 2);
    ASSERT_TRUE(PumpUntil([&] { return !secondGot.empty(); }));
    EXPECT_TRUE(firstGot.empty());
    EXPECT_EQ(manager.AssetHandles().Find(firstId), nullptr);
    // One child means that the replaced request left no instance of its own under the parent.
    ASSERT_EQ(parent->transform()->childCount(), 1);
    EXPECT_EQ(parent->transform()->GetChild(0)->gameObject(), secondGot[0].get());
    EXPECT_EQ(secondGot[0]->name(), "NoticePanel(Clone)");
    EXPECT_EQ(manager.AssetIDPaths().at(secondGot[0]->GetInstanceID()), kNoticePanel);

    const int handles = manager.AssetHandles().Count();
    // Id 0 and an id already released are both ignored, so the number of handles stays the same.
    manager.Unload(0);
    manager.Unload(firstId);
    EXPECT_EQ(manager.AssetHandles().Count(), handles);

    // Releasing the getter's handle destroys its instance and forgets it.
    const int32_t instanceId = secondGot[0]->GetInstanceID();
    manager.Unload(secondId);
    EXPECT_EQ(manager.AssetIDPaths().count(instanceId), 0u);
    // The path entry goes at once, but the object is destroyed only when the frame runs. That is
    // why its instance id was read beforehand.
    Frame();
    EXPECT_FALSE(secondGot[0]);
    EXPECT_EQ(parent->transform()->childCount(), 0);
}

TEST_F(Handles, LoadPrefabKeepsItsInstanceWhenTheHandleWasReleasedWhileLoading) {
    AssetsManager& manager = StartManager();
    auto task = manager.LoadPrefab(kNoticePanel, nullptr, 0);
    // A fresh manager numbers its loads from 1, so this releases the load just started, before its
    // task is awaited.
    manager.Unload(1);
    engine::Ref<GameObject> instance = Await(std::move(task));
    Frame();
    ASSERT_TRUE(instance);
    EXPECT_EQ(manager.AssetHandles().Count(), 0);
    EXPECT_EQ(instance->transform()->childCount(), 3);

    // With its handle gone, no later handle release can reach this instance, so the caller has to
    // destroy it. The second call below passes the emptied reference and only logs a warning.
    manager.DestroyPrefab(instance.get());
    Frame();
    EXPECT_FALSE(instance);
    manager.DestroyPrefab(instance.get());
    EXPECT_EQ(Logged("尝试销毁一个空的GameObject", engine::LogType::Warning), 1);
}

TEST_F(Handles, NumberedGettersNeedARegisteredNumber) {
    AssetsManager& manager = StartManager();
    manager.AddPathCache("UI/Icons/logo.png", 3);
    EXPECT_THROW(manager.AddPathCache("UI/Icons/star.png", 3), game::ArgumentException);

    bool called = false;
    // Either callback would set the flag. A number without a path must hand out no id, deliver
    // nothing and leave no handle; the failure shows only as a logged exception.
    manager.GetTexture(
        99, [&](engine::Texture2D*) { called = true; }, [&](int64_t) { called = true; }, 0, nullptr);
    Frame();
    EXPECT_FALSE(called);
    EXPECT_EQ(manager.AssetHandles().Count(), 0);
    EXPECT_EQ(Logged("No game path is registered under the number 99", engine::LogType::Exception), 1);

    engine::Ref<engine::Sprite> sprite;
    manager.GetTextureToSprite(
        3, [&](engine::Sprite* loaded) { sprite = loaded; }, nullptr, 0, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return static_cast<bool>(sprite); }));
    EXPECT_EQ(sprite->name(), "logo") << "the first registration stays";

    auto fallback = Await(manager.GetSpriteNative(""));
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->name(), "error");
}

TEST_F(Handles, AComponentsHandleGoesAtTheFirstSweepAfterMoreThanASecondOfScaledTime) {
    // Standing time: nothing accumulates while the load runs, and no sweep runs at all.
    Time::SetTimeScale(0.0f);
    // The cap on a frame's time lies above the 0.5 s frames used below, so each counts in full.
    Time::SetMaximumDeltaTime(1.0f);
    AssetsManager& manager = StartManager();
    GameObject* holder = GameObject::Create("Holder");
    bool delivered = false;
    const int64_t id = manager.LoadAssetAsync<engine::TextAsset>(
        "Texts/notice.txt", [&](engine::TextAsset*) { delivered = true; }, holder->transform(), 0);
    ASSERT_TRUE(PumpUntil([&] { return delivered; }));
    // The holder goes while time stands still. The four frames of 0.5 s after it add 0 s of scaled
    // time, so its handle stays although nothing owns it any more.
    engine::Object::Destroy(holder);
    for (int i = 0; i < 4; ++i) Frame(0.5f);
    EXPECT_NE(manager.AssetHandles().Find(id), nullptr) << "time scale 0: no sweep";

    Time::SetTimeScale(1.0f);
    // The two halves add up to exactly 1.0 s, and the sweep wants more than that. The third frame
    // brings 1.5 s and releases the handle. A limit that let 1.0 s through would fail here.
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_NE(manager.AssetHandles().Find(id), nullptr) << "exactly 1.0 s: no sweep yet";
    EXPECT_NE(Bundle(kTexts), nullptr);
    Frame(0.5f);
    EXPECT_EQ(manager.AssetHandles().Find(id), nullptr);
    EXPECT_EQ(Bundle(kTexts), nullptr) << "the release went through to the bundle";
}

TEST_F(Handles, WhatGoesOrArrivesAfterAQuietSweepIsReleasedByTheNext) {
    AssetsManager& manager = StartManager();
    // More than a second of scaled time: at least one sweep.
    const auto sweep = [&] {
        // Five frames of 0.25 s make 1.25 s.
        for (int i = 0; i < 5; ++i) Frame(0.25f);
    };
    GameObject* holder = GameObject::Create("Holder");
    bool delivered = false;
    const int64_t held = manager.LoadAssetAsync<engine::TextAsset>(
        "Texts/notice.txt", [&](engine::TextAsset*) { delivered = true; }, holder->transform(), 0);
    ASSERT_TRUE(PumpUntil([&] { return delivered; }));
    // The sweeps run with the holder alive, so they find nothing to release. The rest of the test
    // shows that such a quiet sweep does not keep later ones from looking again.
    sweep();
    sweep();  // nothing gone, nothing delivered since the last
    ASSERT_NE(manager.AssetHandles().Find(held), nullptr) << "its holder lives";

    // A delivery of nothing, with no object gone.
    EXPECT_FALSE(Await(manager.LoadAsset<engine::Texture2D>("UI/Nowhere/none.png", nullptr, 0), 0.0f));
    // One handle is the held text, the other the load that delivered nothing. It was awaited in
    // frames of no time, so no sweep could release it before this check.
    EXPECT_EQ(manager.AssetHandles().Count(), 2);
    sweep();
    EXPECT_EQ(manager.AssetHandles().Count(), 1) << "the empty delivery is released";

    sweep();
    engine::Object::Destroy(holder);
    // Destruction takes effect at the frame's end; a frame of 0 s lets that happen without adding
    // to the sweep's time.
    Frame(0.0f);  // gone at the frame's end, before the next sweep's second begins
    sweep();
    EXPECT_EQ(manager.AssetHandles().Find(held), nullptr) << "its holder is gone";
}

}  // namespace
}  // namespace assetstest
