/*
 * Runs the character manager against prefabs built in code, whose loads stay pending until the
 * test calls Deliver. That lets a test act on a handle before its character exists, then complete
 * the load and look at the item, its game object and the pool. The fixture installs the prefab
 * source, fills the model and voice tables, starts the sound manager and records each reported
 * voice row. Frames moves time for animations and fades, while Count checks logged messages.
 * Together the tests follow a character from request through pending operations and display to
 * recycling or the global reset.
 */
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/boot/DoMain.h"
#include "core/boot/TSingleton.h"
#include "core/pool/IPrefabSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/tasks/Task.h"
#include "services/characters/SpineManager.h"
#include "tests/device/SoundFixture.h"

namespace {

using game::SpineItemBase;
using game::SpineManager;

// Two animations suffice: a one-second idle that turns the head by up to 10, and a 0.4-second wave
// that moves no bones and ends within a few frames.
const char* kGirl = R"({
  "skeleton": "girl",
  "bones": [ {"name": "root"}, {"name": "head", "parent": "root", "y": 50} ],
  "animations": [
    {"name": "idle", "duration": 1, "bones": {"head": {"rotate": [{"time": 0, "value": 0}, {"time": 1, "value": 10}]}}},
    {"name": "wave", "duration": 0.4} ] })";

