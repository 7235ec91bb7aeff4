/*
 * Runs one preview bullet from its start values to its end. Init copies the attributes, works out
 * the start place and direction, builds the shape and movement, and finishes with a step of 0 ms.
 * From then on Update waits out the delay, creates the view, ages the bullet and passes the
 * movement's results to the view, which is addressed by serial. Ending only clears the exist flag;
 * Clear later resets the fields for the next use.
 */
#include "preview/XBulletLogic.h"

#include <fmt/format.h>

#include "battle/core/EAssetResourceType.h"
#include "battle/core/ShapeBase.h"
#include "battle/core/VectorRotate.h"
#include "config/tables/CSVAssetConfig.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/BattleManager.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/PreviewRandom.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XFighterEntityCenter.h"

namespace game::NerroBattle {
namespace {

using Method = methods::XBulletLogic;

// A missing list or an index outside it gives the fallback, so a list may be shorter than the
// cast: with delays {0, 100}, the bullet of index 2 gets 0.
template <class T>
T EntryOr(const PooledList<T>& list, int32_t index, T fallback) {
    return list && index >= 0 && index < list->Count() ? (*list)[index] : fallback;
}

const char* ReasonName(EBulletDisappearReason reason) {
    switch (reason) {
        case EBulletDisappearReason::TimeOut: return "TimeOut";
        case EBulletDisappearReason::CasterDead: return "CasterDead";
        default: return "None";
    }
}

}  // namespace

void XBulletLogic::Init(int32_t index, const game::BulletAttrData& bulletAttr, const game::SkillAttrData& skillAttr,
                        float separateAngle, IFighter* caster, uint32_t srl) {
    HOTFIX_HOOK(Method::Init, void, this, index, &bulletAttr, &skillAttr, separateAngle, caster, srl);
    m_Srl = srl;
    m_SeparateAngle = separateAngle;
    m_BulletAttrData = TakePooled<game::BulletAttrData>();
    m_BulletAttrData->CopyFrom(bulletAttr);
    m_SkillAttrData = TakePooled<game::SkillAttrData>();
    m_SkillAttrData->CopyFrom(skillAttr);
    m_SkillID = m_SkillAttrData->SkillID;
    m_SkillLevel = m_SkillAttrData->SkillLevel;
    m_Index = index;
    m_Caster = TakePooled<XSkillCaster>();
    m_Caster->Init(caster);
    m_FactionType = m_Caster->FactionType();
    m_IsExist = true;
    m_Hp = m_BulletAttrData->Hp;
    // Both calls read the attribute copies, index and caster set above, and the shape below is
    // made from the place and direction they leave.
    SetStartPos();
    SetStartDir();
    const BulletDamageCheckerData* checker = m_BulletAttrData->DamageCheckerData.get();
    if (checker != nullptr && checker->ShapeParam) {
        m_Shape = ShapeBase::Create(checker->ShapeType, m_Pos, m_Dir, checker->ShapeParam->List());
    }
    m_AcrossCount = m_BulletAttrData->AcrossCount;
    m_DelayTime = EntryOr(m_SkillAttrData->BulletDelays, m_Index, 0);
    const BulletMovementData* moveData = m_BulletAttrData->MovementData.get();
    if (moveData != nullptr) {
        m_Movement = TakePooled<BulletMovement>();
        m_Movement->Init(*moveData, this);
    }
    Log::d(fmt::format("ShowSkillBattle: bullet {0} of skill {1} spawned on route type {2}", m_Srl, m_SkillID,
                       moveData != nullptr ? static_cast<int32_t>(moveData->RouteType) : 0));
    // Starts a bullet without delay at once instead of at the registry's next step. A bullet with
    // a delay stays without a view, and one with neither delay nor life already ends here.
    Update(0);
}

void XBulletLogic::SetStartPos() {
    HOTFIX_HOOK(Method::SetStartPos, void, this);
    const engine::Vector2 barrel = m_Caster->GetBarrelPos();
    const engine::Vector2 c = m_Caster->GetCannonDir();
    if (m_SkillAttrData->IsRandomBullet) {
        const float low = EntryOr(m_SkillAttrData->RandomBulletInfo, 2, 0.0f);
        const float high = EntryOr(m_SkillAttrData->RandomBulletInfo, 3, 0.0f);
        // Entries 2 and 3 bound the radius: with 10 and 30, a random value of 0.5 gives 20. If
        // both are absent the radius is 0 and the bullet starts at the barrel.
        m_RoundRadius = low + PreviewRandom::Random01() * (high - low);
        const auto angle = static_cast<float>(PreviewRandom::RandomRange(0, 360));
        // Place and direction turn by the same angle. At a total angle of 0 and radius 20 the
        // bullet starts 20 units along +x from the barrel and faces the cannon's direction.
        m_Pos = barrel + RotateByDegrees({1.0f, 0.0f}, angle + m_SeparateAngle) * m_RoundRadius;
        m_Dir = RotateByDegrees(c, angle + m_SeparateAngle);
        return;
    }
    const BulletMovementData* moveData = m_BulletAttrData->MovementData.get();
    switch (moveData != nullptr ? moveData->StartPosType : EBulletStartPos::None) {
        case EBulletStartPos::TargetPos: m_Pos = ShowSkillBattle::kTargetPos; break;
        case EBulletStartPos::ConnonPos: {
            const engine::Vector2 o = GetLocalOffset();
            // The offset is in the cannon's own axes, x to its right and y forward. For a barrel
            // at (1000, 1000) facing (0, 1), right is (1, 0), so offset (2, 5) gives (1002, 1005).
            m_Pos = barrel + engine::Vector2{c.y, -c.x} * o.x + c * o.y;
            break;
        }
        // Other types leave m_Pos as it was, which is (0, 0) after Clear.
        default: break;
    }
}

void XBulletLogic::SetStartDir() {
    HOTFIX_HOOK(Method::SetStartDir, void, this);
    const BulletMovementData* moveData = m_BulletAttrData->MovementData.get();
    // Without movement data, a random bullet keeps the direction SetStartPos gave it.
    if (moveData == nullptr) return;
    // With angles {-15, 0, 15}, index 2 and a separate angle of 30, the bullet turns by 45
    // degrees.
    const float angle = EntryOr(m_SkillAttrData->BulletAngles, m_Index, 0.0f) + m_SeparateAngle;
    switch (static_cast<int32_t>(moveData->DirType)) {
        case 0: m_Dir = engine::Vector2::up(); break;
        case 1:
        case 2:
        case 3: m_Dir = RotateByDegrees(m_Caster->GetCannonDir(), angle); break;
        // The types the battle starts along the turned cannon direction; a random bullet
        // keeps its ring direction. Types 4 and 8 keep the facing they have, as a
        // turret's own cast gives them in the battle.
        case 9:
        case 10:
        case 11:
        case 12:
            if (!m_SkillAttrData->IsRandomBullet) m_Dir = RotateByDegrees(m_Caster->GetCannonDir(), angle);
            break;
        default: break;
    }
}

void XBulletLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    CheckDelayTime(deltaTime);
    if (!m_IsRunning) return;
    UpdateTime(deltaTime);
    // A bullet that ends in this step is not moved any more and stays where the last step put it.
    if (!m_IsExist) return;
    if (m_Movement) {
        SetPos(m_Movement->GetPos(deltaTime));
        SetDir(m_Movement->GetDir(deltaTime));
    }
    // Cleared only after the movement was asked, so during the first running step DelayTime()
    // still returns the real delay.
    m_DelayTime = 0;
    m_PassTime = 0;
}

