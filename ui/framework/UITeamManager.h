#pragma once

// Formation slots of the Lua team screens: an item dragged and dropped goes to the slot
// nearest to it when that slot is unlocked, and the manager tells the script. The ship
// version keeps the slot-to-item map and swaps two items; the mecha version only
// reports the target slot and the mecha's id and puts the item back, leaving the new
// layout to the script.

#include <cstdint>
#include <vector>

#include "core/util/Dictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Image.h"
#include "platform/lua/Lua.h"

namespace game {

class UITeamGrid : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> rectTransform;
    bool isUnlock = false;

    void Awake() override;
};

// The same slot on the mecha screens.
class UIMechaTeamGrid : public UITeamGrid {};

class UITeamManager : public engine::Behaviour, public engine::ISerializedFields {
public:
    // OnPosChange (start slot, target slot).
    lua::Function posChangeEvent;
    std::vector<engine::Ref<UITeamGrid>> teamGrids;
    Dictionary<int32_t, engine::Ref<engine::Image>> teamItemDict;
    int32_t startIndex = -1;
    int32_t finishIndex = -1;

    // "teamGrids": the slots in slot order.
    void ReadFields(const engine::FieldReader& fields) override;
    void SetGridUnLockStatus(int32_t index, bool unlocked);
    void SetItemToGrid(engine::Image* image, int32_t index);
    void ClearAll();
    UITeamGrid* GetNearestGrid(engine::Vector3 position);
    void OnItemPoinDown(engine::Vector3 position);
    void OnItemPointUp(engine::Vector3 position);
};

class UIMechaTeamManager : public engine::Behaviour, public engine::ISerializedFields {
public:
    // OnPosChange (mecha unique id, target slot).
    lua::Function posChangeEvent;
    std::vector<engine::Ref<UIMechaTeamGrid>> teamGrids;
    Dictionary<int32_t, engine::Ref<engine::Image>> teamItemDict;
    int32_t startIndex = -1;
    int32_t finishIndex = -1;

    void ReadFields(const engine::FieldReader& fields) override;
    void SetGridUnLockStatus(int32_t index, bool unlocked);
    void SetItemToGrid(engine::Image* image, int32_t index);
    void ClearAll();
    UIMechaTeamGrid* GetNearestGrid(engine::Vector3 position);
    void OnItemPoinDown(engine::Vector3 position);
    void OnItemPointUp(engine::Vector3 position, int64_t mechaUniqueId);
};

class UITeamShipItem : public engine::Behaviour,
                       public engine::IBeginDragHandler,
                       public engine::IDragHandler,
                       public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> rectTrans;
    engine::Vector3 startPos;
    engine::Ref<UITeamManager> teamManager;

    void Awake() override;
    void RecorderPos();
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

class UIMechaTeamItem : public engine::Behaviour,
                        public engine::ISerializedFields,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    bool isPrecision = false;
    engine::Ref<engine::RectTransform> rectTrans;
    engine::Vector3 startPos;
    engine::Vector3 offPos;
    bool isMecha = false;
    engine::Ref<UIMechaTeamManager> teamManager;
    int64_t m_mechaUniqueId = -1;

    // "isPrecision", "isMecha", "teamManager".
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;
    void RecorderPos();
    void SetMechaUniqueId(int64_t id);
    void SetDraggedPosition(engine::PointerEventData& eventData);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void ReturnToStart();
};

}  // namespace game
