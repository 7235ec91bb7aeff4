#pragma once

namespace game {

// The UI's busy mask as the network reaches it: requests that wait for their
// reply show it and the reply's handler hides it. The UI root installs itself.
class IBusyMask {
public:
    virtual ~IBusyMask() = default;
    virtual void SetShowBusy() = 0;
    virtual void SetHideBusy() = 0;
};

class BusyMask {
public:
    // `mask` must outlive its installation; null uninstalls.
    static void Install(IBusyMask* mask) { s_Mask = mask; }
    static void Show() {
        if (s_Mask) s_Mask->SetShowBusy();
    }
    static void Hide() {
        if (s_Mask) s_Mask->SetHideBusy();
    }

private:
    static inline IBusyMask* s_Mask = nullptr;
};

}  // namespace game
