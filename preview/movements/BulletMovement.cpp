/*
 * Chooses a bullet's movement and facing rule from two tables of maker functions and passes each
 * step's questions on to them. Init makes the movement first, because for some direction types the
 * facing rule is that same object seen through its other interface. GetPos and GetDir fall back to
 * the bullet's present values where no object was made. Clear gives the objects back and must run
 * before the holder is initialised again, since Init overwrites the pointers.
 */
#include "preview/movements/BulletMovement.h"

#include "battle/weapons/BulletMovementData.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/XBulletLogic.h"
#include "preview/movements/XBulletDirNone.h"
#include "preview/movements/XBulletDirRules.h"
#include "preview/movements/XCurveDiffusionMovement.h"
#include "preview/movements/XFanSheJiGuangMovement.h"
#include "preview/movements/XHuoJianBezierMovement.h"
#include "preview/movements/XLaserMovements.h"
#include "preview/movements/XLineDiffusionBezierMovement.h"
#include "preview/movements/XLineDiffusionMovement.h"
#include "preview/movements/XLineDiffusionTraceMovement.h"
#include "preview/movements/XNoMoveMovement.h"
#include "preview/movements/XRoundMovement.h"
#include "preview/movements/XStraightMovements.h"

namespace game::NerroBattle {
namespace {

using Method = methods::PreviewBulletMovement;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

template <class T>
IXBulletMovement* MakeMovement() {
    return Pools().SpawnClass<T>();
}

template <class T>
IXBulletDirChangement* MakeDirChangement() {
    return Pools().SpawnClass<T>();
}

// Accepts null, so Clear can pass on whatever the casts gave, including for a holder that made
// nothing.
void Release(IClear* item) {
    if (item != nullptr) Pools().DespawnClass(item);
}

}  // namespace

// The table is built on the first call and returned by reference, so a row replaced by a caller
// applies to every movement made afterwards, while existing bullets keep theirs.
std::array<BulletMovement::MovementMaker, BulletMovement::kRouteTypes>& BulletMovement::MovementMakers() {
    // By EBulletMovementType.
    static std::array<MovementMaker, kRouteTypes> makers{
        MakeMovement<XNoMoveMovement>,               // None 0
        MakeMovement<XLineNoLockTargetMovement>,     // ZhiXian 1
        MakeMovement<XNoMoveMovement>,               // WuGuiJi 2
        MakeMovement<XHuoJianMovement>,              // HuoJian 3
        MakeMovement<XChuanTouJiGuangMovement>,      // ChuanTouJiGuang 4
        MakeMovement<XLianJieJiGuangMovement>,       // LianJieJiGuang 5
        MakeMovement<XHuoJianBezierMovement>,        // HuoJianBezier 6
        MakeMovement<XFanSheJiGuangMovement>,        // FanSheJiguang 7
        MakeMovement<XChildHuoJianBezierMovement>,   // ChildHuoJianBezier 8
        MakeMovement<XLineDiffusionMovement>,        // LineDiffusion 9
        MakeMovement<XCurveDiffusionMovement>,       // CurveDiffusion 10
        MakeMovement<XLineDiffusionTraceMovement>,   // LineDiffusionTrace 11
        MakeMovement<XLineDiffusionBezierMovement>,  // LineDiffusionBezier 12
        MakeMovement<XRoundMovement>,                // Round 13
        MakeMovement<XFollowCasterMovement>,         // FollowCater 14
    };
    return makers;
}

std::array<BulletMovement::DirChangementMaker, BulletMovement::kDirTypes>& BulletMovement::DirChangementMakers() {
    // By EBulletDir; 5, 6 and 7 name no rule.
    static std::array<DirChangementMaker, kDirTypes> makers{
        MakeDirChangement<XBulletDirNone>,              // None 0
        MakeDirChangement<XBulletDirNone>,              // FaceCannonDir 1
        MakeDirChangement<XBulletDirAlwaysFaceTarget>,  // FaceTargetAlways 2
        MakeDirChangement<XBulletDirFaceMoveDir>,       // FaceRoute 3
    };
    return makers;
}

bool BulletMovement::IsSelfSteeringDirType(int32_t dirType) { return dirType == 4 || (dirType >= 8 && dirType <= 12); }

void BulletMovement::Init(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::Init, void, this, &moveData, bullet);
    // Stored even if neither object can be made, since the fallbacks in GetPos and GetDir read the
    // bullet.
    m_Bullet = bullet;
    CreateMovement(moveData, bullet);
    CreateDirChangement(moveData, bullet);
}

void BulletMovement::CreateMovement(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::CreateMovement, void, this, &moveData, bullet);
    const auto routeType = static_cast<int32_t>(moveData.RouteType);
    // The check is made on the signed value: -1 cast to size_t would be a huge index.
    if (routeType < 0 || routeType >= kRouteTypes) return;
    const MovementMaker make = MovementMakers()[static_cast<size_t>(routeType)];
    if (make == nullptr) return;
    m_BulletMevement = make();
    m_BulletMevement->Init(moveData, bullet);
}

void BulletMovement::CreateDirChangement(const BulletMovementData& moveData, XBulletLogic* bullet) {
    HOTFIX_HOOK(Method::CreateDirChangement, void, this, &moveData, bullet);
    const auto dirType = static_cast<int32_t>(moveData.DirType);
    if (IsSelfSteeringDirType(dirType)) {
        // This casts across from one interface to the other. It gives null when there is no
        // movement or the movement does not steer, and the bullet then keeps its facing. Init is
        // not called here, as CreateMovement has already initialised the object.
        if (auto* steering = dynamic_cast<IXBulletDirChangement*>(m_BulletMevement)) m_BulletDirChangement = steering;
        return;
    }
    if (dirType < 0 || dirType >= kDirTypes) return;
    const DirChangementMaker make = DirChangementMakers()[static_cast<size_t>(dirType)];
    // Types 5, 6 and 7 pass the range check but stop here, as long as their rows have not been
    // filled.
    if (make == nullptr) return;
    m_BulletDirChangement = make();
    m_BulletDirChangement->Init(bullet);
}

engine::Vector2 BulletMovement::GetPos(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetPos, engine::Vector2, this, deltaTime);
    if (m_BulletMevement != nullptr) return m_BulletMevement->GetPos(deltaTime);
    return m_Bullet != nullptr ? m_Bullet->Pos() : engine::Vector2::zero();
}

engine::Vector2 BulletMovement::GetDir(int32_t deltaTime) {
    HOTFIX_HOOK(Method::GetDir, engine::Vector2, this, deltaTime);
    if (m_BulletDirChangement != nullptr) return m_BulletDirChangement->GetDir(deltaTime);
    return m_Bullet != nullptr ? m_Bullet->Dir() : engine::Vector2::zero();
}

void BulletMovement::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Both pointers are brought to IClear before they are compared, because the two interfaces of
    // one object can lie at different addresses while its IClear base is the same.
    auto* movement = dynamic_cast<IClear*>(m_BulletMevement);
    auto* dirChangement = dynamic_cast<IClear*>(m_BulletDirChangement);
    // The members are emptied before anything is released, so a second Clear, such as the
    // destructor's after an explicit one, finds nothing to give back.
    m_BulletMevement = nullptr;
    m_BulletDirChangement = nullptr;
    m_Bullet = nullptr;
    Release(movement);
    if (dirChangement != movement) Release(dirChangement);
}

}  // namespace game::NerroBattle
