#pragma once

// Overlay canvases built in code, with rectangles placed in screen pixels, and a
// handler that writes down every pointer event it gets.

#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/PointerInput.h"

namespace uievents {

// A full-screen canvas whose children are placed from its bottom-left corner.
inline engine::GameObject* MakeCanvas(const std::string& name, int32_t sortingOrder = 0) {
    auto* canvas = engine::GameObject::Create<engine::RectTransform>(name);
    auto* rect = static_cast<engine::RectTransform*>(canvas->transform());
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta({1920.0f, 1080.0f});
    canvas->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
    return canvas;
}

// An object with a rectangle at (x, y) from its parent's bottom-left corner.
inline engine::GameObject* MakeRect(engine::GameObject* parent, const std::string& name, float x, float y, float width,
                                    float height) {
    auto* object = engine::GameObject::Create<engine::RectTransform>(name);
    auto* rect = static_cast<engine::RectTransform*>(object->transform());
    object->transform()->SetParent(parent->transform(), false);
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({0.0f, 0.0f});
    rect->SetPivot({0.0f, 0.0f});
    rect->SetAnchoredPosition({x, y});
    rect->SetSizeDelta({width, height});
    return object;
}

template <class TGraphic = engine::Image>
engine::GameObject* MakeGraphic(engine::GameObject* parent, const std::string& name, float x, float y, float width,
                                float height) {
    engine::GameObject* object = MakeRect(parent, name, x, y, width, height);
    object->AddComponent<TGraphic>();
    return object;
}

// Pointer events as "<object>:<event>", into a list the test owns: the press side
// (enter, exit, down, up, click) and the drag side (begin, drag, end) apart, so that
// an object can take one without the other.
class EventLog {
protected:
    explicit EventLog(std::vector<std::string>& events) : m_Events(events) {}
    void Note(const std::string& object, const char* event) { m_Events.push_back(object + ":" + event); }

private:
    std::vector<std::string>& m_Events;
};

class PressRecorder : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler,
                      public engine::IPointerClickHandler,
                      EventLog {
public:
    explicit PressRecorder(std::vector<std::string>& events) : EventLog(events) {}
    void OnPointerEnter(engine::PointerEventData&) override { Note(name(), "enter"); }
    void OnPointerExit(engine::PointerEventData&) override { Note(name(), "exit"); }
    void OnPointerDown(engine::PointerEventData&) override { Note(name(), "down"); }
    void OnPointerUp(engine::PointerEventData&) override { Note(name(), "up"); }
    void OnPointerClick(engine::PointerEventData&) override { Note(name(), "click"); }
};

class DragRecorder : public engine::Behaviour,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler,
                     EventLog {
public:
    explicit DragRecorder(std::vector<std::string>& events) : EventLog(events) {}
    void OnBeginDrag(engine::PointerEventData&) override { Note(name(), "begin"); }
    void OnDrag(engine::PointerEventData&) override { Note(name(), "drag"); }
    void OnEndDrag(engine::PointerEventData&) override { Note(name(), "end"); }
};

// A finger's down and up at one place, delivered by the next frame.
inline void Tap(engine::Vector2 position, int32_t finger = 0) {
    engine::PointerInput::Down(finger, position);
    engine::PointerInput::Up(finger, position);
    engine::Engine::Frame(0.02f);
}

}  // namespace uievents
