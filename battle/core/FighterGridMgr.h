#pragma once

// A uniform spatial hash of fighter serials over cells of GRID_SIZE map units, so that
// the registry's spatial queries look only at the fighters near a box. A fighter with
// a hit shape is filed in every cell its shape's box touches, re-filed whenever it
// moves or turns, and removed when it is unregistered. Only cells that hold a fighter
// exist; cells and cell records come from the class pools and go back there when
// emptied. One grid belongs to each fighter registry. Main thread only; a range query
// is not reentrant.
//
// Cell coordinates are floor(x) / 10 with the division truncating toward zero, so cell
// 0 covers [-9, 10) and cell -1 covers [-19, -9). The cell key is (cx << 16) + cy in
// 32 bits.
//
// Each cell also keeps its serials by kind (the fighter type modulo 32, bit `kind` of a
// kind mask), and the grid a list, per kind, of the cells holding that kind. A query for
// some kinds walks whichever is shorter, the cells the box covers or the cells holding
// the kinds, takes only the serials of those kinds, each at the first cell where the
// walk over the box would meet it, and sorts them by that cell and their place in it:
// the answer is the walk over every serial of the box, filtered by kind, without
// visiting the others. While the cells in use and the box span 65536 cells or more on
// an axis, two cells may share a key, and the query walks the box as it always did.

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "battle/core/AABB.h"
#include "core/boot/IClear.h"
#include "core/util/Dictionary.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class IFighter;

class FighterGridMgr {
public:
    static constexpr int32_t GRID_SIZE = 10;

    // Kinds are told apart by the fighter type modulo 32.
    static constexpr uint32_t KIND_COUNT = 32;

    // The serials filed in one cell, in filing order changed by swap-removal.
    class Grid final : public IClear {
    public:
        // A serial of one kind in the cell: its place in List() and the first cell (lowest
        // x, then lowest y) of the fighter's filing.
        struct Member {
            uint32_t Srl;
            uint32_t Slot;
            int32_t FirstX;
            int32_t FirstY;
        };

        // A serial already in the cell stays where it is, under its kind.
        void Add(uint32_t srl, uint32_t kind, int32_t firstX, int32_t firstY);
        // The last serial takes the freed place; a serial not in the cell changes nothing.
        void Remove(uint32_t srl);
        // Remove and Add again in one step: the serial trades places with the last one.
        void MoveLast(uint32_t srl);
        const std::vector<uint32_t>& List() const { return m_List; }
        // The kinds with a serial in the cell, as a mask.
        uint32_t Kinds() const { return m_Kinds; }
        // One kind's serials, in no set order.
        const std::vector<Member>& MembersOf(uint32_t kind) const { return m_Members[kind]; }
        uint32_t KindAt(std::size_t slot) const { return m_Slots[slot].Kind; }
        void Clear() override;

        // The cell's coordinates and, per kind, its place in the grid's cells of that kind.
        int32_t X = 0;
        int32_t Y = 0;
        std::array<uint32_t, KIND_COUNT> KindCellIndex{};

    private:
        struct SlotKind {
            uint32_t Kind;
            uint32_t Member;
        };

        std::vector<uint32_t> m_List;
        // Parallel to m_List.
        std::vector<SlotKind> m_Slots;
        std::array<std::vector<Member>, KIND_COUNT> m_Members;
        uint32_t m_Kinds = 0;
        // Serial to its index in m_List.
        std::unordered_map<uint32_t, int32_t> m_HashSet;
    };

    // The keys of the cells one fighter is filed in.
    class FighterGridInfo final : public IClear {
    public:
        std::vector<int32_t> OccupyGrids;
        // The kind and the cells (inclusive) of the filing, while OccupyGrids is not empty.
        uint32_t Kind = 0;
        int32_t XMin = 0;
        int32_t YMin = 0;
        int32_t XMax = 0;
        int32_t YMax = 0;
        void Clear() override { OccupyGrids.clear(); }
    };

    FighterGridMgr() = default;
    // Cells and records still filed are deleted, not pooled.
    ~FighterGridMgr();
    FighterGridMgr(const FighterGridMgr&) = delete;
    FighterGridMgr& operator=(const FighterGridMgr&) = delete;

    // Files or re-files the fighter under its shape's box. A fighter without a shape of a
    // known kind is not filed, and an earlier filing stays as it was. Re-filed in the same
    // cells, the fighter moves to the end of each, as taking it out and filing it again would.
    void RegisterFighter2Grid(IFighter* fighter);
    void UnRegisterFighterFromGrid(uint32_t fighterSrl);
    // Appends, each once, the serials filed in the cells that overlap the box pos +/-
    // (rangeX, rangeY): cells by x then y ascending, filing order within a cell. The list
    // is not cleared.
    void GetFightersInRange(engine::Vector2 pos, float rangeX, float rangeY, std::vector<uint32_t>& targetSrls);
    // The same, keeping only the serials whose kind's bit is in kindMask.
    void GetFightersOfKindsInRange(engine::Vector2 pos, float rangeX, float rangeY, uint32_t kindMask,
                                   std::vector<uint32_t>& targetSrls);
    // The box of the fighter's shape (a rectangle list's: of all its rectangles), built
    // from the shape's current pose; false and an all-zero box without a shape of a known
    // kind or for a list without rectangles.
    bool TryGetFighterAABB(IFighter* fighter, AABB& aabb);

    // The cell of a point, and its key.
    static int32_t CalGridIndex(engine::Vector2 pos, int32_t& x, int32_t& y);
    static int32_t FormatGridIndex(int32_t x, int32_t y);

    // Every cell and record back to the pools; the grid is empty afterwards.
    void Dispose();

    const Dictionary<int32_t, Grid*>& GridDic() const { return m_GridDic; }

private:
    // Cells of a query box, inclusive.
    struct CellBox {
        int32_t XMin;
        int32_t YMin;
        int32_t XMax;
        int32_t YMax;
    };
    // A serial found by a query and its place in the walk over the box.
    struct Found {
        uint64_t Order;
        uint32_t Srl;
    };

    void RemoveFromOccupiedGrids(uint32_t srl, FighterGridInfo& info);
    void AddKindCell(uint32_t kind, Grid& grid);
    void RemoveKindCell(uint32_t kind, Grid& grid);
    // True while no two cells of the box and of the grid can share a key.
    bool KeysAreDistinct(const CellBox& box) const;
    // The box's cells in order, each cell's serials in order, skipping those seen.
    void WalkBox(const CellBox& box, uint32_t kindMask, std::vector<uint32_t>& targetSrls);
    // The serials of the kinds in one cell of the box that the walk over the box meets there first.
    void TakeFirstMet(const Grid& grid, const CellBox& box, uint32_t kinds);

    Dictionary<int32_t, Grid*> m_GridDic;
    Dictionary<uint32_t, FighterGridInfo*> m_FighterDic;
    std::array<std::vector<Grid*>, KIND_COUNT> m_KindCells;
    // The cells ever used since the last Dispose.
    int64_t m_UsedXMin = std::numeric_limits<int64_t>::max();
    int64_t m_UsedYMin = std::numeric_limits<int64_t>::max();
    int64_t m_UsedXMax = std::numeric_limits<int64_t>::min();
    int64_t m_UsedYMax = std::numeric_limits<int64_t>::min();
    std::vector<Found> m_Found;
    std::unordered_set<uint32_t> m_TempHashSet;
};

}  // namespace game