std::shared_ptr<const skeleton::SkeletonData> Girl() {
    // The bytes belong to a local string, so the parsed data must not point into them.
    const std::string text = kGirl;
    return skeleton::SkeletonData::Parse({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

// Character templates built in code; each load waits until the test delivers it.
class TestPrefabs final : public game::IPrefabSource {
public:
    tasks::Task<engine::Ref<engine::GameObject>> LoadPrefab(const std::string& path) override {
        // The source is stored with its path and the task stays incomplete, which keeps the
        // manager in its loading state until Deliver.
        auto source = tasks::CompletionSource<engine::Ref<engine::GameObject>>::Rent();
        waiting.push_back({path, source});
        return source.Task();
    }
    void DestroyPrefab(engine::GameObject* instance) override { engine::Object::Destroy(instance); }

    // Completes the oldest load.
    engine::GameObject* Deliver() {
        auto [path, source] = waiting.front();
        // Taken off the queue before it completes, because completing resumes the waiting code,
        // which may ask for another load.
        waiting.pop_front();
        engine::GameObject* go = path == "Spine/ui_girl" ? UiGirl() : WorldGirl();
        source.TrySetResult(engine::Ref<engine::GameObject>(go));
        return go;
    }

    static engine::GameObject* UiGirl() {
        auto* root = engine::GameObject::Create<engine::RectTransform>("ui_girl");
        auto* rect = static_cast<engine::RectTransform*>(root->transform());
        // The fade test expects a render texture of the same width, 300.
        rect->SetSizeDelta({300.0f, 600.0f});
        auto* graphic = root->AddComponent<skeleton::SkeletonGraphic>();
        graphic->startingAnimation = "idle";
        graphic->SetSkeletonData(Girl());
        // Child order matters: parts before "RoleShowRect" become clickable and "3" after it does
        // not. The marker itself gets no raycast component.
        for (const char* name : {"1", "2", "RoleShowRect", "3"}) {
            auto* part = engine::GameObject::Create<engine::RectTransform>(name);
            part->transform()->SetParent(root->transform(), false);
            if (std::string(name) != "RoleShowRect") part->AddComponent<game::Empty4Raycast>();
        }
        return root;
    }

    static engine::GameObject* WorldGirl() {
        auto* root = engine::GameObject::Create("world_girl");
        auto* anim = root->AddComponent<skeleton::SkeletonAnimation>();
        anim->SetAnimationName("idle");
        anim->loop = true;
        anim->SetSkeletonData(Girl());
        return root;
    }

    struct Waiting {
        std::string path;
        tasks::CompletionSource<engine::Ref<engine::GameObject>> source;
    };
    std::deque<Waiting> waiting;
};

class SpineManagerTest : public devicetest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        // Installed as a bare pointer to a member, so TearDown removes it before the fixture is
        // destroyed.
        game::PrefabSource::Install(&prefabs);
        // The base TableOf is named outright because these rows are full Lua tables and don't need
        // the Row helper of SoundTest. Model 1 is a UI character, model 2 a world one.
        game::CSV::CSVModelConfig::InitConfig(ServicesTest::TableOf(R"({
            [1] = { ConfigID = 1, MType = 1, ModelPath = "Spine/ui_girl", AnimPath = 0 },
            [2] = { ConfigID = 2, MType = 2, ModelPath = "Spine/world_girl", AnimPath = 0 } })"));
        // Voices 20 and 21 are rows of the sound table of SoundTest. Model 2 has no row here,
        // which the voice test relies on.
        game::CSV::CSVModelSoundConfig::InitConfig(ServicesTest::TableOf(R"({
            [1] = { ModelID = 1, UnlockRoleSoundID = 20, IdleSoundID = { 20, 21 }, PVEStartSoundID = 21,
                    LifeCheckSoundID = { 20, 21 }, BattleChangeSoundId = 0, BecomeKanBan = {}, BattleEndSoundID = { 21 },
                    ChangeCharacterSoundID = 20, ConfirmCharacterSoundID = 21, LoginSoundID = { 21 } } })"));
        parent = engine::GameObject::Create<engine::RectTransform>("Panel")->transform();
        Sound();
        FmodReportsTo(voices);
    }
    void TearDown() override {
        game::PrefabSource::Install(nullptr);
        SoundTest::TearDown();
    }

    // The reporter keeps a reference to the sink, so the sink must live until SoundTest::TearDown
    // clears the reporter.
    void FmodReportsTo(std::vector<int32_t>& sink) {
        game::FmodManager::SetVoicePlayReporter(
            [&sink](const game::CSV::CSVSoundConfig& row) { sink.push_back(row.iSoundID); });
    }
    // Null while the character is still loading and again once it was recycled, since the lookup
    // covers just the items in use.
    std::shared_ptr<SpineItemBase> Shown(int32_t handle) {
        std::shared_ptr<SpineItemBase> item;
        SpineManager::Instance().inUseDict.TryGetValue(handle, item);
        return item;
    }
    // An empty string means that nothing plays on track 0, as after StopAnimation.
    static std::string Track0(SpineItemBase& item) {
        const auto entry = item.m_SpineSkeletonCom->GetAnimationState()->GetCurrent(0);
        return entry ? entry->animation().name : "";
    }
    static engine::GameObject* PoolRoot() { return engine::GameObject::Find("GameObjectPoolRoot"); }

    TestPrefabs prefabs;
    engine::Transform* parent = nullptr;
    std::vector<int32_t> voices;
};

TEST_F(SpineManagerTest, AHandleComesAtOnceAndEarlyOperationsRunInOrderOnceTheCharacterAppears) {
    SpineManager& spines = SpineManager::Instance();
    std::vector<std::string> order;
    const int32_t handle = spines.CreatSpineInst(1, parent, 0.0f, 0.0f, 0);
    EXPECT_EQ(handle, -1);
    EXPECT_EQ(Shown(handle), nullptr);
    // The item does not exist yet, so this callback and the calls after it are queued under the
    // handle and run in the same order on delivery. The first callback thus still sees idle, the
    // last one wave.
    spines.GetSpineInstanceItem(handle, [&](SpineItemBase* item) { order.push_back("first:" + Track0(*item)); });
    spines.SetAnimation(handle, "wave", false, 0);
    spines.SetScaleRate(handle, 2.0f);
    spines.GetSpineInstanceItem(handle, [&](SpineItemBase* item) { order.push_back("then:" + Track0(*item)); });
    EXPECT_TRUE(order.empty());

    engine::GameObject* go = prefabs.Deliver();
    EXPECT_EQ(order, (std::vector<std::string>{"first:idle", "then:wave"}));
    ASSERT_NE(Shown(handle), nullptr);
    EXPECT_NE(dynamic_cast<game::Graphic_SpineItem*>(Shown(handle).get()), nullptr);
    EXPECT_EQ(go->transform()->parent(), parent);
    // The rate scales x and y and leaves z at 1.
    EXPECT_EQ(go->transform()->localScale(), (engine::Vector3{2.0f, 2.0f, 1.0f}));
    EXPECT_FALSE(spines.pendingOperationsDict.ContainsKey(handle));

    // Shown now: operations run at once.
    spines.SetAnimation(handle, "idle", true, 0);
    EXPECT_EQ(Track0(*Shown(handle)), "idle");
    // An unknown animation is logged and the current one goes on playing.
    spines.SetAnimation(handle, "dance", true, 0);
    EXPECT_EQ(Count("当前spine未找到要播放的动作  animName: dance   modelId: 1"), 1);
    EXPECT_EQ(Track0(*Shown(handle)), "idle");
}

TEST_F(SpineManagerTest, AnItemThatAScriptLoadsForItsOwnHandleStaysUsableWhileTheScriptKeepsIt) {
    lua::Bindings::ApplyAll(lua);
    lua.DoString(R"(SpineManager.Instance:GetSpineItem(1, 500, function(item) kept = item end))");
    engine::GameObject* go = prefabs.Deliver();
    // A full collection runs before the item is used, so it proves that the script's global alone
    // keeps the item alive.
    lua.DoString("collectgarbage() assert(kept ~= nil)");
    // pcall catches an error from the binding so that its text ends up in the assert message.
    lua.DoString(R"(
        ok, err = pcall(function() kept:SetAnimation(0, "wave", false) end)
        assert(ok, tostring(err))
        assert(kept.SerializeId == 500)
    )");
    auto* graphic = go->GetComponent<skeleton::SkeletonGraphic>();
    EXPECT_EQ(graphic->GetAnimationState()->GetCurrent(0)->animation().name, "wave");
    EXPECT_EQ(SpineManager::Instance().inUseDict.Count(), 0);  // the script's own, not the manager's
}

TEST_F(SpineManagerTest, HandlesCountDownWrapAndZeroMeansNone) {
    SpineManager& spines = SpineManager::Instance();
    EXPECT_EQ(spines.GetSerializeId(), -1);
    EXPECT_EQ(spines.GetSerializeId(), -2);
    // Puts the counter at the lowest int32; the next handle must come from the top of the range,
    // 2147483646, instead of running past the bottom.
    spines.SerializeId = INT32_MIN;
    EXPECT_EQ(spines.GetSerializeId(), 2147483646);

    const int32_t missing = spines.CreatSpineInst(99, parent, 0.0f, 0.0f, 0);
    EXPECT_EQ(Count("cfg null modelId  99"), 1);
    // A model without a row is logged and asks for no prefab.
    EXPECT_TRUE(prefabs.waiting.empty());
    // Both handles lead to no item and no queue, so each call logs a message and does nothing
    // else: two operations and two recycles give two of each message.
    for (int32_t handle : {missing, 0}) {
        spines.SetAnimation(handle, "idle", true, 0);
        spines.RecycleItem(handle);
    }
    EXPECT_EQ(Count("and no pending operations found either."), 2);
    EXPECT_EQ(Count("试图回收serializeId对应的spineItem，但它没有被使用或挂起。"), 2);
}

TEST_F(SpineManagerTest, RecyclingALoadingCharacterSendsItsObjectBackWithoutAnItem) {
    SpineManager& spines = SpineManager::Instance();
    bool ran = false;
    const int32_t handle = spines.CreatSpineInst(1, parent, 0.0f, 0.0f, 0);
    spines.GetSpineInstanceItem(handle, [&](SpineItemBase*) { ran = true; });
    // The load can't be called back, so the recycle drops the queued callback and the object goes
    // straight to the pool when it arrives.
    spines.RecycleItem(handle);
    engine::GameObject* go = prefabs.Deliver();
    EXPECT_FALSE(ran);
    EXPECT_EQ(Shown(handle), nullptr);
    EXPECT_FALSE(spines.pendingOperationsDict.ContainsKey(handle));
    ASSERT_NE(PoolRoot(), nullptr);
    EXPECT_EQ(go->transform()->parent(), PoolRoot()->transform());

    // The parked object serves the next character at once, under a new handle.
    const int32_t next = spines.CreatSpineInst(1, parent, 0.0f, 0.0f, 0);
    EXPECT_NE(next, handle);
    ASSERT_NE(Shown(next), nullptr);
    EXPECT_EQ(Shown(next)->SpineTrans(), go->transform());
    spines.RecycleItem(next);
    // Recycling twice is logged and leaves the parked object where it is.
    spines.RecycleItem(next);
    EXPECT_EQ(Count("试图回收serializeId对应的spineItem"), 1);
    EXPECT_EQ(go->transform()->parent(), PoolRoot()->transform());
}

TEST_F(SpineManagerTest, AOneShotAnimationCallsItsEndOnceThenTheDefaultResumes) {
    SpineManager& spines = SpineManager::Instance();
    int ended = 0;
    const int32_t handle = spines.CreatSpineInst(1, parent, 0.0f, 0.0f, 0);
    prefabs.Deliver();
    spines.SetEndCall(handle, [&] { ++ended; });
    spines.SetAnimation(handle, "wave", false, 0);
    // Ten frames run well past the wave's 0.4 seconds, so a second end call would have had time to
    // show up in the count.
    Frames(10);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Track0(*Shown(handle)), "idle");

    // With the default animation switched off, the finished wave stays on track 0 instead of
    // giving way to idle.
    spines.SetAutoPlayDefaultAnim(handle, false);
    spines.SetEndCall(handle, [&] { ++ended; });
    spines.SetAnimation(handle, "wave", false, 0);
    Frames(10);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(Track0(*Shown(handle)), "wave");

    spines.StopAnimation(handle);
    EXPECT_EQ(Track0(*Shown(handle)), "");
    // Stopping also leaves the head at its setup rotation of 0, though idle had been turning it.
    EXPECT_FLOAT_EQ(Shown(handle)->m_SpineSkeletonCom->GetSkeleton()->FindBone("head")->rotation, 0.0f);
}

