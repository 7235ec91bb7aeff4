/*
 * Checks the arrows at the screen edge that point to bosses far from the own ship. Show creates
 * the indicators for bosses already in the world, and Update adds or drops them as the ship moves,
 * so the tests look them up by boss serial after each call. Expected places are measured from the
 * screen centre, which LocateCentre has to find before Offset is used.
 */
#include "galaxy/objects/SunMonster.h"
#include "tests/ui_galaxy/GalaxyHudFixture.h"
#include "ui/galaxy/GalaxyMiniMapViews.h"

namespace galaxyhudtest {
namespace {

// The boss layer on a rectangle whose local units are screen pixels: the camera maps one
// map unit to ten pixels, the own ship's start at the screen centre (400, 300).
class BossIndicatorTest : public GalaxyHudTest {
protected:
    void SetUp() override {
        GalaxyHudTest::SetUp();
        // The scene is set before the view is created, as the layer works only in stellar warfare.
        world.scene = game::EGalaxySceneType::StellarWarfare;
        OwnFleet({0.0f, 0.0f});
        root = BuildPartTree("overlay", {"boss", "!boss/indicator:Image", "boss/indicator/bossArrow:Image"});
        layer = root->Find("boss");
        view = std::make_unique<game::BossMonsterView>();  // the screen corners of now
        view->Init(layer);
    }
    void TearDown() override {
        // The view is hidden before the base tear-down, and the bosses it was shown are still
        // alive then because this fixture owns them.
        view->Hide();
        GalaxyHudTest::TearDown();
    }

    // The world list holds raw pointers, while the fixture owns the bosses through unique
    // pointers. Their addresses, and the reference returned here, therefore stay valid when the
    // vector grows.
    game::SunMonster& Boss(std::int64_t serial, Vector2 coord) {
        auto& boss = bosses.emplace_back(std::make_unique<game::SunMonster>());
        boss->SetCoord(coord);
        boss->Data = std::make_shared<game::pb::ProtoBattleSunMonsterInfo>();
        boss->Data->SetSrlId(serial);
        world.bosses.push_back(boss.get());
        return *boss;
    }
    // Returns null when the boss has no indicator, which is how the tests check for absence.
    engine::Transform* Indicator(std::int64_t serial) {
        engine::Ref<engine::Transform>* found = view->dict.Find(serial);
        return found != nullptr ? found->get() : nullptr;
    }
    // The indicator's place relative to the rectangle's local point of the screen centre.
    Vector2 Offset(std::int64_t serial) {
        // The indicator must exist, as the result of the lookup is used without a null check.
        const engine::Vector3 local = Indicator(serial)->localPosition();
        return {local.x - centre.x, local.y - centre.y};
    }
    void LocateCentre() {
        engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(*dynamic_cast<engine::RectTransform*>(layer),
                                                                         {400.0f, 300.0f}, nullptr, centre);
    }

    engine::Transform* root = nullptr;
    engine::Transform* layer = nullptr;
    Vector2 centre;
    std::vector<std::unique_ptr<game::SunMonster>> bosses;
    std::unique_ptr<game::BossMonsterView> view;
};

// The limit of 50 units is inclusive: a boss at exactly 50 gets an indicator and one at 49.9 does
// not.
TEST_F(BossIndicatorTest, ABossFiftyUnitsAwayIsIndicatedInsideItsEdgeAndOneCloserIsNot) {
    Boss(1, {50.0f, 0.0f});
    Boss(2, {49.9f, 0.0f});
    Boss(3, {0.0f, 60.0f});
    Boss(4, {-60.0f, 0.0f});
    Boss(5, {0.0f, -60.0f});
    view->Show();
    LocateCentre();

    ASSERT_NE(Indicator(1), nullptr);
    EXPECT_EQ(Indicator(2), nullptr);
    // The margin depends on the side: 90 at the right and bottom, 40 at the top and left. With
    // half sizes of 400 and 300 this gives x 310 and -360, and y 260 and -210. The arrow turns
    // counter-clockwise from 0 at the right.
    const struct {
        std::int64_t serial;
        Vector2 offset;
        float arrow;
    } cases[] = {
        {1, {400.0f - 90.0f, 0.0f}, 0.0f},   // right edge, 90 to the left
        {3, {0.0f, 300.0f - 40.0f}, 90.0f},  // top edge, 40 down
        {4, {-400.0f + 40.0f, 0.0f}, 180.0f},
        {5, {0.0f, -300.0f + 90.0f}, 270.0f},
    };
    for (const auto& c : cases) {
        ASSERT_NE(Indicator(c.serial), nullptr) << c.serial;
        EXPECT_NEAR(Offset(c.serial).x, c.offset.x, 1e-3f) << c.serial;
        EXPECT_NEAR(Offset(c.serial).y, c.offset.y, 1e-3f) << c.serial;
        EXPECT_NEAR(Indicator(c.serial)->Find("bossArrow")->localEulerAngles().z, c.arrow, 1e-3f) << c.serial;
    }
}

TEST_F(BossIndicatorTest, UpdateFollowsTheOwnShipAndDropsABossThatCameNear) {
    Boss(1, {50.0f, 0.0f});
    view->Show();
    LocateCentre();
    ASSERT_NE(Indicator(1), nullptr);

    // The boss is now 49.96 units away and would lose its indicator if this step counted. The
    // second Update shows that repeated calls do not add up to a move.
    ownFleet.ship.pos = {0.04f, 0.0f};
    view->Update();
    view->Update();
    EXPECT_NE(Indicator(1), nullptr) << "a move below 0.05 units is no move";

    ownFleet.ship.pos = {0.2f, 0.0f};
    view->Update();
    EXPECT_EQ(Indicator(1), nullptr) << "49.8 units away";

    // This boss joins after Show, so only Update can create its indicator. The ship's step from
    // 0.2 to 0.3 is above the 0.05 limit and makes that update do its work.
    Boss(2, {0.2f, 100.0f});
    ownFleet.ship.pos = {0.3f, 0.0f};
    view->Update();
    ASSERT_NE(Indicator(2), nullptr) << "a boss off screen gets its indicator in the update";
    world.scene = game::EGalaxySceneType::Galaxy;
    // The ship is now 10 units from the boss, which would drop the indicator in stellar warfare.
    // It stays because the scene has changed.
    ownFleet.ship.pos = {0.3f, 90.0f};
    view->Update();
    EXPECT_NE(Indicator(2), nullptr) << "outside the stellar-warfare scene the layer does nothing";
}

}  // namespace
}  // namespace galaxyhudtest
