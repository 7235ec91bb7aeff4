/*
 * Runs drag and drop between team slots, in a ship and a mecha version that share the slot rules
 * below. An item reports where its drag began and ended; its manager turns each point into the
 * index of the nearest slot and calls posChangeEvent. The ship manager also updates its own table
 * of images by slot, moving or swapping entries. The mecha manager only reports the id and the
 * slot, and the item goes back to its start. SetItemToGrid comes before a drag, as it fills the
 * table and records the start position.
 */
#include "ui/framework/UITeamManager.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/lua/DictionaryTraits.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Bindings.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/WidgetsIIMethodNumbers.h"

namespace game {
namespace {

using ShipMethod = methods::UITeamManager;
using MechaMethod = methods::UIMechaTeamManager;
using ShipItemMethod = methods::UITeamShipItem;
using MechaItemMethod = methods::UIMechaTeamItem;

// The constant exists for its initialiser, which registers the components by name during static
// initialisation.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UITeamGrid>("UITeamGrid");
    engine::ComponentFactory::Register<UIMechaTeamGrid>("UIMechaTeamGrid");
    engine::ComponentFactory::Register<UITeamManager>("UITeamManager");
    engine::ComponentFactory::Register<UIMechaTeamManager>("UIMechaTeamManager");
    engine::ComponentFactory::Register<UITeamShipItem>("UITeamShipItem");
    engine::ComponentFactory::Register<UIMechaTeamItem>("UIMechaTeamItem");
    return true;
}();

// The rules both managers share, over their own slot lists.

template <class TGrid>
void ReadGrids(const engine::FieldReader& fields, std::vector<engine::Ref<TGrid>>& grids) {
    // Without the field the present list is kept; with it the list is replaced as a whole.
    if (!fields.Has("teamGrids")) return;
    grids.clear();
    // The order of the field is kept because a slot's place in this list is its index in
    // teamItemDict and in the Lua event.
    for (TGrid* grid : fields.ComponentListField<TGrid>("teamGrids")) grids.emplace_back(grid);
}

// Accepts an index only when it lies in the list and its grid still exists. The range is tested
// before the grid is read, and a refusal is logged with the manager and the calling method. With 5
// slots, both -1 and 5 are refused.
template <class TGrid>
bool InList(const std::vector<engine::Ref<TGrid>>& grids, int32_t index, const engine::Component& manager,
            const char* where) {
    if (index >= 0 && index < static_cast<int32_t>(grids.size()) && grids[index]) return true;
    Log::err(fmt::format("team slots on {0}.{1}: no slot {2} among {3}", manager.name(), where, index, grids.size()));
    return false;
}

template <class TGrid>
void SetUnlock(std::vector<engine::Ref<TGrid>>& grids, int32_t index, bool unlocked, const engine::Component& manager) {
    // An index past the end is passed over silently, while a negative one or an empty slot is
    // logged by InList. With 3 slots, index 3 says nothing and -1 leaves an error.
    if (index >= static_cast<int32_t>(grids.size())) return;
    if (!InList(grids, index, manager, "SetGridUnLockStatus")) return;
    grids[index]->isUnlock = unlocked;
}

// The slot nearest to the point, the earlier of equally near ones; -1 for none.
template <class TGrid>
int32_t NearestIndex(const std::vector<engine::Ref<TGrid>>& grids, engine::Vector3 position) {
    int32_t nearest = -1;
    float best = 0.0f;
    for (int32_t i = 0; i < static_cast<int32_t>(grids.size()); ++i) {
        // Empty entries are skipped but still counted, so the result is an index into the full
        // list. Locked slots are not skipped: one can be the nearest, and the item then refuses
        // the drop instead of trying the next slot.
        if (!grids[i]) continue;
        const float distance = engine::Vector3::Distance(grids[i]->transform()->position(), position);
        // The first live slot is taken whatever its distance, so the starting 0 in `best` is never
        // compared. Distances of 5, 3 and 3 give index 1.
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

template <class TItem, class TGrid>
void LayItem(std::vector<engine::Ref<TGrid>>& grids, Dictionary<int32_t, engine::Ref<engine::Image>>& items,
             engine::Image* image, int32_t index, const engine::Component& manager) {
    // A null image is ignored without a log; a bad index is logged by InList.
    if (image == nullptr || !InList(grids, index, manager, "SetItemToGrid")) return;
    image->transform()->SetPosition(grids[index]->transform()->position());
    // Replaces what the slot held. An entry the image had under another index stays until ClearAll
    // or a later move takes it out.
    items[index] = image;
    // Recorded after the move, so that a refused drop brings the item back to this slot and not to
    // its earlier place.
    if (auto* item = image->GetComponent<TItem>()) item->RecorderPos();
}

}  // namespace

void UITeamGrid::Awake() {
    HOTFIX_HOOK(methods::UITeamGrid::Awake, void, this);
    // A rectangle set beforehand is kept.
    if (!rectTransform) rectTransform = dynamic_cast<engine::RectTransform*>(transform());
}

// --- ship version -----------------------------------------------------------------------

void UITeamManager::ReadFields(const engine::FieldReader& fields) { ReadGrids(fields, teamGrids); }

void UITeamManager::SetGridUnLockStatus(int32_t index, bool unlocked) {
    HOTFIX_HOOK(ShipMethod::SetGridUnLockStatus, void, this, index, unlocked);
    SetUnlock(teamGrids, index, unlocked, *this);
}

void UITeamManager::SetItemToGrid(engine::Image* image, int32_t index) {
    HOTFIX_HOOK(ShipMethod::SetItemToGrid, void, this, image, index);
    LayItem<UITeamShipItem>(teamGrids, teamItemDict, image, index, *this);
}

void UITeamManager::ClearAll() {
    HOTFIX_HOOK(ShipMethod::ClearAll, void, this);
    // Only the table is emptied; the images stay where they are on the screen.
    teamItemDict.Clear();
}

UITeamGrid* UITeamManager::GetNearestGrid(engine::Vector3 position) {
    HOTFIX_HOOK(ShipMethod::GetNearestGrid, UITeamGrid*, this, position);
    const int32_t index = NearestIndex(teamGrids, position);
    // A null answer means the list holds no live slot. A slot that is returned may be locked,
    // which the caller has to test.
    return index < 0 ? nullptr : teamGrids[index].get();
}

void UITeamManager::OnItemPoinDown(engine::Vector3 position) {
    HOTFIX_HOOK(ShipMethod::OnItemPoinDown, void, this, position);
    // The start slot comes from the position and not from the table, so the item must still lie on
    // its slot when this is called.
    startIndex = NearestIndex(teamGrids, position);
}

void UITeamManager::OnItemPointUp(engine::Vector3 position) {
    HOTFIX_HOOK(ShipMethod::OnItemPointUp, void, this, position);
    finishIndex = NearestIndex(teamGrids, position);
    // The event is raised before the table is touched, and also when the item lands on the slot it
    // came from. During the call the two index fields still hold the pair.
    CallLua(posChangeEvent, "UITeamManager.posChangeEvent", startIndex, finishIndex);
    if (startIndex != finishIndex) {
        engine::Ref<engine::Image> dragged;
        // Besides an empty start slot, this catches the case where no live slot was found at
        // either end.
        if (startIndex < 0 || finishIndex < 0 || !teamItemDict.TryGetValue(startIndex, dragged)) {
            Log::err(fmt::format("UITeamManager on {0}: a drop from slot {1}, which holds no item, changes nothing",
                                 name(), startIndex));
        } else if (engine::Ref<engine::Image> displaced; teamItemDict.TryGetValue(finishIndex, displaced)) {
            // The slots swap: with A in 0 and B in 2, dragging A to 2 leaves B in 0 and A in 2.
            // Only the displaced image is moved here, since OnEndDrag has already put the dragged
            // one on its slot.
            teamItemDict[startIndex] = displaced;
            teamItemDict[finishIndex] = dragged;
            // An image destroyed meanwhile still has its entry swapped, but there is nothing to
            // move.
            if (displaced) {
                displaced->transform()->SetPosition(teamGrids[startIndex]->transform()->position());
                // The displaced item needs its new start position, or its next refused drop would
                // send it back to the slot it lost.
                if (auto* item = displaced->GetComponent<UITeamShipItem>()) item->RecorderPos();
            }
        } else {
            // The target was free: dragging A from 0 to 1 removes entry 0 and adds entry 1, so A
            // is not listed twice.
            teamItemDict.Remove(startIndex);
            teamItemDict[finishIndex] = dragged;
        }
    }
    // -1 means that no drag is under way.
    startIndex = -1;
    finishIndex = -1;
}

void UITeamShipItem::Awake() {
    HOTFIX_HOOK(ShipItemMethod::Awake, void, this);
    rectTrans = dynamic_cast<engine::RectTransform*>(transform());
    // The manager is looked up among the parents once, at wake, so the item has to hang below it
    // by then. Without one, every drop returns to startPos.
    teamManager = GetComponentInParent<UITeamManager>(true);
}

void UITeamShipItem::RecorderPos() {
    HOTFIX_HOOK(ShipItemMethod::RecorderPos, void, this);
    startPos = transform()->position();
}

void UITeamShipItem::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(ShipItemMethod::OnBeginDrag, void, this, &eventData);
    // Sent before OnDrag moves the item, so the position is still that of its slot.
    if (teamManager) teamManager->OnItemPoinDown(transform()->position());
}

void UITeamShipItem::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(ShipItemMethod::OnDrag, void, this, &eventData);
    // The item moves by twice the pointer's delta: a delta of (3, -1) shifts it by (6, -2).
    if (rectTrans) rectTrans->SetAnchoredPosition(rectTrans->anchoredPosition() + eventData.delta() * 2.0f);
}

