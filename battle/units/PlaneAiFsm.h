#pragma once

// The state machines of the two plane forms. Their owner is the plane (PlaneLogic), not
// the form; the states bind the plane's current form when they are entered. Each machine
// registers the states of its form by name; the form's sortie starts at "InitState".
// Pooled; owned by the form.

#include <string>

#include "battle/core/AIFSMMgrBase.h"
#include "battle/core/IFighter.h"

namespace game {

class PlaneAiFsmBase : public AIFSMMgrBase {
public:
    // Empty while no state is current.
    const std::string& CurStateName() const;

protected:
    PlaneAiFsmBase() = default;
};

// The aircraft form's machine.
class CbaAiFsm final : public PlaneAiFsmBase {
public:
    CbaAiFsm() = default;

protected:
    void RegisterStates(IFighter* owner) override;
};

// The standard robot form's machine.
class MechaAiFsm final : public PlaneAiFsmBase {
public:
    MechaAiFsm() = default;

protected:
    void RegisterStates(IFighter* owner) override;
};

// The circling robot form's machine (behaviour rows of iAIType 5).
class MechaRotateAIMgr final : public PlaneAiFsmBase {
public:
    MechaRotateAIMgr() = default;

protected:
    void RegisterStates(IFighter* owner) override;
};

}  // namespace game
