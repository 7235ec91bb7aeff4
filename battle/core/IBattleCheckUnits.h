#pragma once

// What the battle data check asks of the battle units: a ship's data, its combat
// attributes and its planes' attributes, computed exactly as the battle will compute them
// but without spawning anything. The units install their implementation with
// BattleDataCheckManager::SetBattleCheckUnits.
//
// Every record handed out comes from its class pool and already is an IClear, so the
// check gives it back with ObjectPoolManager::DespawnClass. A concrete class must not list
// IClear as a second base, or the pools could not tell which one to reset.

#include <cstdint>

#include "core/boot/IClear.h"

namespace game {

class BattleAttrDataBase;
class MechaInfo;
struct AirShipInfo;

// A ship's data as a mother ship has it (AirShipCompareData).
class ICompareShipData : public IClear {
public:
    virtual int32_t MaxHp() const = 0;
    virtual int32_t MaxShield() const = 0;
    virtual float MoveAccelerate() const = 0;
};

// A plane's attributes on its ship (ComparePlaneAttrData).
class IComparePlaneAttrData : public IClear {
public:
    virtual int32_t MaxHp() const = 0;
    virtual int32_t Attack() const = 0;
    virtual int32_t FillingTime() const = 0;
    virtual int32_t GetSkillLevel(int32_t skillId) const = 0;
};

class IBattleCheckUnits {
public:
    virtual ~IBattleCheckUnits() = default;

    // A pooled AirShipCompareData after InitMotherShip(srl, shipId, info).
    virtual ICompareShipData* SpawnMotherShipData(uint32_t srl, int32_t shipId, const AirShipInfo& info) = 0;
    // A pooled ShipBattleAttrData after Init(shipData).
    virtual BattleAttrDataBase* SpawnShipBattleAttrData(const ICompareShipData& shipData) = 0;
    // A pooled ComparePlaneAttrData after Init(mechaInfo, shipData).
    virtual IComparePlaneAttrData* SpawnPlaneAttrData(const MechaInfo& mechaInfo, const ICompareShipData& shipData) = 0;
};

}  // namespace game
