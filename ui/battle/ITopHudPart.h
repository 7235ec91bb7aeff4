#pragma once

#include "platform/engine/Transform.h"

namespace UI {

// The per-mode HUD part under the top panel; created, initialised with its template
// child and disposed by the top panel.
class ITopHudPart {
public:
    virtual ~ITopHudPart() = default;
    virtual void Init(engine::Transform* partTrans) = 0;
    virtual void Dispose() = 0;
};

}  // namespace UI
