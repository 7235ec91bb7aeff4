#pragma once

// The card rules of the design tables, by card id: each changes the view of the turret
// the card is being applied to (left and right angle and view range deltas), when the
// ship has that turret. Built on first use and never changed.
//
// The turret data (CannonData) belongs to the units layer above; this layer names the
// card record only as the runner's template parameter. Install puts one function per
// card id into the battle's card table (GenCodeFuncs); the client calls it once at start.

#include <cstdint>
#include <map>

#include "battle/core/GenCodeFuncTable.h"
#include "battle/generated/GeneratedMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

struct CardViewDeltaRow {
    int32_t LeftAngleDelta = 0;
    int32_t RightAngleDelta = 0;
    float ViewRangeDelta = 0;
};

class GenCodeCardFuncs {
public:
    using Dic = std::map<int32_t, CardViewDeltaRow>;

    GenCodeCardFuncs() = delete;

    // In ascending id order.
    static const Dic& CardModFuncDic();

    // Runs card `id` on the ship's card data: nothing when the ship lacks the card's turret.
    template <class CardData>
    static void Run(int32_t id, const CardViewDeltaRow& row, CardData& data) {
        HOTFIX_HOOK(methods::GenCodeCardFuncs::Run, void, id, &data);
        if (auto* cannonData = data.GetCannonData()) {
            cannonData->SetViewDelta(row.LeftAngleDelta, row.RightAngleDelta, row.ViewRangeDelta);
        }
    }

    template <class CardData>
    static void Install(GenCodeFuncTable<CardData>& cardFuncs) {
        for (const auto& entry : CardModFuncDic()) {
            const int32_t id = entry.first;
            const CardViewDeltaRow& row = entry.second;
            cardFuncs.Register(id, [id, &row](CardData& data) { Run(id, row, data); });
        }
    }
};

}  // namespace game
