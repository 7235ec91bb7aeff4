/*
 * Turns queued pointer input into calls on UI objects, one frame per Process. Each accepted action
 * moves its pointer, raycasts there and updates hover, then presses, drags or releases. Pointers
 * without an action are raycast again where they stand. The mouse and touch queries read the same
 * shared state, so their per-frame answers hold until the next Process. Fingers, with ids from 0,
 * are known from press to release, while pointers with negative ids stay known afterwards and can
 * hover.
 */
#include "platform/engine/ui/EventSystem.h"

#include <algorithm>
#include <map>

#include "platform/engine/Debug.h"
#include "platform/engine/ui/ExecuteEvents.h"
#include "platform/engine/ui/UiRaycast.h"

namespace engine {
namespace {

constexpr int32_t kDefaultDragThreshold = 10;

struct State {
    // Ordered by id, which fixes the order of GetTouch's indexes. Map entries do not move when
    // others are added or erased, so a reference holds until its own pointer is erased.
    std::map<int32_t, PointerEventData> pointers;
    int32_t dragThreshold = kDefaultDragThreshold;
    // The pointers pressed and moved by the input of the current frame.
    std::vector<int32_t> downThisFrame;
    std::vector<int32_t> movedThisFrame;
    // Where each pointer known before the frame's input stood then.
    std::map<int32_t, Vector2> positionsBeforeFrame;
    // A released finger is erased from the pointers, so its last position and movement are kept
    // here for the rest of the frame.
    std::vector<EventSystem::Touch> endedThisFrame;
    bool primaryUpThisFrame = false;
    Vector2 lastPosition;
};

State& GetState() {
    static State state;
    return state;
}

bool IsFinger(int32_t pointerId) { return pointerId >= 0; }

// Zero for a pointer that was not down before the frame.
Vector2 MoveInFrame(int32_t pointerId, const PointerEventData& data) {
    // Covers all actions of the frame, unlike m_Delta, which holds the last step only: from
    // (10,10) before the frame to (13,14) now gives (3,4).
    const auto before = GetState().positionsBeforeFrame.find(pointerId);
    return before != GetState().positionsBeforeFrame.end() ? data.position() - before->second : Vector2::zero();
}

bool Contains(const std::vector<Ref<GameObject>>& objects, const Ref<GameObject>& object) {
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

void EventSystem::Process() {
    State& state = GetState();
    // Cleared ahead of the early return below, or a quiet frame would report the previous frame's
    // presses and releases again.
    state.downThisFrame.clear();
    state.movedThisFrame.clear();
    state.primaryUpThisFrame = false;
    state.endedThisFrame.clear();
    state.positionsBeforeFrame.clear();
    // With no pointer known and no input queued there is nothing to route: most frames.
    if (state.pointers.empty() && !PointerInput::HasQueued()) return;
    std::vector<int32_t> moved;
    // Must be taken before the actions are applied, since they overwrite the positions.
    for (const auto& [pointerId, data] : state.pointers) state.positionsBeforeFrame[pointerId] = data.m_Position;
    for (const PointerInput::Action& action : PointerInput::TakeQueued()) {
        Apply(action);
        moved.push_back(action.pointerId);
    }
    // The UI may have changed under a pointer that stayed where it was.
    for (auto& [pointerId, data] : state.pointers) {
        // Moving to the same position also sets the delta to zero, so an old movement does not
        // linger.
        if (std::find(moved.begin(), moved.end(), pointerId) == moved.end()) MoveTo(data, data.m_Position);
    }
}

void EventSystem::Apply(const PointerInput::Action& action) {
    auto& pointers = GetState().pointers;
    auto found = pointers.find(action.pointerId);
    const bool known = found != pointers.end();
    const bool pressed = known && found->second.m_Pressed;
    // The checks come before any change: an ignored action leaves no pointer entry, position or
    // hover behind.
    switch (action.phase) {
        case PointerInput::Phase::Down:
            if (pressed) {
                Debug::LogWarningFormat("Pointer {0} is already down; the second press is ignored.", action.pointerId);
                return;
            }
            break;
        case PointerInput::Phase::Move:
            // A pointer with a negative id may move without a press, which is how it becomes known
            // and hovers.
            if (!known && IsFinger(action.pointerId)) {
                Debug::LogWarningFormat("Pointer {0} is not down; its move is ignored.", action.pointerId);
                return;
            }
            break;
        case PointerInput::Phase::Up:
            if (!pressed) {
                Debug::LogWarningFormat("Pointer {0} is not down; its release is ignored.", action.pointerId);
                return;
            }
            break;
    }
    if (!known) {
        found = pointers.emplace(action.pointerId, PointerEventData{}).first;
        found->second.m_PointerId = action.pointerId;
        // Starting at the action's own position makes the first delta zero instead of a jump from
        // the origin.
        found->second.m_Position = action.position;
    }
    PointerEventData& data = found->second;
    // Comes before the phase's own step, because Press and Release both work on the raycast made
    // here.
    MoveTo(data, action.position);
    GetState().lastPosition = action.position;
    switch (action.phase) {
        case PointerInput::Phase::Down:
            GetState().downThisFrame.push_back(action.pointerId);
            Press(data, action.button);
            break;
        case PointerInput::Phase::Move:
            GetState().movedThisFrame.push_back(action.pointerId);
            Drag(data);
            break;
        case PointerInput::Phase::Up:
            if (data.button == PointerEventData::InputButton::Left) GetState().primaryUpThisFrame = true;
            // A release may come at a new position. Running the drag step first lets a jump past
            // the threshold cancel the click and start the drag.
            Drag(data);
            Release(data);
            if (IsFinger(action.pointerId)) {
                GetState().endedThisFrame.push_back(
                    {action.pointerId, data.m_Position, TouchPhase::Ended, MoveInFrame(action.pointerId, data)});
                // A lifted finger hovers over nothing, so everything it was over gets its exit.
                // The entry is erased last because data refers into the map.
                UpdateHover(data, nullptr);
                pointers.erase(action.pointerId);
            }
            break;
    }
}

void EventSystem::MoveTo(PointerEventData& data, Vector2 position) {
    static std::vector<RaycastResult> hits;
    data.m_Delta = position - data.m_Position;
    data.m_Position = position;
    UiRaycast::RaycastAll(position, hits);
    // The first hit alone decides the target; with no hit the result holds a null object and the
    // position.
    data.m_CurrentRaycast = hits.empty() ? RaycastResult{nullptr, position} : hits.front();
    UpdateHover(data, data.m_CurrentRaycast.gameObject.get());
}

// Hover covers the target and all its ancestors, and only the differences are reported. Going from
// one button to its sibling under the same panel sends an exit to the first and an enter to the
// second, and nothing to the panel. A null target leaves everything.
void EventSystem::UpdateHover(PointerEventData& data, GameObject* target) {
    std::vector<Ref<GameObject>> reached;
    for (Transform* at = target != nullptr ? target->transform() : nullptr; at != nullptr; at = at->parent()) {
        reached.emplace_back(at->gameObject());
    }
    // A copy, because m_Hovered is replaced before the enter calls, which still need the old set.
    const std::vector<Ref<GameObject>> left = data.m_Hovered;
    for (const Ref<GameObject>& object : left) {
        if (object && !Contains(reached, object)) {
            ExecuteEvents::Execute(object.get(), data, &IPointerExitHandler::OnPointerExit);
        }
    }
    data.m_PointerEnter = reached.empty() ? nullptr : reached.front();
    // Stored between the two loops: exit handlers still see the old hover data, enter handlers the
    // new.
    data.m_Hovered = reached;
    for (const Ref<GameObject>& object : reached) {
        if (!Contains(left, object)) {
            ExecuteEvents::Execute(object.get(), data, &IPointerEnterHandler::OnPointerEnter);
        }
    }
}

void EventSystem::Press(PointerEventData& data, PointerEventData::InputButton button) {
    data.button = button;
    data.m_Pressed = true;
    data.m_EligibleForClick = true;
    data.m_Dragging = false;
    // The way to the press position is not part of a drag.
    data.m_Delta = Vector2::zero();
    data.m_PressPosition = data.m_Position;
    data.m_PressRaycast = data.m_CurrentRaycast;
    const Ref<GameObject> hit = data.m_CurrentRaycast.gameObject;
    data.m_RawPointerPress = hit;
    // The drag and click receivers are fixed at the press, whatever lies under the pointer later.
    data.m_PointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(hit.get());
    data.m_PointerClick = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.get());
    GameObject* press = ExecuteEvents::ExecuteHierarchy(hit.get(), data, &IPointerDownHandler::OnPointerDown);
    // When no object handles the press, the click handler counts as pressed, so it is the one that
    // gets the release.
    data.m_PointerPress = press != nullptr ? Ref<GameObject>(press) : data.m_PointerClick;
}

void EventSystem::Drag(PointerEventData& data) {
    const float threshold = static_cast<float>(GetState().dragThreshold);
    // Squared lengths spare the root. At a threshold of 10, a move by (6,8) reaches 100 and
    // counts, while (6,7) gives 85 and does not. Eligibility is cleared at the crossing, even
    // without a drag receiver, so a drag begins at most once per press. A pointer that is not
    // pressed is not eligible and passes through.
    if (data.m_EligibleForClick && (data.m_Position - data.m_PressPosition).sqrMagnitude() >= threshold * threshold) {
        data.m_EligibleForClick = false;
        const Ref<GameObject> drag = data.m_PointerDrag;
        if (drag) {
            ExecuteEvents::Execute(drag.get(), data, &IBeginDragHandler::OnBeginDrag);
            data.m_Dragging = true;
            // If another object takes over the drag, the pressed one gets its release now.
            // Clearing it first keeps Release from sending a second one. An object that is both
            // keeps its press until the real release.
            if (data.m_PointerPress != drag) {
                const Ref<GameObject> press = data.m_PointerPress;
                data.m_PointerPress = nullptr;
                data.m_RawPointerPress = nullptr;
                ExecuteEvents::Execute(press.get(), data, &IPointerUpHandler::OnPointerUp);
            }
        }
    }
    // Also runs in the step that began the drag, so the first OnDrag can directly follow
    // OnBeginDrag.
    if (data.m_Dragging && data.m_Delta.sqrMagnitude() > 0.0f) {
        ExecuteEvents::Execute(data.m_PointerDrag.get(), data, &IDragHandler::OnDrag);
    }
}

// Handlers run in the order up, click, end of drag. The receivers are read beforehand, since a
// handler may change the UI.
void EventSystem::Release(PointerEventData& data) {
    const Ref<GameObject> press = data.m_PointerPress;
    const Ref<GameObject> click = data.m_PointerClick;
    const Ref<GameObject> clickHandler =
        ExecuteEvents::GetEventHandler<IPointerClickHandler>(data.m_CurrentRaycast.gameObject.get());
    ExecuteEvents::Execute(press.get(), data, &IPointerUpHandler::OnPointerUp);
    // A click needs the same handler under the press and the release, and no crossing of the
    // threshold between them. The null test matters because two missing handlers would compare
    // equal.
    if (click && click == clickHandler && data.m_EligibleForClick) {
        ExecuteEvents::Execute(click.get(), data, &IPointerClickHandler::OnPointerClick);
    }
    if (data.m_Dragging) {
        ExecuteEvents::Execute(data.m_PointerDrag.get(), data, &IEndDragHandler::OnEndDrag);
    }
    // Reset after the calls, so that handlers can still read the gesture's data. The button is
    // kept.
    data.m_Pressed = false;
    data.m_EligibleForClick = false;
    data.m_Dragging = false;
    data.m_PointerPress = nullptr;
    data.m_PointerClick = nullptr;
    data.m_RawPointerPress = nullptr;
    data.m_PointerDrag = nullptr;
}

void EventSystem::RaycastAll(Vector2 screenPosition, std::vector<RaycastResult>& results) {
    UiRaycast::RaycastAll(screenPosition, results);
}

const PointerEventData* EventSystem::PointerData(int32_t pointerId) {
    const auto& pointers = GetState().pointers;
    const auto found = pointers.find(pointerId);
    // The address is good until that pointer is erased: for a finger, at its release.
    return found != pointers.end() ? &found->second : nullptr;
}

int32_t EventSystem::pixelDragThreshold() { return GetState().dragThreshold; }

void EventSystem::SetPixelDragThreshold(int32_t pixels) { GetState().dragThreshold = pixels; }

bool EventSystem::GetMouseButtonDown() {
    for (int32_t pointerId : GetState().downThisFrame) {
        const PointerEventData* data = PointerData(pointerId);
        // A finger pressed and released within one frame is already erased, hence the null test.
        if (data != nullptr && data->button == PointerEventData::InputButton::Left) return true;
    }
    return false;
}

bool EventSystem::GetMouseButton() {
    for (const auto& [pointerId, data] : GetState().pointers) {
        // Fingers count too when they press with the left button, so touch also reads as the
        // mouse.
        if (data.m_Pressed && data.button == PointerEventData::InputButton::Left) return true;
    }
    return false;
}

bool EventSystem::GetMouseButtonUp() { return GetState().primaryUpThisFrame; }

int32_t EventSystem::touchCount() {
    return static_cast<int32_t>(std::count_if(GetState().pointers.begin(), GetState().pointers.end(),
                                              [](const auto& entry) { return IsFinger(entry.first); }));
}

EventSystem::Touch EventSystem::GetTouch(int32_t index) {
    const State& state = GetState();
    int32_t at = 0;
    for (const auto& [pointerId, data] : state.pointers) {
        // The counter advances for fingers only: with pointers -1, 4 and 7, index 1 means pointer
        // 7.
        if (!IsFinger(pointerId) || at++ != index) continue;
        auto happened = [id = pointerId](const std::vector<int32_t>& ids) {
            return std::find(ids.begin(), ids.end(), id) != ids.end();
        };
        // A finger pressed and moved in the same frame reports Began, and its movement is given as
        // zero.
        const TouchPhase phase = happened(state.downThisFrame)    ? TouchPhase::Began
                                 : happened(state.movedThisFrame) ? TouchPhase::Moved
                                                                  : TouchPhase::Stationary;
        return {pointerId, data.m_Position, phase,
                phase != TouchPhase::Began ? MoveInFrame(pointerId, data) : Vector2::zero()};
    }
    // Reached for a negative index or one not below touchCount; the caller gets a default Touch.
    Debug::LogErrorFormat("Touch index {0} is out of bounds.", index);
    return {};
}

const std::vector<EventSystem::Touch>& EventSystem::EndedTouches() { return GetState().endedThisFrame; }

Vector2 EventSystem::pointerPosition() { return GetState().lastPosition; }

void EventSystem::ResetForTests() {
    // Drops all pointers without exit or release calls and puts the drag threshold back to 10.
    GetState() = {};
    PointerInput::ResetForTests();
}

}  // namespace engine
