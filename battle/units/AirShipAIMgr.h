#pragma once

// The AI state machines of the two ship kinds. Both register their states from the class
// pool in a fixed order and share one context among them; the mother ship's also carries
// the speed reductions to every state. Pooled; the ship owns its machine.

#include <cstdint>

#include "battle/core/AIFSMMgrBase.h"

namespace game {

class AirShipAIContext;
class AirShipData;

// What the two machines share: the context and the ship's numbers for every state.
class ShipAIMgrBase : public AIFSMMgrBase {
public:
    void SetExtraDatas(AirShipData* data);
    // Init with the ship, its numbers for every state, then stopped until the ship starts it.
    void InitStopped(IFighter* owner, AirShipData* data);
    void Clear() override;
    AirShipAIContext* AIContext() const { return m_AIContext; }

protected:
    // Calls the action on every registered state, in registration order.
    template <class Action>
    void ForEachState(Action&& action);

    AirShipAIContext* m_AIContext = nullptr;
};

class AirShipAIMgr final : public ShipAIMgrBase {
public:
    void ReduceMoveSpeedByPct(int32_t pct);
    void RecoverMoveSpeed();

protected:
    void RegisterStates(IFighter* owner) override;
};

class SubShipAIMgr final : public ShipAIMgrBase {
protected:
    void RegisterStates(IFighter* owner) override;
};

}  // namespace game
