/*
 * Runs one plane as a fighter that outlasts its single flights. m_Plane points at the form now
 * flying, or is null between flights; questions about the body go to that form or get a neutral
 * answer. Init builds the forms, Sortie picks one and launches it, the two TransShape methods swap
 * the pointer, and Recycle empties it. Hit points and shield live in the PlaneData's numbers
 * instead of in a form, so they carry over from one form to the other. Init has to come first,
 * because the rest relies on the record and forms it sets up.
 */
#include "battle/units/PlaneLogic.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/EFighterAttrChangeCause.h"
#include "battle/core/EFighterAttrType.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "battle/core/PlayerFightInfo.h"
#include "battle/units/HangarCdData.h"
#include "battle/units/PlaneMethodNumbers.h"
#include "battle/units/RunPresenter.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::PlaneLogic;

AirShipBattleMgr& Battle() { return AirShipBattleMgr::Instance(); }

// The buff every plane carries from its creation.
constexpr int32_t kPlaneBuffId = 1;
// ModifyTowardType's kinds.
constexpr int32_t kAircraftToward = 1;
constexpr int32_t kRobotToward = 3;

}  // namespace

void PlaneLogic::Init(uint32_t srl, game::PlaneData* planeData, EFactionType factionType) {
    HOTFIX_HOOK(Method::Init, void, this, srl, planeData, factionType);
    m_Srl = srl;
    // Takes ownership of the raw pointer. This and the faction come before InitForms, which reads
    // the mecha id from the record and hands both on to the forms.
    m_PlaneData.reset(planeData);
    m_FactionType = factionType;
    InitForms();
    m_BuffCmp = TakePooled<BuffComponent>();
    m_BuffCmp->Init(this);
    m_BuffCmp->AddBuff(kPlaneBuffId, nullptr);
    // Any link here may be missing: no record, no mecha info, or a data controller of another
    // type. playerfightInfo then stays null and OnDamage skips the statistics.
    const MechaInfo* info = m_PlaneData ? m_PlaneData->GetMechaInfo() : nullptr;
    auto* players = dynamic_cast<PlayerFightDataCtrl*>(Battle().GetPlayerFightDataCtrl());
    playerfightInfo = players != nullptr && info != nullptr ? players->GetPlayer(info->PlayerId()) : nullptr;
    if (playerfightInfo != nullptr) {
        playerfightInfo->SetPlaneLogic(m_Srl, MechaId());
        playerfightInfo->UpdatePlaneHp(m_Srl, HP());
        // m_PlaneData needs no check of its own: playerfightInfo can only be set when the record
        // has given a mecha info.
        playerfightInfo->UpdatePlaneMaxHp(m_Srl,
                                          m_PlaneData->MechaAttrData() ? m_PlaneData->MechaAttrData()->MaxHp() : 0);
    }
    m_BattleAttrData = TakePooled<MechaBattleAttrData>();
    m_BattleAttrData->Init(MechaId());
}

// Chooses the bodies by the iForm column of the mecha row. Without a row, or with iForm 0, both
// body pointers stay null, which Sortie later detects.
void PlaneLogic::InitForms() {
    CSV::CSVMechaConfig::Ptr row = CSV::CSVMechaConfig::Get(MechaId());
    m_FormType = row ? static_cast<EPlaneFormType>(row->iForm) : EPlaneFormType::None;
    if (!row) {
        Log::err(fmt::format("CSVMechaConfig has no row {0}: the plane has no form", MechaId()));
        return;
    }
    switch (m_FormType) {
        case EPlaneFormType::None: Log::err(fmt::format("机甲表ID={0} From字段不能为0", MechaId())); break;
        case EPlaneFormType::Cba:
            m_Cba = TakePooled<CbaLogic>();
            m_Cba->Init(this, m_PlaneData.get(), m_FactionType);
            break;
        case EPlaneFormType::Mecha:
            m_Mecha = TakePooled<MechaLogic>();
            m_Mecha->Init(this, m_PlaneData.get(), m_FactionType);
            break;
        case EPlaneFormType::Cba2Mecha:
            m_Cba = TakePooled<CbaLogic>();
            m_Cba->Init(this, m_PlaneData.get(), m_FactionType);
            // The aircraft is initialised first because its own config decides whether there is a
            // robot to turn into. With iForm 3 and iSwitchMecha 0 the form type stays Cba2Mecha
            // but m_Mecha is null, so TransShapeCba2Mecha returns early and the plane flies as an
            // aircraft throughout.
            if (m_Cba->Config() && m_Cba->Config()->iSwitchMecha >= 1) {
                m_Mecha = TakePooled<MechaLogic>();
                m_Mecha->Init(this, m_PlaneData.get(), m_FactionType);
            }
            break;
        default: break;
    }
}

