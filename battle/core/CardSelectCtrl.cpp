/*
 * Finds a ship by its serial and applies its turrets and cards to it in a fixed sequence. Init
 * reads the skin's turret models and builds the record shared by the cards before it calls
 * InitCards, which needs both. Turrets are put to use before the cards run, because a card
 * function can reach a turret's data through that record. The ship is held by plain pointer and
 * the record by reference to it, so the ship has to outlive their use.
 */
#include "battle/core/CardSelectCtrl.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/core/AirShipInfo.h"
#include "battle/core/ICannonCarrier.h"
#include "battle/core/ICarriedCannon.h"
#include "battle/core/ModifyCard.h"
#include "battle/core/ISkillComponent.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/Debug.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

CardSelectCtrl::CardSelectCtrl(AirShipLookup findAirShip, SPCtrlData* spCtrlData, CoinCtrlData* coinCtrlData)
    : m_FindAirShip(std::move(findAirShip)), m_SPCtrlData(spCtrlData), m_CoinCtrlData(coinCtrlData) {}

void CardSelectCtrl::Init(const AirShipInfo& airShipInfo) {
    HOTFIX_HOOK(methods::CardSelectCtrl::Init, void, this, airShipInfo);
    // Stored before the lookup, so AirshipSrl() names the requested ship even when the battle does
    // not have it.
    m_AirshipSrl = airShipInfo.Srl;
    // Calling an empty std::function would throw, so a missing lookup is treated like a ship that
    // was not found.
    m_AirShip = m_FindAirShip ? m_FindAirShip(m_AirshipSrl) : nullptr;
    if (m_AirShip == nullptr) {
        engine::Debug::LogErrorFormat("CardSelectCtrl: no ship {0} in the battle; its turrets and cards are left out",
                                      m_AirshipSrl);
        return;
    }
    InitTowerModDict(m_AirShip->SkinConfigID());
    m_CardModData = std::make_unique<CardModData>(*m_AirShip, m_SPCtrlData, m_CoinCtrlData);
    InitCards(airShipInfo.FortList, airShipInfo.CardList);
}

// Entries "turret id#model id". A malformed entry is logged and skipped; a turret named
// twice keeps its first model, so the rest of the ship is still set up.
void CardSelectCtrl::InitTowerModDict(int32_t skinConfigID) {
    HOTFIX_HOOK(methods::CardSelectCtrl::InitTowerModDict, void, this, skinConfigID);
    if (skinConfigID == 0) {
        return;
    }
    CSV::CSVShipSkinConfig::Ptr skin = CSV::CSVShipSkinConfig::Get(skinConfigID);
    if (!skin) {
        engine::Debug::LogErrorFormat("CardSelectCtrl: the skin {0} has no row; its turret models are left out",
                                      skinConfigID);
        return;
    }
    if (!skin->sListTowerMod) {
        return;
    }
    for (const std::string& entry : *skin->sListTowerMod) {
        std::vector<std::string> parts = Split(entry, '#');
        int32_t turretId = 0;
        int32_t modelId = 0;
        // The tests stop at the first failure, so parts[1] is read only when it exists. Parts past
        // the second are ignored: "12#5#9" still maps turret 12 to model 5.
        if (parts.size() < 2 || !TryParseInt(parts[0], turretId) || !TryParseInt(parts[1], modelId)) {
            engine::Debug::LogErrorFormat("CardSelectCtrl: the skin {0} has a malformed turret model \"{1}\"",
                                          skinConfigID, entry);
            continue;
        }
        if (!m_TowerModDict.emplace(turretId, modelId).second) {
            engine::Debug::LogErrorFormat("CardSelectCtrl: the skin {0} names turret {1} twice; its first model stays",
                                          skinConfigID, turretId);
        }
    }
}

void CardSelectCtrl::InitCards(const std::vector<FortInfo>& fortInfos, const std::vector<CardInfo>& cardInfos) {
    HOTFIX_HOOK(methods::CardSelectCtrl::InitCards, void, this, fortInfos, cardInfos);
    if (m_AirShip == nullptr || m_CardModData == nullptr) {
        return;
    }
    std::vector<UnlockCard> unlockCards;
    unlockCards.reserve(fortInfos.size());
    for (const FortInfo& fort : fortInfos) {
        unlockCards.emplace_back(fort.FortId, fort.EquipData.EquipId, fort.Attack);
    }
    for (const UnlockCard& unlockCard : unlockCards) {
        unlockCard.Use(*m_AirShip, m_TowerModDict);
    }

    std::vector<ModifyCard> modifyCards;
    for (const CardInfo& card : cardInfos) {
        if (!card.CardConfig()) {
            engine::Debug::LogErrorFormat("CardConfig_N == null  {0}", card.CardId());
            continue;
        }
        // Every use becomes an entry of its own: a card with 3 uses is applied three times, and a
        // count of 0 or less adds nothing.
        for (int32_t use = 0; use < card.UseNum(); ++use) {
            modifyCards.emplace_back(card.CardId(), card.TurrentID(), card.SortValue(), card.CardConfig(),
                                     *m_CardModData);
        }
    }
    // Lower sort values run first and card ids break ties: the pairs (2, 7), (1, 9) and (1, 4) run
    // as (1, 4), (1, 9), (2, 7). Entries equal in both, such as the same card from two turrets,
    // keep their list order because the sort is stable.
    std::stable_sort(modifyCards.begin(), modifyCards.end(), [](const ModifyCard& a, const ModifyCard& b) {
        return a.SortValue() != b.SortValue() ? a.SortValue() < b.SortValue() : a.CardID() < b.CardID();
    });
    for (const ModifyCard& modifyCard : modifyCards) {
        modifyCard.Use();
    }

    const std::vector<ICarriedCannon*>& cannons = m_AirShip->CannonLogicList();
    // The size and the element are read anew on each pass, so the loop stays valid if a call in
    // its body adds to the list; iterators could be invalidated by that.
    for (std::size_t i = 0; i < cannons.size(); ++i) {
        ICarriedCannon* cannon = cannons[i];
        // The skills finish after the cards so that they start from the modified values. A turret
        // without a skill component skips this step but still starts its AI.
        if (ISkillComponent* skills = cannon->GetSkillCmp()) {
            skills->InitAfterCardModify();
        }
        cannon->StartAI();
    }
}

void CardSelectCtrl::UseCardForce(int32_t cardId) {
    HOTFIX_HOOK(methods::CardSelectCtrl::UseCardForce, void, this, cardId);
}

void CardSelectCtrl::Dispose() {
    HOTFIX_HOOK(methods::CardSelectCtrl::Dispose, void, this);
    m_TowerModDict.clear();
}

}  // namespace game
