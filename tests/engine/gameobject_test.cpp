/*
 * Checks how objects and components are found, identified, parented and assigned to layers. Most
 * of the tests work on the four-object tree that SetUp builds after the base fixture's own set-up,
 * so expected results follow from Hidden being switched off while Deep below it keeps its own
 * active flag. Lookups are compared by pointer with the fixture's fields. Where a call is refused,
 * the test reads the returned or remaining value and then counts the error logs, which is why
 * those counts cover the whole test and come last.
 */
#include <gmock/gmock.h>

#include "EngineFixture.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/LayerMask.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/SceneManager.h"

using namespace engine;
using enginetest::EngineTest;

namespace {

struct Marker : Behaviour {
    int value = 0;
};
// Derives from Marker so that a query for Marker matches both types, while a query for OtherMarker
// passes over a plain Marker.
struct OtherMarker : Marker {};

class GameObjectTest : public EngineTest {
protected:
    // Root (active) > Hidden (inactive) > Deep (active self), and Root > Shown.
    void SetUp() override {
        EngineTest::SetUp();
        root = GameObject::Create("Root");
        hidden = GameObject::Create("Hidden");
        deep = GameObject::Create("Deep");
        shown = GameObject::Create("Shown");
        hidden->transform()->SetParent(root->transform());
        deep->transform()->SetParent(hidden->transform());
        shown->transform()->SetParent(root->transform());
        // Switched off last, once Deep is attached: Deep stays active by its own flag yet becomes
        // inactive in the hierarchy.
        hidden->SetActive(false);
    }
    GameObject* root = nullptr;
    GameObject* hidden = nullptr;
    GameObject* deep = nullptr;
    GameObject* shown = nullptr;
};

TEST_F(GameObjectTest, FindSeesActiveObjectsOnly) {
    EXPECT_EQ(GameObject::Find("Shown"), shown);
    EXPECT_EQ(GameObject::Find("Deep"), nullptr);
    EXPECT_EQ(GameObject::Find("Root/Shown"), shown);
    EXPECT_EQ(GameObject::Find("/Root/Shown"), shown);
    EXPECT_EQ(GameObject::Find("Root/Hidden/Deep"), nullptr);
    // A path runs from parent to child, so the same two names in reverse match nothing.
    EXPECT_EQ(GameObject::Find("Shown/Root"), nullptr);
    hidden->SetActive(true);
    EXPECT_EQ(GameObject::Find("Root/Hidden/Deep"), deep);
    EXPECT_EQ(GameObject::AllObjects(true).size(), 4u);
}

TEST_F(GameObjectTest, FindByTag) {
    shown->SetTag("MainCamera");
    deep->SetTag("MainCamera");
    // Deep carries the tag too, but its parent is inactive, so one match is left.
    EXPECT_EQ(GameObject::FindWithTag("MainCamera"), shown);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("MainCamera").size(), 1u);
    EXPECT_TRUE(shown->transform()->CompareTag("MainCamera"));
}

TEST_F(GameObjectTest, ComponentQueriesSkipInactiveObjectsUnlessAsked) {
    auto* onDeep = deep->AddComponent<Marker>();
    auto* onShown = shown->AddComponent<OtherMarker>();
    auto* onRoot = root->AddComponent<Marker>();

    EXPECT_EQ(root->GetComponent<Marker>(), onRoot);
    EXPECT_EQ(root->GetComponentInChildren<OtherMarker>(), onShown);
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Marker>(true), onDeep);
    // Results come depth first in sibling order. Hidden was attached before Shown, so with
    // inactive objects included Deep's marker falls between Root's and Shown's.
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(), ::testing::ElementsAre(onRoot, onShown));
    EXPECT_THAT(root->GetComponentsInChildren<Marker>(true), ::testing::ElementsAre(onRoot, onDeep, onShown));

    // Deep and Hidden are inactive in the hierarchy: the search starts at Root.
    EXPECT_EQ(deep->GetComponentInParent<Marker>(), onRoot);
    EXPECT_EQ(deep->GetComponentInParent<Marker>(true), onDeep);

    OtherMarker* found = nullptr;
    EXPECT_TRUE(onShown->TryGetComponent(found));
    // Root holds a plain Marker, which is not an OtherMarker, so the lookup fails.
    EXPECT_FALSE(root->TryGetComponent(found));
    // The transform is a component but not a Behaviour, so it isn't counted.
    EXPECT_EQ(shown->GetComponents<Behaviour>().size(), 1u);
    EXPECT_EQ(shown->GetComponent<Transform>(), shown->transform());
}

TEST_F(GameObjectTest, ComponentsByRegisteredTypeName) {
    ComponentFactory::Register<Marker>("Marker");
    Component* added = shown->AddComponent("Marker");
    EXPECT_NE(dynamic_cast<Marker*>(added), nullptr);
    // An unknown name gives null and one logged error, not an exception.
    EXPECT_EQ(shown->AddComponent("NoSuchType"), nullptr);
    EXPECT_EQ(CountLogs(LogType::Error), 1);
}

