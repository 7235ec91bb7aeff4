// Taps injected as a player makes them reach the game's click handlers: the toggles,
// the click sound of a control and the body parts of a UI character.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ui/UIToggle.h"
#include "core/ui/UIToggleGroup.h"
#include "platform/engine/ui/Button.h"
#include "services/characters/SpineParts.h"
#include "services/sound/ClickSound.h"
#include "tests/device/SoundFixture.h"
#include "tests/uievents/UiScene.h"

namespace uievents {
namespace {

using engine::GameObject;
using engine::PointerInput;
using game::Tesk::UIToggle;

class WidgetClickTest : public devicetest::SoundTest {
protected:
    void SetUp() override {
        SoundTest::SetUp();
        canvas = MakeCanvas("Canvas");
    }

    GameObject* canvas = nullptr;
};

TEST_F(WidgetClickTest, ATapOnAToggleTogglesItAndARightClickDoesNot) {
    // The toggle object draws nothing itself: its background takes the hit.
    GameObject* object = MakeRect(canvas, "Toggle", 100, 100, 200, 50);
    MakeGraphic(object, "Background", 0, 0, 200, 50);
    auto* toggle = object->AddComponent<UIToggle>();
    toggle->graphic = MakeGraphic(object, "Check", 10, 10, 30, 30)->GetComponent<engine::Graphic>();
    std::vector<bool> changes;
    toggle->onValueChanged.AddListener([&](UIToggle*, bool isOn) { changes.push_back(isOn); });

    Tap({150, 120});
    EXPECT_TRUE(toggle->isOn());
    Tap({120, 120});  // on the check mark
    EXPECT_FALSE(toggle->isOn());
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));

    PointerInput::Down(PointerInput::kMousePointerId, {150, 120}, PointerInput::InputButton::Right);
    PointerInput::Up(PointerInput::kMousePointerId, {150, 120});
    Frames(1);
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(WidgetClickTest, ATapOnAButtonFiresItsClickUnlessItIsNotInteractable) {
    GameObject* object = MakeGraphic(canvas, "Button", 0, 0, 100, 100);
    auto* button = object->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick().AddListener([&] { ++clicks; });

    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    Tap({50, 50});
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetClickTest, ATapOnAControlWithAClickSoundPlaysIt) {
    GameObject* button = MakeGraphic(canvas, "Button", 0, 0, 100, 100);
    button->AddComponent<game::ClickSound>()->soundId = static_cast<int32_t>(game::ECustomSoundID::ClickSound);
    Sound();
    Tap({50, 50});
    const std::string path = "event:/Sound/UiSound/Common/button1";
    ASSERT_TRUE(Sound().playingDict.ContainsKey(path));
    EXPECT_EQ(Sound().playingDict.At(path)->size(), 1u);
}

TEST_F(WidgetClickTest, AnInvisibleRaycastGraphicTakesTheTapsOfABodyPart) {
    // A body-part hit area over the character's body, as the character templates lay them out.
    std::vector<std::string> events;
    GameObject* body = MakeGraphic(canvas, "Body", 0, 0, 300, 600);
    body->AddComponent<PressRecorder>(events);
    GameObject* head = MakeGraphic<game::Empty4Raycast>(body, "head", 100, 450, 100, 100);
    head->AddComponent<game::SpinePartClick>();

    Tap({150, 500});
    EXPECT_EQ(Count("groupName转groupId失败  groupName: head"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Body:click"), 0);

    // With the part's trigger off the tap reaches the body behind it.
    head->GetComponent<game::Empty4Raycast>()->SetRaycastTarget(false);
    Tap({150, 500});
    EXPECT_EQ(Count("groupName转groupId失败"), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), "Body:click"), 1);
}

}  // namespace
}  // namespace uievents
