/*
 * Divides the battlefield into square cells so that fighters near a point are found without
 * testing every fighter. Registering turns a shape's bounding box into a range of cells and files
 * the serial in each; a record per fighter remembers those cells, so a later move or removal can
 * undo them. Queries visit the cells of the asked box or the cells holding the asked kinds,
 * whichever are fewer, with the same result order. Matches are by cell, not by distance, so a
 * caller needing exact range must test further. A moved fighter keeps its old cells until it is
 * registered again.
 */
#include "battle/core/FighterGridMgr.h"

#include <algorithm>
#include <bit>
#include <limits>

#include "battle/core/CircleShape.h"
#include "battle/core/IFighter.h"
#include "battle/core/RectListShapeBase.h"
#include "battle/core/RectShape.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/Arithmetic.h"
#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// The smallest box around both: (0,0)-(2,2) and (1,-1)-(5,1) give (0,-1)-(5,2).
AABB Union(const AABB& a, const AABB& b) {
    return {engine::Mathf::Min(a.XMin, b.XMin), engine::Mathf::Min(a.YMin, b.YMin), engine::Mathf::Max(a.XMax, b.XMax),
            engine::Mathf::Max(a.YMax, b.YMax)};
}

}  // namespace

// Files the serial in three linked places: m_List in arrival order, m_Slots parallel to it, and
// the member list of its kind. Slot and member entry hold each other's index, and m_HashSet maps
// the serial to its list index; every change must keep these in step. firstX and firstY are the
// lowest cell of the fighter's whole box, not this cell. A serial already present is left as it
// is.
void FighterGridMgr::Grid::Add(uint32_t srl, uint32_t kind, int32_t firstX, int32_t firstY) {
    HOTFIX_HOOK(methods::FighterGridMgr_Grid::Add, void, this, srl, kind, firstX, firstY);
    if (!m_HashSet.emplace(srl, static_cast<int32_t>(m_List.size())).second) {
        return;
    }
    kind %= KIND_COUNT;
    std::vector<Member>& members = m_Members[kind];
    m_Slots.push_back({kind, static_cast<uint32_t>(members.size())});
    members.push_back({srl, static_cast<uint32_t>(m_List.size()), firstX, firstY});
    m_List.push_back(srl);
    m_Kinds |= 1u << kind;
}

// Removes in constant time by moving the last entry into the gap, so order changes: removing 7
// from [7, 8, 9] leaves [9, 8].
void FighterGridMgr::Grid::Remove(uint32_t srl) {
    HOTFIX_HOOK(methods::FighterGridMgr_Grid::Remove, void, this, srl);
    auto found = m_HashSet.find(srl);
    if (found == m_HashSet.end()) {
        return;
    }
    auto index = static_cast<std::size_t>(found->second);
    m_HashSet.erase(found);

    // The member list is closed up first, while slot indexes are still the old ones. The list step
    // below then copies a last slot whose Member is already up to date.
    const SlotKind gone = m_Slots[index];
    std::vector<Member>& members = m_Members[gone.Kind];
    if (gone.Member != members.size() - 1) {
        members[gone.Member] = members.back();
        m_Slots[members[gone.Member].Slot].Member = gone.Member;
    }
    members.pop_back();
    if (members.empty()) {
        m_Kinds &= ~(1u << gone.Kind);
    }

    if (index != m_List.size() - 1) {
        m_List[index] = m_List.back();
        m_Slots[index] = m_Slots.back();
        m_Members[m_Slots[index].Kind][m_Slots[index].Member].Slot = static_cast<uint32_t>(index);
        m_HashSet[m_List[index]] = static_cast<int32_t>(index);
    }
    m_List.pop_back();
    m_Slots.pop_back();
}

