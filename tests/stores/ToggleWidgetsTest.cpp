// The toggle, its groups and the widgets beside them, built from object templates as
// the Lua screens place them.

#include <string>
#include <tuple>
#include <vector>

#include "core/ui/UICheckBoxGroup.h"
#include "core/ui/UIPrefabLocator.h"
#include "core/ui/UITest.h"
#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "core/util/Exceptions.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Time.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/bundle/BundleFormat.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Image.h"
#include "tests/stores/StoresFixture.h"

namespace storestest {
namespace {

using engine::GameObject;
using engine::PointerEventData;
using game::Tesk::UICheckBoxGroup;
using game::Tesk::UIToggle;
using game::Tesk::UIToggleGroup;

// A group that keeps one toggle on, as the exclusive groups of the screens do.
class RadioGroup : public UIToggleGroup {};

// Object references in the template are paths from its root, so each toggle names its mark as
// A/Check and so on. The toggleFields text is pasted right after the graphic field and must
// therefore start with a comma, or be empty. The order A, B, C fixes the indices 0, 1 and 2 that
// the groups report.
std::string BoxesTemplate(const std::string& group, const std::string& toggleFields) {
    std::string children;
    for (const char* name : {"A", "B", "C"}) {
        children += std::string(children.empty() ? "" : ",") + R"({"name": ")" + name +
                    R"(", "components": [{"type": "UIToggle", "fields": {"graphic": {"object": ")" + name +
                    R"(/Check"})" + toggleFields +
                    R"(}}], "children": [{"name": "Check", "components": [{"type": "Image"}]}]})";
    }
    return R"({"name": "Boxes", "components": [{"type": ")" + group +
           R"(", "fields": {"Toggles": [{"object": "A"}, {"object": "B"}, {"object": "C"}]}}], "children": [)" +
           children + "]}";
}

class ToggleWidgets : public StoresTest {
protected:
    void SetUp() override {
        StoresTest::SetUp();
        // The type name has to be registered before a template that uses it is built.
        engine::ComponentFactory::Register<RadioGroup>("RadioGroup");
    }

    // A template that cannot be parsed fails the test with the parser's message and gives null.
    GameObject* Build(const std::string& json) {
        std::string error;
        engine::ObjectTemplate* made = engine::ObjectTemplate::FromJson(json, error);
        EXPECT_NE(made, nullptr) << error;
        return made != nullptr ? made->Instantiate() : nullptr;
    }
    // The object built last is the one that Box and CheckAlpha look into. A second call within a
    // test switches them to the new set, and toggles fetched earlier still belong to the old one.
    template <class Group>
    Group* Boxes(const std::string& groupType, const std::string& toggleFields = "") {
        boxes = Build(BoxesTemplate(groupType, toggleFields));
        return boxes->GetComponent<Group>();
    }
    UIToggle* Box(const char* name) const {
        return boxes->transform()->Find(name)->gameObject()->GetComponent<UIToggle>();
    }
    float CheckAlpha(const char* name) const { return Box(name)->graphic->canvasRendererAlpha(); }
    // Calls the click handler directly, without any raycast or event system, so only the toggle's
    // own checks decide whether the click counts.
    static void Click(UIToggle* toggle, PointerEventData::InputButton button = PointerEventData::InputButton::Left) {
        PointerEventData click;
        click.button = button;
        toggle->OnPointerClick(click);
    }

    GameObject* boxes = nullptr;
};

// Gives the states in the order of the Toggles list, so position 0 is A.
std::vector<bool> States(UIToggleGroup& group) {
    std::vector<bool> states;
    for (const auto& toggle : group.Toggles) states.push_back(toggle->isOn());
    return states;
}

using Report = std::tuple<GameObject*, int32_t, bool>;

TEST_F(ToggleWidgets, ACheckBoxClickFlipsOnlyThatBoxAndReportsItOnce) {
    auto* group = Boxes<UICheckBoxGroup>("UICheckBoxGroup");
    std::vector<Report> reports;
    // The object passed to the callback is the group's own and not the clicked box; the index
    // tells which box changed.
    group->onValueChanged = [&](GameObject* object, int32_t index, bool isOn) {
        reports.emplace_back(object, index, isOn);
    };

    Click(Box("B"));
    // Only the left button counts: C stays off and the list of reports still holds just the one
    // for B at index 1.
    Click(Box("C"), PointerEventData::InputButton::Right);
    EXPECT_EQ(States(*group), (std::vector<bool>{false, true, false}));
    EXPECT_EQ(reports, (std::vector<Report>{{boxes, 1, true}}));
    Click(Box("B"));
    EXPECT_EQ(reports.back(), Report(boxes, 1, false));

    // A box that is not interactable ignores even a left click.
    Box("A")->SetInteractable(false);
    Click(Box("A"));
    EXPECT_FALSE(Box("A")->isOn());

    // The box outlives its group and can still be clicked, but there is no one left to report to.
    // The two reports are B going on and B going off.
    engine::Object::DestroyImmediate(group);
    Click(Box("C"));
    EXPECT_EQ(reports.size(), 2u);
}

