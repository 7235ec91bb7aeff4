/*
 * Runs a grid on which ships are placed, dragged and tapped, and reports the results to Lua
 * through three events. The grid clones one template per cell, links the cells into 2 x 2 blocks
 * whose lower right cell speaks for the block, and marks a cell as used by the serial of its ship.
 * `ships` is the source of occupancy: RefreshGrid wipes the cells and replays the ships, so a
 * change to a ship's position shows after the next refresh. Sizes and cell coordinates put rows in
 * x and columns in y, while screen points have x to the right. Set the team type first, then the
 * grid size, then the lock states, then call InitGridShowState, since each step reads what the one
 * before it left.
 */
#include "ui/framework/ShipGirdPlacement.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "config/tables/CSVAssetConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Button.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Bindings.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/ScreenSmallWidgets.h"
#include "ui/framework/WidgetsIIMethodNumbers.h"

namespace game {
namespace {

using GridMethod = methods::ShipGirdPlacement;
using CellMethod = methods::shipGridCell;
using ItemMethod = methods::ShipGridItem;
using GhostMethod = methods::shipDragItem;

// The lambda runs while the program's static objects are initialised, so the four classes can be
// made by name from then on. The constant itself carries no information.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<ShipGirdPlacement>("ShipGirdPlacement");
    engine::ComponentFactory::Register<shipGridCell>("shipGridCell");
    engine::ComponentFactory::Register<ShipGridItem>("ShipGridItem");
    engine::ComponentFactory::Register<shipDragItem>("shipDragItem");
    return true;
}();

constexpr int32_t kUnlockEffectAsset = 50606;
constexpr engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// Added to the cell indices and positions of team type 2 to keep them apart from those of type 1.
// RefreshGrid tells an offset position from a plain one by comparing with this value, so it relies
// on plain positions staying below 1000, that is on a grid of at most 1000 cells.
constexpr int32_t kGalaxyOffset = 1000;

// A field that is absent leaves `into` as it was, so a default or an earlier reference survives.
template <class T>
void ReadComponent(const engine::FieldReader& fields, const char* name, engine::Ref<T>& into) {
    if (fields.Has(name)) into = fields.ComponentField<T>(name);
}

// Same rule as ReadComponent: an absent field changes nothing.
void ReadObject(const engine::FieldReader& fields, const char* name, engine::Ref<engine::GameObject>& into) {
    if (fields.Has(name)) into = fields.ObjectField(name);
}

// A null reference is skipped, which lets templates leave out optional decorations.
void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the whole object that carries the image, so its children disappear with it.
void SetShown(const engine::Ref<engine::Image>& image, bool shown) {
    if (image) image->gameObject()->SetActive(shown);
}

void Tint(const engine::Ref<engine::Image>& image, engine::Color color) {
    if (image) image->SetColor(color);
}

int32_t FloorToInt(float value) { return static_cast<int32_t>(std::floor(value)); }

// The pointer's point in a rectangle; the root canvas is a screen-space overlay, so no
// camera takes part.
engine::Vector2 PointIn(const engine::RectTransform& rect, const engine::PointerEventData& eventData) {
    engine::Vector2 point;
    engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, eventData.position(), nullptr, point);
    return point;
}

}  // namespace

// --- shipGridCell -----------------------------------------------------------------------

void shipGridCell::ReadFields(const engine::FieldReader& fields) {
    ReadComponent(fields, "image", image);
    ReadComponent(fields, "img_line", img_line);
    ReadObject(fields, "img_show", img_show);
    ReadComponent(fields, "img_mask", img_mask);
    ReadObject(fields, "lockIcon", lockIcon);
    ReadComponent(fields, "manager", manager);
    ReadObject(fields, "button", m_Button);
    fields.Read("mainColor", mainColor);
    fields.Read("galaxyColor", galaxyColor);
    fields.Read("defaultColor", defaultColor);
    fields.Read("redColor", redColor);
    fields.Read("highlightColor", highlightColor);
}

// Listens to the Button on the configured object, or on the cell's own object when none was given.
// Without a Button the cell simply gets no click listener.
void shipGridCell::Awake() {
    HOTFIX_HOOK(CellMethod::Awake, void, this);
    engine::GameObject* holder = m_Button ? m_Button.get() : gameObject();
    if (auto* button = holder->GetComponent<engine::Button>())
        button->onClick().AddListener(ENGINE_DELEGATE(this, &shipGridCell::OnClick));
}

// Stops the tween with the cell, so that it does not run on after its target is gone.
void shipGridCell::OnDestroy() {
    HOTFIX_HOOK(CellMethod::OnDestroy, void, this);
    DesTween();
}

// Reports clicks on locked cells; an unlocked cell, or one without a grid, stays silent.
void shipGridCell::OnClick() {
    HOTFIX_HOOK(CellMethod::OnClick, void, this);
    if (isUnlock || !manager) return;
    CallLua(manager->GridClickEvent, "ShipGirdPlacement.GridClickEvent", manager->ClickIndex(row, column));
}

// Sets the lock state outright, without an effect; RefreshStatus is the counterpart that plays
// one. The lock icon and the frame appear on the block's parent cell while it is locked, so the
// blocks must be linked before this is called. A team type other than 1 or 2 leaves the frame's
// colour alone.
void shipGridCell::SetLockStatus(bool unlocked) {
    HOTFIX_HOOK(CellMethod::SetLockStatus, void, this, unlocked);
    const int32_t teamType = manager ? manager->tempType() : 0;
    if (teamType == 1) Tint(img_line, mainColor);
    if (teamType == 2) Tint(img_line, galaxyColor);
    isUnlock = unlocked;
    const bool showLock = IsGroupParent && !unlocked;
    SetShown(lockIcon, showLock);
    SetShown(img_line, showLock);
}

void shipGridCell::RefreshStatus(bool unlocked) {
    HOTFIX_HOOK(CellMethod::RefreshStatus, void, this, unlocked);
    // An unchanged state ends here, so the effect is not loaded again. RefreshGridStatus counts on
    // this: it reaches the same cell through both tables, and the second call stops at this test.
    if (isUnlock == unlocked) return;
    isUnlock = unlocked;
    SetShown(lockIcon, false);
    SetShown(img_line, false);
    // The load is not waited for; the state and the icons are already settled when the effect
    // appears.
    tasks::Forget(LoadUnlockEffect());
}

