// Which graphics the UI ray cast finds under a point, and in which order.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Object.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/bundle/Texture2D.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/engine/ui/Image.h"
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

TEST_F(UiRaycastTest, AGraphicScaledFlatOnItselfOrAParentTakesNoHit) {
    GameObject* back = GameObject::Find("Back");
    GameObject* flat = MakeGraphic(back, "Flat", 1000, 700, 400, 200);
    GameObject* holder = MakeRect(back, "Holder", 1000, 700, 400, 200);
    MakeGraphic(holder, "Child", 0, 0, 400, 200);
    const struct {
        GameObject* scaled;
        engine::Vector3 scale;
    } cases[] = {{flat, {0, 0, 0}}, {flat, {1, 0, 1}}, {holder, {0, 1, 1}}};
    for (const auto& c : cases) {
        c.scaled->transform()->SetLocalScale(c.scale);
        const std::vector<std::string> expected =
            c.scaled == flat ? std::vector<std::string>{"Child"} : std::vector<std::string>{"Flat"};
        EXPECT_EQ(Hits(1100, 750), expected) << c.scaled->name() << " " << c.scale.x << c.scale.y << c.scale.z;
        c.scaled->transform()->SetLocalScale(engine::Vector3::one());
    }
    EXPECT_EQ(Hits(1100, 750), (std::vector<std::string>{"Child", "Flat"}));
    EXPECT_EQ(Hits(1500, 750), std::vector<std::string>{}) << "outside both";
}

// A 4 x 2 texture stretched over a 400 x 200 image at (1000, 700): each pixel covers
// 100 x 100 screen pixels. Bottom row alphas 0, 25, 26, 255 (25 is just under 0.1,
// 26 just over); top row 255, 255, 255, 0.
TEST_F(UiRaycastTest, AnImageWithAnAlphaThresholdLetsItsTransparentPixelsThrough) {
    auto* texture = engine::NewObject<engine::Texture2D>(4, 2);
    texture->SetName("shape");
    texture->SetPixels32({{0, 0, 0, 0},
                          {0, 0, 0, 25},
                          {0, 0, 0, 26},
                          {0, 0, 0, 255},
                          {0, 0, 0, 255},
                          {0, 0, 0, 255},
                          {0, 0, 0, 255},
                          {0, 0, 0, 0}});
    auto* image = MakeGraphic(GameObject::Find("Back"), "Shape", 1000, 700, 400, 200)->GetComponent<engine::Image>();
    image->SetSprite(engine::NewObject<engine::Sprite>(texture));
    struct Case {
        float threshold, x, y;
        bool hit;
    };
    const std::vector<Case> cases = {
        {0.1f, 1050, 750, false},
        {0.1f, 1150, 750, false},
        {0.1f, 1250, 750, true},
        {0.1f, 1350, 750, true},
        {0.1f, 1050, 850, true},
        {0.1f, 1350, 850, false},
        {0.0f, 1050, 750, true},   // no threshold: the whole
                                   // rectangle
        {1.5f, 1350, 750, false},  // above 1: nothing
    };
    for (const Case& c : cases) {
        image->SetAlphaHitTestMinimumThreshold(c.threshold);
        EXPECT_EQ(Hits(c.x, c.y), c.hit ? std::vector<std::string>{"Shape"} : std::vector<std::string>{})
            << c.threshold << " at " << c.x << ", " << c.y;
    }

    // Pixels that cannot be read take every hit, and say so once.
    image->SetAlphaHitTestMinimumThreshold(0.1f);
    image->SetSprite(engine::NewObject<engine::Sprite>(engine::NewObject<engine::Texture2D>(4, 2)));
    EXPECT_EQ(Hits(1050, 750), std::vector<std::string>{"Shape"});
    EXPECT_EQ(Hits(1050, 750), std::vector<std::string>{"Shape"});
    EXPECT_EQ(Errors().size(), 1u);

    // Pixels that do not fill the texture are refused.
    texture->SetPixels32({{0, 0, 0, 255}});
    EXPECT_EQ(texture->GetPixel(0, 0).a, 0);
    EXPECT_EQ(Errors().size(), 2u);
}

}  // namespace
}  // namespace uievents
