/*
 * Tests the building of object trees from JSON templates. FromJson parses a text, and Instantiate
 * creates the objects, looks up component types by name in ComponentFactory, hands each component
 * its fields and only then wakes it. A template keeps prepared data between builds, so several
 * tests build twice or change the factory, a name or a bundle in between to show what is kept and
 * what is looked up anew. Small component classes record what they received, and the log counts
 * show which faults were reported.
 */
#include <gtest/gtest.h>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/template/SerializedFields.h"
#include "tests/content/ContentFixture.h"

namespace {

using engine::GameObject;
using engine::ObjectTemplate;

// Records what its fields held when it woke.
class Gauge : public engine::Behaviour, public engine::ISerializedFields {
public:
    // Read leaves a member untouched when its field is missing or has the wrong type, so the
    // initial values below act as defaults. The two reference fields are assigned directly and
    // become null when nothing is found.
    void ReadFields(const engine::FieldReader& fields) override {
        fields.Read("speed", speed);
        fields.Read("label", label);
        fields.Read("tint", tint);
        target = fields.ObjectField("target");
        icon = fields.AssetField<engine::Sprite>("icon");
    }
    // Copies the speed at the moment of waking, so a test can tell whether the fields were read
    // before Awake. The counter exposes a missing or repeated wake.
    void Awake() override {
        speedAtAwake = speed;
        ++awakes;
    }

    float speed = 1;
    std::string label = "none";
    engine::Color tint;
    GameObject* target = nullptr;
    engine::Sprite* icon = nullptr;
    float speedAtAwake = 0;
    int awakes = 0;
};

// Has no ISerializedFields, so a template that gives it fields has to log this rather than deliver
// them.
class Plain : public engine::Behaviour {};

// The fields' interface further into the object than Gauge's.
struct Padding {
    char bytes[40] = {};
};
// The padding base moves ISerializedFields to another distance from the start of the object than
// in Gauge. Code that reused the distance found for one type would call through a wrong pointer
// for the other.
class Tally : public engine::Behaviour, public Padding, public engine::ISerializedFields {
public:
    void ReadFields(const engine::FieldReader& fields) override { fields.Read("count", count); }
    int count = 0;
};

class ObjectTemplateTest : public ContentTest {
protected:
    // The types are registered by name before any template is built, because a build finds them
    // through those names.
    void SetUp() override {
        ContentTest::SetUp();
        engine::ComponentFactory::Register<Gauge>("Gauge");
        engine::ComponentFactory::Register<Plain>("Plain");
        engine::ComponentFactory::Register<Tally>("Tally");
    }