int32_t PlaneLogic::MechaId() const {
    HOTFIX_HOOK(methods::PlaneGuideMecha::MechaId, int32_t, const_cast<PlaneLogic*>(this));
    const MechaInfo* info = m_PlaneData ? m_PlaneData->GetMechaInfo() : nullptr;
    return info != nullptr ? info->MechaId() : 0;
}

void PlaneLogic::SetFillingTime(int32_t fillingTime) {
    HOTFIX_HOOK(methods::PlaneGuideMecha::SetFillingTime, void, this, fillingTime);
    game::PlaneTimeData* time = m_PlaneData ? m_PlaneData->PlaneTimeData() : nullptr;
    if (time != nullptr) time->ChangeFillingTime(fillingTime);
}

void PlaneLogic::RunPresenterToward(int32_t towardType) const {
    RunPresenter(EBattleFieldPresenterFunc::ModifyTowardType, m_Srl, towardType);
}

// Launches the plane from a hangar. Everything that can be missing is checked before any state
// changes, so a failed launch leaves m_Plane and the hangar as they were.
void PlaneLogic::Sortie(HangarCdData* hangar) {
    HOTFIX_HOOK(Method::Sortie, void, this, hangar);
    PlaneBase* form = nullptr;
    int32_t toward = 0;
    // A plane with both forms takes off as an aircraft; the robot takes over later through
    // TransShapeCba2Mecha.
    if (m_FormType == EPlaneFormType::Cba || m_FormType == EPlaneFormType::Cba2Mecha) {
        form = m_Cba.get();
        toward = kAircraftToward;
    } else if (m_FormType == EPlaneFormType::Mecha) {
        form = m_Mecha.get();
        toward = kRobotToward;
    }
    game::PlaneTimeData* time = m_PlaneData ? m_PlaneData->PlaneTimeData() : nullptr;
    if (form == nullptr || hangar == nullptr || time == nullptr) {
        Log::err(fmt::format("plane {0} (mecha {1}) has no form to fly: it stays in its hangar", m_Srl, MechaId()));
        // A filling time of -1 holds the plane in cool-down, so that a plane which cannot fly does
        // not come up for launch again at the next step.
        if (time != nullptr) time->ChangeFillingTime(-1);
        return;
    }
    m_Plane = form;
    RunPresenterToward(toward);
    // Both bodies get the hangar, not just the one taking off, so a change of form in flight finds
    // the other body already tied to the same hangar.
    for (PlaneBase* each : {static_cast<PlaneBase*>(m_Cba.get()), static_cast<PlaneBase*>(m_Mecha.get())}) {
        if (each != nullptr) each->SetHanger(hangar->HangarLogic(), true);
    }
    m_Plane->Enter();
    m_Plane->Change2SortieState();
    // The plane and the hangar are marked as used separately, and only after the launch has gone
    // through.
    time->Use();
    hangar->Use();
    // A launch by any other faction posts nothing here.
    if (m_FactionType == EFactionType::Defense) {
        GameEventCenter::Instance().Post(GameEventID::PlaneSortie, MechaId());
    }
}

void PlaneLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // A form in Destroy no longer moves, but the buffs below go on running, also while the plane
    // has no current form.
    if (m_Plane != nullptr && m_Plane->PlaneState() != EPlaneState::Destroy) {
        m_Plane->Update(deltaTime);
    }
    if (m_BuffCmp) m_BuffCmp->Update(deltaTime);
    if (!m_SetFollowAirshipBattleAttrData) {
        CopyShipDeepen();
    }
}

// Copies the owner ship's deepen values into the plane's own attribute record, at the first Update
// after Init.
void PlaneLogic::CopyShipDeepen() {
    HOTFIX_HOOK(Method::CopyShipDeepen, void, this);
    // Set before the lookup, so a ship that is not found is not searched for again at each step.
    // Since only Clear resets the flag, a plane handed to another ship later keeps the values of
    // the first one.
    m_SetFollowAirshipBattleAttrData = true;
    FighterLogicColletion* registry = Battle().GetFighterLogicCollection();
    IFighter* ship = nullptr;
    if (registry == nullptr || !m_PlaneData || !registry->TryGetFighter(m_PlaneData->OwnerSrl(), ship)) {
        return;
    }
    const BattleAttrDataBase* shipAttr = ship->BattleAttrData();
    if (m_BattleAttrData && shipAttr != nullptr) {
        m_BattleAttrData->ChangeAntiDamageDeepen(*shipAttr);
        m_BattleAttrData->ChangeDamageDeepen(*shipAttr);
    }
}

void PlaneLogic::OnDamage(DamageInfo damageInfo) {
    HOTFIX_HOOK(Method::OnDamage, void, this, damageInfo);
    // A plane waiting in its hangar is out of the battle.
    if (m_Plane == nullptr) {
        return;
    }
    // Counted before SetHP lowers the hit points, and capped at what is left. With 30 hit points
    // and a hit of 50, the statistics get 30 while the plane ends at -20. A plane already at 0 or
    // below adds nothing.
    if (playerfightInfo != nullptr && HP() > 0) {
        playerfightInfo->AddPlaneHurt(m_Srl, std::min(HP(), damageInfo.HpDamage));
    }
    // The hit arrives already split into a shield part and a hit point part. Each is subtracted on
    // its own; a shield running below 0 does not pass the rest on to the hit points here.
    SetShield(Shield() - damageInfo.ShieldDamage);
    SetHP(HP() - damageInfo.HpDamage);
    // Called after the new hit points are stored, so the form can react to them. A robot shot down
    // may ask for TransShapeMecha2Cba, which changes m_Plane; the check below therefore depends on
    // HP() alone.
    m_Plane->OnDamage();
    if (HP() <= 0) {
        GameEventCenter::Instance().Post(GameEventID::PlaneDead, MechaId());
    }
}

// Swaps the aircraft for the robot. A refused request is dropped, not queued, so the aircraft form
// has to ask again.
void PlaneLogic::TransShapeCba2Mecha() {
    HOTFIX_HOOK(Method::TransShapeCba2Mecha, void, this);
    if (m_Plane == nullptr || !m_Mecha || m_Plane == m_Mecha.get()) {
        return;
    }
    // An aircraft on its way home, or already finished, must not start a new phase as a robot.
    const EPlaneState state = m_Plane->PlaneState();
    if (state == EPlaneState::Landing || state == EPlaneState::Destroy) {
        return;
    }
    // The skill component belongs to the form about to leave, so a cast in progress is allowed to
    // finish first.
    if (m_Plane->GetSkillCmp() != nullptr && m_Plane->GetSkillCmp()->CheckSkillInCasting()) {
        return;
    }
    // The old body exits while it is still the current one. The new one is made current before its
    // Enter and TransShape run, so calls they make back into the plane reach the robot.
    m_Plane->Exit();
    m_Plane = m_Mecha.get();
    m_Plane->Enter();
    m_Mecha->TransShape();
    RunPresenterToward(kRobotToward);
}