// Loads the effect prefab under the cell and plays its particle system. A missing table row or
// path is logged and leaves the cell without an effect, but its lock state stands.
tasks::Task<> shipGridCell::LoadUnlockEffect() {
    const auto asset = CSV::CSVAssetConfig::Get(kUnlockEffectAsset);
    if (!asset || !asset->sPath) {
        Log::err(
            fmt::format("shipGridCell {0}: the unlock effect (asset {1}) has no path", name(), kUnlockEffectAsset));
        co_return;
    }
    // The cell can be destroyed while the load is pending. This reference is tested after the
    // await, before the members are written.
    engine::Ref<shipGridCell> self(this);
    engine::Ref<engine::GameObject> effect =
        co_await AssetsManager::Instance().LoadPrefab(*asset->sPath, transform(), 0);
    if (!self || !effect) co_return;
    particleObj = effect;
    particle = effect->GetComponentInChildren<engine::ParticleSystem>(true);
    if (particle) particle->Play();
}

// Serials above 0 stand for a ship and show `img_show`; RefreshGrid passes -1 for an empty cell,
// which hides it.
void shipGridCell::SetSrl(int64_t serial) {
    HOTFIX_HOOK(CellMethod::SetSrl, void, this, serial);
    srl = serial;
    SetShown(img_show, serial > 0);
}

// The tint is set on showing; hiding leaves the old colour in place until the mask is shown again.
void shipGridCell::SetMaskShow(bool show, bool highlight) {
    HOTFIX_HOOK(CellMethod::SetMaskShow, void, this, show, highlight);
    SetShown(img_mask, show);
    if (show) Tint(img_mask, highlight ? highlightColor : defaultColor);
}

// Starts or ends the red warning on the mask. The timer and the flag are set before the
// IsCanUnlock test, so a cell that can't be unlocked still counts down in Update, but its mask is
// not touched here.
void shipGridCell::SetIsShowRedFlicker(bool show) {
    HOTFIX_HOOK(CellMethod::SetIsShowRedFlicker, void, this, show);
    // Seconds, counted down in Update by the frame time.
    m_wait_Time = 2.0f;
    m_isShowRedFlicker = show;
    if (!IsCanUnlock) return;
    if (!show) {
        Tint(img_mask, defaultColor);
        return;
    }
    Tint(img_mask, redColor);
    SetShown(img_mask, true);
    // The blink is optional: a mask without this component just stays red until the time is up.
    if (auto* blink = img_mask ? img_mask->GetComponent<UIBallRotate>() : nullptr)
        blink->SetImgAlpha(true, 0.2f, 127.0f);
}

// Ends the flicker by itself once the time has run out; while the flag is off the method returns
// at once.
void shipGridCell::Update() {
    HOTFIX_HOOK(CellMethod::Update, void, this);
    if (!m_isShowRedFlicker) return;
    m_wait_Time -= engine::Time::deltaTime();
    // Zero still waits. With frames of 0.5 s the timer goes 1.5, 1.0, 0.5, 0.0, and the fifth
    // frame brings it to -0.5 and ends the flicker.
    if (m_wait_Time >= 0.0f) return;
    SetShown(img_mask, false);
    // Clears the flag, so the block runs once per flicker, and gives an unlockable cell its
    // default tint back.
    SetIsShowRedFlicker(false);
    if (auto* blink = img_mask ? img_mask->GetComponent<UIBallRotate>() : nullptr)
        blink->SetImgAlpha(false, 0.2f, 255.0f);
}

// Dropping the reference after the kill makes a second call do nothing, so scripts may call this
// before OnDestroy does.
void shipGridCell::DesTween() {
    HOTFIX_HOOK(CellMethod::DesTween, void, this);
    if (blinkTween && blinkTween->IsActive()) blinkTween->Kill();
    blinkTween = nullptr;
}

// --- ShipGirdPlacement ------------------------------------------------------------------

void ShipGirdPlacement::ReadFields(const engine::FieldReader& fields) {
    ReadObject(fields, "gridCellPrefab", gridCellPrefab);
    // The field names an object, while the grid needs its RectTransform. An object with another
    // kind of transform yields null, which CreateGrid later logs.
    if (fields.Has("gridParent")) {
        if (engine::GameObject* parent = fields.ObjectField("gridParent"))
            gridParent = dynamic_cast<engine::RectTransform*>(parent->transform());
    }
    ReadObject(fields, "m_ShipGridItemPrefab", m_ShipGridItemPrefab);
    fields.Read("highlightColor", highlightColor);
    fields.Read("occupiedColor", occupiedColor);
    fields.Read("placedColor", placedColor);
    fields.Read("rows", rows);
    fields.Read("columns", columns);
    fields.Read("cellSize", cellSize);
}

// Just stores the type. Cells built earlier keep their old index, because CellIndex is read while
// the grid is being created; set the type before SetGridSize.
void ShipGirdPlacement::SetTeamType(int32_t teamType) {
    HOTFIX_HOOK(GridMethod::SetTeamType, void, this, teamType);
    m_tempType = teamType;
}

// Rebuilds the cell tables for the new size. A refused size stays in `rows` and `columns`, but the
// tables are then empty and cell lookups give null.
void ShipGirdPlacement::SetGridSize(int32_t gridRows, int32_t gridColumns) {
    HOTFIX_HOOK(GridMethod::SetGridSize, void, this, gridRows, gridColumns);
    rows = gridRows;
    columns = gridColumns;
    CreateGrid();
}

// Cell indices count from 1, unlike positions, which count from 0. With 10 columns, row 2 and
// column 3 give 24 for type 1 and 1024 for type 2; their positions are 23 and 1023. Other types
// give 0 for all cells.
int32_t ShipGirdPlacement::CellIndex(int32_t row, int32_t column) const {
    if (m_tempType == 1) return row * columns + column + 1;
    if (m_tempType == 2) return row * columns + column + 1 + kGalaxyOffset;
    return 0;
}

