/*
 * Checks which visible parts a galaxy ship builds, tints and drops: circle, ring, trails,
 * sub-ships, skill effects and the transparency of its model. Some tests make a single ship with
 * Spawn and give it back to the object pool; the others call Enter and step the fleets, so that
 * buffs act over several frames. A path put into held keeps its model loading until Complete or
 * CompleteAll, which lets a test clear or hide a ship in between. Held paths and templates must be
 * set before the Spawn or Enter that loads them.
 */
#include <gtest/gtest.h>

#include "config/tables/CSVGalaxyActiveConfig.h"
#include "core/pool/ObjectPoolManager.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxyRingEffect.h"
#include "galaxy/objects/GalaxyShip.h"
#include "galaxy/objects/GalaxySubShip.h"
#include "platform/engine/Renderer.h"
#include "tests/galaxy/objects/ShipPartsFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;

TEST_F(GalaxyShipPartsTest, AMainShipShowsItsCircleRingTrailAndSubShips) {
    Spawn(3, 9);
    EXPECT_EQ(ship->gameObject()->transform()->localScale().x, 1.0f) << "a galaxy scale of 0 gives 1";
    ASSERT_NE(ship->circle(), nullptr);
    EXPECT_EQ(ship->circle()->transform()->localScale().x, 2.0f);
    EXPECT_EQ(ship->circle()->GetComponent<engine::SpriteRenderer>()->color(), engine::Color(1.0f, 0.0f, 0.0f, 1.0f))
        << "a ring of type 0 takes the faction's colour";
    ASSERT_NE(ship->ringEffect(), nullptr);
    // The ring sits 8.5 away from the circle's centre. Without that offset a turn about the centre
    // would leave its position unchanged, and the check after the frame below could not see it.
    EXPECT_EQ(ship->ringEffect()->transform()->localPosition(), engine::Vector3(8.5f, 0.0f, 0.0f));
    ASSERT_NE(ship->trailEffect(), nullptr);
    EXPECT_EQ(ship->trailEffect()->transform()->localPosition(), engine::Vector3(1.0f, 2.0f, 0.0f));
    ASSERT_NE(ship->speedupTrailEffect(), nullptr);
    ASSERT_EQ(ship->SubShips().size(), 1u) << "an entry with a 0 id is skipped";
    GalaxySubShip* sub = ship->SubShips()[0];
    ASSERT_NE(sub->model(), nullptr);
    EXPECT_EQ(sub->model()->name(), "sub_skin.prefab(Clone)") << "the skin's sub-ship model";
    EXPECT_EQ(sub->model()->transform()->localPosition(), engine::Vector3(3.0f, 4.0f, 0.0f));

    // The orbiting ring turns 50 degrees a second about the circle.
    const engine::Vector3 start = ship->ringEffect()->transform()->position();
    engine::Engine::Frame(1.0f);
    EXPECT_NE(ship->ringEffect()->transform()->position(), start);
}

TEST_F(GalaxyShipPartsTest, AShipReusedForAFighterWithoutARingShowsNone) {
    Spawn(3);
    ASSERT_NE(ship->ringEffect(), nullptr);
    // The ship goes back to the pool, from which the next Spawn may get the same object. A ring,
    // ring row or circle colour left over from the first fighter would then show on the second.
    BrennoAsset::ObjectPoolManager::Instance().DespawnClass(ship);
    GalaxyShip* reused = Spawn(0);
    EXPECT_EQ(reused->ringEffect(), nullptr);
    EXPECT_EQ(reused->m_ring_cfg, nullptr);
    EXPECT_EQ(reused->circle()->GetComponent<engine::SpriteRenderer>()->color(),
              engine::Color(0.824f, 0.824f, 0.824f, 1.0f));
}

TEST_F(GalaxyShipPartsTest, AModelThatArrivesAfterTheShipWasClearedIsDropped) {
    // Holding the path keeps the model in flight while the ship is returned to the pool, so the
    // load ends after its ship is gone.
    assets->held.insert("ship.prefab");
    Spawn(0);
    BrennoAsset::ObjectPoolManager::Instance().DespawnClass(ship);
    // The object now belongs to the pool, so the fixture's pointer to it must not be used any
    // more.
    ship = nullptr;
    assets->Complete("ship.prefab");
    // One frame passes before the search by name, so a model whose destruction takes effect only
    // at the end of a frame is gone too.
    engine::Engine::Frame(kFrame);
    EXPECT_EQ(engine::GameObject::Find("ship.prefab(Clone)"), nullptr);
}

