#include "tests/battle/weapons/BulletBattle.h"

#include <memory>

#include "battle/core/AirShipInfo.h"
#include "battle/core/CannonInitData.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/OutsideAttrData.h"
#include "battle/units/AirShipBase.h"
#include "battle/units/CannonLogic.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/BulletLogic.h"
#include "battle/weapons/SkillAttrData.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "config/tables/CSVBulletAttrConfig.h"
#include "config/tables/CSVBulletTrackConfig.h"
#include "config/tables/CSVDamageCheckerConfig.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVSkillAttrConfig.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "config/tables/CSVTurretConfig.h"

namespace game::battletest {

BulletBattleTest::BulletBattleTest() = default;
BulletBattleTest::~BulletBattleTest() = default;

void BulletBattleTest::SetUp() {
    BattleKitTest::SetUp();
    Load<CSV::CSVGlobalParam>(kBulletParams);
    Load<CSV::CSVSkillConfig_N>("{ [3001] = Row{ SkillID = 3001, SkillType = 1, DamagePPTBase = 10000 } }");
    Load<CSV::CSVSkillAttrConfig>(
        "{ [1] = Row{ SkillAttrID = 1, SkillId = 3001, SkillLevel = 0, DamageType = 1, TargetRelation = 1,"
        "             TargetType = {2}, DamageTargetType = {2}, FindTarget = 1, AttackRange = 1000,"
        "             AmmoCount = 100, AttackSpeed = 1000, BulletNum = 1, BulletOffset = {'0#0'},"
        "             BulletAngle = {0}, BulletDelay = {0} } }");
    Load<CSV::CSVDamageCheckerConfig>("{ [1] = Row{ BoxId = 1, Shape = 1, ShapeParam = {100}, Interval = 500 } }");
    Load<CSV::CSVBulletTrackConfig>("{ [1] = Row{ RouteId = 1, RouteType = 0, StartPos = 2, Dir = 1 } }");
    Load<CSV::CSVBuffConfig_N>("{ [601] = Row{ BuffID = 601, BuffType = 1, Duration = -1 } }");
    Load<CSV::CSVTurretConfig>("{ [101] = Row{ Id = 101, Pos = { 0, 0 } } }");
    Load<CSV::CSVEquipConfigNew>(
        "{ [10] = Row{ ID = 10, Skill = 3001, ViewRange = 1000, ViewAngle = {180, 180}, RotateSpeed = 0 } }");
}

void BulletBattleTest::TearDown() { BattleKitTest::TearDown(); }

AirShipInfo& BulletBattleTest::AddShooter() {
    AirShipInfo& info = script.AddShip(EFactionType::Defense, 1, 100000, 0, OWN_PLAYER);
    info.AttrData = std::make_shared<OutsideAttrData>();
    info.AttrData->AddAttr(EAttrType::CannonDeepen, 10000);
    return info;
}

CannonLogic& BulletBattleTest::MountTurret(AirShipBase& ship) {
    CannonInitData init;
    init.TurrentID = 101;
    init.EquipID = 10;
    init.ViewRange = 1000;
    init.LeftAngle = 180;
    init.RightAngle = 180;
    init.AttackValue = 1000;
    ship.SpawnCannon(init);
    auto* cannon = dynamic_cast<CannonLogic*>(ship.GetCannonByID(101));
    cannon->GetSkillCmp()->InitAfterCardModify();
    return *cannon;
}

BulletLogic* BulletBattleTest::Fire(const std::string& fields, uint32_t targetSrl, int32_t delay) {
    Load<CSV::CSVBulletAttrConfig>(
        "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, BulletType = 3, DamageCheckId = 1, RouteId = 1,"
        "              BulletLife = 5000, LifeType = 1, Event = {}, Buff = {}, " +
        fields + " } }");
    SkillAttrData skill;
    BulletAttrData bullet;
    if (!skill.Init(3001, 0) || !bullet.Init(3001, 0)) return nullptr;
    if (!shooter) shooter = &MountTurret(*ShipOf(0));
    const uint32_t srl = Registry().SpawnBullet(0, &bullet, &skill, 0, shooter->Srl(), shooter, targetSrl,
                                                skill.DamageTargetTypes->List(), 0, delay, {}, {});
    IFighter* spawned = nullptr;
    Registry().TryGetFighter(srl, spawned);
    skill.Clear();
    bullet.Clear();
    return dynamic_cast<BulletLogic*>(spawned);
}

}  // namespace game::battletest