TEST_F(SpineManagerTest, WorldCharactersIgnoreUiOperations) {
    SpineManager& spines = SpineManager::Instance();
    // Created without a parent, so the object stays at the scene root.
    const int32_t handle = spines.CreatSpineAnim(2);
    engine::GameObject* go = prefabs.Deliver();
    auto item = Shown(handle);
    ASSERT_NE(dynamic_cast<game::Animation_SpineItem*>(item.get()), nullptr);
    EXPECT_EQ(Track0(*item), "idle");
    EXPECT_EQ(go->transform()->parent(), nullptr);

    // Neither operation applies to a world character: the position is ignored quietly, the trigger
    // leaves one log line.
    spines.SetAnchoredPos(handle, {5.0f, 5.0f});
    spines.SetAnimGroupTrigger(handle, false);
    EXPECT_EQ(Count("not override SetPartClickTrigger"), 1);
    spines.SetItemPostion(handle, {1.0f, 2.0f, 3.0f});
    EXPECT_EQ(go->transform()->position(), (engine::Vector3{1.0f, 2.0f, 3.0f}));

    // A world character created under a parent is placed there, then detached.
    const int32_t placed = spines.CreatSpineInst(2, parent, 0.0f, 0.0f, 0);
    engine::GameObject* second = prefabs.Deliver();
    EXPECT_EQ(second->transform()->parent(), nullptr);
    spines.RecycleItem(placed);
    // The parked object has its animation component switched off.
    EXPECT_FALSE(second->GetComponent<skeleton::SkeletonAnimation>()->enabled());
}

