#pragma once

// The movement holder of one preview bullet: made from the bullet's trajectory record,
// it takes a movement from its pool by the route type and a direction rule by the
// direction type (the movement itself for the self-steering types 4 and 8 to 12, when it
// steers itself), and forwards each step's position and facing questions to them. The
// two choices are tables (MovementMakers, DirChangementMakers): a kind is added by filling
// its row. A type without a row gives no object, and the bullet then keeps its position,
// respectively its facing.
//
// Pooled; owned by its bullet. It owns the movement and the direction rule and returns
// them to their pools in Clear (an object that is both goes back once).

#include <array>
#include <cstdint>

#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/movements/IXBulletMovement.h"

namespace game::NerroBattle {

class BulletMovement final : public IClear {
public:
    // Hands out a pooled movement of one kind (Init not yet run).
    using MovementMaker = IXBulletMovement* (*)();
    using DirChangementMaker = IXBulletDirChangement* (*)();

    static constexpr int32_t kRouteTypes = 15;  // EBulletMovementType 0..14
    static constexpr int32_t kDirTypes = 13;    // EBulletDir 0..12

    // By route type; null rows make nothing.
    static std::array<MovementMaker, kRouteTypes>& MovementMakers();
    // By direction type; null rows make nothing, rows of the self-steering types are
    // never read (the movement is asked instead).
    static std::array<DirChangementMaker, kDirTypes>& DirChangementMakers();
    // Direction types whose rule is the movement itself: 4 and 8 to 12.
    static bool IsSelfSteeringDirType(int32_t dirType);

    BulletMovement() = default;
    BulletMovement(const BulletMovement&) = delete;
    BulletMovement& operator=(const BulletMovement&) = delete;
    ~BulletMovement() override { Clear(); }

    void Init(const BulletMovementData& moveData, XBulletLogic* bullet);
    void CreateMovement(const BulletMovementData& moveData, XBulletLogic* bullet);
    void CreateDirChangement(const BulletMovementData& moveData, XBulletLogic* bullet);
    engine::Vector2 GetPos(int32_t deltaTime);
    engine::Vector2 GetDir(int32_t deltaTime);
    void Clear() override;

    IXBulletMovement* Movement() const { return m_BulletMevement; }
    IXBulletDirChangement* DirChangement() const { return m_BulletDirChangement; }

private:
    IXBulletMovement* m_BulletMevement = nullptr;
    IXBulletDirChangement* m_BulletDirChangement = nullptr;
    XBulletLogic* m_Bullet = nullptr;
};

}  // namespace game::NerroBattle