void UITeamShipItem::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(ShipItemMethod::OnEndDrag, void, this, &eventData);
    UITeamGrid* slot = teamManager ? teamManager->GetNearestGrid(transform()->position()) : nullptr;
    // With no slot, or a locked one, the item goes back and the manager hears nothing. Its
    // startIndex stays set until the next drag overwrites it.
    if (slot == nullptr || !slot->isUnlock) {
        transform()->SetPosition(startPos);
        return;
    }
    const engine::Vector3 at = slot->transform()->position();
    transform()->SetPosition(at);
    // The new slot becomes the start position before the manager runs, so the next refused drop
    // returns here.
    RecorderPos();
    // The slot's own position is passed instead of the pointer's, so the manager's search finds
    // the slot chosen above. The manager needs no second test, since the slot came from it.
    teamManager->OnItemPointUp(at);
}

// --- mecha version ----------------------------------------------------------------------

void UIMechaTeamManager::ReadFields(const engine::FieldReader& fields) { ReadGrids(fields, teamGrids); }

void UIMechaTeamManager::SetGridUnLockStatus(int32_t index, bool unlocked) {
    HOTFIX_HOOK(MechaMethod::SetGridUnLockStatus, void, this, index, unlocked);
    SetUnlock(teamGrids, index, unlocked, *this);
}