// Clones the template for each row and column, places the copies and links them into blocks. The
// tables are emptied before the checks, so a refused call leaves no cells to look up.
void ShipGirdPlacement::CreateGrid() {
    HOTFIX_HOOK(GridMethod::CreateGrid, void, this);
    gridArray.clear();
    gridArrayNew.clear();
    lastHighlightedCells.clear();
    // Blocks are 2 x 2 from even rows and columns: an odd or empty size has no blocks.
    if (rows <= 0 || columns <= 0 || rows % 2 != 0 || columns % 2 != 0) {
        Log::err(fmt::format("ShipGirdPlacement {0}: a grid of {1} x {2} is not made of 2 x 2 blocks", name(), rows,
                             columns));
        return;
    }
    if (!gridCellPrefab || !gridParent) {
        Log::err("ShipGirdPlacement " + name() + ": no cell template or no cell parent");
        return;
    }
    gridParent->SetSizeDelta({static_cast<float>(columns) * cellSize, static_cast<float>(rows) * cellSize});
    // Starts with null references in all slots. A clone that fails or has no shipGridCell leaves
    // its slot null, which is why the other methods test each cell before use.
    gridArray.assign(rows, std::vector<engine::Ref<shipGridCell>>(columns));
    for (int32_t r = 0; r < rows; ++r) {
        for (int32_t c = 0; c < columns; ++c) {
            engine::GameObject* copy = engine::ObjectTemplate::Clone(*gridCellPrefab, gridParent.get());
            if (copy == nullptr) continue;
            copy->SetName(fmt::format("GridCell_{0}_{1}", r, c));
            copy->SetActive(true);
            if (auto* rect = dynamic_cast<engine::RectTransform*>(copy->transform())) {
                // Anchors and pivot sit at the top left, so a cell's position is its top left
                // corner and rows grow downwards. With a cellSize of 100, row 2 and column 3 land
                // at (300, -200).
                rect->SetAnchorMin({0.0f, 1.0f});
                rect->SetAnchorMax({0.0f, 1.0f});
                rect->SetPivot({0.0f, 1.0f});
                rect->SetAnchoredPosition({static_cast<float>(c) * cellSize, -static_cast<float>(r) * cellSize});
            }
            auto* cell = copy->GetComponent<shipGridCell>();
            if (cell == nullptr) {
                Log::err("ShipGirdPlacement " + name() + ": the cell template has no shipGridCell");
                continue;
            }
            // The template's reference to its grid does not survive the copy.
            if (!cell->manager) cell->manager = this;
            // Coordinates must be set here: SetGridUnLockStatus and RefreshGridStatus read them
            // back from the cell to find it in both tables.
            cell->row = r;
            cell->column = c;
            cell->index = CellIndex(r, c);
            gridArray[r][c] = cell;
        }
    }
    // Copies the references, not the cells: both tables point at the same objects, so a lock or
    // use flag written through one is seen through the other.
    gridArrayNew = gridArray;
    LinkBlocks();
}

// Makes the lower right cell the parent of each 2 x 2 block. In a 4 x 4 grid the parents are
// (1,1), (1,3), (3,1) and (3,3). The other three cells lose their frame and point to the parent,
// which is how a lookup on one of them answers for the block.
void ShipGirdPlacement::LinkBlocks() {
    for (int32_t r = 0; r < rows; r += 2) {
        for (int32_t c = 0; c < columns; c += 2) {
            shipGridCell* parent = CellAt(r + 1, c + 1);
            // Without its parent cell a block stays unlinked, and the block lookups answer -1 or
            // false for its cells.
            if (parent == nullptr) continue;
            parent->IsGroupParent = true;
            parent->groupParent = parent;
            SetShown(parent->img_line, true);
            // The four sides are cells of this same block, not of neighbouring blocks. For the
            // block at (0,0), up is (0,0), left is (1,0), right is (0,1) and down is the parent
            // (1,1).
            parent->leftGrid = CellAt(r + 1, c);
            parent->rightGrid = CellAt(r, c + 1);
            parent->upGrid = CellAt(r, c);
            parent->downGrid = parent;
            // Entries may be null when a cell could not be built, so readers of the list test
            // them.
            parent->gridGroupList = {CellAt(r, c), CellAt(r + 1, c), CellAt(r, c + 1), parent};
            for (shipGridCell* member : {CellAt(r, c), CellAt(r + 1, c), CellAt(r, c + 1)}) {
                if (member == nullptr) continue;
                member->IsGroupParent = false;
                member->groupParent = parent;
                SetShown(member->img_line, false);
            }
        }
    }
}

// Null stands both for coordinates outside the table and for an empty slot. The bounds come from
// the table rather than from `rows` and `columns`, which can hold a size that CreateGrid refused.
shipGridCell* ShipGirdPlacement::CellAt(const std::vector<std::vector<engine::Ref<shipGridCell>>>& cells, int32_t row,
                                        int32_t column) const {
    if (row < 0 || column < 0 || row >= static_cast<int32_t>(cells.size())) return nullptr;
    const auto& line = cells[row];
    if (column >= static_cast<int32_t>(line.size())) return nullptr;
    return line[column].get();
}

// Decides which blocks may be unlocked next: a locked block with at least one unlocked neighbour.
// The result lands in IsCanUnlock of the parent cell, which the flicker and GetGridIsCanUnlock
// read, so call this again after lock states change.
void ShipGirdPlacement::InitGridShowState() {
    HOTFIX_HOOK(GridMethod::InitGridShowState, void, this);
    for (int32_t r = 1; r < rows; r += 2) {
        for (int32_t c = 1; c < columns; c += 2) {
            shipGridCell* parent = CellAt(r, c);
            if (parent == nullptr || !parent->IsGroupParent) continue;
            int32_t unlockedNeighbours = 0;
            // Parents lie two cells apart, so a step of 2 reaches the parent of the adjoining
            // block. From (1,1) the steps give (3,1) and (1,3), while (-1,1) and (1,-1) fall
            // outside and count as locked.
            for (auto [dr, dc] : {std::pair{-2, 0}, std::pair{2, 0}, std::pair{0, 2}, std::pair{0, -2}}) {
                const shipGridCell* neighbour = CellAt(r + dr, c + dc);
                if (neighbour != nullptr && neighbour->isUnlock) ++unlockedNeighbours;
            }
            if (unlockedNeighbours > 0) {
                parent->SetMaskShow(false, false);
                // A block that is already unlocked has nothing left to unlock, so it is not
                // offered again.
                parent->IsCanUnlock = !parent->isUnlock;
            } else {
                parent->SetMaskShow(true, false);
                parent->IsCanUnlock = false;
            }
            // The parent's mask stands for the whole block; the masks of the other cells are kept
            // off.
            for (const auto& member : parent->gridGroupList) {
                if (member && member.get() != parent) member->SetMaskShow(false, false);
            }
        }
    }
}

