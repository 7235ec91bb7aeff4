/*
 * Assembles a bullet's movement from two pooled parts and forwards position and direction queries
 * to them. The trajectory comes from a table indexed by RouteType, the direction rule from a
 * switch over DirType. Init builds the trajectory first because six direction types reuse that
 * very object as the rule. Each part is held through two pointers, one for its interface and one
 * as the IClear that the pools take back, and Clear compares the latter to recognise a shared
 * object.
 */
#include "battle/weapons/BulletMovement.h"

#include <array>
#include <tuple>
#include <utility>

#include "battle/weapons/BulletDirChangements.h"
#include "battle/weapons/BulletMovementData.h"
#include "battle/weapons/ChuanTouJiGuangMovement.h"
#include "battle/weapons/CurveDiffusionMovement.h"
#include "battle/weapons/FanSheJiGuangMovement.h"
#include "battle/weapons/HuoJianBezierMovement.h"
#include "battle/weapons/HuoJianMovement.h"
#include "battle/weapons/IMovingBullet.h"
#include "battle/weapons/LianJieJiGuangMovement.h"
#include "battle/weapons/LineDiffusionBezierMovement.h"
#include "battle/weapons/LineDiffusionMovement.h"
#include "battle/weapons/LineDiffusionTraceMovement.h"
#include "battle/weapons/LineNoLockTargetMovement.h"
#include "battle/weapons/MovementMethodNumbers.h"
#include "battle/weapons/RoundMovement.h"
#include "battle/weapons/SimpleMovements.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::BulletMovement;

namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// A pooled object of the kind, as the holder and as the pools see it.
template <class T>
std::pair<IBulletMovement*, IClear*> SpawnMovement() {
    // One object, two base pointers: under multiple inheritance their addresses can differ, so
    // both conversions are made here, where the concrete type is still known.
    T* movement = Pools().SpawnClass<T>();
    return {movement, movement};
}

using MovementMaker = std::pair<IBulletMovement*, IClear*> (*)();

// The trajectory of each RouteType, by its value.
constexpr std::array<MovementMaker, 15> kMovementMakers{
    &SpawnMovement<NoMoveMovement>,               // None
    &SpawnMovement<LineNoLockTargetMovement>,     // ZhiXian
    &SpawnMovement<NoMoveMovement>,               // WuGuiJi
    &SpawnMovement<HuoJianMovement>,              // HuoJian
    &SpawnMovement<ChuanTouJiGuangMovement>,      // ChuanTouJiGuang
    &SpawnMovement<LianJieJiGuangMovement>,       // LianJieJiGuang
    &SpawnMovement<HuoJianBezierMovement>,        // HuoJianBezier
    &SpawnMovement<FanSheJiGuangMovement>,        // FanSheJiguang
    &SpawnMovement<ChildHuoJianBezierMovement>,   // ChildHuoJianBezier
    &SpawnMovement<LineDiffusionMovement>,        // LineDiffusion
    &SpawnMovement<CurveDiffusionMovement>,       // CurveDiffusion
    &SpawnMovement<LineDiffusionTraceMovement>,   // LineDiffusionTrace
    &SpawnMovement<LineDiffusionBezierMovement>,  // LineDiffusionBezier
    &SpawnMovement<RoundMovement>,                // Round
    &SpawnMovement<FollowCasterMovement>,         // FollowCater
};

// Also initialises the rule, which needs just the bullet. Trajectories get their Init later, in
// CreateMovement, because they need the record as well.
template <class T>
std::pair<IBulletDirChangement*, IClear*> SpawnDirChangement(IMovingBullet* bullet) {
    T* rule = Pools().SpawnClass<T>();
    rule->Init(bullet);
    return {rule, rule};
}

}  // namespace

// Expects a fresh or cleared holder: the part pointers are overwritten here without handing
// earlier parts back to the pools.
void BulletMovement::Init(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    m_Bullet = bullet;
    CreateMovement(moveData, bullet);
    // Must follow CreateMovement, since the shared direction types read m_BulletMevement.
    CreateDirChangement(moveData, bullet);
}

