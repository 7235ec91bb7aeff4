#pragma once

// The geometry of the current battle map: the battle field's rectangle, the smaller
// rectangle in which aircraft operate, and the three formation grids that turn a ship's
// slot into a position (the local player's ships, the enemy's, and the teammates of a
// multi-person battle). One instance per battle start, made once the scene is loaded.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/core/ISceneMapSource.h"
#include "config/tables/CSVMapConfig.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class SceneLogicCtrl {
public:
    // A formation grid: slot 0 at `topLeftPos`, slots `gridSizeX` apart along x and
    // `gridSizeY` apart along y, MAX_COLUMN_EXPAND slots to a row.
    class BattleGridInfo {
        static inline int32_t s_MaxRowOrigin = 0;
        static inline int32_t s_MaxColumnOrigin = 0;
        static inline int32_t s_MaxRowExpand = 0;
        static inline int32_t s_MaxColumnExpand = 0;
        static inline int32_t s_MaxIndex = 0;

    public:
        // Slots that the expanded grid adds to each dimension of the main grid.
        static constexpr int32_t EXPAND_SLOTS = 13;

        // Shared by every grid; each grid's construction recomputes them from "MainGridNum".
        static inline const int32_t& MAX_ROW_ORIGIN = s_MaxRowOrigin;
        static inline const int32_t& MAX_COLUMN_ORIGIN = s_MaxColumnOrigin;
        static inline const int32_t& MAX_ROW_EXPAND = s_MaxRowExpand;
        static inline const int32_t& MAX_COLUMN_EXPAND = s_MaxColumnExpand;
        static inline const int32_t& MAX_INDEX = s_MaxIndex;

        virtual ~BattleGridInfo() = default;

        // This grid's numbers in the map's row (slot-0 x, slot-0 y, spacing x, spacing y);
        // nullopt without a row or a list.
        virtual std::optional<std::vector<float>> GetGrideSize(int32_t mapID) const = 0;

        // Throws std::out_of_range for an index outside [0, MAX_INDEX].
        engine::Vector2 GetPosByIndex(int32_t index) const;

    protected:
        // What a grid's constructor does: the class-wide values, then this grid's numbers.
        void Build(int32_t mapID);

    private:
        engine::Vector2 topLeftPos;
        float gridSizeX = 0.0f;
        float gridSizeY = 0.0f;
    };

    // A grid read from one list column of the map row.
    template <std::optional<std::vector<float>> CSV::CSVMapConfig::*Column>
    class MapColumnGridInfo final : public BattleGridInfo {
    public:
        explicit MapColumnGridInfo(int32_t mapID) { Build(mapID); }

        std::optional<std::vector<float>> GetGrideSize(int32_t mapID) const override {
            CSV::CSVMapConfig::Ptr row = CSV::CSVMapConfig::Get(mapID);
            return row ? (*row).*Column : std::nullopt;
        }
    };

    using DefenseBattleGridInfo = MapColumnGridInfo<&CSV::CSVMapConfig::fListDefenerGrid>;
    using AttackBattleGridInfo = MapColumnGridInfo<&CSV::CSVMapConfig::fListAttackerGrid>;
    using TeamPlayerBattleGridInfo = MapColumnGridInfo<&CSV::CSVMapConfig::fListGrid>;

    // Reads the map of the view root's scene controller, then the map range and the grids.
    // Bad design data is logged and leaves the affected values at zero.
    void Init(const ISceneMapSource& battleFieldRender);

    // Slot positions; std::out_of_range for a slot outside the grid, and
    // InvalidOperationException before Init or after Dispose.
    engine::Vector2 DefenseBattleGridPos(int32_t posIndex) const;
    engine::Vector2 AttackBattleGridPos(int32_t posIndex) const;
    engine::Vector2 GetTeamPlayerBattleGridPos(int32_t posIndex) const;

    // Drops the three grids.
    void Dispose();

    int32_t MapID() const { return m_MapID; }
    engine::Vector2 BottomLeft() const { return m_BottomLeft; }
    engine::Vector2 TopRight() const { return m_TopRight; }
    const engine::Rect& PlaneActivityRange() const { return m_PlaneActivityRange; }

private:
    void InitMapRange();
    void InitBattleGrid();
    static engine::Vector2 GridPos(const std::unique_ptr<BattleGridInfo>& grid, int32_t posIndex);

    int32_t m_MapID = 0;
    engine::Vector2 m_BottomLeft;
    engine::Vector2 m_TopRight;
    engine::Rect m_PlaneActivityRange;
    std::unique_ptr<BattleGridInfo> m_DefencerGridInfo;
    std::unique_ptr<BattleGridInfo> m_AttackerGridInfo;
    std::unique_ptr<BattleGridInfo> m_TeammateGridInfo;
};

}  // namespace game
