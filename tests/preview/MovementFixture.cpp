/*
 * Sets up a running preview with a caster standing in it, and turns a Shot into a live bullet by
 * filling the bullet, trajectory, damage and skill records by hand. SetUp has to run first,
 * because AddCaster and Shoot work on the fighters of the preview it creates. The tests then step
 * the preview, through Flight or directly, and read back positions or the beam of a laser's view.
 */
#include "tests/preview/MovementFixture.h"

#include <memory>

#include "battle/view/BulletEntities.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/SkillAttrData.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

namespace game::testing {

void MovementTest::SetUp() {
    PreviewTest::SetUp();
    Assets(
        "{ [51] = Row{ ConfigID = 51, ResourceType = 1, Path = 'Ship', Toward = 1 },"
        "  [53] = Row{ ConfigID = 53, ResourceType = 1, Path = 'Turret', Toward = 1 },"
        "  [60] = Row{ ConfigID = 60, ResourceType = 1, Path = 'Bullet', Toward = 1 },"
        "  [61] = Row{ ConfigID = 61, ResourceType = 5, Path = 'Laser' } }");
    prefabs.Define("Laser", [](engine::GameObject& go) { go.AddComponent<engine::LineRenderer>(); });
    engine::Random::InitState(7);
    Preview().CreateShowSkillBattle(Table(Description()));
    // 900 stays clear of the serials the preview hands out itself, which count up from 1.
    caster = AddCaster(900);
}

StandInCaster* MovementTest::AddCaster(uint32_t srl) {
    auto* added = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<StandInCaster>();
    // A cleared caster has serial 0, so its own serial is set before it is registered.
    added->srl = srl;
    Fighters().Register2Pool(added);
    return added;
}

NerroBattle::XBulletLogic* MovementTest::Shoot(const Shot& shot, IFighter* from) {
    BulletAttrData bullet;
    // Long enough that time does not end a flight: at 120 ms a step this is over 8000 steps.
    bullet.BulletLife = 1'000'000;
    bullet.SkillID = 101;
    bullet.EffectID = shot.laserView ? kLaserAsset : 60;
    bullet.MovementData = TakePooled<BulletMovementData>();
    BulletMovementData& track = *bullet.MovementData;
    track.RouteType = shot.route;
    track.DirType = static_cast<EBulletDir>(shot.dir);
    track.StartPosType = EBulletStartPos::ConnonPos;
    track.BulletMoveSpeed = shot.speed;
    track.BulletAngleSpeed = shot.angleSpeed;
    track.SpecialTrajectoryParam = std::make_shared<const std::vector<float>>(shot.special);
    track.BezierCurveParams = std::make_shared<const std::vector<float>>(shot.bezier);
    track.RandomSpeedOffset = std::make_shared<const std::vector<float>>(shot.randomSpeed);
    bullet.DamageCheckerData = TakePooled<BulletDamageCheckerData>();
    bullet.DamageCheckerData->ShapeType = shot.shape;
    bullet.DamageCheckerData->ShapeParam = TakePooledCopy(shot.shapeParam);
    SkillAttrData skill;
    skill.SkillID = 101;
    skill.BulletOffsets = TakePooledCopy(std::vector<Vector2>{shot.offset});
    if (shot.ringRadius > 0.0f) {
        skill.IsRandomBullet = true;
        // The radius goes in twice: a radius of 4 gives {0, 0, 4, 4}, which leaves the angle to be
        // drawn.
        skill.RandomBulletInfo = TakePooledCopy(std::vector<float>{0.0f, 0.0f, shot.ringRadius, shot.ringRadius});
    }
    // Done before SpawnBullet, since that call also runs the creation step.
    if (shot.laserView) ParkOne("Laser");
    const uint32_t srl = Fighters().SpawnBullet(0, bullet, skill, 0.0f, from != nullptr ? from : caster);
    return Bullet(srl);
}

// Steps the whole preview, not just this bullet; the first entry is the position after one step,
// not the start.
std::vector<Vector2> MovementTest::Flight(NerroBattle::XBulletLogic& bullet, int n) {
    std::vector<Vector2> positions;
    for (int i = 0; i < n; ++i) {
        Steps(1);
        positions.push_back(bullet.Pos());
    }
    return positions;
}

// Empty when the serial has no view, the view no transform, or the transform no line renderer. The
// line's points are local to the view, so each is transformed to the world before z is dropped.
std::vector<Vector2> MovementTest::Beam(uint32_t srl) {
    EntityBase* entity = nullptr;
    if (!Views().GetEntityBySrl(srl, entity)) return {};
    engine::Transform* view = entity->CacheTransform();
    auto* line = view != nullptr ? view->GetComponent<engine::LineRenderer>() : nullptr;
    if (line == nullptr) return {};
    std::vector<Vector2> points;
    for (const engine::Vector3& local : line->GetPositions()) {
        const engine::Vector3 world = view->TransformPoint(local);
        points.push_back({world.x, world.y});
    }
    return points;
}

float MovementTest::BeamLength(uint32_t srl) {
    const std::vector<Vector2> beam = Beam(srl);
    // Any point count other than two gives -1, a value no real length can take, so a missing beam
    // cannot pass for one of length 0.
    return beam.size() == 2 ? (beam[1] - beam[0]).magnitude() : -1.0f;
}

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "y " << actual.y << " expected " << expected.y;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "x " << actual.x << " expected " << expected.x;
}

}  // namespace game::testing
