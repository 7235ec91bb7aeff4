#pragma once

// A chapter battle on the view root, seen through an orthographic scene camera, with the
// logic server's requests kept and the selection events noted. Tap targets are tagged
// colliders placed under a screen point.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/EFactionType.h"
#include "platform/engine/math/Vector2.h"
#include "tests/battle/view/BattleFieldRenderFixture.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace game {
class BattleFieldRender;
class EntityClickEventCenter;
}  // namespace game

namespace game::pb {
class C2SPickFlotsam;
}  // namespace game::pb

namespace game::testing {

class EntityTapTest : public BattleFieldRenderTest {
protected:
    static constexpr int32_t ROUND = 3;
    static constexpr int32_t FLOTSAM_ROW = 44;

    // The flotsam picks the logic server was asked for.
    struct Picks {
        std::vector<pb::C2SPickFlotsam> sent;
    };

    EntityTapTest();
    ~EntityTapTest() override;
    void SetUp() override;
    void TearDown() override;

    // A collider tagged as the templates tag a fighter's object, under the screen point.
    engine::GameObject* Target(const char* tag, uint32_t srl, engine::Vector2 screen);
    // A drifting monster of the registry with its view entity at (3, 4) and its collider
    // under the screen point.
    uint32_t Flotsam(engine::Vector2 screen);
    uint32_t Ship(EFactionType side, engine::Vector2 screen);

    void Press(engine::Vector2 screen);
    void Lift(engine::Vector2 screen);
    void Tap(engine::Vector2 screen);

    EntityClickEventCenter& Taps();
    bool InRegistry(uint32_t srl);

    RenderFactory renders{world, ROUND};
    engine::Camera* camera = nullptr;
    BattleFieldRender* render = nullptr;
    Picks picks;
    std::vector<uint32_t> selected;

private:
    // The logic server that records into `picks` and the selection handler.
    struct Wiring;
    std::unique_ptr<Wiring> m_Wiring;
};

}  // namespace game::testing
