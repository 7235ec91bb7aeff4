#pragma once

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Graphic.h"

namespace game {

class SpineItemBase;

// A UI graphic that draws nothing and only receives clicks: the hit area of a body
// part, switched with its raycast target.
class Empty4Raycast : public engine::Graphic {};

// A clickable body part of a UI character: its object's name is the group id.
class SpinePartClick : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    std::weak_ptr<SpineItemBase> spineItem;

    void OnPointerClick(engine::PointerEventData& eventData) override;
};

}  // namespace game