// Starts the flicker on the parents of unlockable blocks. It shows nothing before
// InitGridShowState has found such blocks.
void ShipGirdPlacement::SetIsShowRedFlicker() {
    HOTFIX_HOOK(GridMethod::SetIsShowRedFlicker, void, this);
    for (const auto& line : gridArray) {
        for (const auto& cell : line) {
            if (cell && cell->IsGroupParent && cell->IsCanUnlock) cell->SetIsShowRedFlicker(true);
        }
    }
}

// Each cell of a block gives the block's answer; coordinates outside the grid give false.
bool ShipGirdPlacement::GetGridIsCanUnlock(int32_t row, int32_t column) {
    HOTFIX_HOOK(GridMethod::GetGridIsCanUnlock, bool, this, row, column);
    const shipGridCell* cell = CellAt(row, column);
    return cell != nullptr && cell->groupParent && cell->groupParent->IsCanUnlock;
}

// With type 1 and 10 columns, cell (0,0) belongs to parent (1,1), so the answer is 12. A cell that
// does not exist or has no block gives -1.
int32_t ShipGirdPlacement::GetGridParentIndexByXY(int32_t row, int32_t column) {
    HOTFIX_HOOK(GridMethod::GetGridParentIndexByXY, int32_t, this, row, column);
    const shipGridCell* cell = CellAt(row, column);
    if (cell == nullptr || !cell->groupParent) return -1;
    return cell->groupParent->index;
}

// Index of one side of the block that holds the cell. With type 1 and 10 columns, the block at
// (0,0) gives 1 for direction 1 (up), 12 for 2 (down), 11 for 3 (left) and 2 for 4 (right).
// Another direction, or a side without a cell, gives -1.
int32_t ShipGirdPlacement::GetGridIndexByXYPos(int32_t row, int32_t column, int32_t direction) {
    HOTFIX_HOOK(GridMethod::GetGridIndexByXYPos, int32_t, this, row, column, direction);
    const shipGridCell* cell = CellAt(row, column);
    if (cell == nullptr || !cell->groupParent) return -1;
    const shipGridCell& parent = *cell->groupParent;
    const engine::Ref<shipGridCell>* side = nullptr;
    switch (direction) {
        case 1: side = &parent.upGrid; break;
        case 2: side = &parent.downGrid; break;
        case 3: side = &parent.leftGrid; break;
        case 4: side = &parent.rightGrid; break;
        default: return -1;
    }
    return *side ? (*side)->index : -1;
}

// Takes the list by reference and empties it, so the same cells are not whitened twice.
void ShipGirdPlacement::Whiten(std::vector<engine::Ref<shipGridCell>>& cells) {
    for (const auto& cell : cells) {
        if (cell) Tint(cell->image, kWhite);
    }
    cells.clear();
}

// Moves the highlight: the previous cells turn white before the new ones are tinted, so cells
// shared by both end up highlighted. A size of (2,3) at row 4, column 5 covers rows 4 to 5 and
// columns 5 to 7; parts outside the grid are skipped.
void ShipGirdPlacement::HighlightCells(int32_t startRow, int32_t startColumn, VInt2 size) {
    HOTFIX_HOOK(GridMethod::HighlightCells, void, this, startRow, startColumn, size);
    Whiten(lastHighlightedCells);
    for (int32_t i = 0; i < size.x; ++i) {
        for (int32_t j = 0; j < size.y; ++j) {
            shipGridCell* cell = CellAt(startRow + i, startColumn + j);
            if (cell == nullptr) continue;
            Tint(cell->image, highlightColor);
            lastHighlightedCells.emplace_back(cell);
        }
    }
}

void ShipGirdPlacement::ResetCells() {
    HOTFIX_HOOK(GridMethod::ResetCells, void, this);
    Whiten(lastHighlightedCells);
}

// The rectangle fits when all its cells exist and are unlocked. With `checkUse`, a cell used by
// another serial also refuses it, while cells held by `serial` itself are free, so a ship can
// shift by one column onto part of its own place. An empty size covers no cell and yields true.
bool ShipGirdPlacement::CanPlace(const std::vector<std::vector<engine::Ref<shipGridCell>>>& cells, int32_t startRow,
                                 int32_t startColumn, VInt2 size, bool checkUse, int64_t serial) const {
    for (int32_t i = 0; i < size.x; ++i) {
        for (int32_t j = 0; j < size.y; ++j) {
            const shipGridCell* cell = CellAt(cells, startRow + i, startColumn + j);
            if (cell == nullptr || !cell->isUnlock) return false;
            if (checkUse && cell->isUsed && cell->srl != serial) return false;
        }
    }
    return true;
}

bool ShipGirdPlacement::CanPlaceObject(int32_t startRow, int32_t startColumn, VInt2 size, int64_t serial) {
    HOTFIX_HOOK(GridMethod::CanPlaceObject, bool, this, startRow, startColumn, size, serial);
    return CanPlace(gridArray, startRow, startColumn, size, true, serial);
}

// Ignores occupancy: it asks whether the unlocked area could hold the size at this spot at all.
// `serial` therefore has no effect on the answer.
bool ShipGirdPlacement::CanPlaceObjectNew(int32_t startRow, int32_t startColumn, VInt2 size, int64_t serial) {
    HOTFIX_HOOK(GridMethod::CanPlaceObjectNew, bool, this, startRow, startColumn, size, serial);
    return CanPlace(gridArrayNew, startRow, startColumn, size, false, serial);
}

// True when no cell is locked, whether or not ships stand on them; a grid without cells also gives
// true.
bool ShipGirdPlacement::GetAllCanPlaceGrid() {
    HOTFIX_HOOK(GridMethod::GetAllCanPlaceGrid, bool, this);
    for (const auto& line : gridArray) {
        for (const auto& cell : line) {
            if (cell && !cell->isUnlock) return false;
        }
    }
    return true;
}