void PlaneLogic::TransShapeMecha2Cba() {
    HOTFIX_HOOK(Method::TransShapeMecha2Cba, void, this);
    if (m_Plane == nullptr || !m_Cba || m_Plane == m_Cba.get()) {
        return;
    }
    // Unlike the way to the robot, a cast blocks the change only while the plane has hit points.
    // At HP 0 or below the robot turns back even in mid-cast, and its flight state is not looked
    // at.
    if (m_Plane->GetSkillCmp() != nullptr && m_Plane->GetSkillCmp()->CheckSkillInCasting() && HP() > 0) {
        return;
    }
    m_Plane->Exit();
    m_Plane = m_Cba.get();
    m_Plane->Enter();
    m_Cba->TransShape();
    RunPresenterToward(kAircraftToward);
}

// Ends the flight but keeps the bodies, hit points and buffs for the next Sortie. Emptying the
// pointer is what makes IsAlive answer false and OnDamage ignore hits.
void PlaneLogic::Recycle() {
    HOTFIX_HOOK(Method::Recycle, void, this);
    if (m_Plane != nullptr) m_Plane->Exit();
    m_Plane = nullptr;
}

void PlaneLogic::ResetHanger(HangarCdData* hangar, uint32_t ownerSrl) {
    HOTFIX_HOOK(Method::ResetHanger, void, this, hangar, ownerSrl);
    // The owner changes first, so the plane belongs to the new ship even when that ship offers no
    // hangar.
    if (m_PlaneData) m_PlaneData->ResetOwnerSrl(ownerSrl);
    game::HangarLogic* logic = hangar != nullptr ? hangar->HangarLogic() : nullptr;
    if (logic == nullptr) {
        Log::err(fmt::format("plane {0} passes to ship {1}, which has no hangar: it keeps its old hangar points", m_Srl,
                             ownerSrl));
        // The old hangar goes back to its pool with its ship: the plane keeps a copy.
        PlaneBase* form = m_Cba ? static_cast<PlaneBase*>(m_Cba.get()) : m_Mecha.get();
        game::HangarLogic* old = form != nullptr ? form->Hangar() : nullptr;
        // After an earlier hand-over without a hangar the forms already use the kept copy. It
        // stays valid, so there is nothing to copy again.
        if (old == nullptr || old == m_KeptHangar.get()) {
            return;
        }
        // The points are copied by value into an object the plane owns. The copy is complete
        // before it replaces m_KeptHangar, and the loop below then points the forms at it.
        Pooled<game::HangarLogic> kept = TakePooled<game::HangarLogic>();
        *kept = *old;
        m_KeptHangar = std::move(kept);
        logic = m_KeptHangar.get();
    }
    for (PlaneBase* each : {static_cast<PlaneBase*>(m_Cba.get()), static_cast<PlaneBase*>(m_Mecha.get())}) {
        if (each != nullptr) each->SetHanger(logic, false);
    }
}

// Moves the patrol regions of both bodies with the ship, including the one not flying, so that its
// region is up to date when it becomes current. A body without a region is skipped.
void PlaneLogic::OnAirShipPosDirChanged(engine::Vector2 airShipPos, engine::Vector2 airShipDir) {
    HOTFIX_HOOK(Method::OnAirShipPosDirChanged, void, this, airShipPos, airShipDir);
    for (PlaneBase* each : {static_cast<PlaneBase*>(m_Cba.get()), static_cast<PlaneBase*>(m_Mecha.get())}) {
        if (each != nullptr && each->PatrolRegion() != nullptr) {
            each->PatrolRegion()->OnAirShipPosDirChanged(airShipPos, airShipDir);
        }
    }
}

void PlaneLogic::SetPos(float x, float y) {
    HOTFIX_HOOK(Method::SetPos, void, this, x, y);
    m_Pos = {x, y};
    RunPresenter(EBattleFieldPresenterFunc::CbaSyncPos, m_Srl, m_Pos);
}