// Gives the same list order as Remove followed by Add, without touching the member lists' sizes:
// moving 7 in [7, 8, 9] gives [9, 8, 7].
void FighterGridMgr::Grid::MoveLast(uint32_t srl) {
    HOTFIX_HOOK(methods::FighterGridMgr_Grid::MoveLast, void, this, srl);
    auto found = m_HashSet.find(srl);
    if (found == m_HashSet.end()) {
        return;
    }
    const auto index = static_cast<std::size_t>(found->second);
    const std::size_t last = m_List.size() - 1;
    if (index == last) {
        return;
    }
    std::swap(m_List[index], m_List[last]);
    std::swap(m_Slots[index], m_Slots[last]);
    m_Members[m_Slots[index].Kind][m_Slots[index].Member].Slot = static_cast<uint32_t>(index);
    m_Members[m_Slots[last].Kind][m_Slots[last].Member].Slot = static_cast<uint32_t>(last);
    found->second = static_cast<int32_t>(last);
    m_HashSet[m_List[index]] = static_cast<int32_t>(index);
}

// Resets the coordinates and kind indexes too, so a reused cell carries nothing over from its
// former place.
void FighterGridMgr::Grid::Clear() {
    HOTFIX_HOOK(methods::FighterGridMgr_Grid::Clear, void, this);
    m_List.clear();
    m_Slots.clear();
    for (std::vector<Member>& members : m_Members) {
        members.clear();
    }
    m_Kinds = 0;
    m_HashSet.clear();
    X = 0;
    Y = 0;
    KindCellIndex.fill(0);
}

// Deletes what is still filed; after Dispose both dictionaries are empty and nothing is left to
// delete.
FighterGridMgr::~FighterGridMgr() {
    for (auto& [key, grid] : m_GridDic) {
        delete grid;
    }
    for (auto& [srl, info] : m_FighterDic) {
        delete info;
    }
}

// Serves both the first registration and every later move. A fighter without a usable box returns
// early, and an earlier registration then stays unchanged.
void FighterGridMgr::RegisterFighter2Grid(IFighter* fighter) {
    HOTFIX_HOOK(methods::FighterGridMgr::RegisterFighter2Grid, void, this, fighter);
    AABB box;
    if (fighter == nullptr || !TryGetFighterAABB(fighter, box)) {
        return;
    }
    uint32_t srl = fighter->Srl();
    int32_t xMin = 0;
    int32_t yMin = 0;
    int32_t xMax = 0;
    int32_t yMax = 0;
    CalGridIndex({box.XMin, box.YMin}, xMin, yMin);
    CalGridIndex({box.XMax, box.YMax}, xMax, yMax);
    const uint32_t kind = static_cast<uint32_t>(fighter->FighterType()) % KIND_COUNT;

    FighterGridInfo** filed = m_FighterDic.Find(srl);
    FighterGridInfo* info = filed != nullptr ? *filed : nullptr;
    if (info == nullptr) {
        info = Pools().SpawnClass<FighterGridInfo>();
        m_FighterDic.Add(srl, info);
    } else if (!info->OccupyGrids.empty() && info->Kind == kind && info->XMin == xMin && info->YMin == yMin &&
               info->XMax == xMax && info->YMax == yMax) {
        // Same kind and same cells: only the order within each cell is renewed, so the result
        // matches a full removal and refiling at less cost.
        for (int32_t key : info->OccupyGrids) {
            Grid* grid = nullptr;
            if (m_GridDic.TryGetValue(key, grid)) {
                grid->MoveLast(srl);
            }
        }
        return;
    }
    RemoveFromOccupiedGrids(srl, *info);
    info->Kind = kind;
    info->XMin = xMin;
    info->YMin = yMin;
    info->XMax = xMax;
    info->YMax = yMax;
    // The used extent only widens until Dispose, even when fighters leave. It may thus be larger
    // than the occupied area, which can only make KeysAreDistinct stricter.
    if (xMin <= xMax && yMin <= yMax) {
        m_UsedXMin = std::min<int64_t>(m_UsedXMin, xMin);
        m_UsedYMin = std::min<int64_t>(m_UsedYMin, yMin);
        m_UsedXMax = std::max<int64_t>(m_UsedXMax, xMax);
        m_UsedYMax = std::max<int64_t>(m_UsedYMax, yMax);
    }
    for (int32_t x = xMin; x <= xMax; ++x) {
        for (int32_t y = yMin; y <= yMax; ++y) {
            const int32_t key = FormatGridIndex(x, y);
            info->OccupyGrids.push_back(key);
            Grid*& grid = m_GridDic[key];
            if (grid == nullptr) {
                grid = Pools().SpawnClass<Grid>();
                grid->X = x;
                grid->Y = y;
            }
            // The bit is read before and after Add so that the cell enters m_KindCells once per
            // kind, with the first fighter of that kind.
            const bool hadKind = (grid->Kinds() >> kind & 1u) != 0;
            grid->Add(srl, kind, xMin, yMin);
            if (!hadKind && (grid->Kinds() >> kind & 1u) != 0) {
                AddKindCell(kind, *grid);
            }
        }
    }
}