// Marks the cells without testing them: a later ship overwrites the serial of an earlier one, and
// cells outside the grid are skipped. The marks last until the next RefreshGrid, which keeps those
// of ships listed in `ships`.
void ShipGirdPlacement::PlaceObject(int32_t startRow, int32_t startColumn, VInt2 size, int64_t serial) {
    HOTFIX_HOOK(GridMethod::PlaceObject, void, this, startRow, startColumn, size, serial);
    for (int32_t i = 0; i < size.x; ++i) {
        for (int32_t j = 0; j < size.y; ++j) {
            shipGridCell* cell = CellAt(startRow + i, startColumn + j);
            if (cell == nullptr) continue;
            cell->isUsed = true;
            cell->SetSrl(serial);
        }
    }
    // Drops the list without whitening. On the way through RefreshGrid the cells have been turned
    // white before the ships are placed.
    lastHighlightedCells.clear();
}

// Turns a position into its cell and logs a miss under the calling method's name in `where`. For
// type 2 a position must carry the offset: with 10 columns 1023 is row 2, column 3, while 23
// becomes negative and finds no cell.
shipGridCell* ShipGirdPlacement::CellOfPosition(int32_t positionIndex, const char* where) {
    const VInt2 at = GetPositionFromIndex(positionIndex, VInt2::zero);
    shipGridCell* cell = positionIndex < 0 ? nullptr : CellAt(at.x, at.y);
    if (cell == nullptr) {
        Log::err(fmt::format("ShipGirdPlacement {0}.{1}: position {2} lies outside the {3} x {4} grid", name(), where,
                             positionIndex, rows, columns));
    }
    return cell;
}

void ShipGirdPlacement::SetGridUnLockStatus(int32_t positionIndex, bool unlocked) {
    HOTFIX_HOOK(GridMethod::SetGridUnLockStatus, void, this, positionIndex, unlocked);
    shipGridCell* cell = CellOfPosition(positionIndex, "SetGridUnLockStatus");
    if (cell == nullptr) return;
    const VInt2 at{cell->row, cell->column};
    // Both tables are written, though after CreateGrid they hold the same cells; setting the same
    // state twice gives the same result.
    for (const auto* cells : {&gridArray, &gridArrayNew}) {
        if (shipGridCell* same = CellAt(*cells, at.x, at.y)) same->SetLockStatus(unlocked);
    }
}

// Like SetGridUnLockStatus, but a cell whose state really changes also plays the unlock effect.
void ShipGirdPlacement::RefreshGridStatus(int32_t positionIndex, bool unlocked) {
    HOTFIX_HOOK(GridMethod::RefreshGridStatus, void, this, positionIndex, unlocked);
    shipGridCell* cell = CellOfPosition(positionIndex, "RefreshGridStatus");
    if (cell == nullptr) return;
    const VInt2 at{cell->row, cell->column};
    for (const auto* cells : {&gridArray, &gridArrayNew}) {
        if (shipGridCell* same = CellAt(*cells, at.x, at.y)) same->RefreshStatus(unlocked);
    }
}

// Forgets the ships but leaves the cell marks as they are; they go with the next RefreshGrid.
void ShipGirdPlacement::ResetAll() {
    HOTFIX_HOOK(GridMethod::ResetAll, void, this);
    ships.Clear();
}

// Puts a ship object on the grid, registers it under its serial and rebuilds the occupancy. The
// checks come first, so a refused call leaves the ship and the grid unchanged. They cover the
// ship's top left cell, not the rest of its area, so pick the position with a search or a CanPlace
// method.
void ShipGirdPlacement::SetShipToPos(engine::GameObject* ship, int32_t positionIndex, int32_t width, int32_t height,
                                     int64_t serial, bool isMainShip) {
    HOTFIX_HOOK(GridMethod::SetShipToPos, void, this, ship, positionIndex, width, height, serial, isMainShip);
    auto* item = ship != nullptr ? ship->GetComponent<ShipGridItem>() : nullptr;
    auto* rect = ship != nullptr ? dynamic_cast<engine::RectTransform*>(ship->transform()) : nullptr;
    if (item == nullptr || rect == nullptr || !gridParent) {
        Log::err("ShipGirdPlacement " + name() + ".SetShipToPos: no ship item or no cell parent");
        return;
    }
    if (CellOfPosition(positionIndex, "SetShipToPos") == nullptr) return;
    const VInt2 at = GetPositionFromIndex(positionIndex, VInt2(width, height));
    rect->SetParent(gridParent.get(), false);
    rect->SetSizeDelta({static_cast<float>(width) * cellSize, static_cast<float>(height) * cellSize});
    const engine::Vector3 scale = rect->localScale();
    rect->SetLocalScale({1.0f, 1.0f, scale.z});
    rect->SetLocalPosition(engine::Vector3::zero());
    // The column drives x and the row drives negative y, matching the cells' own layout. This
    // holds for a ship whose anchors and pivot are at the top left like theirs.
    const engine::Vector2 anchored(static_cast<float>(at.y) * cellSize, -static_cast<float>(at.x) * cellSize);
    rect->SetAnchoredPosition(anchored);
    item->srl = serial;
    item->posIndex = at.x * columns + at.y + (m_tempType == 2 ? kGalaxyOffset : 0);
    // Turns width and height into the rows-first form the cell loops expect: width 3 and height 2
    // become (2,3).
    item->size = VInt2(height, width);
    item->StartPos = anchored;
    item->SetIsMainShip(isMainShip);
    // A serial already present is replaced by this item, so a ship set again moves instead of
    // appearing twice.
    ships[serial] = item;
    RefreshGrid();
}

// Tells the scripts where a ship was dropped; a negative column means off the grid and is sent as
// -1. The event goes out before the refresh, so changes its handler has made to the ships by then
// are counted.
void ShipGirdPlacement::PlaceToNewPlace(int32_t row, int32_t column, VInt2 size, int64_t serial) {
    HOTFIX_HOOK(GridMethod::PlaceToNewPlace, void, this, row, column, size, serial);
    const int32_t position = column < 0 ? -1 : CulateOffsetPos(column, row, size);
    CallLua(posChangeEvent, "ShipGirdPlacement.posChangeEvent", position, serial);
    RefreshGrid();
}