void UIMechaTeamManager::SetItemToGrid(engine::Image* image, int32_t index) {
    HOTFIX_HOOK(MechaMethod::SetItemToGrid, void, this, image, index);
    // The same laying as for ships, except that the item records a local or a world position
    // depending on isMecha.
    LayItem<UIMechaTeamItem>(teamGrids, teamItemDict, image, index, *this);
}

void UIMechaTeamManager::ClearAll() {
    HOTFIX_HOOK(MechaMethod::ClearAll, void, this);
    teamItemDict.Clear();
}

UIMechaTeamGrid* UIMechaTeamManager::GetNearestGrid(engine::Vector3 position) {
    HOTFIX_HOOK(MechaMethod::GetNearestGrid, UIMechaTeamGrid*, this, position);
    const int32_t index = NearestIndex(teamGrids, position);
    return index < 0 ? nullptr : teamGrids[index].get();
}

void UIMechaTeamManager::OnItemPoinDown(engine::Vector3 position) {
    HOTFIX_HOOK(MechaMethod::OnItemPoinDown, void, this, position);
    // Kept for scripts, which can read the field; OnItemPointUp below neither uses nor resets it.
    startIndex = NearestIndex(teamGrids, position);
}

void UIMechaTeamManager::OnItemPointUp(engine::Vector3 position, int64_t mechaUniqueId) {
    HOTFIX_HOOK(MechaMethod::OnItemPointUp, void, this, position, mechaUniqueId);
    finishIndex = NearestIndex(teamGrids, position);
    // The event carries the mecha's id where the ship version sends the start slot. The table is
    // not changed here, so rearranging the team is left to the event's receiver.
    CallLua(posChangeEvent, "UIMechaTeamManager.posChangeEvent", mechaUniqueId, finishIndex);
}