TEST_F(GalaxyShipPartsTest, HiddenTracesFadeTheOwnShipAndHideOthers) {
    // A template that is not defined has only a name. This one adds the SpriteRenderer whose alpha
    // is read below.
    assets->templates["ship.prefab"] = R"({"name": "ship", "components": [{"type": "SpriteRenderer"}]})";
    // The row ties skill 30 at level 1 to buff 104. The other fleet is hidden through this skill,
    // while the own fleet gets the HideTrace buff added directly.
    Load<CSV::CSVGalaxyActiveConfig>("{ [1] = Row{ ID = 1, SkillID = 30, Level = 1, BUFF = {104}, Parameter = {1} } }");
    Enter();
    fleets.OnAddUserScreen(Other(20, {}));
    fleets.FleetMain()->AddSkillBuff(static_cast<std::int32_t>(ESkillBuffType::HideTrace), 1, 0);
    fleets.Get(20)->SetOtherPlayerSkillBuffState(30, 1, true);
    // Sixty steps let the fade run to its end, so the checks see the final values: 0.3 for the own
    // ship, which stays faintly visible, and 0 for the other one.
    for (int i = 0; i < 60; ++i) StepAll();
    auto alpha = [](GalaxyShip* target) { return target->model()->GetComponent<engine::SpriteRenderer>()->color().a; };
    EXPECT_FLOAT_EQ(alpha(Ship()), 0.3f);
    EXPECT_FLOAT_EQ(alpha(fleets.Get(20)->Main), 0.0f);
    fleets.Get(20)->SetOtherPlayerSkillBuffState(30, 1, false);
    for (int i = 0; i < 60; ++i) StepAll();
    EXPECT_FLOAT_EQ(alpha(fleets.Get(20)->Main), 1.0f);
}

TEST_F(GalaxyShipPartsTest, ModelsArrivingWhileTheOwnFleetIsHiddenTakeTheHiddenTransparency) {
    assets->templates["ship.prefab"] = R"({"name": "ship", "components": [{"type": "SpriteRenderer"}]})";
    assets->held.insert("ship.prefab");
    Enter();
    fleets.FleetMain()->AddSkillBuff(static_cast<std::int32_t>(ESkillBuffType::HideTrace), 1, 0);
    for (int i = 0; i < 60; ++i) StepAll();  // hidden before any model is there
    const std::vector<GalaxyShip*>& ships = fleets.FleetMain()->ships;
    ASSERT_EQ(ships.size(), 2u);
    for (GalaxyShip* each : ships) EXPECT_EQ(each->model(), nullptr);

    // The fade ended long before these models came, so it cannot tint them. The 0.3 has to be
    // applied on arrival, to the escort as well as to the main ship.
    assets->CompleteAll();
    StepAll();
    for (GalaxyShip* each : ships) {
        SCOPED_TRACE(each == Ship() ? "main ship" : "escort");
        ASSERT_NE(each->model(), nullptr);
        EXPECT_FLOAT_EQ(each->model()->GetComponent<engine::SpriteRenderer>()->color().a, 0.3f);
    }
}

TEST_F(GalaxyShipPartsTest, ASkillBuffOnAnotherFleetShowsItsBuffAndTheAffectedEffect) {
    Load<CSV::CSVGalaxyActiveConfig>(
        "{ [1] = Row{ ID = 1, SkillID = 30, Level = 1, Target = 2, BUFF = {106}, AffectedID = 84 } }");
    Enter();
    fleets.OnAddUserScreen(Other(20, {}));
    StepAll();
    pb::Int2Int known;
    known.SetKey(30);
    known.SetValue(1);
    pb::Int2Int unknown;
    unknown.SetKey(31);
    unknown.SetValue(1);
    // The pair without a row comes first on purpose: if it ended the loop instead of being
    // skipped, the known skill behind it would never be applied.
    fleets.AddPlayerSkillBuff(20, {unknown, known});
    StepAll();
    EXPECT_TRUE(fleets.CheckOtherFleetBuffExist(20, 106));
    GalaxyShip* target = fleets.Get(20)->Main;
    ASSERT_NE(target->SkillEffect(30), nullptr);
    EXPECT_EQ(target->SkillEffect(30)->name(), "affected.prefab(Clone)");
    EXPECT_EQ(target->SkillEffect(31), nullptr) << "a pair without a row is passed over";
    EXPECT_FALSE(fleets.CheckOtherFleetBuffExist(1, 106)) << "the own fleet is never asked this way";
}

}  // namespace
}  // namespace game::testing