    // Uses EXPECT because a fatal ASSERT cannot be used in a function that returns a value. The
    // parser's reason is printed when the result is null.
    ObjectTemplate* Parse(std::string_view json) {
        std::string error;
        ObjectTemplate* parsed = ObjectTemplate::FromJson(json, error);
        EXPECT_NE(parsed, nullptr) << error;
        return parsed;
    }
};

TEST_F(ObjectTemplateTest, BuildsTheTreeAndReadsFieldsBeforeAwake) {
    // The bundle with the sprite is loaded before the template is built, so that the asset path in
    // the icon field has something to resolve to.
    engine::BundleWriter icons("icons.ab");
    icons.AddAsset(engine::AssetKind::Sprite, "Assets/CellResources/UI/Icons/star.png", "PNG", 16, 16);
    ASSERT_TRUE(icons.WriteFile((root / "icons.ab").string()));
    ASSERT_NE(engine::AssetBundle::LoadFromFile((root / "icons.ab").string()), nullptr);

    // The Gauge on the root refers to "Body/Bar" further down, so the whole tree has to exist
    // before the fields are read. Bar is inactive and Off holds a disabled component, which covers
    // both ways of starting switched off.
    ObjectTemplate* panel = Parse(R"({
        "name": "Panel", "tag": "Window", "layer": 5,
        "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-20, -10], "pivot": [0.5, 0]},
        "components": [{"type": "Gauge", "fields": {
            "speed": 4.5, "label": "hp", "tint": [1, 0, 0, 1],
            "target": {"object": "Body/Bar"},
            "icon": {"asset": "Assets/CellResources/UI/Icons/star.png"}}}],
        "children": [
            {"name": "Body", "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
             "children": [{"name": "Bar", "active": false, "components": [{"type": "Gauge"}]}]},
            {"name": "Off", "components": [{"type": "Plain", "enabled": false}]}
        ]})");
    GameObject* parent = GameObject::Create("Canvas");
    GameObject* instance = panel->Instantiate(parent->transform());
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->name(), "Panel(Clone)");
    EXPECT_EQ(instance->transform()->parent(), parent->transform());
    EXPECT_EQ(instance->tag(), "Window");
    EXPECT_EQ(instance->layer(), 5);
    // The "rectTransform" entry decides the kind of transform the object gets. With a plain
    // transform this cast would give null.
    auto* rect = dynamic_cast<engine::RectTransform*>(instance->transform());
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->sizeDelta(), engine::Vector2(-20, -10));
    EXPECT_EQ(rect->pivot(), engine::Vector2(0.5f, 0));

    auto* gauge = instance->GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    // Exactly one wake is expected, and the next line shows that the speed was already 4.5 by
    // then, not the default of 1.
    EXPECT_EQ(gauge->awakes, 1);
    EXPECT_EQ(gauge->speedAtAwake, 4.5f);
    EXPECT_EQ(gauge->label, "hp");
    EXPECT_EQ(gauge->tint.r, 1.0f);
    ASSERT_NE(gauge->target, nullptr);
    EXPECT_EQ(gauge->target->name(), "Bar");
    ASSERT_NE(gauge->icon, nullptr);
    // The width is the one given to AddAsset for the sprite, so the reference leads to the asset
    // in the loaded bundle.
    EXPECT_EQ(gauge->icon->rect().width, 16);

    engine::Transform* body = instance->transform()->Find("Body");
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(body->localScale(), engine::Vector3(2, 2, 2));
    // Find also returns inactive children, which is what makes Bar reachable here.
    GameObject* bar = body->Find("Bar")->gameObject();
    EXPECT_FALSE(bar->activeSelf());
    EXPECT_EQ(bar->GetComponent<Gauge>()->awakes, 0) << "an inactive child does not wake";
    EXPECT_FALSE(instance->transform()->Find("Off")->gameObject()->GetComponent<Plain>()->enabled());
    EXPECT_EQ(Errors(), 0);

    // Without a parent argument the new object stands at the top level, and it is a separate
    // object from the first.
    GameObject* second = panel->Instantiate();
    EXPECT_NE(second, instance);
    EXPECT_EQ(second->transform()->parent(), nullptr);
}

