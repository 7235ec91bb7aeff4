#pragma once

#include <cstdint>

#include "ui/framework/UIBase.h"

namespace UI {

// The busy mask: a full-screen Lua screen that blocks the pointer while requests or
// screen loads are outstanding. Shown by a raise; any lower hides it at once, whatever
// count remains, and the count only decides when the safety release gives up: 15 s of
// unscaled time after the last raise while the mask is shown. It starts hidden.
class UIDMask : public game::UIBase {
public:
    static constexpr float kSafetyReleaseSeconds = 15.0f;

    int32_t _busyCount = 0;
    float time = 0.0f;

    void Awake() override;
    void OnDestroy() override;
    // Lua's per-frame hook, then the safety release.
    void Update() override;
    void RetainBusy();
    void ReleaseBusy();
};

}  // namespace UI