void UIMechaTeamItem::ReadFields(const engine::FieldReader& fields) {
    fields.Read("isPrecision", isPrecision);
    fields.Read("isMecha", isMecha);
    // The manager comes from a field, not from the parents as in the ship version, so the item may
    // lie outside the manager's object.
    if (fields.Has("teamManager")) teamManager = fields.ComponentField<UIMechaTeamManager>("teamManager");
}

void UIMechaTeamItem::Awake() {
    HOTFIX_HOOK(MechaItemMethod::Awake, void, this);
    rectTrans = dynamic_cast<engine::RectTransform*>(transform());
}

void UIMechaTeamItem::RecorderPos() {
    HOTFIX_HOOK(MechaItemMethod::RecorderPos, void, this);
    // ReturnToStart reads this value in the same space, so isMecha must not change between the
    // two. Under an unscaled, unrotated parent at x 100, an item at world x 130 records 30 when
    // isMecha is set and 130 otherwise.
    startPos = isMecha ? transform()->localPosition() : transform()->position();
}

void UIMechaTeamItem::SetMechaUniqueId(int64_t id) {
    HOTFIX_HOOK(MechaItemMethod::SetMechaUniqueId, void, this, id);
    // OnEndDrag sends this id with the drop, so it has to be set before the item is dragged.
    m_mechaUniqueId = id;
}

void UIMechaTeamItem::SetDraggedPosition(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(MechaItemMethod::SetDraggedPosition, void, this, &eventData);
    engine::Vector3 point;
    // The pointer is projected onto the item's own rectangle; when that gives no point, the item
    // stays where it is.
    if (rectTrans && engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rectTrans, eventData.position(),
                                                                                      nullptr, point)) {
        transform()->SetPosition(point + offPos);
    }
}

void UIMechaTeamItem::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(MechaItemMethod::OnBeginDrag, void, this, &eventData);
    // Both messages only report: the drag goes on, and at its end the item returns to its start.
    if (!teamManager) engine::Debug::LogError("teamManager空的");
    if (!rectTrans) engine::Debug::LogError("rectTrans空的");
    // Cleared at each start so that the offset of an earlier drag is not carried over. Without
    // isPrecision it stays zero and the item jumps to the pointer.
    offPos = engine::Vector3::zero();
    engine::Vector3 point;
    if (isPrecision && rectTrans &&
        engine::RectTransformUtility::ScreenPointToWorldPointInRectangle(*rectTrans, eventData.position(), nullptr,
                                                                         point)) {
        // Keeps the distance between the item and the point where it was grabbed: an item at x 100
        // grabbed at 92 gives 8, and a pointer at 150 then places it at 158.
        offPos = transform()->position() - point;
    }
    SetDraggedPosition(eventData);
    // Reported after the move, so without isPrecision the start slot is the one nearest to the
    // pointer, not to where the item lay.
    if (teamManager) teamManager->OnItemPoinDown(transform()->position());
}

void UIMechaTeamItem::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(MechaItemMethod::OnDrag, void, this, &eventData);
    SetDraggedPosition(eventData);
}

void UIMechaTeamItem::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(MechaItemMethod::OnEndDrag, void, this, &eventData);
    UIMechaTeamGrid* slot = teamManager ? teamManager->GetNearestGrid(transform()->position()) : nullptr;
    // Reported before the item goes back, because the manager needs the drop position.
    if (slot != nullptr && slot->isUnlock) teamManager->OnItemPointUp(transform()->position(), m_mechaUniqueId);
    // Runs after an accepted drop as well as a refused one. If the event's script lays the item on
    // a slot during the call, RecorderPos has changed startPos and the item ends up there.
    ReturnToStart();
}

