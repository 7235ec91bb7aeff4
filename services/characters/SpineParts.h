#pragma once

#include <memory>

#include "platform/engine/Component.h"

namespace game {

class SpineItemBase;

// A UI graphic that draws nothing and only receives clicks.
class Empty4Raycast : public engine::Behaviour {
public:
    bool raycastTarget = true;
};

// A clickable body part of a UI character: its object's name is the group id.
class SpinePartClick : public engine::Behaviour {
public:
    std::weak_ptr<SpineItemBase> spineItem;

    // The UI's pointer click on the part.
    void OnPointerClick();
};

}  // namespace game