TEST_F(SpineManagerTest, UiCharactersFadeInAndOutAndTheirBodyPartsClick) {
    SpineManager& spines = SpineManager::Instance();
    // The fade lasts 0.5 seconds after a delay of 0.2. The expected values fit frames of 0.1
    // seconds: two frames of delay, then three give 0.3 / 0.5 = 0.6.
    const int32_t handle = spines.CreatSpineInst(1, parent, 0.5f, 0.2f, 0);
    engine::GameObject* go = prefabs.Deliver();
    auto* item = dynamic_cast<game::Graphic_SpineItem*>(Shown(handle).get());
    ASSERT_NE(item, nullptr);
    auto* fade = go->GetComponent<game::SkeletonGraphicRenderTexture>();
    ASSERT_NE(fade, nullptr);
    ASSERT_NE(fade->Texture(), nullptr);
    EXPECT_EQ(fade->Texture()->width(), 300);
    EXPECT_EQ(game::SkeletonRenderTextureMgr::RefCount(fade->Texture()), 1);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(fade->Alpha(), 0.0f);
    Frames(3);
    EXPECT_NEAR(fade->Alpha(), 0.6f, 1e-4f);
    Frames(5);
    EXPECT_FLOAT_EQ(fade->Alpha(), 1.0f);

    // Parts before "RoleShowRect" click; the one after it does not.
    ASSERT_EQ(item->m_AnimGroupRaycastList.size(), 2u);
    EXPECT_EQ(go->transform()->Find("3")->gameObject()->GetComponent<game::SpinePartClick>(), nullptr);
    auto* part = go->transform()->Find("1")->gameObject()->GetComponent<game::SpinePartClick>();
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(part->spineItem.lock().get(), item);
    engine::PointerEventData click;
    part->OnPointerClick(click);
    // Renamed to something that is not a number, so the click fails to turn the part's name into a
    // group id and logs it.
    go->transform()->Find("2")->gameObject()->SetName("head");
    go->transform()->Find("head")->gameObject()->GetComponent<game::SpinePartClick>()->OnPointerClick(click);
    EXPECT_EQ(Count("groupName转groupId失败  groupName: head"), 1);
    spines.SetAnimGroupTrigger(handle, false);
    EXPECT_FALSE(item->m_AnimGroupRaycastList[0]->raycastTarget());

    // Recycling fades out after the delay and only then parks the object.
    engine::RenderTexture* texture = fade->Texture();
    spines.RecycleItem(handle);
    // Recycling turns raycasts back on after the test switched them off, so the next user of the
    // object gets clickable parts.
    EXPECT_TRUE(item->m_AnimGroupRaycastList[0]->raycastTarget());
    // Two frames of delay and three of fading take 0.6 away from 1 and leave 0.4. The object is
    // still under its parent until the fade ends.
    Frames(5);
    EXPECT_NEAR(fade->Alpha(), 0.4f, 1e-4f);
    EXPECT_EQ(go->transform()->parent(), parent);
    Frames(3);
    EXPECT_EQ(go->transform()->parent(), PoolRoot()->transform());
    EXPECT_EQ(go->GetComponent<game::SkeletonGraphicRenderTexture>(), nullptr);
    // The texture pointer was read before recycling, because the component that held it is removed
    // with the fade.
    EXPECT_EQ(game::SkeletonRenderTextureMgr::RefCount(texture), 0);
    EXPECT_TRUE(go->GetComponent<skeleton::SkeletonGraphic>()->freeze);
}