// A rectangle's fields are laid out as setting them one by one lays it out, under a
// parent rectangle and with children stretched inside it.
TEST_F(ObjectTemplateTest, RectanglesAreLaidOutAsTheirSettersOneByOneLayThemOut) {
    // The child's anchors refer to a parent rectangle that comes from the template as well, so a
    // wrong result for Panel would also show in Fill.
    ObjectTemplate* panel = Parse(R"({"name": "Panel",
        "rectTransform": {"anchorMin": [0, 0.5], "anchorMax": [1, 1], "pivot": [0, 1],
                          "sizeDelta": [-20, 30], "anchoredPosition": [5, -7], "scale": [2, 2, 1]},
        "children": [{"name": "Fill", "rectTransform": {"anchorMin": [0.25, 0], "anchorMax": [1, 0.5],
                                                        "sizeDelta": [4, -6], "anchoredPosition": [1, 2]}}]})");
    GameObject* canvas = GameObject::Create<engine::RectTransform>("Canvas");
    static_cast<engine::RectTransform*>(canvas->transform())->SetSizeDelta({640, 360});
    GameObject* built = panel->Instantiate(canvas->transform());

    // The second tree is made with the ordinary setters from the same numbers as the JSON. It is
    // the yardstick, so a value changed in one place has to be changed in the other.
    GameObject* byHand = GameObject::Create<engine::RectTransform>("ByHand");
    byHand->transform()->SetParent(canvas->transform(), false);
    auto* handRect = static_cast<engine::RectTransform*>(byHand->transform());
    handRect->SetLocalScale({2, 2, 1});
    handRect->SetAnchorMin({0, 0.5f});
    handRect->SetAnchorMax({1, 1});
    handRect->SetPivot({0, 1});
    handRect->SetSizeDelta({-20, 30});
    handRect->SetAnchoredPosition({5, -7});
    GameObject* fill = GameObject::Create<engine::RectTransform>("Fill");
    // Fill is put under its parent before its anchors are set, as they are fractions of the
    // parent's rectangle.
    fill->transform()->SetParent(byHand->transform(), false);
    auto* fillRect = static_cast<engine::RectTransform*>(fill->transform());
    fillRect->SetAnchorMin({0.25f, 0});
    fillRect->SetAnchorMax({1, 0.5f});
    fillRect->SetSizeDelta({4, -6});
    fillRect->SetAnchoredPosition({1, 2});

    GameObject* builtFill = built->transform()->GetChild(0)->gameObject();
    // Compares the panels first and then their children, each built object with its handmade
    // counterpart.
    for (auto [madeObject, handObject] : {std::pair{built, byHand}, std::pair{builtFill, fill}}) {
        auto* made = static_cast<engine::RectTransform*>(madeObject->transform());
        auto* hand = static_cast<engine::RectTransform*>(handObject->transform());
        for (int axis = 0; axis < 3; ++axis) {  // to the bit: the same steps of arithmetic
            // Each axis is compared as a plain float, so even a difference in the last bit fails.
            // A tolerant comparison would hide a different order of arithmetic.
            EXPECT_EQ(made->localPosition()[axis], hand->localPosition()[axis]) << hand->name();
        }
        EXPECT_TRUE(made->rect() == hand->rect()) << hand->name();
        EXPECT_EQ(made->GetWorldCorners(), hand->GetWorldCorners()) << hand->name();
    }
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ObjectTemplateTest, EveryBuildReadsEachTypesFieldsAndReportsATypeWithoutThem) {
    // The two templates share the type Gauge but have different types in first place, and Tally
    // appears once in a child and once at the root. Anything remembered by position instead of by
    // type would send fields to the wrong component.
    ObjectTemplate* first = Parse(R"({"name": "First",
        "components": [{"type": "Plain", "fields": {"x": 1}}, {"type": "Gauge", "fields": {"speed": 3}}],
        "children": [{"name": "Inner", "components": [{"type": "Tally", "fields": {"count": 4}}]}]})");
    ObjectTemplate* second = Parse(R"({"name": "Second",
        "components": [{"type": "Tally", "fields": {"count": 6}}, {"type": "Gauge", "fields": {"speed": 8}}]})");
    // The second round builds from whatever the first one left prepared, and its results have to
    // be the same.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        GameObject* a = first->Instantiate();
        EXPECT_EQ(a->GetComponent<Gauge>()->speed, 3.0f);
        EXPECT_EQ(a->transform()->Find("Inner")->gameObject()->GetComponent<Tally>()->count, 4);
        GameObject* b = second->Instantiate();
        EXPECT_EQ(b->GetComponent<Tally>()->count, 6);
        EXPECT_EQ(b->GetComponent<Gauge>()->speed, 8.0f);
        // Only Plain in the first template has fields that it cannot take, so each round adds one
        // message: 1 after the first, 2 after the second.
        EXPECT_EQ(Logged("takes no serialised fields"), round);
    }
}

// An inactive object gets its fields during the build but does not wake. When SetActive wakes it
// later, the speed of 7 is already there.
TEST_F(ObjectTemplateTest, AnInactiveTemplateWakesWhenActivated) {
    GameObject* instance = Parse(R"({"name": "Pooled", "active": false,
                                     "components": [{"type": "Gauge", "fields": {"speed": 7}}]})")
                               ->Instantiate();
    auto* gauge = instance->GetComponent<Gauge>();
    EXPECT_EQ(gauge->awakes, 0);
    instance->SetActive(true);
    EXPECT_EQ(gauge->awakes, 1);
    EXPECT_EQ(gauge->speedAtAwake, 7.0f);
}