void PlaneLogic::SetDir(float x, float y) {
    HOTFIX_HOOK(Method::SetDir, void, this, x, y);
    m_Dir = {x, y};
    RunPresenter(EBattleFieldPresenterFunc::CbaSyncDir, m_Srl, m_Dir);
}

void PlaneLogic::MoveByBackAffact(engine::Vector2 pos) {
    HOTFIX_HOOK(Method::MoveByBackAffact, void, this, pos);
    SetPos(pos.x, pos.y);
    // The facing has not changed; it is sent again so the view gets position and direction
    // together.
    SetDir(m_Dir.x, m_Dir.y);
}

// Answers 0 without numbers, so such a plane counts as having no hit points in the checks above.
int32_t PlaneLogic::HP() const {
    const MechaAttrData* numbers = m_PlaneData ? m_PlaneData->MechaAttrData() : nullptr;
    return numbers != nullptr ? numbers->Hp() : 0;
}

int32_t PlaneLogic::Shield() const {
    const MechaAttrData* numbers = m_PlaneData ? m_PlaneData->MechaAttrData() : nullptr;
    return numbers != nullptr ? numbers->Shield() : 0;
}

void PlaneLogic::SetHP(int32_t value) {
    HOTFIX_HOOK(Method::SetHP, void, this, value);
    MechaAttrData* numbers = m_PlaneData ? m_PlaneData->MechaAttrData() : nullptr;
    if (numbers == nullptr) return;
    numbers->SetHp(value);
    // Posts the stored value instead of the requested one, because the numbers cap it at MaxHp.
    GameEventCenter::Instance().Post(GameEventID::MechaHpChanged, m_Srl, numbers->Hp());
}

void PlaneLogic::SetShield(int32_t value) {
    HOTFIX_HOOK(Method::SetShield, void, this, value);
    MechaAttrData* numbers = m_PlaneData ? m_PlaneData->MechaAttrData() : nullptr;
    if (numbers == nullptr) return;
    numbers->SetShield(value);
    GameEventCenter::Instance().Post(GameEventID::MechaShieldChanged, m_Srl, numbers->Shield());
}

// Heals by a percentage of MaxHp, not of the current hit points.
void PlaneLogic::AddHpByPct(float pct) {
    HOTFIX_HOOK(Method::AddHpByPct, void, this, pct);
    const MechaAttrData* numbers = m_PlaneData ? m_PlaneData->MechaAttrData() : nullptr;
    if (numbers == nullptr) return;
    const int32_t old = HP();
    // pct is in whole percent and the result is rounded down: MaxHp 1250 with pct 15 gives 187.5,
    // so 187 are added.
    const int32_t add = engine::Mathf::FloorToInt(static_cast<float>(numbers->MaxHp()) * pct * 0.01f);
    SetHP(old + add);
    // HP() is read again so the view shows the real change. From 1200 of 1250, adding 187 ends at
    // the cap, and the view gets 1200 and 1250.
    RunPresenter(EBattleFieldPresenterFunc::FighterAttrChange, m_FactionType, m_Srl, old, HP(), EFighterAttrType::Hp,
                 EFighterAttrChangeCause::Buff);
}

void PlaneLogic::AddHpByValue(float value) {
    HOTFIX_HOOK(Method::AddHpByValue, void, this, value);
    Log::err(fmt::format("plane {0} takes no hp by value ({1}): nothing changes", m_Srl, value));
}

// Slows both bodies, so the effect is not lost when the plane changes form. RecoverMoveSpeed
// undoes it on both for the same reason.
void PlaneLogic::ReduceMoveSpeedByPct(int32_t pct) {
    HOTFIX_HOOK(Method::ReduceMoveSpeedByPct, void, this, pct);
    if (m_Mecha) m_Mecha->ReduceMoveSpeedByPct(pct);
    if (m_Cba) m_Cba->ReduceMoveSpeedByPct(pct);
}