TEST_F(SpineManagerTest, VoiceLinesComeFromTheModelsVoiceRow) {
    SpineManager& spines = SpineManager::Instance();
    const int32_t handle = spines.CreatSpineInst(1, parent, 0.0f, 0.0f, 0);
    // Queued while loading and played on delivery. In these calls true picks the first entry of
    // the list, 20, and false the second, 21.
    spines.LifeCheckPlaySound(handle, true);
    prefabs.Deliver();
    spines.LifeCheckPlaySound(handle, false);
    spines.PlayBattleEndSound(handle, false);  // no second entry: nothing
    EXPECT_EQ(voices, (std::vector<int32_t>{20, 21}));

    // A fixed random source picks index 0, so the idle line is 20 and not a chance between 20 and
    // 21.
    game::DeviceRandom::SetSource([](int32_t) { return 0; });
    spines.PlayIdleSound(handle);
    spines.PlayBecomeKanBan(handle);  // an empty list: nothing
    EXPECT_EQ(voices, (std::vector<int32_t>{20, 21, 20}));
    // The 21 passed here comes out as sound row 21; the model tables of this fixture have no entry
    // 21.
    spines.PlayPVEStartSoundByModelId(21);
    EXPECT_EQ(voices.back(), 21);

    const int32_t mute = spines.CreatSpineAnim(2);
    prefabs.Deliver();
    spines.PlayUnlockRoleSound(mute);
    EXPECT_EQ(Count("当前模型表ID找不到对应的模型音效表数据，模型表ID = 2"), 1);
    // The model without a voice row logs a message and adds no voice, so the count stays at the
    // four played before.
    EXPECT_EQ(voices.size(), 4u);
}

