// The layout grid of a fleet: escort ships take free cells beside the main ship, the
// row growing to the shorter side, a further row behind once the row is full.

#include <cmath>
#include <cstdlib>

#include "galaxy/objects/GalaxyFleet.h"
#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "galaxy/objects/GalaxyShip.h"
#include "platform/engine/Random.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyFleetLayout;
using engine::Vector2;

// Works in whole grid cells, with min_x and max_x as the edges of the current row. state tells how
// the row stands: 0 at the start, 1 after growing left, 2 after growing right, 3 when the row is
// full and the ship is still unplaced, 4 when a new row has begun.
void GalaxyFleet::SetLayout() {
    HOTFIX_HOOK(Method::SetLayout, void, this);
    if (ships.empty()) return;
    GalaxyShip* main = ships[0];
    std::int32_t half = main->SizeW / 2;
    min_x = -half;
    // Keeps max_x - min_x equal to the width for odd sizes too: width 5 gives -2 and 3, so the
    // centre is at 0.5.
    max_x = main->SizeW - std::abs(half);
    main->SetLayoutPos(Vector2(static_cast<float>(min_x + max_x) * 0.5f, 0.0f));
    state = 0;
    emptyPoints.Clear();
    float mainHalfY = static_cast<float>(main->SizeH) * 0.5f;
    std::int32_t heightOffset = 0;
    for (std::size_t i = 1; i < ships.size(); ++i) {
        GalaxyShip* ship = ships[i];
        SetLayoutOne(ship, mainHalfY, heightOffset);
        if (state != 3) continue;
        // The unplaced ship becomes the centre of the new row: height 2 behind a main ship of
        // height 5 gives 2 + 2 = 4, so y is -4.
        heightOffset = ship->SizeH + main->SizeH / 2;
        half = ship->SizeW / 2;
        min_x = -half;
        max_x = ship->SizeW - std::abs(half);
        ship->SetLayoutPos(Vector2(0.0f, static_cast<float>(-heightOffset)));
        // Free cells of the finished row are given up; later ships fill only the new one.
        emptyPoints.Clear();
        state = 4;
        mainHalfY = static_cast<float>(ship->SizeH) * 0.5f;
    }
}

void GalaxyFleet::SetLayoutOne(GalaxyShip* ship, float mainHalfY, std::int32_t heightOffset) {
    HOTFIX_HOOK(Method::SetLayoutOne, void, this, ship, mainHalfY, heightOffset);
    const std::int32_t w = ship->SizeW;
    const std::int32_t h = ship->SizeH;
    const float hx = static_cast<float>(w) * 0.5f;
    const float hy = static_cast<float>(h) * 0.5f;
    const Vector2 mainPos = ships[0]->LayoutPos();
    FleetCell cell;
    if (CanLayout(w, h, cell)) {
        PlaceOne(cell, w, h);
        // The cell is the ship's low corner, so half its size is added to reach the centre. A 2 by
        // 2 ship at cell (3, 2), with mainHalfY 2.5 and mainPos (0.5, 0), lands at (3.5, 0.5).
        ship->SetLayoutPos(Vector2(hx + static_cast<float>(cell.x), hy - mainHalfY + static_cast<float>(cell.y)) -
                           mainPos);
    } else if (state == 2) {
        state = 3;
    } else if (std::abs(min_x) > std::abs(max_x)) {
        ship->SetLayoutPos(Vector2(hx + static_cast<float>(max_x), hy - mainHalfY - static_cast<float>(heightOffset)) -
                           mainPos);
        // Both the position above and this call need the old max_x, so it grows last.
        ExpandRight(w, h, heightOffset);
        state = 2;
        max_x += w;
    } else {
        ExpandLeft(w, h, heightOffset);
        // On the left the edge moves before the position is taken: from min_x -2, a width of 3
        // fills columns -3 to -5 and centres on -3.5.
        min_x -= w;
        ship->SetLayoutPos(Vector2(hx + static_cast<float>(min_x), hy - mainHalfY - static_cast<float>(heightOffset)) -
                           mainPos);
        state = 1;
    }
}

void GalaxyFleet::ExpandRight(std::int32_t width, std::int32_t shipHeight, std::int32_t heightOffset) {
    HOTFIX_HOOK(Method::ExpandRight, void, this, width, shipHeight, heightOffset);
    // Frees the cells above the new ship up to height: with height 8, a ship 3 wide and 2 high
    // leaves 18 cells. A ship as tall as height leaves none.
    for (std::int32_t row = shipHeight; row < height; ++row) {
        for (std::int32_t i = 0; i < width; ++i) emptyPoints.Add(FleetCell{max_x + i, row - heightOffset});
    }
}

void GalaxyFleet::ExpandLeft(std::int32_t width, std::int32_t shipHeight, std::int32_t heightOffset) {
    HOTFIX_HOOK(Method::ExpandLeft, void, this, width, shipHeight, heightOffset);
    for (std::int32_t row = shipHeight; row < height; ++row) {
        for (std::int32_t i = 0; i < width; ++i) emptyPoints.Add(FleetCell{min_x - 1 - i, row - heightOffset});
    }
}

bool GalaxyFleet::CanLayout(std::int32_t width, std::int32_t shipHeight, FleetCell& found) const {
    HOTFIX_HOOK(Method::CanLayout, bool, this, width, shipHeight, hotfix::Opaque(&found));
    // Cell (0, 0) stands for no result. Column 0 lies under the row's centre ship when that is at
    // least one cell wide, so it is not among the free cells.
    const FleetCell none{};
    FleetCell kept = none;
    for (const FleetCell& cell : emptyPoints) {
        bool fits = true;
        for (std::int32_t i = 0; i < width && fits; ++i) {
            for (std::int32_t j = 0; j < shipHeight && fits; ++j)
                fits = emptyPoints.Contains(FleetCell{cell.x + i, cell.y + j});
        }
        // The lowest fitting cell wins; on equal y the first one met stays, so the choice depends
        // on the set's iteration order.
        if (fits && (kept == none || cell.y < kept.y)) kept = cell;
    }
    found = kept;
    return kept != none;
}

// Takes the whole rectangle out of the free set so that a later ship cannot overlap it; the cell
// should come from CanLayout.
void GalaxyFleet::PlaceOne(FleetCell cell, std::int32_t width, std::int32_t shipHeight) {
    HOTFIX_HOOK(Method::PlaceOne, void, this, cell.x, cell.y, width, shipHeight);
    for (std::int32_t i = 0; i < width; ++i) {
        for (std::int32_t j = 0; j < shipHeight; ++j) emptyPoints.Remove(FleetCell{cell.x + i, cell.y + j});
    }
}

void GalaxyFleet::RefreshLayout() {
    HOTFIX_HOOK(Method::RefreshLayout, void, this);
    for (std::size_t i = 1; i < ships.size(); ++i) {
        GalaxyShip* ship = ships[i];
        const Vector2 layout = ship->LayoutPos();
        const float a = layout.x;
        // Ships centred behind the main ship stay in place; the others move 2 to 3 units outward,
        // so -3.5 with r1 at 0.25 becomes -5.75. A second call would widen the gaps again.
        if (std::fabs(a) < 1.0f) continue;
        const float r1 = engine::Random::Range(0.0f, 1.0f);
        const float r2 = engine::Random::Range(0.0f, 1.0f);
        ship->SetLayoutPos(Vector2(a < -1.0f ? a - 2.0f - r1 : a + 2.0f + r1, layout.y + r2));
    }
}

}  // namespace game