void ShipGirdPlacement::ItemClick(int64_t serial) {
    HOTFIX_HOOK(GridMethod::ItemClick, void, this, serial);
    CallLua(ItemClickEvent, "ShipGirdPlacement.ItemClickEvent", serial);
}

// Rebuilds the occupancy from scratch in two passes: first all cells are emptied and whitened,
// then each ship marks its own. Clearing first frees the cells a moved ship has left.
void ShipGirdPlacement::RefreshGrid() {
    HOTFIX_HOOK(GridMethod::RefreshGrid, void, this);
    for (const auto& line : gridArray) {
        for (const auto& cell : line) {
            if (!cell) continue;
            cell->isUsed = false;
            cell->SetSrl(-1);
            Tint(cell->image, kWhite);
        }
    }
    // Guards the division and remainder below against a zero column count.
    if (columns <= 0) return;
    for (const auto& [serial, item] : ships) {
        // A position below 0 belongs to a ship dragged off the grid: it stays listed but takes no
        // cells.
        if (!item || item->posIndex < 0) continue;
        int32_t position = item->posIndex;
        // Type 2 positions arrive in two forms: SetShipToPos stores them with the offset, a drag
        // stores them without. With 10 columns both 1023 and 23 end as 23, which is row 2, column
        // 3.
        if (m_tempType == 2 && position >= kGalaxyOffset) position -= kGalaxyOffset;
        PlaceObject(position / columns, position % columns, item->size, item->srl);
    }
}

// Takes the column before the row, the reverse of the placing methods, so watch the order at a
// call. `size` does not enter the result.
int32_t ShipGirdPlacement::CulateOffsetPos(int32_t column, int32_t row, VInt2 size) {
    HOTFIX_HOOK(GridMethod::CulateOffsetPos, int32_t, this, column, row, size);
    const int32_t position = row * columns + column;
    return m_tempType == 1 ? position : position + kGalaxyOffset;
}

// Gives the row in x and the column in y; `size` is not used. The result may lie outside the grid,
// and CellAt then refuses it. Without columns it is (-1,-1), which avoids a division by zero.
VInt2 ShipGirdPlacement::GetPositionFromIndex(int32_t positionIndex, VInt2 size) {
    HOTFIX_HOOK(GridMethod::GetPositionFromIndex, VInt2, this, positionIndex, size);
    if (m_tempType == 2) positionIndex -= kGalaxyOffset;
    if (columns <= 0) return VInt2(-1, -1);
    return VInt2(positionIndex / columns, positionIndex % columns);
}

// Searches from the lowest row that can hold the height upwards, and from left to right within a
// row; the first fit wins. With 6 rows and a height of 2 the search starts at row 4. A size wider
// or taller than the grid gives -1, as does a grid with no room.
int32_t ShipGirdPlacement::FindPos(int32_t width, int32_t height, bool checkUse) {
    if (height > rows) return -1;
    const VInt2 size(height, width);
    for (int32_t row = rows - height; row >= 0; --row) {
        for (int32_t column = 0; column <= columns - width; ++column) {
            // The serial -1 belongs to no placed ship, so with `checkUse` the used cells of all
            // ships block the search.
            const bool fits =
                checkUse ? CanPlaceObject(row, column, size, -1) : CanPlaceObjectNew(row, column, size, -1);
            if (fits) return CulateOffsetPos(column, row, size);
        }
    }
    return -1;
}

int32_t ShipGirdPlacement::FindPosBySize(int32_t width, int32_t height) {
    HOTFIX_HOOK(GridMethod::FindPosBySize, int32_t, this, width, height);
    return FindPos(width, height, true);
}

// Finds a spot on unlocked cells even when ships stand there. A result here together with -1 from
// FindPosBySize means that occupancy is what blocks the size.
int32_t ShipGirdPlacement::FindPosBySizeNew(int32_t width, int32_t height) {
    HOTFIX_HOOK(GridMethod::FindPosBySizeNew, int32_t, this, width, height);
    return FindPos(width, height, false);
}

// --- ShipGridItem -----------------------------------------------------------------------

void ShipGridItem::ReadFields(const engine::FieldReader& fields) {
    ReadComponent(fields, "gridManager", gridManager);
    ReadObject(fields, "MainFlag", MainFlag);
    // The drag turns points into cells with these two, while the grid lays out its cells with
    // `cellSize`. The values must agree, or a dropped ship snaps beside the cells it marks.
    fields.Read("cellWidth", cellWidth);
    fields.Read("cellHeight", cellHeight);
}

// Stores the references the drag needs; CanDrag refuses until `rectTransform` is set. The flag
// stays hidden until SetIsMainShip shows it.
void ShipGridItem::Awake() {
    HOTFIX_HOOK(ItemMethod::Awake, void, this);
    canvas = GetComponentInParent<engine::Canvas>(true);
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    SetShown(MainFlag, false);
}

// Stops the ship from moving; a tap without a drag still reaches ItemClick.
void ShipGridItem::SetNotCanDrag() {
    HOTFIX_HOOK(ItemMethod::SetNotCanDrag, void, this);
    m_isCanDrag = false;
}

void ShipGridItem::SetIsMainShip(bool isMainShip) {
    HOTFIX_HOOK(ItemMethod::SetIsMainShip, void, this, isMainShip);
    SetShown(MainFlag, isMainShip);
}

// x counts rows and y counts columns, as in the grid's placing methods.
void ShipGridItem::SetSize(int32_t x, int32_t y) {
    HOTFIX_HOOK(ItemMethod::SetSize, void, this, x, y);
    size = VInt2(x, y);
}

// Tested anew at each drag event, so a change of the edit state takes effect in the middle of a
// drag. The handlers dereference the grid, its parent and `rectTransform` on the strength of this
// test.
bool ShipGridItem::CanDrag() const {
    return m_isCanDrag && gridManager && !gridManager->IsEditAIState() && rectTransform && gridManager->gridParent;
}