TEST_F(GameObjectTest, InstanceIdsAreUniqueAndRefsCompareByObject) {
    Ref<GameObject> a = root;
    Ref<GameObject> b = shown;
    EXPECT_NE(root->GetInstanceID(), shown->GetInstanceID());
    EXPECT_NE(root->GetInstanceID(), root->transform()->GetInstanceID());
    EXPECT_TRUE(a == Ref<GameObject>(root));
    EXPECT_FALSE(a == b);
    Ref<Object> asObject = a;
    EXPECT_TRUE(asObject == a);
    EXPECT_EQ(asObject.As<GameObject>().get(), root);
    EXPECT_FALSE(asObject.As<Transform>());
    // Shown goes with its parent Root, so a and b both refer to destroyed objects afterwards.
    Object::DestroyImmediate(root);
    EXPECT_TRUE(a == nullptr);
    EXPECT_TRUE(a == b);  // every destroyed object equals null
}

// Made under a parent, an object stands where Create and SetParent(parent, false) put
// it: the parent's last child, in the parent's scene, active as the parent is, laid
// out in the parent's rectangle; the active scene's roots do not change.
TEST_F(GameObjectTest, AnObjectMadeUnderItsParentStandsWhereSetParentPutsIt) {
    GameObject* persistent = GameObject::Create("Persistent");
    Object::DontDestroyOnLoad(persistent);
    GameObject* panel = GameObject::Create<RectTransform>("Panel");
    auto* panelRect = static_cast<RectTransform*>(panel->transform());
    panelRect->SetSizeDelta({300, 200});
    panelRect->SetPivot({0, 0});  // a child's place then depends on the panel's rectangle
    panel->transform()->SetParent(root->transform());
    struct Case {
        const char* what;
        GameObject* parent;
    };
    for (const Case& c :
         {Case{"an active parent", shown}, Case{"an inactive one", hidden}, Case{"one under an inactive one", deep},
          Case{"one in the persistent scene", persistent}, Case{"a rectangle", panel}}) {
        // Counted before either object exists: ByHand starts as a root and must have left the list
        // again by the last check in the loop.
        const std::size_t roots = SceneManager::GetActiveScene()->GetRootGameObjects().size();
        GameObject* byHand = GameObject::Create<RectTransform>("ByHand");
        byHand->transform()->SetParent(c.parent->transform(), false);
        GameObject* made = GameObject::Create<RectTransform>("Made", c.parent->transform());
        EXPECT_EQ(made->transform()->parent(), c.parent->transform()) << c.what;
        // ByHand has just become the last child, so Made must come right after it. Under Hidden,
        // Deep has index 0, ByHand 1 and Made 2.
        EXPECT_EQ(made->transform()->GetSiblingIndex(), byHand->transform()->GetSiblingIndex() + 1) << c.what;
        EXPECT_EQ(made->scene(), c.parent->scene()) << c.what;
        EXPECT_EQ(made->activeInHierarchy(), byHand->activeInHierarchy()) << c.what;
        EXPECT_EQ(made->activeInHierarchy(), c.parent->activeInHierarchy()) << c.what;
        EXPECT_EQ(made->transform()->localPosition(), byHand->transform()->localPosition()) << c.what;
        auto* madeRect = static_cast<RectTransform*>(made->transform());
        auto* byHandRect = static_cast<RectTransform*>(byHand->transform());
        EXPECT_EQ(madeRect->rect().size(), byHandRect->rect().size()) << c.what;
        EXPECT_EQ(SceneManager::GetActiveScene()->GetRootGameObjects().size(), roots) << c.what;
    }
    EXPECT_EQ(CountLogs(LogType::Error), 0);
}

TEST_F(GameObjectTest, AParentBeingDestroyedIsRefusedAndTheObjectStaysARoot) {
    struct Dying : Behaviour {
        // Points at a local of the test, since the component itself is destroyed by the time the
        // result is read.
        GameObject** made = nullptr;
        void OnDestroy() override { *made = GameObject::Create("Late", transform()); }
    };
    GameObject* made = nullptr;
    shown->AddComponent<Dying>()->made = &made;
    Object::DestroyImmediate(shown);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->parent(), nullptr);
    EXPECT_TRUE(made->IsAlive());
    EXPECT_EQ(CountLogs(LogType::Error), 1);
}

TEST_F(GameObjectTest, LayersByName) {
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Shield"), -1);
    LayerMask::SetLayerName(9, "Shield");
    EXPECT_EQ(LayerMask::NameToLayer("Shield"), 9);
    EXPECT_EQ(LayerMask::LayerToName(9), "Shield");
    // Unknown names add no bit: 32 for layer 5 plus 512 for layer 9 makes 544.
    EXPECT_EQ(LayerMask::GetMask({"UI", "Shield", "Nope"}), (1 << 5) | (1 << 9));
    // Layers are bit positions 0 to 31 in a mask, so 32 is refused and the layer stays 0.
    root->SetLayer(32);
    EXPECT_EQ(root->layer(), 0);
    EXPECT_EQ(CountLogs(LogType::Error), 1);
}

}  // namespace