void UIMechaTeamItem::ReturnToStart() {
    // Must mirror RecorderPos: a local position is restored as local, a world one as world.
    if (isMecha) {
        transform()->SetLocalPosition(startPos);
    } else {
        transform()->SetPosition(startPos);
    }
}

}  // namespace game

LUA_BINDING(UITeamManager) {
    using namespace game;
    lua::Class<UITeamGrid, engine::Behaviour>(state, "UITeamGrid")
        .Field("rectTransform", &UITeamGrid::rectTransform)
        .Field("isUnlock", &UITeamGrid::isUnlock);
    // Adds no members of its own; the slot's fields come from the base class named here.
    lua::Class<UIMechaTeamGrid, UITeamGrid>(state, "UIMechaTeamGrid");
    // The index fields are bound directly, so a script can read the pair while posChangeEvent
    // runs; afterwards both are -1.
    lua::Class<UITeamManager, engine::Behaviour>(state, "UITeamManager")
        .Field("posChangeEvent", &UITeamManager::posChangeEvent)
        .Field("teamGrids", &UITeamManager::teamGrids)
        .Field("teamItemDict", &UITeamManager::teamItemDict)
        .Field("startIndex", &UITeamManager::startIndex)
        .Field("finishIndex", &UITeamManager::finishIndex)
        .Method<&UITeamManager::SetGridUnLockStatus>("SetGridUnLockStatus")
        .Method<&UITeamManager::SetItemToGrid>("SetItemToGrid")
        .Method<&UITeamManager::ClearAll>("ClearAll")
        .Method<&UITeamManager::GetNearestGrid>("GetNearestGrid")
        .Method<&UITeamManager::OnItemPoinDown>("OnItemPoinDown")
        .Method<&UITeamManager::OnItemPointUp>("OnItemPointUp");
    lua::Class<UIMechaTeamManager, engine::Behaviour>(state, "UIMechaTeamManager")
        .Field("posChangeEvent", &UIMechaTeamManager::posChangeEvent)
        .Field("teamGrids", &UIMechaTeamManager::teamGrids)
        .Field("teamItemDict", &UIMechaTeamManager::teamItemDict)
        .Field("startIndex", &UIMechaTeamManager::startIndex)
        .Field("finishIndex", &UIMechaTeamManager::finishIndex)
        .Method<&UIMechaTeamManager::SetGridUnLockStatus>("SetGridUnLockStatus")
        .Method<&UIMechaTeamManager::SetItemToGrid>("SetItemToGrid")
        .Method<&UIMechaTeamManager::ClearAll>("ClearAll")
        .Method<&UIMechaTeamManager::GetNearestGrid>("GetNearestGrid")
        .Method<&UIMechaTeamManager::OnItemPoinDown>("OnItemPoinDown")
        .Method<&UIMechaTeamManager::OnItemPointUp>("OnItemPointUp");
    // The drag handlers are not bound, so scripts can record a position but cannot start or end a
    // drag through this class.
    lua::Class<UITeamShipItem, engine::Behaviour>(state, "UITeamShipItem")
        .Field("rectTrans", &UITeamShipItem::rectTrans)
        .Field("startPos", &UITeamShipItem::startPos)
        .Field("teamManager", &UITeamShipItem::teamManager)
        .Method<&UITeamShipItem::RecorderPos>("RecorderPos");
    lua::Class<UIMechaTeamItem, engine::Behaviour>(state, "UIMechaTeamItem")
        .Field("isPrecision", &UIMechaTeamItem::isPrecision)
        .Field("rectTrans", &UIMechaTeamItem::rectTrans)
        .Field("startPos", &UIMechaTeamItem::startPos)
        .Field("offPos", &UIMechaTeamItem::offPos)
        .Field("isMecha", &UIMechaTeamItem::isMecha)
        .Field("teamManager", &UIMechaTeamItem::teamManager)
        .Field("m_mechaUniqueId", &UIMechaTeamItem::m_mechaUniqueId)
        .Method<&UIMechaTeamItem::RecorderPos>("RecorderPos")
        .Method<&UIMechaTeamItem::SetMechaUniqueId>("SetMechaUniqueId")
        .Method<&UIMechaTeamItem::SetDraggedPosition>("SetDraggedPosition");
}
