// Which graphics the UI ray cast finds under a point, and in which order.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Text.h"
#include "tests/device/DeviceFixture.h"
#include "tests/uievents/UiScene.h"

namespace uievents {
namespace {

using engine::GameObject;
using engine::Graphic;

class UiRaycastTest : public devicetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Created first, so earlier in the hierarchy, but sorted in front.
        GameObject* front = MakeCanvas("Front", 5);
        MakeGraphic(front, "Popup", 500, 400, 400, 300);

        GameObject* back = MakeCanvas("Back");
        GameObject* panel = MakeGraphic(back, "Panel", 0, 0, 800, 600);
        MakeGraphic(panel, "Button", 100, 100, 200, 100);
        MakeGraphic(panel, "Icon", 250, 150, 100, 100);
        MakeGraphic<engine::Text>(panel, "Label", 100, 100, 200, 100)->GetComponent<Graphic>()->SetRaycastTarget(false);
        MakeGraphic(panel, "Hidden", 0, 0, 800, 600)->GetComponent<Graphic>()->SetEnabled(false);
        MakeGraphic(panel, "Off", 0, 0, 800, 600)->SetActive(false);
        // A nested canvas keeps the order of the canvas it lies in.
        GameObject* inner = MakeRect(panel, "Inner", 0, 0, 800, 600);
        inner->AddComponent<engine::Canvas>()->SetSortingOrder(100);
        MakeGraphic(inner, "Badge", 550, 450, 50, 50);

        MakeGraphic(MakeRect(MakeCanvas("Muted", 9), "Veil", 0, 0, 1920, 1080), "Shade", 0, 0, 1920, 1080);
        GameObject::Find("Muted")->GetComponent<engine::Canvas>()->SetEnabled(false);
        MakeGraphic(engine::GameObject::Create<engine::RectTransform>("NoCanvas"), "Loose", 0, 0, 1920, 1080);
    }

    static std::vector<std::string> Hits(float x, float y) {
        std::vector<engine::RaycastResult> results;
        engine::EventSystem::RaycastAll({x, y}, results);
        std::vector<std::string> names;
        for (const auto& hit : results) names.push_back(hit.gameObject->name());
        return names;
    }
};

TEST_F(UiRaycastTest, FindsTheRaycastTargetsUnderAPointFrontMostFirst) {
    struct Case {
        float x, y;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        {150, 150, {"Button", "Panel"}},          // text off, disabled, inactive, muted and loose pass
        {260, 160, {"Icon", "Button", "Panel"}},  // the later sibling is in front
        {560, 460, {"Popup", "Badge", "Panel"}},  // a higher sorting order beats the hierarchy
        {100, 100, {"Button", "Panel"}},          // left and bottom edges are inside
        {300, 125, {"Panel"}},                    // the right edge is not
        {1500, 900, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Hits(c.x, c.y), c.hits) << "at " << c.x << ", " << c.y;
    }

    GameObject::Find("Icon")->transform()->SetAsFirstSibling();
    EXPECT_EQ(Hits(260, 160), (std::vector<std::string>{"Button", "Icon", "Panel"}));
    GameObject::Find("Muted")->GetComponent<engine::Canvas>()->SetEnabled(true);
    EXPECT_EQ(Hits(150, 150), (std::vector<std::string>{"Shade", "Button", "Panel"}));
}

}  // namespace
}  // namespace uievents