TEST_F(ToggleWidgets, SettingAllBoxesReportsOnlyThroughTheBoxesThemselves) {
    auto* group = Boxes<UICheckBoxGroup>("UICheckBoxGroup");
    int reports = 0;
    group->onValueChanged = [&](GameObject*, int32_t, bool) { ++reports; };
    std::vector<bool> heardByA;
    Box("A")->onValueChanged.AddListener([&](UIToggle*, bool isOn) { heardByA.push_back(isOn); });

    // Five values for three boxes: the surplus is ignored. The bulk call does not raise the
    // group's callback, yet a box that changes still raises its own event, which is how A hears
    // one true.
    group->SetOn(std::vector<bool>{true, false, true, true, true});
    EXPECT_EQ(States(*group), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(heardByA, std::vector<bool>{true});

    // C is already on, so this is no change and gives no report. Indices outside 0 to 2, above or
    // below, are ignored without an error. Only the real change of C to off, further down, is
    // reported.
    group->SetOn(2, true);
    group->SetOn(7, false);
    group->SetOn(-1, false);
    EXPECT_EQ(reports, 0);
    group->SetOn(2, false);
    EXPECT_EQ(reports, 1);
}

TEST_F(ToggleWidgets, AGroupThatKeepsOneOnRefusesTheLastSwitchOffButCanBeCleared) {
    auto* group = Boxes<RadioGroup>("RadioGroup");
    // Switching C on turns A off, which leaves exactly one toggle on.
    Click(Box("A"));
    Click(Box("C"));
    EXPECT_EQ(States(*group), (std::vector<bool>{false, false, true}));
    // The last toggle that is on refuses to go off, both by a click and by a direct Set.
    Click(Box("C"));
    Box("C")->Set(false);
    EXPECT_TRUE(Box("C")->isOn());
    EXPECT_TRUE(group->OnlyOneTogglesOn());
    EXPECT_EQ(group->ActiveToggles(), std::vector<UIToggle*>{Box("C")});

    // Clearing the whole group gets past that refusal. The flag must still read false afterwards,
    // or the group would accept an empty selection from then on.
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
    EXPECT_FALSE(group->allowSwitchOff());
}

TEST_F(ToggleWidgets, TheCheckMarkFadesOnUnscaledTimeOrChangesAtOnce) {
    // Transition 0 changes the mark in the same call as the click, so no frame is needed before
    // the alpha is read.
    Boxes<UICheckBoxGroup>("UICheckBoxGroup", R"(, "toggleTransition": 0)");
    Frames(1, 0.05f);
    Click(Box("A"));
    EXPECT_EQ(CheckAlpha("A"), 1.0f);
    EXPECT_EQ(CheckAlpha("B"), 0.0f);

    Boxes<UICheckBoxGroup>("UICheckBoxGroup");
    Frames(1, 0.05f);
    // With the time scale at zero, scaled time stands still, so a fade that advances must run on
    // unscaled time. It starts at 0, reaches 0.5 after 0.05 seconds and 1 after 0.1.
    engine::Time::SetTimeScale(0);
    Click(Box("A"));
    EXPECT_EQ(CheckAlpha("A"), 0.0f);
    Frames(1, 0.05f);
    EXPECT_NEAR(CheckAlpha("A"), 0.5f, 1e-6f);
    Frames(1, 0.05f);
    EXPECT_EQ(CheckAlpha("A"), 1.0f);
}

TEST_F(ToggleWidgets, AGroupWithAnInvalidEntryRaisesBeforeAttachingAny) {
    // A resolves and Missing does not. The exception does not reach Build; it ends up in the log,
    // where the test picks it up. A comes before the bad entry and still has no group, so the
    // whole list must be checked before any toggle is attached.
    Build(R"({"name": "Broken", "components": [{"type": "UICheckBoxGroup", "fields":
                  {"Toggles": [{"object": "A"}, {"object": "Missing"}]}}],
              "children": [{"name": "A", "components": [{"type": "UIToggle"}]}]})");
    const auto exceptions = log->Messages(engine::LogType::Exception);
    ASSERT_EQ(exceptions.size(), 1u);
    EXPECT_NE(exceptions[0].find("UIToggleGroup Error! Some Element Is Invalid."), std::string::npos);
    EXPECT_EQ(GameObject::Find("Broken(Clone)/A")->GetComponent<UIToggle>()->group(), nullptr);
}