// A window manager for the reset order: it records what the character manager still shows.
class FakeWindowManager : public game::TSingleton<FakeWindowManager>, public game::IClear {
public:
    static constexpr game::EResetOrderRole ResetOrderRole = game::EResetOrderRole::WindowManager;
    void Clear() override { shownWhenCleared = SpineManager::Instance().inUseDict.Count(); }
    // Starts at -1, so a reset that never reached Clear differs from one that found no characters.
    int shownWhenCleared = -1;
};

TEST_F(SpineManagerTest, TheGlobalResetClearsCharactersAfterTheWindowManager) {
    SpineManager& spines = SpineManager::Instance();
    const int32_t shown = spines.CreatSpineInst(1, parent, 0.5f, 0.0f, 0);
    engine::GameObject* shownGo = prefabs.Deliver();
    const int32_t gone = spines.CreatSpineAnim(2);
    engine::GameObject* goneGo = prefabs.Deliver();
    // The first object of model 1 is still in use, so the pool can't serve this request and it
    // waits for a load during the reset.
    const int32_t loading = spines.CreatSpineInst(1, parent, 0.0f, 0.0f, 0);
    FakeWindowManager::Instance();
    // Destroyed behind the manager's back: its entry stays in the dictionary, and the reset has to
    // log it rather than park a dead object.
    engine::Object::DestroyImmediate(goneGo);

    game::DoMain::ClearAll();
    // Two are still in use when the windows are cleared, the shown one and the destroyed one; the
    // loading one is not counted. Clearing the characters first would give 0.
    EXPECT_EQ(FakeWindowManager::Instance().shownWhenCleared, 2);
    EXPECT_EQ(spines.inUseDict.Count(), 0);
    EXPECT_EQ(shownGo->transform()->parent(), PoolRoot()->transform());  // at once, no fade
    EXPECT_EQ(Count("角色已销毁，但是使用者没有调用回收，数据对不上，请检查问题！！！ ModelId : 2"), 1);
    (void)gone;

    // A load that finishes after the reset makes no item; its object goes to the pool.
    engine::GameObject* late = prefabs.Deliver();
    EXPECT_EQ(Shown(loading), nullptr);
    EXPECT_EQ(late->transform()->parent(), PoolRoot()->transform());
    (void)shown;
}

}  // namespace