// The fallback reads m_Bullet, which is null before Init and after Clear, so the holder may be
// asked only in between.
engine::Vector2 BulletMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    return m_BulletMevement != nullptr ? m_BulletMevement->GetPos(deltaTime) : m_Bullet->Pos();
}

engine::Vector2 BulletMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    return m_BulletDirChangement != nullptr ? m_BulletDirChangement->GetDir(deltaTime) : m_Bullet->Dir();
}

void BulletMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Equal items mean one object plays both parts. Skipping it here leaves a single despawn, the
    // one below; otherwise the pool would receive the same object twice.
    if (m_DirChangementItem != nullptr && m_DirChangementItem != m_MovementItem) {
        Pools().DespawnClass(m_DirChangementItem);
    }
    if (m_MovementItem != nullptr) Pools().DespawnClass(m_MovementItem);
    m_Bullet = nullptr;
    m_BulletMevement = nullptr;
    m_BulletDirChangement = nullptr;
    m_MovementItem = nullptr;
    m_DirChangementItem = nullptr;
}

void BulletMovement::CreateMovement(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::CreateMovement, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    const auto routeType = static_cast<int32_t>(moveData.RouteType);
    // The value is cast from a config cell without a check, so the table bounds are tested here.
    // RouteType 4 picks the fifth entry, ChuanTouJiGuangMovement; -1 or 15 returns with both
    // trajectory pointers still null.
    if (routeType < 0 || routeType >= static_cast<int32_t>(kMovementMakers.size())) return;
    std::tie(m_BulletMevement, m_MovementItem) = kMovementMakers[static_cast<std::size_t>(routeType)]();
    m_BulletMevement->Init(moveData, bullet);
}

void BulletMovement::CreateDirChangement(const BulletMovementData& moveData, IMovingBullet* bullet) {
    HOTFIX_HOOK(Method::CreateDirChangement, void, this, const_cast<BulletMovementData*>(&moveData), bullet);
    switch (moveData.DirType) {
        // Both types get the same rule object; nothing in this class tells them apart afterwards.
        case EBulletDir::None:
        case EBulletDir::FaceCannonDir:
            std::tie(m_BulletDirChangement, m_DirChangementItem) = SpawnDirChangement<BulletDirNone>(bullet);
            break;
        case EBulletDir::FaceTargetAlways:
            std::tie(m_BulletDirChangement, m_DirChangementItem) =
                SpawnDirChangement<BulletDirAlwaysFaceTarget>(bullet);
            break;
        case EBulletDir::FaceRoute:
            std::tie(m_BulletDirChangement, m_DirChangementItem) = SpawnDirChangement<BulletDirFaceMoveDir>(bullet);
            break;
        // The cast goes sideways from one interface to the other and gives null when there is no
        // trajectory or it has no direction rule. RouteType 10 with CurveDiffusionDir yields the
        // CurveDiffusionMovement itself; RouteType 4 with the same DirType yields null, and GetDir
        // then returns the bullet's own direction.
        case EBulletDir::HuoJianBezier:
        case EBulletDir::ChildHuoJianBezierDir:
        case EBulletDir::LineDiffusionDir:
        case EBulletDir::CurveDiffusionDir:
        case EBulletDir::LineDiffusionTraceDir:
        case EBulletDir::LineDiffusionBezierDir:
            // The trajectory itself, when it is a direction rule; no Init.
            m_BulletDirChangement = dynamic_cast<IBulletDirChangement*>(m_BulletMevement);
            // Marks the object as shared for Clear. The rule pointer alone would not do, as its
            // address may differ from the trajectory's.
            if (m_BulletDirChangement != nullptr) m_DirChangementItem = m_MovementItem;
            break;
        // An unknown DirType leaves both direction pointers null.
        default: break;
    }
}

}  // namespace game
