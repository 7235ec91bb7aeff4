#pragma once

// A running preview with a stand-in caster whose pose the test sets, and bullets shot from
// it with a trajectory record made in code: they start at its barrel (plus the skill's
// offset) and are stepped by the preview's own loop. Laser bullets get a line view, whose
// drawn beam the test reads back in map coordinates.

#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "battle/core/EShapeType.h"
#include "battle/weapons/EBulletMovementType.h"
#include "platform/engine/math/Vector2.h"
#include "preview/XBulletLogic.h"
#include "preview/XInertFighter.h"
#include "tests/preview/PreviewFixture.h"

namespace game::testing {

using engine::Vector2;

// A caster registered in the preview under serial 900 (or another one), posed by the test.
class StandInCaster final : public NerroBattle::XInertFighter {
public:
    Vector2 Pos() const override { return pos; }
    Vector2 Dir() const override { return dir; }
    Vector2 CannonDir() const override { return cannonDir; }
    uint32_t Srl() const override { return srl; }
    ShapeBase* Shape() const override { return nullptr; }
    bool IsExist() const override { return exist; }
    int32_t ConfigID() const override { return 0; }
    int32_t SkinModeID() const override { return 0; }
    EFighterType FighterType() const override { return EFighterType::Monster; }
    EFactionType FactionType() const override { return EFactionType::Defense; }
    Vector2 GetBarrelPos() const override { return barrel; }
    void Update(int32_t) override {}
    void Clear() override {
        pos = barrel = {1000.0f, 1000.0f};
        dir = cannonDir = {0.0f, 1.0f};
        srl = 0;
        exist = true;
    }

    Vector2 pos{1000.0f, 1000.0f};
    Vector2 dir{0.0f, 1.0f};
    Vector2 cannonDir{0.0f, 1.0f};
    Vector2 barrel{1000.0f, 1000.0f};
    uint32_t srl = 0;
    bool exist = true;
};

// One shot's trajectory record and the parts of its bullet and skill records it needs.
struct Shot {
    EBulletMovementType route = EBulletMovementType::None;
    int32_t dir = 1;
    float speed = 0.0f;
    float angleSpeed = 0.0f;
    std::vector<float> special;
    std::vector<float> bezier;
    std::vector<float> randomSpeed;
    EShapeType shape = EShapeType::Circle;
    std::vector<float> shapeParam{1.0f};
    // The skill's offset of the bullet (and the circling centre's offset from the caster).
    Vector2 offset{0.0f, 0.0f};
    // A ring radius makes it a random bullet: it starts on the ring at a drawn angle.
    float ringRadius = 0.0f;
    bool laserView = false;
};

class MovementTest : public PreviewTest {
protected:
    static constexpr int32_t kLaserAsset = 61;

    void SetUp() override;

    StandInCaster* AddCaster(uint32_t srl);

    // Shoots one bullet of the shot from `from` (the stand-in caster by default); its
    // creation step (deltaTime 0) has run.
    NerroBattle::XBulletLogic* Shoot(const Shot& shot, IFighter* from = nullptr);

    NerroBattle::XBulletLogic* Bullet(uint32_t srl) { return dynamic_cast<NerroBattle::XBulletLogic*>(Fighter(srl)); }

    // The positions of n steps of 120 ms.
    std::vector<Vector2> Flight(NerroBattle::XBulletLogic& bullet, int n);

    // The beam the bullet's line view draws, in map coordinates.
    std::vector<Vector2> Beam(uint32_t srl);
    float BeamLength(uint32_t srl);

    StandInCaster* caster = nullptr;
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f);

}  // namespace game::testing
