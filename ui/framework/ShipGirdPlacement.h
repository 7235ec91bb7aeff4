#pragma once

// The formation grid of the Lua formation screens: square cells cut into 2 x 2 blocks
// that unlock block by block, ships laid on the cells and dragged to another spot or
// off the grid, a ghost for a ship not yet on it, and the placement, overlap and
// free-spot questions the scripts ask. The grid never talks to the server: the scripts
// hear a move through `posChangeEvent` and answer with `SetShipToPos`.
//
// Three numberings of a cell (r, c) on a grid of `columns`: the cell index r x columns
// + c + 1 (+ 1000 more for the galaxy formation, type 2; 0 for other types), the
// position index r x columns + c (+ 1000 for type 2) and the click index r x columns
// + c. The cell indices are fixed by the type in force when `SetGridSize` builds them.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/util/Dictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Image.h"
#include "platform/lua/Lua.h"
#include "platform/tasks/Task.h"
#include "platform/tween/Tween.h"
#include "ui/framework/VInt2.h"

namespace game {

class ShipGirdPlacement;
class ShipGridItem;

// One cell. The block parent (the bottom-right cell of a block) carries the block's
// outline, lock icon, mask and unlockability; the other three point at it.
class shipGridCell : public engine::Behaviour, public engine::ISerializedFields {
public:
    int32_t row = 0;
    int32_t column = 0;
    bool isUsed = false;
    bool isUnlock = false;
    int64_t srl = -1;
    int32_t index = 0;

    engine::Ref<engine::Image> image;
    engine::Ref<engine::Image> img_line;
    engine::Ref<engine::GameObject> img_show;
    engine::Ref<engine::Image> img_mask;
    engine::Ref<engine::GameObject> lockIcon;
    engine::Ref<ShipGirdPlacement> manager;
    engine::Ref<engine::GameObject> particleObj;
    engine::Ref<engine::ParticleSystem> particle;

    engine::Ref<shipGridCell> groupParent;
    engine::Ref<shipGridCell> leftGrid;
    engine::Ref<shipGridCell> rightGrid;
    engine::Ref<shipGridCell> upGrid;
    engine::Ref<shipGridCell> downGrid;
    std::vector<engine::Ref<shipGridCell>> gridGroupList;
    bool IsGroupParent = false;
    bool IsCanUnlock = false;

    bool m_isShowRedFlicker = false;
    float m_wait_Time = 0.0f;
    std::shared_ptr<tween::Tween> blinkTween;

    engine::Color mainColor{54.0f / 255.0f, 154.0f / 255.0f, 129.0f / 255.0f, 1.0f};
    engine::Color galaxyColor{59.0f / 255.0f, 119.0f / 255.0f, 182.0f / 255.0f, 1.0f};
    engine::Color defaultColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Color redColor{182.0f / 255.0f, 54.0f / 255.0f, 54.0f / 255.0f, 0.5f};
    engine::Color highlightColor{1.0f, 1.0f, 1.0f, 0.5f};

    // The references by their names, "button" (bound to OnClick) and the colours.
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool IsShowRedFlicker() const { return m_isShowRedFlicker; }
    void SetIsShowRedFlickerFlag(bool value) { m_isShowRedFlicker = value; }

    void OnClick();
    void SetLockStatus(bool unlocked);
    void RefreshStatus(bool unlocked);
    void SetSrl(int64_t serial);
    void SetMaskShow(bool show, bool highlight);
    void SetIsShowRedFlicker(bool show);
    void DesTween();

private:
    tasks::Task<> LoadUnlockEffect();

    engine::Ref<engine::GameObject> m_Button;
};

class ShipGirdPlacement : public engine::Behaviour, public engine::ISerializedFields {
public:
    // OnPosChange (position index, ship serial), OnItemClick (ship serial), OnGridClick
    // (click index).
    lua::Function posChangeEvent;
    lua::Function ItemClickEvent;
    lua::Function GridClickEvent;

    bool m_isEditAIState = false;
    int32_t rows = 5;
    int32_t columns = 5;
    float cellSize = 100.0f;
    // [rows][columns]; the second array holds the very same cells.
    std::vector<std::vector<engine::Ref<shipGridCell>>> gridArray;
    std::vector<std::vector<engine::Ref<shipGridCell>>> gridArrayNew;
    engine::Ref<engine::GameObject> gridCellPrefab;
    engine::Ref<engine::RectTransform> gridParent;
    std::vector<engine::Ref<shipGridCell>> lastHighlightedCells;
    engine::Color highlightColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color occupiedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color placedColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Ref<engine::GameObject> m_ShipGridItemPrefab;
    int32_t m_tempType = 1;
    Dictionary<int64_t, engine::Ref<ShipGridItem>> ships;

    // "gridCellPrefab", "gridParent", "m_ShipGridItemPrefab", the three colours,
    // "rows", "columns", "cellSize".
    void ReadFields(const engine::FieldReader& fields) override;

