#pragma once

// One plane of a mother ship: the fighter the registry knows by its plane serial for the
// whole battle (it never stops existing). It takes the hits, carries the buffs, the hit
// points, the shield and the statistics, and flies in one or two form bodies (PlaneBase),
// of which at most one is current. Between a recycle and its next sortie it has no
// current form: it keeps its last position, ignores hits, sees nothing and has no shape.
//
// Pooled; the registry owns it. It owns its forms, its buff component, its attribute
// record and its PlaneData (handed over by SpawnPlane).

#include <cstdint>
#include <vector>

#include "battle/core/IBuffOwner.h"
#include "battle/core/IGuideMecha.h"
#include "battle/core/IPlaneFighter.h"
#include "battle/units/CbaLogic.h"
#include "battle/units/HangarLogic.h"
#include "battle/units/MechaBattleAttrData.h"
#include "battle/units/MechaLogic.h"
#include "battle/units/PlaneData.h"
#include "battle/units/PlaneEnums.h"
#include "battle/weapons/BuffComponent.h"
#include "battle/weapons/IBackAffactTarget.h"
#include "battle/weapons/IHasShield.h"
#include "battle/weapons/PooledList.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class HangarCdData;
class PlayerFightInfo;

class PlaneLogic final : public IPlaneFighter,
                         public IBuffOwner,
                         public IBackAffactTarget,
                         public IHasShield,
                         public IGuideMecha {
public:
    // Takes the plane data; builds the forms of the mecha row's iForm.
    void Init(uint32_t srl, game::PlaneData* planeData, EFactionType factionType);
    // A plane without a form is logged and kept in its hangar for good.
    void Sortie(HangarCdData* hangar);
    // Asked by the aircraft form when its switch energy is full.
    void TransShapeCba2Mecha();
    // Asked by the robot form when its time is over or it is shot down.
    void TransShapeMecha2Cba();
    // The current form exits; no form is current afterwards.
    void Recycle();
    // The plane passes to the ship of ownerSrl and flies from that hangar. Without a
    // hangar it keeps the points of its old one.
    void ResetHanger(HangarCdData* hangar, uint32_t ownerSrl);
    void OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir);
    // The plane-level position and facing, sent to the view; the form body stays.
    void SetPos(float x, float y);
    void SetDir(float x, float y);
    int32_t HP() const;
    // At most MaxHp, no lower bound; posts MechaHpChanged.
    void SetHP(int32_t value);
    // At most MaxShield, no lower bound; posts MechaShieldChanged.
    void SetShield(int32_t value);

    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override;
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override;
    bool IsExist() const override { return true; }
    int32_t ConfigID() const override;
    int32_t SkinModeID() const override { return 0; }
    int32_t AttackBaseValue() const override;
    BattleAttrDataBase* BattleAttrData() const override { return m_BattleAttrData.get(); }
    EFighterType FighterType() const override { return EFighterType::Mecha; }
    EFactionType FactionType() const override { return m_FactionType; }
    engine::Vector2 GetBarrelPos() const override;
    void OnDamage(DamageInfo damageInfo) override;
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList) override;
    SkillComponent* GetSkillCmp() const override;
    BuffComponent* GetBuffCmp() const override { return m_BuffCmp.get(); }
    uint32_t AttackPriorityTargetSrl() const override { return 0; }
    uint32_t HealTargetPrioritySrl() const override { return 0; }
    void Update(int32_t deltaTime) override;
    void Clear() override;

    // IPlaneFighter
    bool IsAlive() const override { return m_Plane != nullptr; }
    const IPlaneRecord* GetPlaneData() const override { return m_PlaneData.get(); }
    const IPlaneForm* GetPlane() const override { return m_Plane; }

    // IBuffOwner
    void AddHpByPct(float pct) override;
    // Planes take no hp by value: logged, nothing changes.
    void AddHpByValue(float value) override;
    void ReduceMoveSpeedByPct(int32_t pct) override;
    void RecoverMoveSpeed() override;

    // IBackAffactTarget
    void MoveByBackAffact(engine::Vector2 pos) override;

    // IHasShield
    int32_t Shield() const override;

    // IGuideMecha: the mecha id of the plane's record (0 without one); the filling time
    // goes to the plane's hangar timing, where -1 keeps it in cool-down.
    int32_t MechaId() const override;
    void SetFillingTime(int32_t fillingTime) override;

    game::PlaneData* PlaneData() const { return m_PlaneData.get(); }
    PlaneBase* Plane() const { return m_Plane; }
    CbaLogic* Cba() const { return m_Cba.get(); }
    MechaLogic* Mecha() const { return m_Mecha.get(); }
    EPlaneFormType FormType() const { return m_FormType; }

private:
    void InitForms();
    // The ship's per-kind deepen and resist values, once per plane life.
    void CopyShipDeepen();
    void RunPresenterToward(int32_t towardType) const;

    PlaneBase* m_Plane = nullptr;
    Pooled<MechaLogic> m_Mecha;
    Pooled<CbaLogic> m_Cba;
    Pooled<BuffComponent> m_BuffCmp;
    mutable SkillComponent* m_SkillCmp = nullptr;
    mutable engine::Vector2 m_BarrelPos;
    PlayerFightInfo* playerfightInfo = nullptr;
    uint32_t m_Srl = 0;
    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    Pooled<game::PlaneData> m_PlaneData;
    EFactionType m_FactionType = EFactionType::None;
    Pooled<MechaBattleAttrData> m_BattleAttrData;
    EPlaneFormType m_FormType = EPlaneFormType::None;
    bool m_SetFollowAirshipBattleAttrData = false;
    // The points of the last hangar, kept when a hand-over finds no hangar on the new ship.
    Pooled<game::HangarLogic> m_KeptHangar;
};

}  // namespace game