TEST_F(ObjectTemplateTest, BadEntriesAreLoggedAndTheRestIsBuilt) {
    // Nearly every entry is wrong in its own way, while the last component and the child "Kept"
    // show that the build goes on past the faults.
    GameObject* instance = Parse(R"({"name": "Broken", "layer": "UI",
        "transform": {"position": [1, 2]},
        "components": [{"type": "NoSuchType"}, {"kind": "Gauge"}, {"type": "Plain", "fields": {"x": 1}},
                       {"type": "Gauge", "fields": {"speed": "fast", "label": 3, "target": {"object": "Nowhere"},
                                                    "icon": {"asset": "Assets/none.png"}}}],
        "children": [3, {"name": "Kept"}]})")
                               ->Instantiate();
    ASSERT_NE(instance, nullptr);
    auto* gauge = instance->GetComponent<Gauge>();
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->speed, 1.0f);
    EXPECT_EQ(gauge->label, "none");
    EXPECT_EQ(gauge->target, nullptr);
    EXPECT_EQ(gauge->icon, nullptr);
    EXPECT_NE(instance->transform()->Find("Kept"), nullptr);
    EXPECT_EQ(Logged("no component type named 'NoSuchType'"), 1);
    EXPECT_EQ(Logged("names no type"), 1);
    EXPECT_EQ(Logged("takes no serialised fields"), 1);
    // The five are the position with two numbers instead of three, the speed given as text, the
    // label given as a number, the target that does not exist and the asset that is not loaded.
    EXPECT_EQ(Logged("keeps its value"), 5);
    EXPECT_EQ(Logged("the layer is no number"), 1);
    EXPECT_EQ(Logged("a child is no object"), 1);

    std::string error;
    // "[]" is valid JSON but no object, so there is no template at all, just a null result and a
    // reason.
    EXPECT_EQ(ObjectTemplate::FromJson("[]", error), nullptr);
    EXPECT_FALSE(error.empty());
}

TEST_F(ObjectTemplateTest, EveryBuildReportsTheTemplatesFaultsUnderItsCurrentName) {
    ObjectTemplate* broken = Parse(R"({"name": "Broken", "layer": "UI", "children": [3],
        "components": [{"kind": "Gauge"}, {"type": "Gauge", "fields": {"speed": "fast"}}]})");
    // Each count equals the number of builds so far. Faults that were reported only while the
    // template was being prepared would stay at 1 in the second round.
    for (int build = 1; build <= 2; ++build) {
        ASSERT_NE(broken->Instantiate(), nullptr);
        EXPECT_EQ(Logged("ObjectTemplate:Broken: the layer is no number"), build);
        EXPECT_EQ(Logged("ObjectTemplate:Broken: a child is no object"), build);
        EXPECT_EQ(Logged("ObjectTemplate:Broken: a component entry names no type"), build);
        EXPECT_EQ(Logged("ObjectTemplate:Broken Gauge: field 'speed' is no number"), build);
    }
    broken->SetName("Renamed");
    ASSERT_NE(broken->Instantiate(), nullptr);
    // The message starts with the current name of the template asset, followed by the object name
    // from the JSON. SetName changes the first and leaves "Broken" as it was.
    EXPECT_EQ(Logged("Renamed:Broken: the layer is no number"), 1);
}

TEST_F(ObjectTemplateTest, ComponentTypesFollowTheFactoryAfterTheTemplateIsPrepared) {
    // Neither type name is known to the factory when the text is parsed, so parsing does not
    // require the types to be registered.
    ObjectTemplate* panel =
        Parse(R"({"name": "Panel", "components": [{"type": "TemplateTestLate"}, {"type": "TemplateTestSwapped"}]})");
    // Registered after the parse but before the first build, so this component is made, while the
    // other one is skipped with a message.
    engine::ComponentFactory::Register<Plain>("TemplateTestSwapped");
    GameObject* first = panel->Instantiate();
    EXPECT_EQ(Logged("no component type named 'TemplateTestLate'"), 1);
    EXPECT_NE(first->GetComponent<Plain>(), nullptr);

    // Both names change their meaning between two builds of one template. The second build has to
    // ask the factory again instead of using the makers it found before.
    engine::ComponentFactory::Register<Plain>("TemplateTestLate");
    engine::ComponentFactory::Register<Gauge>("TemplateTestSwapped");
    GameObject* second = panel->Instantiate();
    EXPECT_EQ(Logged("no component type named 'TemplateTestLate'"), 1)
        << "a type registered after the preparation is made";
    // The template lists two components, and the transform counts as the third at index 0. The
    // listed ones follow in their order, at 1 and 2.
    ASSERT_EQ(second->componentCount(), 3);
    EXPECT_NE(dynamic_cast<Plain*>(second->GetComponentAtIndex(1)), nullptr);
    EXPECT_NE(dynamic_cast<Gauge*>(second->GetComponentAtIndex(2)), nullptr) << "a later registration replaces";
}