void XBulletLogic::CheckDelayTime(int32_t deltaTime) {
    HOTFIX_HOOK(Method::CheckDelayTime, void, this, deltaTime);
    if (m_IsRunning) return;
    m_PassTime += deltaTime;
    // With a delay of 100 and steps of 40 the bullet starts in the third step, at 120. That step
    // counts in full for its age and movement; the 20 ms over are not split off.
    m_IsRunning = m_PassTime >= m_DelayTime;
    if (m_IsRunning) CreateView();
}

void XBulletLogic::CreateView() {
    XFighterEntityCenter* views = BattleManager::RunningEntityCenter();
    if (views == nullptr) return;
    const int32_t effectId = m_BulletAttrData->EffectID;
    const BulletDamageCheckerData* checker = m_BulletAttrData->DamageCheckerData.get();
    const float scale = checker != nullptr ? checker->ShapeScale() : 1.0f;
    const CSV::CSVAssetConfig::Ptr asset = CSV::CSVAssetConfig::Get(effectId);
    // A line-render asset gets no start direction. An asset without a row takes the ordinary
    // bullet view.
    if (asset && asset->iResourceType == static_cast<int32_t>(EAssetResourceType::LineRender)) {
        views->CreatBullet_LineRender(m_FactionType, m_Srl, effectId, m_SkillID, m_SkillLevel, m_Pos, scale);
    } else {
        views->CreateBullet(m_FactionType, m_Srl, effectId, m_SkillID, m_SkillLevel, m_Pos, m_Dir, scale);
    }
}

