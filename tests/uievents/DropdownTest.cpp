// The selector control as a player uses it: a tap opens its list of entries, a tap on
// an entry chooses it, closes the list and tells the listeners once a different entry
// is chosen; the caption follows the chosen entry.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Dropdown.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "tests/core/EngineFixture.h"
#include "tests/uievents/UiScene.h"

namespace uievents {
namespace {

using engine::Dropdown;

// A selector at the screen's centre (960, 540); its list's first item 100 px below it,
// the next ones 40 px further down each.
constexpr const char* kSelector = R"({
  "name": "Selector", "rectTransform": {"sizeDelta": [200, 40]},
  "components": [{"type": "Image"}, {"type": "Dropdown", "fields": {"options": ["a", "b", "c"], "value": 1}}],
  "children": [
    {"name": "Label", "rectTransform": {"sizeDelta": [200, 40]}, "components": [{"type": "Text"}]},
    {"name": "Template", "active": false, "rectTransform": {"sizeDelta": [200, 40]}, "children": [
      {"name": "Viewport", "rectTransform": {"sizeDelta": [200, 40]}, "children": [
        {"name": "Content", "rectTransform": {"sizeDelta": [200, 40]}, "children": [
          {"name": "Item", "rectTransform": {"sizeDelta": [200, 40], "anchoredPosition": [0, -100]},
           "components": [{"type": "Image"}, {"type": "Toggle"}],
           "children": [{"name": "Item Label", "rectTransform": {"sizeDelta": [200, 40]},
                         "components": [{"type": "Text"}]}]}]}]}]}]})";

class DropdownTest : public game::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject* canvas = MakeCanvas("Canvas");
        std::string error;
        engine::ObjectTemplate* selector = engine::ObjectTemplate::FromJson(kSelector, error);
        ASSERT_NE(selector, nullptr) << error;
        dropdown = selector->Instantiate(canvas->transform())->GetComponent<Dropdown>();
        ASSERT_NE(dropdown, nullptr);
        dropdown->onValueChanged().AddListener([this](int32_t value) { heard.push_back(value); });
    }
    std::string Caption() const { return dropdown->captionText()->text(); }
    std::vector<std::string> ItemLabels() const {
        std::vector<std::string> labels;
        for (engine::Toggle* item : dropdown->list()->GetComponentsInChildren<engine::Toggle>())
            labels.push_back(item->transform()->Find("Item Label")->GetComponent<engine::Text>()->text() +
                             (item->isOn() ? "*" : ""));
        return labels;
    }

    Dropdown* dropdown = nullptr;
    std::vector<int32_t> heard;
};

TEST_F(DropdownTest, ATapOpensTheEntriesAndATapOnOneChoosesItOnce) {
    EXPECT_EQ(Caption(), "b") << "the template's chosen entry";
    Tap({960, 540});
    ASSERT_NE(dropdown->list(), nullptr);
    EXPECT_EQ(ItemLabels(), (std::vector<std::string>{"a", "b*", "c"}));

    Tap({960, 360});  // the third entry, 180 px below the selector
    EXPECT_EQ(dropdown->list(), nullptr);
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(Caption(), "c");
    EXPECT_EQ(heard, (std::vector<int32_t>{2}));

    Tap({960, 540});
    Tap({960, 360});  // the chosen entry again
    EXPECT_EQ(dropdown->list(), nullptr);
    EXPECT_EQ(heard, (std::vector<int32_t>{2})) << "the same entry tells nobody";
}

TEST_F(DropdownTest, AValueIsKeptAmongTheEntries) {
    dropdown->SetValue(9);
    EXPECT_EQ(dropdown->value(), 2);
    dropdown->SetValueWithoutNotify(-3);
    EXPECT_EQ(dropdown->value(), 0);
    EXPECT_EQ(Caption(), "a");
    EXPECT_EQ(heard, (std::vector<int32_t>{2}));
    dropdown->ClearOptions();
    EXPECT_EQ(Caption(), "");
    dropdown->AddOptions({"x"});
    EXPECT_EQ(Caption(), "x");
    dropdown->SetInteractable(false);
    Tap({960, 540});
    EXPECT_EQ(dropdown->list(), nullptr) << "a selector that is not interactable stays closed";
}

}  // namespace
}  // namespace uievents