TEST_F(ToggleWidgets, AToggleOutsideTheGroupIsAnArgumentError) {
    auto* group = Boxes<UICheckBoxGroup>("UICheckBoxGroup");
    auto* stray = GameObject::Create("Stray")->AddComponent<UIToggle>();
    try {
        // The message names the toggle and the group, each with its object name and type. The
        // failure line below is reached only if nothing was thrown.
        group->NotifyToggleOn(stray);
        ADD_FAILURE() << "no error";
    } catch (const game::ArgumentException& error) {
        EXPECT_STREQ(error.what(),
                     "Toggle Stray (Tesk.UIToggle) is not part of ToggleGroup Boxes(Clone) (Tesk.UICheckBoxGroup)");
    }
    // Pointing a toggle at a group does not add it to the group's list. Switching it on notifies
    // the group, which then rejects it.
    stray->SetGroup(group);
    EXPECT_THROW(stray->Set(true), game::ArgumentException);
}

TEST_F(ToggleWidgets, ScriptsDriveTheBoxesAndHearTheirChanges) {
    Boxes<UICheckBoxGroup>("UICheckBoxGroup");
    // SetOn counts from 0, so index 1 is B and gives the first report. The table then switches A
    // on without a group report, and setting a.isOn to false gives the second, with index 0. The
    // Toggles list is read the Lua way from 1, so entry 2 is B, still on.
    lua.DoString(R"(
        heard = {}
        function Drive(group, a)
            group.onValueChanged = function(object, index, isOn) heard[#heard + 1] = object.name .. index .. tostring(isOn) end
            group:SetOn(1, true)
            group:SetOn({ true, true })
            a.isOn = false
            return #group.Toggles, group.Toggles[2].isOn
        end
    )");
    const auto [count, secondOn] = lua.GetGlobal<lua::Function>("Drive").Call<std::tuple<int, bool>>(
        boxes->GetComponent<UICheckBoxGroup>(), Box("A"));
    EXPECT_EQ(count, 3);
    EXPECT_TRUE(secondOn);
    lua.DoString("result = table.concat(heard, ',')");
    EXPECT_EQ(lua.GetGlobal<std::string>("result"), "Boxes(Clone)1true,Boxes(Clone)0false");
}

TEST_F(ToggleWidgets, TheProbeLogsClicksAndTheLocatorListsItsTemplates) {
    // The bundle has to be written and loaded before the screen is built, because the locator's
    // asset paths are resolved against loaded bundles.
    engine::BundleWriter bundle("widgets.ab");
    bundle.AddAsset(engine::AssetKind::ObjectTemplate, "Assets/CellResources/UI/Cell.prefab", R"({"name": "Cell"})");
    ASSERT_TRUE(bundle.WriteFile((root / "widgets.ab").string()));
    ASSERT_NE(engine::AssetBundle::LoadFromFile((root / "widgets.ab").string()), nullptr);
    GameObject* made = Build(R"({"name": "Screen", "components": [{"type": "UITest"}, {"type": "UIPrefabLocator",
        "fields": {"Prefabs": [{"asset": "Assets/CellResources/UI/Cell.prefab"}, {"asset": "Assets/Nothing.prefab"}]}}]})");
    const auto& prefabs = made->GetComponent<game::Tesk::widget::UIPrefabLocator>()->Prefabs;
    // The path that leads nowhere stays in the list as an empty entry, so the positions of the
    // others do not shift.
    ASSERT_EQ(prefabs.size(), 2u);
    EXPECT_EQ(prefabs[0]->Instantiate()->name(), "Cell(Clone)");
    EXPECT_FALSE(prefabs[1]);

    PointerEventData click;
    made->GetComponent<game::UITest>()->OnPointerClick(click);
    // The comparison covers the whole list, so building the screen and its cell must not log
    // anything at this level either.
    EXPECT_EQ(log->Messages(engine::LogType::Log), std::vector<std::string>{"OnPointerClick"});
}

}  // namespace
}  // namespace storestest