void ShipGridItem::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(ItemMethod::OnBeginDrag, void, this, &eventData);
    // Set before the test, so that a refused drag does not count as a tap either.
    m_isDrag = true;
    if (!CanDrag()) return;
    gridManager->ResetCells();
    // Keeps the grabbed point under the pointer. A ship at (300, -200) grabbed at (340, -230) gets
    // the offset (-40, 30); with the pointer at (440, -230) it moves to (400, -200).
    offset = rectTransform->anchoredPosition() - PointIn(*gridManager->gridParent, eventData);
}

void ShipGridItem::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(ItemMethod::OnDrag, void, this, &eventData);
    if (!CanDrag()) return;
    const engine::Vector2 position = PointIn(*gridManager->gridParent, eventData) + offset;
    rectTransform->SetAnchoredPosition(position);
    // The cell comes from the ship's top left corner, not from the pointer. With cells of 100 x
    // 100, a corner at (250, -130) gives column 2 and row 1. Corners left of or above the grid
    // count as column or row 0; there is no upper limit here, because CanPlaceObject refuses what
    // sticks out.
    const int32_t column = std::max(0, FloorToInt(position.x / cellWidth));
    const int32_t row = FloorToInt(-std::min(position.y, 0.0f) / cellHeight);
    // Holds the last hovered cell whether the ship fits there or not; the fit is tested when the
    // drag ends.
    lastValidPosition = VInt2(row, column);
    gridManager->HighlightCells(row, column, size);
}

// Three outcomes: a pointer outside the grid takes the ship off, a fitting place snaps it to the
// cell, and another place sends it back to StartPos.
void ShipGridItem::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(ItemMethod::OnEndDrag, void, this, &eventData);
    if (!CanDrag()) return;
    ShipGirdPlacement& grid = *gridManager;
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(*grid.gridParent, eventData.position(), nullptr)) {
        // Must come before PlaceToNewPlace, whose refresh would otherwise mark the ship's old
        // cells again.
        posIndex = -1;
        grid.PlaceToNewPlace(-1, -1, size, srl);
        return;
    }
    const int32_t row = lastValidPosition.x;
    const int32_t column = lastValidPosition.y;
    // Passing the ship's own serial lets the new place overlap the old one.
    if (grid.CanPlaceObject(row, column, size, srl)) {
        const engine::Vector2 anchored(static_cast<float>(column) * cellWidth, -static_cast<float>(row) * cellHeight);
        rectTransform->SetAnchoredPosition(anchored);
        StartPos = anchored;
        // Stored without the type 2 offset; RefreshGrid accepts both forms. It has to be set
        // before PlaceToNewPlace, which rebuilds the cells from it.
        posIndex = row * grid.columns + column;
        grid.PlaceToNewPlace(row, column, size, srl);
    } else {
        rectTransform->SetAnchoredPosition(StartPos);
    }
    // Needed for the refused drop, which does not refresh the grid and would leave its highlight
    // standing.
    grid.ResetCells();
}

void ShipGridItem::OnPointerDown(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(ItemMethod::OnPointerDown, void, this, &eventData);
    // A drag takes the click of its own press away, so the flag it left would swallow
    // the next tap; a new press starts clean.
    m_isDrag = false;
}

void ShipGridItem::OnPointerClick(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(ItemMethod::OnPointerClick, void, this, &eventData);
    // The flag is read before it is cleared, so one drag suppresses at most one click.
    const bool wasDrag = m_isDrag;
    m_isDrag = false;
    if (!wasDrag && gridManager) gridManager->ItemClick(srl);
}

// --- shipDragItem -----------------------------------------------------------------------

void shipDragItem::ReadFields(const engine::FieldReader& fields) {
    ReadComponent(fields, "gridManager", gridManager);
    fields.Read("cellWidth", cellWidth);
    fields.Read("cellHeight", cellHeight);
}

// Remembers the resting place once; OnEndDrag brings the ghost back to it. Without a RectTransform
// on the object or its parent the ghost does not move.
void shipDragItem::Awake() {
    HOTFIX_HOOK(GhostMethod::Awake, void, this);
    canvas = GetComponentInParent<engine::Canvas>(true);
    rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (rectTransform) StartPos = rectTransform->anchoredPosition();
    parentRect = dynamic_cast<engine::RectTransform*>(transform()->parent());
}

void shipDragItem::SetSize(int32_t x, int32_t y) {
    HOTFIX_HOOK(GhostMethod::SetSize, void, this, x, y);
    size = VInt2(x, y);
}

// The ghost is shown and hidden by its alpha, not by its active state. The offset is measured in
// the ghost's parent, the space its anchored position is moved in.
void shipDragItem::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(GhostMethod::OnBeginDrag, void, this, &eventData);
    if (canvasGroup) canvasGroup->SetAlpha(1.0f);
    if (rectTransform && parentRect) offset = rectTransform->anchoredPosition() - PointIn(*parentRect, eventData);
}

// Moves the ghost and highlights the cells under the pointer, but places nothing. Over the grid
// the highlight follows the pointer itself, not the ghost's corner.
void shipDragItem::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(GhostMethod::OnDrag, void, this, &eventData);
    if (!rectTransform || !parentRect) return;
    rectTransform->SetAnchoredPosition(PointIn(*parentRect, eventData) + offset);
    if (!gridManager || !gridManager->gridParent) return;
    ShipGirdPlacement& grid = *gridManager;
    if (!engine::RectTransformUtility::RectangleContainsScreenPoint(*grid.gridParent, eventData.position(), nullptr))
        return;
    // Converted a second time, because the ghost's parent and the grid's parent are different
    // rectangles with their own origins.
    const engine::Vector2 point = PointIn(*grid.gridParent, eventData);
    // The clamp sets size.y against the rows and size.x against the columns, while the
    // highlight spans size.x rows: kept, the scripts size the ghost for it.
    const int32_t row = std::min(grid.rows - size.y, FloorToInt(-std::min(point.y, 0.0f) / cellHeight));
    // Keeps the start far enough from the right edge: with 10 columns and a size.x of 2, column 9
    // becomes 8.
    const int32_t column = std::min(grid.columns - size.x, std::max(0, FloorToInt(point.x / cellWidth)));
    grid.HighlightCells(row, column, size);
}

// Returns the ghost to its resting place and hides it. It neither reports a drop nor clears the
// highlight; scripts have ResetCells for the latter.
void shipDragItem::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(GhostMethod::OnEndDrag, void, this, &eventData);
    if (rectTransform) rectTransform->SetAnchoredPosition(StartPos);
    if (canvasGroup) canvasGroup->SetAlpha(0.0f);
}

}  // namespace game

