#pragma once

// The mode controller of a running battle (its win and loss rules and its spawning), as
// the battle field drives it. The battle modes implement it.

#include <cstdint>

namespace game {

class IModeCtrl {
public:
    virtual ~IModeCtrl() = default;
    // Once per logic step.
    virtual void Update(int32_t deltaTime) = 0;
    virtual void Dispose() = 0;
    // True once the battle has sent its result to the server (it sends it once).
    virtual bool ResultReported() const = 0;
};

class IPVEBattleResultCtrl {
public:
    virtual ~IPVEBattleResultCtrl() = default;
    virtual void PassVirtualWave() = 0;
    virtual void EventCompletion() = 0;
};

// The chapter mode; a kept main-level battle saves and reloads it. The mode classes share
// one IModeCtrl base with their own base class, hence the virtual base.
class IPVEModeCtrl : public virtual IModeCtrl {
public:
    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual IPVEBattleResultCtrl* GetPVEBattleResultCtrl() = 0;
    // The id of the round of monster waves now running (the round a picked flotsam
    // belongs to); 0 for a mode that keeps no waves.
    virtual int32_t RoundId() const = 0;
};

// The mode controllers other than the chapter mode.
enum class EModeCtrlKind : int32_t {
    PVP,
    Freedom,
    FastFightPVP,
    FastFightFreedom,
    ReplayFree,
    ReplayPVP,
};

}  // namespace game