    bool IsEditAIState() const { return m_isEditAIState; }
    void SetIsEditAIState(bool value) { m_isEditAIState = value; }
    int32_t tempType() const { return m_tempType; }

    void SetTeamType(int32_t teamType);
    void SetGridSize(int32_t gridRows, int32_t gridColumns);
    void InitGridShowState();
    void SetIsShowRedFlicker();
    bool GetGridIsCanUnlock(int32_t row, int32_t column);
    int32_t GetGridParentIndexByXY(int32_t row, int32_t column);
    // Direction 1 up, 2 down, 3 left, 4 right of the cell's block.
    int32_t GetGridIndexByXYPos(int32_t row, int32_t column, int32_t direction);
    void HighlightCells(int32_t startRow, int32_t startColumn, VInt2 size);
    void ResetCells();
    bool CanPlaceObject(int32_t startRow, int32_t startColumn, VInt2 size, int64_t serial);
    bool CanPlaceObjectNew(int32_t startRow, int32_t startColumn, VInt2 size, int64_t serial);
    bool GetAllCanPlaceGrid();
    void PlaceObject(int32_t startRow, int32_t startColumn, VInt2 size, int64_t serial);
    void SetGridUnLockStatus(int32_t positionIndex, bool unlocked);
    void RefreshGridStatus(int32_t positionIndex, bool unlocked);
    void ResetAll();
    void SetShipToPos(engine::GameObject* ship, int32_t positionIndex, int32_t width, int32_t height, int64_t serial,
                      bool isMainShip);
    void PlaceToNewPlace(int32_t row, int32_t column, VInt2 size, int64_t serial);
    void ItemClick(int64_t serial);
    void RefreshGrid();
    int32_t CulateOffsetPos(int32_t column, int32_t row, VInt2 size);
    // (row, column) as x and y.
    VInt2 GetPositionFromIndex(int32_t positionIndex, VInt2 size);
    int32_t FindPosBySize(int32_t width, int32_t height);
    int32_t FindPosBySizeNew(int32_t width, int32_t height);
    // The cell index of (row, column) under the current type.
    int32_t CellIndex(int32_t row, int32_t column) const;
    // The click index the cells report.
    int32_t ClickIndex(int32_t row, int32_t column) const { return row * columns + column; }

private:
    void CreateGrid();
    void LinkBlocks();
    // Null outside the grid or for an empty slot.
    shipGridCell* CellAt(const std::vector<std::vector<engine::Ref<shipGridCell>>>& cells, int32_t row,
                         int32_t column) const;
    shipGridCell* CellAt(int32_t row, int32_t column) const { return CellAt(gridArray, row, column); }
    bool CanPlace(const std::vector<std::vector<engine::Ref<shipGridCell>>>& cells, int32_t startRow,
                  int32_t startColumn, VInt2 size, bool checkUse, int64_t serial) const;
    int32_t FindPos(int32_t width, int32_t height, bool checkUse);
    // The cell of a position index in both arrays; logged and null outside the grid.
    shipGridCell* CellOfPosition(int32_t positionIndex, const char* where);
    void Whiten(std::vector<engine::Ref<shipGridCell>>& cells);
};

// A ship laid on the grid, dragged to another spot or off it.
class ShipGridItem : public engine::Behaviour,
                     public engine::ISerializedFields,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerClickHandler {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<ShipGirdPlacement> gridManager;
    int64_t srl = 0;
    VInt2 size{1, 1};
    VInt2 lastValidPosition;
    engine::Vector2 StartPos;
    float cellWidth = 100.0f;
    float cellHeight = 100.0f;
    engine::Vector2 offset;
    int32_t posIndex = -1;
    engine::Ref<engine::GameObject> MainFlag;
    bool m_isCanDrag = true;
    bool m_isDrag = false;

    // "gridManager", "MainFlag", "cellWidth", "cellHeight".
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;
    void SetNotCanDrag();
    void SetIsMainShip(bool isMainShip);
    void SetSize(int32_t x, int32_t y);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    bool CanDrag() const;
};

// The ghost of a ship that is not on the grid yet; the scripts forward the drag to it.
class shipDragItem : public engine::Behaviour, public engine::ISerializedFields {
public:
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<ShipGirdPlacement> gridManager;
    VInt2 size;
    engine::Vector2 StartPos;
    float cellWidth = 200.0f;
    float cellHeight = 200.0f;
    engine::Vector2 offset;
    engine::Ref<engine::RectTransform> parentRect;

    // "gridManager", "cellWidth", "cellHeight".
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;
    void SetSize(int32_t x, int32_t y);
    void OnBeginDrag(engine::PointerEventData& eventData);
    void OnDrag(engine::PointerEventData& eventData);
    void OnEndDrag(engine::PointerEventData& eventData);
};

}  // namespace game