void PlaneLogic::RecoverMoveSpeed() {
    HOTFIX_HOOK(Method::RecoverMoveSpeed, void, this);
    if (m_Mecha) m_Mecha->RecoverMoveSpeed();
    if (m_Cba) m_Cba->RecoverMoveSpeed();
}

engine::Vector2 PlaneLogic::CannonDir() const {
    HOTFIX_HOOK(Method::CannonDir, engine::Vector2, const_cast<PlaneLogic*>(this));
    return m_Plane != nullptr ? m_Plane->CannonDir() : engine::Vector2::zero();
}

ShapeBase* PlaneLogic::Shape() const {
    HOTFIX_HOOK(Method::Shape, ShapeBase*, const_cast<PlaneLogic*>(this));
    return m_Plane != nullptr ? m_Plane->Shape() : nullptr;
}

int32_t PlaneLogic::ConfigID() const {
    HOTFIX_HOOK(Method::ConfigID, int32_t, const_cast<PlaneLogic*>(this));
    return m_Plane != nullptr ? m_Plane->ConfigID() : 0;
}

int32_t PlaneLogic::AttackBaseValue() const {
    const MechaAttrData* numbers = m_PlaneData ? m_PlaneData->MechaAttrData() : nullptr;
    return numbers != nullptr ? numbers->Attack() : 0;
}

// Remembers the last barrel position, so a caller asking between two flights still gets the place
// the plane last had. It is zero until a form has flown.
engine::Vector2 PlaneLogic::GetBarrelPos() const {
    HOTFIX_HOOK(Method::GetBarrelPos, engine::Vector2, const_cast<PlaneLogic*>(this));
    if (m_Plane != nullptr) {
        m_BarrelPos = m_Plane->GetBarrelPos();
    }
    return m_BarrelPos;
}

// Between flights this gives the component of the last form flown, which still exists because
// Recycle keeps the bodies. The pointer does not own it, so Clear has to null it along with the
// forms.
SkillComponent* PlaneLogic::GetSkillCmp() const {
    HOTFIX_HOOK(Method::GetSkillCmp, SkillComponent*, const_cast<PlaneLogic*>(this));
    if (m_Plane != nullptr) {
        m_SkillCmp = m_Plane->GetSkillCmp();
    }
    return m_SkillCmp;
}

void PlaneLogic::GetFightersInView(ERelationType relationType, const std::vector<EFighterType>& fighterTypes,
                                   ListRecycle<IFighter*>& resultList) {
    HOTFIX_HOOK(Method::GetFightersInView, void, this, relationType, fighterTypes, resultList);
    // A plane waiting in its hangar sees nothing.
    if (m_Plane == nullptr) {
        return;
    }
    // The plane adds itself here, and the form is still asked afterwards with the same relation.
    if (relationType == ERelationType::Self) {
        resultList.Add(this);
    }
    m_Plane->GetFightersInView(relationType, fighterTypes, resultList);
}

void PlaneLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Srl = 0;
    // The form exits while its body and the record still exist.
    if (m_Plane != nullptr) {
        m_Plane->Exit();
        m_Plane = nullptr;
    }
    // The forms go before m_KeptHangar and m_PlaneData, because they were given plain pointers to
    // both.
    m_Mecha.reset();
    m_Cba.reset();
    m_BuffCmp.reset();
    m_KeptHangar.reset();
    m_PlaneData.reset();
    m_SkillCmp = nullptr;
    playerfightInfo = nullptr;
    m_BarrelPos = engine::Vector2::zero();
    // Lets the next life of this pooled object copy the values of its own ship.
    m_SetFollowAirshipBattleAttrData = false;
    // A pooled plane serves the next battle from the origin, so a battle never depends on
    // the one before.
    m_Pos = engine::Vector2::zero();
    m_Dir = engine::Vector2::zero();
}

}  // namespace game