void FighterGridMgr::UnRegisterFighterFromGrid(uint32_t fighterSrl) {
    HOTFIX_HOOK(methods::FighterGridMgr::UnRegisterFighterFromGrid, void, this, fighterSrl);
    FighterGridInfo* info = nullptr;
    if (!m_FighterDic.Remove(fighterSrl, info)) {
        return;
    }
    RemoveFromOccupiedGrids(fighterSrl, *info);
    Pools().DespawnClass(info);
}

void FighterGridMgr::RemoveFromOccupiedGrids(uint32_t srl, FighterGridInfo& info) {
    HOTFIX_HOOK(methods::FighterGridMgr::RemoveFromOccupiedGrids, void, this, srl, info);
    for (int32_t key : info.OccupyGrids) {
        Grid* grid = nullptr;
        // When two cells of one large box share a key, the key is listed twice, and the first pass
        // may already have dropped the grid.
        if (!m_GridDic.TryGetValue(key, grid)) {
            continue;
        }
        const uint32_t kinds = grid->Kinds();
        grid->Remove(srl);
        // The bits set before and clear now are the kinds that just lost their last fighter here.
        // The cell must leave m_KindCells before it goes back to the pool, or a query would follow
        // a stale pointer.
        for (uint32_t gone = kinds & ~grid->Kinds(); gone != 0; gone &= gone - 1) {
            RemoveKindCell(static_cast<uint32_t>(std::countr_zero(gone)), *grid);
        }
        if (grid->List().empty()) {
            m_GridDic.Remove(key);
            Pools().DespawnClass(grid);
        }
    }
    info.OccupyGrids.clear();
}

void FighterGridMgr::AddKindCell(uint32_t kind, Grid& grid) {
    grid.KindCellIndex[kind] = static_cast<uint32_t>(m_KindCells[kind].size());
    m_KindCells[kind].push_back(&grid);
}

// Fills the gap with the last cell and corrects that cell's stored index, since KindCellIndex must
// name its place in this list.
void FighterGridMgr::RemoveKindCell(uint32_t kind, Grid& grid) {
    std::vector<Grid*>& cells = m_KindCells[kind];
    const uint32_t index = grid.KindCellIndex[kind];
    if (index != cells.size() - 1) {
        cells[index] = cells.back();
        cells[index]->KindCellIndex[kind] = index;
    }
    cells.pop_back();
}

void FighterGridMgr::GetFightersInRange(engine::Vector2 pos, float rangeX, float rangeY,
                                        std::vector<uint32_t>& targetSrls) {
    HOTFIX_HOOK(methods::FighterGridMgr::GetFightersInRange, void, this, pos, rangeX, rangeY, targetSrls);
    GetFightersOfKindsInRange(pos, rangeX, rangeY, ~0u, targetSrls);
}

