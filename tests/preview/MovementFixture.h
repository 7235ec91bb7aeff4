#pragma once

// A running preview with a stand-in caster whose pose the test sets, and bullets shot from
// it with a trajectory record made in code: they start at its barrel (plus the skill's
// offset) and are stepped by the preview's own loop. Laser bullets get a line view, whose
// drawn beam the test reads back in map coordinates.

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "battle/view/BulletEntities.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/SkillAttrData.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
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

    void SetUp() override {
        PreviewTest::SetUp();
        Assets(
            "{ [51] = Row{ ConfigID = 51, ResourceType = 1, Path = 'Ship', Toward = 1 },"
            "  [53] = Row{ ConfigID = 53, ResourceType = 1, Path = 'Turret', Toward = 1 },"
            "  [60] = Row{ ConfigID = 60, ResourceType = 1, Path = 'Bullet', Toward = 1 },"
            "  [61] = Row{ ConfigID = 61, ResourceType = 5, Path = 'Laser' } }");
        prefabs.Define("Laser", [](engine::GameObject& go) { go.AddComponent<engine::LineRenderer>(); });
        engine::Random::InitState(7);
        Preview().CreateShowSkillBattle(Table(Description()));
        caster = AddCaster(900);
    }

    StandInCaster* AddCaster(uint32_t srl) {
        auto* added = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<StandInCaster>();
        added->srl = srl;
        Fighters().Register2Pool(added);
        return added;
    }

    // Shoots one bullet of the shot from `from` (the stand-in caster by default); its
    // creation step (deltaTime 0) has run.
    NerroBattle::XBulletLogic* Shoot(const Shot& shot, IFighter* from = nullptr) {
        BulletAttrData bullet;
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
            skill.RandomBulletInfo = TakePooledCopy(std::vector<float>{0.0f, 0.0f, shot.ringRadius, shot.ringRadius});
        }
        if (shot.laserView) ParkOne("Laser");
        const uint32_t srl = Fighters().SpawnBullet(0, bullet, skill, 0.0f, from != nullptr ? from : caster);
        return Bullet(srl);
    }

    NerroBattle::XBulletLogic* Bullet(uint32_t srl) { return dynamic_cast<NerroBattle::XBulletLogic*>(Fighter(srl)); }

    // The positions of n steps of 120 ms.
    std::vector<Vector2> Flight(NerroBattle::XBulletLogic& bullet, int n) {
        std::vector<Vector2> positions;
        for (int i = 0; i < n; ++i) {
            Steps(1);
            positions.push_back(bullet.Pos());
        }
        return positions;
    }

    // The beam the bullet's line view draws, in map coordinates.
    std::vector<Vector2> Beam(uint32_t srl) {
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
    float BeamLength(uint32_t srl) {
        const std::vector<Vector2> beam = Beam(srl);
        return beam.size() == 2 ? (beam[1] - beam[0]).magnitude() : -1.0f;
    }

    StandInCaster* caster = nullptr;
};

inline void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "y " << actual.y << " expected " << expected.y;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "x " << actual.x << " expected " << expected.x;
}

}  // namespace game::testing