// The quoted names are what scripts use, so renaming one breaks its callers even though the C++
// still compiles.
LUA_BINDING(ShipGirdPlacement) {
    using namespace game;
    // `tempType` is bound without a setter; scripts change it through SetTeamType. CreateGrid is
    // not bound, so scripts build the grid through SetGridSize.
    lua::Class<ShipGirdPlacement, engine::Behaviour>(state, "ShipGirdPlacement")
        .Field("posChangeEvent", &ShipGirdPlacement::posChangeEvent)
        .Field("ItemClickEvent", &ShipGirdPlacement::ItemClickEvent)
        .Field("GridClickEvent", &ShipGirdPlacement::GridClickEvent)
        .Field("rows", &ShipGirdPlacement::rows)
        .Field("columns", &ShipGirdPlacement::columns)
        .Field("gridCellPrefab", &ShipGirdPlacement::gridCellPrefab)
        .Field("gridParent", &ShipGirdPlacement::gridParent)
        .Field("highlightColor", &ShipGirdPlacement::highlightColor)
        .Field("occupiedColor", &ShipGirdPlacement::occupiedColor)
        .Field("placedColor", &ShipGirdPlacement::placedColor)
        .Field("m_ShipGridItemPrefab", &ShipGirdPlacement::m_ShipGridItemPrefab)
        .Property("IsEditAIState", &ShipGirdPlacement::IsEditAIState, &ShipGirdPlacement::SetIsEditAIState)
        .Property("tempType", &ShipGirdPlacement::tempType)
        .Method<&ShipGirdPlacement::SetTeamType>("SetTeamType")
        .Method<&ShipGirdPlacement::SetGridSize>("SetGridSize")
        .Method<&ShipGirdPlacement::InitGridShowState>("InitGridShowState")
        .Method<&ShipGirdPlacement::SetIsShowRedFlicker>("SetIsShowRedFlicker")
        .Method<&ShipGirdPlacement::GetGridIsCanUnlock>("GetGridIsCanUnlock")
        .Method<&ShipGirdPlacement::GetGridParentIndexByXY>("GetGridParentIndexByXY")
        .Method<&ShipGirdPlacement::GetGridIndexByXYPos>("GetGridIndexByXYPos")
        .Method<&ShipGirdPlacement::HighlightCells>("HighlightCells")
        .Method<&ShipGirdPlacement::ResetCells>("ResetCells")
        .Method<&ShipGirdPlacement::CanPlaceObject>("CanPlaceObject")
        .Method<&ShipGirdPlacement::CanPlaceObjectNew>("CanPlaceObjectNew")
        .Method<&ShipGirdPlacement::GetAllCanPlaceGrid>("GetAllCanPlaceGrid")
        .Method<&ShipGirdPlacement::PlaceObject>("PlaceObject")
        .Method<&ShipGirdPlacement::SetGridUnLockStatus>("SetGridUnLockStatus")
        .Method<&ShipGirdPlacement::RefreshGridStatus>("RefreshGridStatus")
        .Method<&ShipGirdPlacement::ResetAll>("ResetAll")
        .Method<&ShipGirdPlacement::SetShipToPos>("SetShipToPos")
        .Method<&ShipGirdPlacement::PlaceToNewPlace>("PlaceToNewPlace")
        .Method<&ShipGirdPlacement::ItemClick>("ItemClick")
        .Method<&ShipGirdPlacement::RefreshGrid>("RefreshGrid")
        .Method<&ShipGirdPlacement::CulateOffsetPos>("CulateOffsetPos")
        .Method<&ShipGirdPlacement::GetPositionFromIndex>("GetPositionFromIndex")
        .Method<&ShipGirdPlacement::FindPosBySize>("FindPosBySize")
        .Method<&ShipGirdPlacement::FindPosBySizeNew>("FindPosBySizeNew");
    // A script that writes `posIndex` or `size` here changes no cell until RefreshGrid replays the
    // ships.
    lua::Class<ShipGridItem, engine::Behaviour>(state, "ShipGridItem")
        .Field("gridManager", &ShipGridItem::gridManager)
        .Field("srl", &ShipGridItem::srl)
        .Field("size", &ShipGridItem::size)
        .Field("StartPos", &ShipGridItem::StartPos)
        .Field("posIndex", &ShipGridItem::posIndex)
        .Field("MainFlag", &ShipGridItem::MainFlag)
        .Method<&ShipGridItem::SetNotCanDrag>("SetNotCanDrag")
        .Method<&ShipGridItem::SetIsMainShip>("SetIsMainShip")
        .Method<&ShipGridItem::SetSize>("SetSize");
    // The drag handlers are bound as well, so a script can pass the drag of another object on to
    // the ghost.
    lua::Class<shipDragItem, engine::Behaviour>(state, "shipDragItem")
        .Field("gridManager", &shipDragItem::gridManager)
        .Field("size", &shipDragItem::size)
        .Method<&shipDragItem::SetSize>("SetSize")
        .Method<&shipDragItem::OnBeginDrag>("OnBeginDrag")
        .Method<&shipDragItem::OnDrag>("OnDrag")
        .Method<&shipDragItem::OnEndDrag>("OnEndDrag");
    // SetLockStatus and RefreshStatus act on this one cell; the grid's methods of the same purpose
    // find it by position first.
    lua::Class<shipGridCell, engine::Behaviour>(state, "shipGridCell")
        .Property("IsShowRedFlicker", &shipGridCell::IsShowRedFlicker, &shipGridCell::SetIsShowRedFlickerFlag)
        .Method<&shipGridCell::OnClick>("OnClick")
        .Method<&shipGridCell::SetLockStatus>("SetLockStatus")
        .Method<&shipGridCell::RefreshStatus>("RefreshStatus")
        .Method<&shipGridCell::SetSrl>("SetSrl")
        .Method<&shipGridCell::SetMaskShow>("SetMaskShow")
        .Method<&shipGridCell::SetIsShowRedFlicker>("SetIsShowRedFlicker")
        .Method<&shipGridCell::DesTween>("DesTween");
}