// Bit k of kindMask asks for fighters of kind k. Matches are appended to targetSrls, which is not
// cleared, and each serial is added once per call. A negative range that turns the cell box inside
// out finds nothing.
void FighterGridMgr::GetFightersOfKindsInRange(engine::Vector2 pos, float rangeX, float rangeY, uint32_t kindMask,
                                               std::vector<uint32_t>& targetSrls) {
    HOTFIX_HOOK(methods::FighterGridMgr::GetFightersOfKindsInRange, void, this, pos, rangeX, rangeY, kindMask,
                targetSrls);
    CellBox box{};
    CalGridIndex({pos.x - rangeX, pos.y - rangeY}, box.XMin, box.YMin);
    CalGridIndex({pos.x + rangeX, pos.y + rangeY}, box.XMax, box.YMax);
    if (box.XMin > box.XMax || box.YMin > box.YMax) {
        return;
    }
    if (!KeysAreDistinct(box)) {
        WalkBox(box, kindMask, targetSrls);
        return;
    }
    // Picks the cheaper walk: a box of 3 by 4 is 12 cells, so if the asked kinds fill only 5 cells
    // in total, those 5 are visited instead. A cell holding two asked kinds counts twice.
    const int64_t boxCells = (int64_t{box.XMax} - box.XMin + 1) * (int64_t{box.YMax} - box.YMin + 1);
    std::size_t kindCells = 0;
    for (uint32_t kinds = kindMask; kinds != 0; kinds &= kinds - 1) {
        kindCells += m_KindCells[static_cast<std::size_t>(std::countr_zero(kinds))].size();
    }
    m_Found.clear();
    if (boxCells <= static_cast<int64_t>(kindCells)) {
        for (int32_t x = box.XMin; x <= box.XMax; ++x) {
            for (int32_t y = box.YMin; y <= box.YMax; ++y) {
                Grid* grid = nullptr;
                if (m_GridDic.TryGetValue(FormatGridIndex(x, y), grid)) {
                    TakeFirstMet(*grid, box, grid->Kinds() & kindMask);
                }
            }
        }
    } else {
        for (uint32_t kinds = kindMask; kinds != 0; kinds &= kinds - 1) {
            const auto kind = static_cast<uint32_t>(std::countr_zero(kinds));
            for (const Grid* grid : m_KindCells[kind]) {
                if (grid->X >= box.XMin && grid->X <= box.XMax && grid->Y >= box.YMin && grid->Y <= box.YMax) {
                    TakeFirstMet(*grid, box, 1u << kind);
                }
            }
        }
    }
    // Cells in m_KindCells stand in no useful order; sorting by walk order and slot makes both
    // branches agree with WalkBox.
    std::sort(m_Found.begin(), m_Found.end(), [](const Found& a, const Found& b) { return a.Order < b.Order; });
    for (const Found& found : m_Found) {
        targetSrls.push_back(found.Srl);
    }
}

// Keys hold x shifted by 16 bits plus y, so cells (0, 65536) and (1, 0) share key 65536. With both
// spans below 65536, over the used extent and the query together, no two cells can share one, and
// a grid's X and Y can be relied on.
bool FighterGridMgr::KeysAreDistinct(const CellBox& box) const {
    constexpr int64_t kKeySpan = int64_t{1} << 16;
    const int64_t xSpan = std::max<int64_t>(m_UsedXMax, box.XMax) - std::min<int64_t>(m_UsedXMin, box.XMin);
    const int64_t ySpan = std::max<int64_t>(m_UsedYMax, box.YMax) - std::min<int64_t>(m_UsedYMin, box.YMin);
    return xSpan < kKeySpan && ySpan < kKeySpan;
}

// Numbers the cell by its place in the x-then-y walk. For a fighter on cells x 2 to 5, y 1, and a
// query of x 4 to 8, y 0 to 3, only cell (4, 1) passes, with number 0 * 4 + 1 = 1. Spans below
// 65536 keep the number within 32 bits, so it fits above the slot.
void FighterGridMgr::TakeFirstMet(const Grid& grid, const CellBox& box, uint32_t kinds) {
    const uint64_t cell = static_cast<uint64_t>(grid.X - box.XMin) * static_cast<uint64_t>(box.YMax - box.YMin + 1) +
                          static_cast<uint64_t>(grid.Y - box.YMin);
    for (; kinds != 0; kinds &= kinds - 1) {
        for (const Grid::Member& member : grid.MembersOf(static_cast<uint32_t>(std::countr_zero(kinds)))) {
            // A fighter's cells form a box; the walk meets it first at that box's corner inside the query's.
            if (std::max(member.FirstX, box.XMin) == grid.X && std::max(member.FirstY, box.YMin) == grid.Y) {
                m_Found.push_back({cell << 32 | member.Slot, member.Srl});
            }
        }
    }
}

