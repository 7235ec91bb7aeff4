/*
 * Checks what scene loads and unloads do to objects: which survive, which scene they belong to,
 * and what is reported. A load or unload is requested first and takes effect by the end of the
 * next Frame, so each test calls Frame before looking at the result. References held as Ref turn
 * false once their object is destroyed, which is how survival is tested.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/engine/SceneManager.h"

using namespace engine;
using enginetest::EngineTest;
using enginetest::Recorder;
using ::testing::ElementsAre;

namespace {

class SceneTest : public EngineTest {
protected:
    std::vector<std::string> journal;
    std::vector<std::string> loadedEvents;

    void SetUp() override {
        EngineTest::SetUp();
        // The handler keeps the fixture's address, so no load may complete once the fixture is
        // gone.
        SceneManager::AddSceneLoaded([this](Scene& scene, LoadSceneMode mode) {
            loadedEvents.push_back(scene.name() + (mode == LoadSceneMode::Single ? "/single" : "/additive"));
        });
    }
};

TEST_F(SceneTest, ASceneChangeKeepsOnlyPersistentObjects) {
    Ref<GameObject> kept = GameObject::Create("Kept");
    // The call is given a component, and it is the object holding it that persists. The child
    // attached afterwards has to follow its parent into the persistent scene.
    Object::DontDestroyOnLoad(kept->AddComponent<Recorder>(&journal));
    Ref<GameObject> child = GameObject::Create("KeptChild");
    child->transform()->SetParent(kept->transform());
    Ref<GameObject> dropped = GameObject::Create("Dropped");
    dropped->AddComponent<Recorder>(&journal);
    // Anything the recorders noted while being added is dropped, so the list checked below starts
    // with the frame.
    journal.clear();

    auto operation = SceneManager::LoadSceneAsync("Battle");
    EXPECT_FALSE(operation->isDone());
    Frame();
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(kept);
    EXPECT_TRUE(child);
    EXPECT_FALSE(dropped);
    EXPECT_EQ(kept->scene(), SceneManager::GetDontDestroyOnLoadScene());
    EXPECT_EQ(child->scene(), SceneManager::GetDontDestroyOnLoadScene());
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Battle");
    // The old scene is gone, and the persistent one is not counted.
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_THAT(loadedEvents, ElementsAre("Battle/single"));
    // Both objects still go through the whole frame, Start to LateUpdate; the old scene is torn
    // down only after that.
    EXPECT_THAT(journal, ElementsAre("Kept.Start", "Dropped.Start", "Kept.Update", "Dropped.Update", "Kept.LateUpdate",
                                     "Dropped.LateUpdate", "Dropped.OnDisable", "Dropped.OnDestroy"));
    EXPECT_EQ(GameObject::Find("Kept"), kept.get());
}

TEST_F(SceneTest, DontDestroyOnLoadOnlyMovesRoots) {
    GameObject* parent = GameObject::Create("Parent");
    Ref<GameObject> child = GameObject::Create("Child");
    child->transform()->SetParent(parent->transform());
    // The object has a parent, so the call changes nothing apart from the warning, and the child
    // is destroyed along with that parent.
    Object::DontDestroyOnLoad(child);
    EXPECT_EQ(CountLogs(LogType::Warning), 1);
    SceneManager::LoadScene("Next");
    Frame();
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AdditiveLoadsKeepTheActiveSceneAndUnloadRemovesTheirObjects) {
    Ref<GameObject> mainObject = GameObject::Create("InMain");
    SceneManager::SceneSource source;
    // Build fills a scene as it loads, so the object's name tells which scene it was made for.
    // Exists is left empty here, and the load goes ahead without it.
    source.Build = [](Scene& scene) { GameObject::Create(scene.name() + "Root"); };
    SceneManager::SetSceneSource(source);
    SceneManager::LoadScene("Overlay", LoadSceneMode::Additive);
    Frame();
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
    Ref<GameObject> overlayRoot = GameObject::Find("OverlayRoot");
    ASSERT_TRUE(overlayRoot);
    EXPECT_EQ(overlayRoot->scene()->name(), "Overlay");

    SceneManager::UnloadSceneAsync("Overlay");
    Frame();
    EXPECT_FALSE(overlayRoot);
    EXPECT_TRUE(mainObject);
    // Only the load is reported; the unload adds no entry.
    EXPECT_THAT(loadedEvents, ElementsAre("Overlay/additive"));
}

TEST_F(SceneTest, AnUnknownSceneChangesNothing) {
    Ref<GameObject> object = GameObject::Create("Stays");
    SceneManager::SceneSource source;
    // With this check in place the load of any name but "Known" is refused.
    source.Exists = [](const std::string& name) { return name == "Known"; };
    SceneManager::SetSceneSource(source);
    auto operation = SceneManager::LoadSceneAsync("Unknown");
    SceneManager::UnloadSceneAsync("Main");  // the last scene stays
    Frame();
    // A refused load still ends as done, so code waiting on the operation does not wait forever.
    EXPECT_TRUE(operation->isDone());
    EXPECT_TRUE(object);
    EXPECT_EQ(SceneManager::GetActiveScene()->name(), "Main");
    EXPECT_TRUE(loadedEvents.empty());
    // One error comes from the unknown scene and one from the attempt to unload the last scene.
    EXPECT_EQ(CountLogs(LogType::Error), 2);
}

}  // namespace
