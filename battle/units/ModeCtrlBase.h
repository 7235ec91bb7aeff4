#pragma once

// The rule holder of one battle, as the battle field builds it once the fighters exist and
// steps it before them: its result controller (and in PVE the waves, in PVE and freedom
// battles the friendly reinforcements, each in its subclass) and one card controller per
// ship and sub-ship of the battle data, which unlock the ship's turrets and apply its cards.
// Reinforcements that join later get theirs through InitCardSelectCtrl. Plain objects, one
// per battle; the field owns the mode controller, the mode controller owns the rest.

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/core/AirShipInfo.h"
#include "battle/core/CardSelectCtrl.h"
#include "battle/core/IModeCtrl.h"

namespace game {

class ModeCtrlBase : public virtual IModeCtrl {
public:
    // A card controller for each ship of the list, in order.
    void InitCardSelectCtrls(const AirShipInfoList& airShipInfos);
    // One for the ship, then one for each of its sub-ships, in order.
    virtual void InitCardSelectCtrl(const AirShipInfo& ship);
    // The first card controller of the serial, else null.
    CardSelectCtrl* GetCardCtrlBySrl(uint32_t srl) const;
    // The card controller of the player's own main ship; null without one.
    CardSelectCtrl* GetMainShipCardCtrl() const;

    const std::vector<std::unique_ptr<CardSelectCtrl>>& CardSelectCtrls() const { return m_CardSelectCtrls; }

protected:
    // Every card controller's Dispose, then the list emptied.
    void DisposeCardSelectCtrls();
    // A part the mode owns (its result controller, its reinforcements): the part's Dispose,
    // then the mode lets it go; nothing while it has none. A step of the modes' Dispose.
    template <class Part>
    static void DisposeAndRelease(Part& part) {
        if (part) {
            part->Dispose();
            part.reset();
        }
    }

private:
    std::vector<std::unique_ptr<CardSelectCtrl>> m_CardSelectCtrls;
};

}  // namespace game
