#include "platform/engine/GameObject.h"
#include "tests/ui/UiFixture.h"
#include "ui/framework/Extend.h"

namespace uitest {
namespace {

using UI::Extend;

class ExtendTest : public UiTest {};

TEST_F(ExtendTest, ProgressIsClampedAndColoursTakeByteComponents) {
    auto* image = engine::GameObject::Create<engine::RectTransform>("bar")->AddComponent<engine::Image>();
    for (auto [value, fill] : {std::pair{1.5f, 1.0f}, std::pair{-0.2f, 0.0f}, std::pair{0.25f, 0.25f}}) {
        Extend::SetProgressValue(image, value);
        EXPECT_FLOAT_EQ(image->fillAmount(), fill) << value;
    }
    Extend::SetColor(image, 255.0f, 0.0f, 51.0f, 255.0f);
    EXPECT_EQ(image->color(), engine::Color(1.0f, 0.0f, 0.2f, 1.0f));
}

TEST_F(ExtendTest, ClickListenersAreAddedAndAllRemoved) {
    auto* button = engine::GameObject::Create<engine::RectTransform>("button")->AddComponent<engine::Button>();
    int clicks = 0;
    Extend::SetClickListener(button, [&clicks] { ++clicks; });
    Extend::SetClickListener(button, [&clicks] { clicks += 10; });
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 11);
    Extend::RemoveAllListeners(button);
    button->onClick().Invoke();
    EXPECT_EQ(clicks, 11);
    Extend::SetButtonInteractable(button, false);
    EXPECT_FALSE(button->interactable());
}

}  // namespace
}  // namespace uitest
