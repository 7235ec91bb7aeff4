// The registry's spatial queries: the grid's candidates of the kinds asked for around a box,
// then the filters.

#include <cmath>

#include "battle/core/AABB.h"
#include "battle/core/BattleUtils.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/core/IFighterClasses.h"
#include "battle/core/IFighterRegistryHost.h"
#include "battle/core/Sector.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// Finds fighters near a point, in a sector or around another fighter's box in two stages. The grid
// first writes the srls of candidates around a box into m_TargetSrlList, then each srl is resolved
// to a fighter and put through the query's own filters. The wanted kinds travel as a 32-bit mask
// with one bit per kind. All queries share that one candidate list, so starting another query
// while looping over it would replace the entries being read. Results are appended to the caller's
// list.
uint32_t KindBit(EFighterType fighterType) { return 1u << (static_cast<uint32_t>(fighterType) % 32u); }

// Kinds with values 1 and 3 give 2 | 8 = 10, and naming a kind twice changes nothing. An empty
// vector gives 0, which HasKind refuses for every fighter.
uint32_t KindMask(const std::vector<EFighterType>& fighterTypes) {
    uint32_t mask = 0;
    for (EFighterType fighterType : fighterTypes) {
        mask |= KindBit(fighterType);
    }
    return mask;
}

// Bits repeat every 32 values, so kinds 1 and 33 would look the same here. Kinds stay distinct as
// long as their values are below 32.
bool HasKind(uint32_t mask, const IFighter& fighter) { return (mask & KindBit(fighter.FighterType())) != 0; }

// Half-size of a ship's collider query as a share of its box: the box and a tenth more on each side.
constexpr float kColliderRangeScale = 0.6f;

}  // namespace

// Ranges are half-sizes measured from pos, not full widths. The list is cleared first, so
// candidates of the previous query never mix in.
void FighterLogicColletion::CollectGridCandidates(engine::Vector2 pos, float rangeX, float rangeY, uint32_t kindMask) {
    HOTFIX_HOOK(methods::FighterLogicColletion::CollectGridCandidates, void, this, pos, rangeX, rangeY, kindMask);
    m_TargetSrlList.clear();
    m_GridMgr.GetFightersOfKindsInRange(pos, rangeX, rangeY, kindMask, m_TargetSrlList);
}

// A fighter without a buff component is never stealthed. The flag itself is read through the
// host's fighter classes.
bool FighterLogicColletion::IsStealthed(const IFighter& fighter) const {
    HOTFIX_HOOK(methods::FighterLogicColletion::IsStealthed, bool, const_cast<FighterLogicColletion*>(this), fighter);
    BuffComponent* buffCmp = fighter.GetBuffCmp();
    return buffCmp != nullptr && m_Host.FighterClasses().HasStealthFlag(*buffCmp);
}

// Finds fighters whose position lies within a circle; their own size plays no part. Stealthed ones
// are left out only when isCheckSteath is set.
void FighterLogicColletion::GetFightersInRangeByType(engine::Vector2 pos, float distance, EFactionType factionType,
                                                     const std::vector<EFighterType>& fighterTypes,
                                                     ListRecycle<IFighter*>& list, bool isCheckSteath) {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetFightersInRangeByType, void, this, pos, distance, factionType,
                fighterTypes, list, isCheckSteath);
    uint32_t mask = KindMask(fighterTypes);
    CollectGridCandidates(pos, distance, distance, mask);
    for (uint32_t srl : m_TargetSrlList) {
        IFighter* fighter = nullptr;
        // An srl that no longer resolves to a fighter is skipped. The kind is tested again here,
        // so the result does not hang on how finely the grid filters.
        if (!TryGetFighter(srl, fighter) || fighter->FactionType() != factionType || !HasKind(mask, *fighter)) {
            continue;
        }
        engine::Vector2 offset = fighter->Pos() - pos;
        // The grid searched a square, and this cuts it down to the circle. With distance 5, an
        // offset of (4, 4) passes both axis tests but fails on 32 > 25, while (3, 4) gives exactly
        // 25 and stays in.
        if (std::fabs(offset.x) > distance || std::fabs(offset.y) > distance ||
            offset.x * offset.x + offset.y * offset.y > distance * distance) {
            continue;
        }
        if (isCheckSteath && IsStealthed(*fighter)) {
            continue;
        }
        list.Add(fighter);
    }
}