TEST_F(ObjectTemplateTest, TwoBuildsGiveIndependentObjectsWithEqualFields) {
    ObjectTemplate* panel = Parse(R"({"name": "Panel",
        "components": [{"type": "Gauge", "fields": {"speed": 4.5, "label": "hp", "tint": [1, 0.5, 0, 1],
                                                    "target": {"object": "Body/Bar"}}}],
        "children": [{"name": "Body", "children": [{"name": "Bar", "components": [{"type": "Gauge"}]}]}]})");
    GameObject* first = panel->Instantiate();
    auto* firstGauge = first->GetComponent<Gauge>();
    // The first instance is changed in its values and in the name of a child. After the rename the
    // path "Body/Bar" no longer fits the first tree, so the second build has to resolve it within
    // its own.
    firstGauge->speed = 9;
    firstGauge->label = "changed";
    first->transform()->Find("Body")->gameObject()->SetName("Moved");

    GameObject* second = panel->Instantiate();
    auto* secondGauge = second->GetComponent<Gauge>();
    ASSERT_NE(secondGauge, firstGauge);
    EXPECT_EQ(secondGauge->speed, 4.5f);
    EXPECT_EQ(secondGauge->label, "hp");
    EXPECT_EQ(secondGauge->tint.g, 0.5f);
    ASSERT_NE(secondGauge->target, nullptr);
    // Both bars have the same name, so the roots are compared to see which tree a reference leads
    // into.
    EXPECT_EQ(secondGauge->target->transform()->root(), second->transform()) << "references resolve in their own build";
    EXPECT_EQ(firstGauge->target->transform()->root(), first->transform());
    EXPECT_NE(second->transform()->Find("Body"), nullptr);

    // The first instance is gone before the copy is made, so nothing in the copy can rest on it.
    engine::Object::DestroyImmediate(first);
    GameObject* copy = ObjectTemplate::Clone(*second, nullptr);
    ASSERT_NE(copy, nullptr);
    // The source of the copy is already called "Panel(Clone)", and the suffix is not added a
    // second time.
    EXPECT_EQ(copy->name(), "Panel(Clone)");
    EXPECT_EQ(copy->GetComponent<Gauge>()->speed, 4.5f);
    // The target was an object inside the source tree, so the copy has to point to the matching
    // object in its own tree.
    EXPECT_EQ(copy->GetComponent<Gauge>()->target->transform()->root(), copy->transform());
    EXPECT_EQ(Errors(), 0);
}

// Both versions of the bundle use the same file path and asset name. Prepared data that was found
// again by either of them would give the new object the old speed of 2.
TEST_F(ObjectTemplateTest, ATemplateLoadedAnewIsPreparedAnewAndOldCopiesKeepTheirs) {
    const std::string path = (root / "ui.ab").string();
    const std::string name = "Assets/CellResources/UI/Panel.prefab";
    // The JSON is cut around the speed and closed by the last string. A failed ASSERT inside
    // leaves just this lambda, not the whole test.
    auto writeBundle = [&](std::string_view speed) {
        engine::BundleWriter writer("ui.ab");
        writer.AddAsset(
            engine::AssetKind::ObjectTemplate, name,
            R"({"name": "Panel", "children": [{"name": "Item", "components": [{"type": "Gauge", "fields": {"speed": )" +
                std::string(speed) + "}}]}]}");
        ASSERT_TRUE(writer.WriteFile(path));
    };
    writeBundle("2");
    engine::AssetBundle* bundle = engine::AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    GameObject* old = bundle->LoadAsset<ObjectTemplate>(name)->Instantiate();
    GameObject* oldItem = old->transform()->Find("Item")->gameObject();
    EXPECT_EQ(oldItem->GetComponent<Gauge>()->speed, 2.0f);
    // Passing true removes the loaded template together with the bundle, while the object built
    // from it lives on and is used again below.
    bundle->Unload(true);

    writeBundle("3");
    bundle = engine::AssetBundle::LoadFromFile(path);
    ASSERT_NE(bundle, nullptr);
    GameObject* fresh = bundle->LoadAsset<ObjectTemplate>(name)->Instantiate();
    EXPECT_EQ(fresh->transform()->Find("Item")->gameObject()->GetComponent<Gauge>()->speed, 3.0f);

    // Copies a child rather than the root of the old tree. The speed stays 2 although a template
    // with 3 has been loaded under the same name since.
    GameObject* oldCopy = ObjectTemplate::Clone(*oldItem, nullptr);
    ASSERT_NE(oldCopy, nullptr) << "a built object keeps its prepared template after its asset is gone";
    EXPECT_EQ(oldCopy->GetComponent<Gauge>()->speed, 2.0f);
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
