// The star-port screens built from the sample content's templates, used through taps: each
// control that a player presses reaches its handler through the event system.

#include <fstream>
#include <sstream>
#include <string>

#include "config/tables/CSVLicenceConfig.h"
#include "platform/engine/Engine.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/UiPress.h"
#include "tests/ui_galaxy/StarPortScreensFixture.h"
#include "tests/uievents/UiScene.h"
#include "ui/galaxy/UIGalaxyLicencePop.h"
#include "ui/galaxy/UIGalaxyShopBuy.h"
#include "ui/galaxy/UIGalaxyShopPop.h"

namespace game::testing {
namespace {

// The sample content's template at `path` under content/assets, built under `parent`.
engine::Transform* BuildSample(const std::string& path, engine::GameObject* parent) {
    std::ifstream in(std::string(GAME_SOURCE_DIR) + "/content/assets/" + path);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    engine::ObjectTemplate* screen = engine::ObjectTemplate::FromJson(text.str(), error);
    EXPECT_NE(screen, nullptr) << path << ": " << error;
    return screen != nullptr ? screen->Instantiate(parent->transform())->transform() : nullptr;
}

class StarPortButtonsTest : public StarPortScreensTest {
protected:
    void SetUp() override {
        StarPortScreensTest::SetUp();
        canvas = uievents::MakeCanvas("Canvas");
        // 1000 of the currency, a trade licence allowing 20, free load 100, port 3 selling
        // shop row 11 at 100 without tax.
        Hold(1, 1000);
        AddPort(3, 0, {{11, 5, 100, 0}});
        Load<CSV::CSVLicenceConfig>("{ [1] = Row{ ID = 1, Type = 1, Level = 1, Param = '20' } }");
        own->SetBuyLicenceLv(1);
        world.maxLoad = 100;
    }
    // A tap on the control at `path`, and the frame that reads it.
    void Press(engine::Transform* root, const std::string& path) {
        std::string why;
        ASSERT_TRUE(engine::UiPress::PressChild(root->gameObject(), path, why)) << why;
        engine::Engine::Frame(0.02f);
    }

    engine::GameObject* canvas = nullptr;
};

TEST_F(StarPortButtonsTest, AGoodIsChosenCountedAndBoughtAndThePagesSwitchByTaps) {
    engine::Transform* root = BuildSample("UI/Prefabs/star/galaxyShopPop.prefab", canvas);
    ASSERT_NE(root, nullptr);
    auto* pop = root->gameObject()->AddComponent<UI::UIGalaxyShopPop>();
    pop->SetParam({3});
    pop->Init();
    pop->Show();
    engine::Engine::Frame(0.02f);  // the rows stand apart once the frame has laid them out

    Press(root, "shop/shopList/Viewport/shopParent/shopItem(Clone)");
    ASSERT_TRUE(ShownAt(root, "buyShow"));
    Press(root, "buyShow/bg/btn_add");
    Press(root, "buyShow/bg/btn_add");
    Press(root, "buyShow/bg/btn_less");
    EXPECT_EQ(TextAt(root, "buyShow/bg/txt_buyNum"), "1");
    Press(root, "buyShow/bg/btn_buy");
    const auto request = sent->Only<pb::C2SBuyStarPortItem>();
    EXPECT_EQ((std::vector<std::int32_t>{request.portId(), request.itemId(), request.cnt()}),
              (std::vector<std::int32_t>{3, 11, 1}));

    Press(root, "shop/shopList/Viewport/shopParent/shopItem(Clone)");
    Press(root, "buyShow/bg/btn_quit");
    EXPECT_FALSE(ShownAt(root, "buyShow"));
    Press(root, "btn_shopDes");
    EXPECT_FALSE(ShownAt(root, "shop"));
    EXPECT_TRUE(ShownAt(root, "shopDes"));
    Press(root, "btn_shop");
    EXPECT_TRUE(ShownAt(root, "shop"));
    EXPECT_FALSE(ShownAt(root, "shopDes"));
}

TEST_F(StarPortButtonsTest, TheLicencePopTurnsItsPagesByTaps) {
    Load<CSV::CSVLicenceConfig>(
        "{ [1] = Row{ ID = 1, Type = 1, Level = 1, Param = '20', Name = 91 },"
        "  [2] = Row{ ID = 2, Type = 1, Level = 2, Param = '30', Name = 92 } }");
    engine::Transform* root = BuildSample("UI/Prefabs/star/galaxyLicencePop.prefab", canvas);
    ASSERT_NE(root, nullptr);
    auto* pop = root->gameObject()->AddComponent<UI::UIGalaxyLicencePop>();
    pop->SetParam({1, 0});
    pop->Init();
    pop->Show();
    const std::string first = TextAt(root, "bg/txt_licenceLv");
    Press(root, "bg/btn_right");
    const std::string second = TextAt(root, "bg/txt_licenceLv");
    EXPECT_NE(second, first);
    Press(root, "bg/btn_left");
    EXPECT_EQ(TextAt(root, "bg/txt_licenceLv"), first);
}

}  // namespace
}  // namespace game::testing
