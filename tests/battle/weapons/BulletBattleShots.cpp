// The bullet battle's shooter, turret and shots, apart from its set-up so that neither
// source compiles both the kit and the turret's logic.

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
#include "config/tables/CSVBulletAttrConfig.h"

namespace game::battletest {

// To be called before the battle starts and before other ships are added, since Fire takes the
// ship at index 0 as its shooter. The returned record can still be adjusted by the test. A
// CannonDeepen of 10000 stands for a factor of 1.
AirShipInfo& BulletBattleTest::AddShooter() {
    AirShipInfo& info = script.AddShip(EFactionType::Defense, 1, 100000, 0, OWN_PLAYER);
    info.AttrData = std::make_shared<OutsideAttrData>();
    info.AttrData->AddAttr(EAttrType::CannonDeepen, 10000);
    return info;
}

// The ids 101 and 10 are those of the turret and equipment rows loaded in SetUp. The turret is
// then looked up on the ship by the same 101.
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
    // Loaded first, as the bullet data initialised below is read from this row. Each shot replaces
    // it.
    Load<CSV::CSVBulletAttrConfig>(
        "{ [50] = Row{ Id = 50, SkillId = 3001, SkillLevel = 0, BulletType = 3, DamageCheckId = 1, RouteId = 1,"
        "              BulletLife = 5000, LifeType = 1, Event = {}, Buff = {}, " +
        fields + " } }");
    SkillAttrData skill;
    BulletAttrData bullet;
    if (!skill.Init(3001, 0) || !bullet.Init(3001, 0)) return nullptr;
    // The first shot mounts the turret and later ones reuse it. A test that sets `shooter`
    // beforehand fires from its own.
    if (!shooter) shooter = &MountTurret(*ShipOf(0));
    const uint32_t srl = Registry().SpawnBullet(0, &bullet, &skill, 0, shooter->Srl(), shooter, targetSrl,
                                                skill.DamageTargetTypes->List(), 0, delay, {}, {});
    // Stays null when the serial is not registered, and the cast at the end passes that null on.
    IFighter* spawned = nullptr;
    Registry().TryGetFighter(srl, spawned);
    // Cleared after the spawn, which still reads the skill's target types.
    skill.Clear();
    bullet.Clear();
    return dynamic_cast<BulletLogic*>(spawned);
}

}  // namespace game::battletest
