#pragma once

// The body a plane flies in: the aircraft form (CbaLogic) or the robot form (MechaLogic).
// Each form has its own mecha row, behaviour row, skills, state machine, speeds, hit
// shape, steering, patrol area, targets and flight state; hit points, shield, buffs and
// the serial belong to the plane (PlaneLogic) and carry over every switch.
//
// A form plugs its own behaviour in through the virtual operations: InitConfig (which
// row), InitPosDir (where it stands at a sortie), InitFsm (its state machine and states),
// Change2SortieState (the first state of a sortie), OnDamage (what a hit does to the
// flight), Enter and Exit (while it is the current form).
//
// Pooled; owned by its plane. It owns its skills, shape, steering, patrol area and state
// machine; it borrows the plane, the plane's data and its hangar.

#include <cstdint>
#include <optional>
#include <vector>

#include "battle/core/AIFSMMgrBase.h"
#include "battle/core/EFactionType.h"
#include "battle/core/EFighterType.h"
#include "battle/core/ERelationType.h"
#include "battle/core/IPlaneFighter.h"
#include "battle/core/ShapeBase.h"
#include "battle/units/PatrolRegion.h"
#include "battle/units/PlaneEnums.h"
#include "battle/units/PlaneMove.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillComponent.h"
#include "config/tables/CSVMechaBehaviorArgsConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "core/boot/IClear.h"
#include "core/pool/ListRecycle.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class HangarLogic;
class IFighter;
class PlaneData;
class PlaneLogic;

class PlaneBase : public IPlaneForm, public IClear {
public:
    // Stores the three, then the row, speeds, shape, steering, AI row and patrol area,
    // state machine and skills, in that order.
    void Init(PlaneLogic* planeLogic, game::PlaneData* planeData, EFactionType factionType);
    void Clear() override;

    virtual engine::Vector2 CannonDir() const;
    virtual engine::Vector2 GetBarrelPos() const;
    // What a hit that the plane has applied does to this form.
    virtual void OnDamage() = 0;
    // The skills, the state machine, then the flight time.
    virtual void Update(int32_t deltaTime);
    virtual void Change2SortieState() = 0;
    virtual void InitConfig() = 0;
    // Where the form stands and faces at a sortie.
    virtual void InitPosDir() = 0;
    virtual void InitFsm() = 0;
    virtual void InitSkillCom();
    virtual void Enter() {}
    // Stops the state machine.
    virtual void Exit();

    // IPlaneForm
    std::optional<int32_t> HangarId() const override;

    void SetHanger(game::HangarLogic* hangar, bool isResetPos);
    // Moves the form, its shape, the plane (view sync) and its grid cell.
    void SetPos(float x, float y);
    void SetDir(float x, float y);
    void SetPos(engine::Vector2 pos) { SetPos(pos.x, pos.y); }
    void SetDir(engine::Vector2 dir) { SetDir(dir.x, dir.y); }
    int32_t GetCurLastingTime() const { return m_lastingCd; }
    // Destroy also restores the plane's hit points and shield.
    void SetPlaneState(EPlaneState state);
    IFighter* GetAttackTarget() const;
    // Registered, not stealthed and existing.
    bool CheckTargetSrlIsExist() const;
    // False while the plane's buffs carry LimitMove.
    bool CheckIsCanMove() const;
    void GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                           ListRecycle<IFighter*>& resultList) const;
    SkillComponent* GetSkillCmp() const { return m_SkillCmp.get(); }
    // Speed and OutSpeed times (1 - pct / 100); reductions compound.
    void ReduceMoveSpeedByPct(int32_t pct);
    void RecoverMoveSpeed();

    engine::Vector2 Pos() const { return m_Pos; }
    engine::Vector2 Dir() const { return m_Dir; }
    ShapeBase* Shape() const { return m_Shape.get(); }
    int32_t ConfigID() const { return m_ConfigID; }
    EFactionType FactionType() const { return m_FactionType; }
    PlaneLogic* Plane() const { return m_PlaneLogic; }
    game::PlaneData* PlaneData() const { return m_PlaneData; }
    game::HangarLogic* Hangar() const { return m_Hangar; }
    const CSV::CSVMechaConfig::Ptr& Config() const { return m_Config; }
    const CSV::CSVMechaBehaviorArgsConfig::Ptr& AiConfig() const { return m_AiConfig; }
    AIFSMMgrBase* Fsm() const { return m_Fsm.get(); }
    game::PatrolRegion* PatrolRegion() const { return m_PatrolRegion.get(); }
    PlaneMove* MovePath() const { return m_MovePath.get(); }
    PlaneDirChange* DirChange() const { return m_DirChange.get(); }
    EPlaneState PlaneState() const { return m_PlaneState; }
    float Speed() const { return m_Speed; }
    float OutSpeed() const { return m_OutSpeed; }

    uint32_t AttackTargetSrl = 0;
    uint32_t RotateTargetSrl = 0;

protected:
    PlaneBase() = default;

    void InitSpeed();
    void InitShape();
    void InitMovePathAndDir();
    void InitAiParam();
    void UpdateLastingCd(int32_t deltaTime);

    Pooled<SkillComponent> m_SkillCmp;
    engine::Vector2 m_Pos;
    engine::Vector2 m_Dir;
    Pooled<ShapeBase> m_Shape;
    int32_t m_ConfigID = 0;
    EFactionType m_FactionType = EFactionType::None;
    // Set back only by the end of a flight by time, and by Clear.
    int32_t m_lastingCd = 0;
    float m_InitSpeed = 0.0f;
    float m_InitOutSpeed = 0.0f;
    PlaneLogic* m_PlaneLogic = nullptr;
    Pooled<AIFSMMgrBase> m_Fsm;
    Pooled<game::PatrolRegion> m_PatrolRegion;
    EPlaneState m_PlaneState = EPlaneState::Ready;
    CSV::CSVMechaConfig::Ptr m_Config;
    CSV::CSVMechaBehaviorArgsConfig::Ptr m_AiConfig;
    game::HangarLogic* m_Hangar = nullptr;
    game::PlaneData* m_PlaneData = nullptr;
    Pooled<PlaneMove> m_MovePath;
    Pooled<PlaneDirChange> m_DirChange;
    float m_Speed = 0.0f;
    float m_OutSpeed = 0.0f;
};

}  // namespace game
