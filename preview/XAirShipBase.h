#pragma once

// What the preview's main ship and sub-ships share: a fighter that stands still at its
// place, carries the cannons its equipment occupies and has them cast an equipment's
// skill when Lua shows it. Unlike the battle's ships it has no hit shape, hp, AI, buffs or
// moves, and never stops existing while the registry holds it. It stands on the fighter
// interface itself instead of the battle's ship base, whose shields, events and collider
// the preview never uses.
//
// Pooled through its subclasses; registered in the preview's registry. It holds its
// cannons by reference only (the registry owns them).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "preview/XInertFighter.h"
#include "preview/XCannonInitData.h"

namespace game::NerroBattle {

class TowerData;
class TowerList;
class XCannonLogic;
class XFighterLogicCenter;

class XAirShipBase : public XInertFighter {
public:
    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override { return engine::Vector2::zero(); }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return nullptr; }
    bool IsExist() const override { return m_IsExist; }
    int32_t ConfigID() const override { return m_ConfigID; }
    int32_t SkinModeID() const override { return m_SkinModeID; }
    EFighterType FighterType() const override { return EFighterType::AirShip; }
    EFactionType FactionType() const override { return m_FactionType; }
    // A ship has no barrel: its position.
    engine::Vector2 GetBarrelPos() const override;

    // Every cannon of this ship mounted by the equipment casts the equipment's skill; the
    // number of cannons that cast.
    int32_t UseEquipSkill(int32_t equipId);
    void SetSrl(uint32_t srl) { m_Srl = srl; }
    int32_t SkinConfigID() const { return m_SkinConfigID; }
    const std::vector<XCannonLogic*>& XCannonLogicList() const { return m_XCannonLogicList; }

protected:
    // The registry the ship's cannons are spawned into.
    virtual XFighterLogicCenter* Registry() const = 0;
    void SpawnCannon(const XCannonInitData& initData);
    // One cannon per turret id of each tower of this ship (ShipId = ConfigID), with the
    // skin's turret models.
    void SpawnTowerCannons(int32_t skinConfigId, const std::vector<TowerData*>& towers);
    // Back to the pool's empty state.
    void ClearShip();

    uint32_t m_Srl = 0;
    int32_t m_ConfigID = 0;
    int32_t m_SkinModeID = 0;
    int32_t m_SkinConfigID = 0;
    engine::Vector2 m_Pos{0.0f, 0.0f};
    engine::Vector2 m_Dir{0.0f, 0.0f};
    EFactionType m_FactionType = EFactionType::None;
    bool m_IsExist = false;
    std::unordered_map<uint32_t, XCannonLogic*> m_XCannonLogicDic;
    std::vector<XCannonLogic*> m_XCannonLogicList;
    std::unordered_map<int32_t, int32_t> m_NeedReplaceCannonModeDir;
};

}  // namespace game::NerroBattle
