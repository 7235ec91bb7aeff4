#pragma once

#include <cstdint>

namespace engine {

// What a UI event handler is told. Headless nothing routes input to handlers:
// tests and tools call them with the event they mean.
struct BaseEventData {};

struct PointerEventData : BaseEventData {
    enum class InputButton : int32_t { Left = 0, Right = 1, Middle = 2 };
    InputButton button = InputButton::Left;
};

// A press and release of a pointer over the same element.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};

// The submit action (the confirm key) on the selected element.
class ISubmitHandler {
public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(BaseEventData& eventData) = 0;
};

}  // namespace engine