// The fallback when keys may collide: a grid may then stand for several cells, so repeats are
// dropped by serial instead of by coordinates.
void FighterGridMgr::WalkBox(const CellBox& box, uint32_t kindMask, std::vector<uint32_t>& targetSrls) {
    m_TempHashSet.clear();
    for (int32_t x = box.XMin; x <= box.XMax; ++x) {
        for (int32_t y = box.YMin; y <= box.YMax; ++y) {
            Grid* grid = nullptr;
            if (!m_GridDic.TryGetValue(FormatGridIndex(x, y), grid)) {
                continue;
            }
            const std::vector<uint32_t>& list = grid->List();
            for (std::size_t slot = 0; slot < list.size(); ++slot) {
                if ((kindMask >> grid->KindAt(slot) & 1u) != 0 && m_TempHashSet.insert(list[slot]).second) {
                    targetSrls.push_back(list[slot]);
                }
            }
        }
    }
}

// The box is reset first, so on false it holds the default value.
bool FighterGridMgr::TryGetFighterAABB(IFighter* fighter, AABB& aabb) {
    HOTFIX_HOOK(methods::FighterGridMgr::TryGetFighterAABB, bool, this, fighter, aabb);
    aabb = AABB{};
    ShapeBase* shape = fighter != nullptr ? fighter->Shape() : nullptr;
    if (shape == nullptr) {
        return false;
    }
    switch (shape->ShapeType()) {
        case EShapeType::Circle: aabb = static_cast<CircleShape*>(shape)->GetGraphic().GetAABB(); return true;
        case EShapeType::Rect: aabb = static_cast<RectShape*>(shape)->GetGraphic().GetAABB(); return true;
        case EShapeType::RectList: {
            auto* rects = Pools().SpawnClass<ListRecycle<Rectangle>>();
            static_cast<RectListShapeBase*>(shape)->GetGraphic(*rects);
            for (int32_t i = 0; i < rects->Count(); ++i) {
                // The first rectangle replaces the default box instead of joining it, so the
                // default cannot stretch the result.
                aabb = i == 0 ? (*rects)[i].GetAABB() : Union(aabb, (*rects)[i].GetAABB());
            }
            bool hasBox = rects->Count() > 0;
            Pools().DespawnClass(rects);
            return hasBox;
        }
        default: return false;
    }
}

int32_t FighterGridMgr::CalGridIndex(engine::Vector2 pos, int32_t& x, int32_t& y) {
    HOTFIX_HOOK(methods::FighterGridMgr::CalGridIndex, int32_t, pos, x, y);
    // The division rounds toward zero, so cell 0 reaches to both sides of the origin. Registration
    // and queries both go through here and therefore agree.
    x = engine::Mathf::FloorToInt(pos.x) / GRID_SIZE;
    y = engine::Mathf::FloorToInt(pos.y) / GRID_SIZE;
    return FormatGridIndex(x, y);
}

int32_t FighterGridMgr::FormatGridIndex(int32_t x, int32_t y) {
    HOTFIX_HOOK(methods::FighterGridMgr::FormatGridIndex, int32_t, x, y);
    return WrapAdd(ShiftLeft(x, 16), y);
}

// Hands every grid and record back to the pools and leaves the manager empty, ready to register
// fighters again.
void FighterGridMgr::Dispose() {
    HOTFIX_HOOK(methods::FighterGridMgr::Dispose, void, this);
    for (auto& [key, grid] : m_GridDic) {
        Pools().DespawnClass(grid);
    }
    m_GridDic.Clear();
    for (auto& [srl, info] : m_FighterDic) {
        Pools().DespawnClass(info);
    }
    m_FighterDic.Clear();
    // These lists only point at grids owned through m_GridDic, so they are emptied along with it.
    for (std::vector<Grid*>& cells : m_KindCells) {
        cells.clear();
    }
    // An inverted extent stands for nothing used: the first registered cell replaces all four
    // limits, and until then KeysAreDistinct measures the query box alone.
    m_UsedXMin = std::numeric_limits<int64_t>::max();
    m_UsedYMin = std::numeric_limits<int64_t>::max();
    m_UsedXMax = std::numeric_limits<int64_t>::min();
    m_UsedYMax = std::numeric_limits<int64_t>::min();
    m_Found.clear();
    m_TempHashSet.clear();
}

}  // namespace game
