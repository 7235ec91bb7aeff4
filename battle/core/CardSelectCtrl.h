#pragma once

// The turrets and cards of one ship (a main ship or a sub-ship), applied once when the
// mode controller sets the ship up: the fort list's turrets are spawned with their
// equipment's values and the skin's models, every use of every card is applied in order
// of sort value and card id, and only then does each turret finish its skills and start
// its AI.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/core/CardInfo.h"
#include "battle/core/CardModData.h"
#include "battle/core/FortInfo.h"
#include "battle/core/UnlockCard.h"

namespace game {

class CoinCtrlData;
class ICannonCarrier;
class SPCtrlData;
struct AirShipInfo;

class CardSelectCtrl {
public:
    // The ship registered under a serial in the running battle; null when there is none.
    using AirShipLookup = std::function<ICannonCarrier*(uint32_t airShipSrl)>;

    // The battle's skill-point and coin parameters, as the card functions may change them.
    CardSelectCtrl(AirShipLookup findAirShip, SPCtrlData* spCtrlData, CoinCtrlData* coinCtrlData);

    // A ship that is not registered is logged and gets neither turrets nor cards.
    void Init(const AirShipInfo& airShipInfo);
    // Nothing before a successful Init.
    void InitCards(const std::vector<FortInfo>& fortInfos, const std::vector<CardInfo>& cardInfos);
    // The battle guide's card choice; it changes nothing.
    void UseCardForce(int32_t cardId);
    // Forgets the skin's models.
    void Dispose();

    uint32_t AirshipSrl() const { return m_AirshipSrl; }

private:
    void InitTowerModDict(int32_t skinConfigID);

    AirShipLookup m_FindAirShip;
    SPCtrlData* m_SPCtrlData;
    CoinCtrlData* m_CoinCtrlData;
    uint32_t m_AirshipSrl = 0;
    ICannonCarrier* m_AirShip = nullptr;
    UnlockCard::TowerModDict m_TowerModDict;
    std::unique_ptr<CardModData> m_CardModData;
};

}  // namespace game
