#pragma once

#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Graphic.h"

namespace UI {

// The backdrop layer behind a Lua screen: a graphic that covers its parent and takes
// the pointer while it is enabled, drawn only when `ShowMask` (headless nothing is
// drawn either way).
class DLayer : public engine::Graphic {
public:
    bool ShowMask = false;
    // Stretch over the parent on creation.
    bool isSetRect = true;

    void Awake() override;
    // The graphic's fields and {"ShowMask": bool, "isSetRect": bool}.
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace UI
