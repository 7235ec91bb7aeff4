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

#include <cstdint>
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

    // The serials filed in one cell, in filing order changed by swap-removal.
    class Grid final : public IClear {
    public:
        // A serial already in the cell stays where it is.
        void Add(uint32_t srl);
        // The last serial takes the freed place; a serial not in the cell changes nothing.
        void Remove(uint32_t srl);
        const std::vector<uint32_t>& List() const { return m_List; }
        void Clear() override;

    private:
        std::vector<uint32_t> m_List;
        // Serial to its index in m_List.
        std::unordered_map<uint32_t, int32_t> m_HashSet;
    };

    // The keys of the cells one fighter is filed in.
    class FighterGridInfo final : public IClear {
    public:
        std::vector<int32_t> OccupyGrids;
        void Clear() override { OccupyGrids.clear(); }
    };

    FighterGridMgr() = default;
    // Cells and records still filed are deleted, not pooled.
    ~FighterGridMgr();
    FighterGridMgr(const FighterGridMgr&) = delete;
    FighterGridMgr& operator=(const FighterGridMgr&) = delete;

    // Files or re-files the fighter under its shape's box. A fighter without a shape of a
    // known kind is not filed, and an earlier filing stays as it was.
    void RegisterFighter2Grid(IFighter* fighter);
    void UnRegisterFighterFromGrid(uint32_t fighterSrl);
    // Appends, each once, the serials filed in the cells that overlap the box pos +/-
    // (rangeX, rangeY): cells by x then y ascending, filing order within a cell. The list
    // is not cleared.
    void GetFightersInRange(engine::Vector2 pos, float rangeX, float rangeY, std::vector<uint32_t>& targetSrls);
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
    void RemoveFromOccupiedGrids(uint32_t srl, FighterGridInfo& info);

    Dictionary<int32_t, Grid*> m_GridDic;
    Dictionary<uint32_t, FighterGridInfo*> m_FighterDic;
    std::unordered_set<uint32_t> m_TempHashSet;
};

}  // namespace game