// Stealthed fighters are always left out here, with no switch as in the circle query.
void FighterLogicColletion::GetFightersInSectorByTypes(const Sector& sector,
                                                       const std::vector<EFighterType>& fighterTypes,
                                                       EFactionType factionType, ListRecycle<IFighter*>& list) {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetFightersInSectorByTypes, void, this, sector, fighterTypes,
                factionType, list);
    uint32_t mask = KindMask(fighterTypes);
    // A square reaching one radius to each side of the sector's origin encloses the sector
    // whatever way it faces; the exact shape is tested per fighter below.
    CollectGridCandidates(sector.Pos, sector.Radius, sector.Radius, mask);
    for (uint32_t srl : m_TargetSrlList) {
        IFighter* fighter = nullptr;
        if (TryGetFighter(srl, fighter) && fighter->FactionType() == factionType && HasKind(mask, *fighter) &&
            !IsStealthed(*fighter) && BattleUtils::CheckPointInSector(sector, fighter->Pos())) {
            list.Add(fighter);
        }
    }
}

// Applies the same filters as GetFightersInSectorByTypes but stops at the first hit, so it suits
// callers that need no list.
bool FighterLogicColletion::IsHasFighterInSectorByType(const Sector& sector, EFactionType factionType,
                                                       const std::vector<EFighterType>& fighterTypes) {
    HOTFIX_HOOK(methods::FighterLogicColletion::IsHasFighterInSectorByType, bool, this, sector, factionType,
                fighterTypes);
    uint32_t mask = KindMask(fighterTypes);
    CollectGridCandidates(sector.Pos, sector.Radius, sector.Radius, mask);
    for (uint32_t srl : m_TargetSrlList) {
        IFighter* fighter = nullptr;
        if (TryGetFighter(srl, fighter) && !IsStealthed(*fighter) && fighter->FactionType() == factionType &&
            HasKind(mask, *fighter) && BattleUtils::CheckPointInSector(sector, fighter->Pos())) {
            return true;
        }
    }
    return false;
}

// Takes the grid's candidates around the bullet's box as its targets: no finer overlap test
// follows, only existence, side, kind and stealth.
void FighterLogicColletion::GetBulletColliderTarget(IFighter* bullet, EFactionType factionType,
                                                    const std::vector<EFighterType>& fighterTypes,
                                                    ListRecycle<IFighter*>& list) {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetBulletColliderTarget, void, this, bullet, factionType, fighterTypes,
                list);
    m_TargetSrlList.clear();
    AABB box;
    // A bullet without a box in the grid hits nothing, and the caller's list stays untouched.
    if (!m_GridMgr.TryGetFighterAABB(bullet, box)) {
        return;
    }
    engine::Vector2 centre((box.XMin + box.XMax) * 0.5f, (box.YMin + box.YMax) * 0.5f);
    uint32_t mask = KindMask(fighterTypes);
    // Half the width and height, to match the half-sizes the grid call takes. A box from 2 to 6 in
    // X and 1 to 3 in Y has its centre at (4, 2) and ranges 2 and 1.
    CollectGridCandidates(centre, (box.XMax - box.XMin) * 0.5f, (box.YMax - box.YMin) * 0.5f, mask);
    for (uint32_t srl : m_TargetSrlList) {
        IFighter* fighter = nullptr;
        if (TryGetFighter(srl, fighter) && fighter->IsExist() && fighter->FactionType() == factionType &&
            HasKind(mask, *fighter) && !IsStealthed(*fighter)) {
            list.Add(fighter);
        }
    }
}

// Gathers ships near the given one, whatever their side. Nothing here filters out airShip itself,
// so a caller must expect it among the results.
void FighterLogicColletion::GetAirShipColliderTarget(IFighter* airShip, ListRecycle<IFighter*>& list) {
    HOTFIX_HOOK(methods::FighterLogicColletion::GetAirShipColliderTarget, void, this, airShip, list);
    AABB box;
    if (!m_GridMgr.TryGetFighterAABB(airShip, box)) {
        return;
    }
    // Around the box's centre, so that a ship touching any side of it is a candidate.
    engine::Vector2 centre((box.XMin + box.XMax) * 0.5f, (box.YMin + box.YMax) * 0.5f);
    // A box 10 wide is searched 6 to each side of its centre: 5 reach its edge and 1 lies beyond.
    CollectGridCandidates(centre, (box.XMax - box.XMin) * kColliderRangeScale,
                          (box.YMax - box.YMin) * kColliderRangeScale, KindBit(EFighterType::AirShip));
    for (uint32_t srl : m_TargetSrlList) {
        IFighter* fighter = nullptr;
        // Compares the kind itself, not its mask bit, as a single kind is wanted.
        if (TryGetFighter(srl, fighter) && fighter->FighterType() == EFighterType::AirShip) {
            list.Add(fighter);
        }
    }
}

}  // namespace game