void XBulletLogic::UpdateTime(int32_t deltaTime) {
    HOTFIX_HOOK(Method::UpdateTime, void, this, deltaTime);
    // Age starts with the first running step, so the delay does not shorten the life. The caster
    // check comes first, so CasterDead is the reason kept when both ends fall in one step.
    m_ExistTime += deltaTime;
    if (!m_Caster->IsExist() && m_BulletAttrData->IsWithCasterLife) SetDisappear(EBulletDisappearReason::CasterDead);
    if (m_IsExist && m_ExistTime >= m_BulletAttrData->BulletLife) SetDisappear(EBulletDisappearReason::TimeOut);
}

void XBulletLogic::SetPos(engine::Vector2 pos) {
    HOTFIX_HOOK(Method::SetPos, void, this, pos);
    m_Pos = pos;
    // Without a running entity center only the logic moves. Use SetPosition to change the place
    // without telling the view.
    if (XFighterEntityCenter* views = BattleManager::RunningEntityCenter()) views->SyncPosition(m_Srl, pos);
}

void XBulletLogic::SetDir(engine::Vector2 dir) {
    HOTFIX_HOOK(Method::SetDir, void, this, dir);
    m_Dir = dir;
    if (XFighterEntityCenter* views = BattleManager::RunningEntityCenter()) views->BulletSyncDir(m_Srl, dir);
}

void XBulletLogic::SetDisappear(EBulletDisappearReason reason) {
    HOTFIX_HOOK(Method::SetDisappear, void, this, reason);
    // Logs the first real end only; Clear passes None and so ends the bullet silently.
    if (m_IsExist && reason != EBulletDisappearReason::None) {
        Log::d(fmt::format("ShowSkillBattle: bullet {0} of skill {1} ended ({2}) after {3} ms at ({4:.2f}, {5:.2f})",
                           m_Srl, m_SkillID, ReasonName(reason), m_ExistTime, m_Pos.x, m_Pos.y));
    }
    m_IsExist = false;
}

engine::Vector2 XBulletLogic::GetLocalOffset() const {
    HOTFIX_HOOK(Method::GetLocalOffset, engine::Vector2, const_cast<XBulletLogic*>(this));
    return m_SkillAttrData ? EntryOr(m_SkillAttrData->BulletOffsets, m_Index, engine::Vector2::zero())
                           : engine::Vector2::zero();
}

void XBulletLogic::ReleaseShape() {
    if (m_Shape == nullptr) return;
    ShapeBase* shape = m_Shape;
    // The shape is a plain pointer, so it has to be handed back by hand; emptying the member first
    // keeps a second call from returning it twice.
    m_Shape = nullptr;
    BrennoAsset::ObjectPoolManager::Instance().DespawnClass(shape);
}

void XBulletLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_Srl = 0;
    m_ExistTime = 0;
    m_Pos = engine::Vector2::zero();
    SetDisappear(EBulletDisappearReason::None);
    // The movement goes first because it was set up with this bullet and its attribute data, which
    // are released next.
    m_Movement.reset();
    m_BulletAttrData.reset();
    m_SkillAttrData.reset();
    m_Caster.reset();
    m_IsRunning = false;
    m_SeparateAngle = 0;
    m_Dir = engine::Vector2::zero();
    ReleaseShape();
    // A reused bullet waits its own delay from the start.
    m_DelayTime = 0;
    m_PassTime = 0;
    m_RoundRadius = 0;
    m_Index = 0;
    m_SkillID = m_SkillLevel = 0;
    m_FactionType = EFactionType::None;
    m_Hp = 0;
    m_AcrossCount = 1;
}

}  // namespace game::NerroBattle
