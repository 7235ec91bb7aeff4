#include "battle/core/PlayerFightDataCtrl.h"

#include "battle/core/BattleData.h"
#include "battle/core/IFightDataSource.h"
#include "core/events/GameEventCenter.h"
#include "network/PlayerManager.h"

namespace game {

template <class Action>
void PlayerFightDataCtrl::ForEachEvent(Action&& action) {
    action(GameEventID::AirShipHpChanged, ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnAirShipHpChanged));
    action(GameEventID::AirShipShieldChanged, ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnAirShipShieldChanged));
    action(GameEventID::AirShipMaxHpChanged, ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnAirShipMaxHpChanged));
    action(GameEventID::AirShipMaxShieldChanged,
           ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnAirShipMaxShieldChanged));
    action(GameEventID::MechaHpChanged, ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnMechaHpChanged));
}

PlayerFightDataCtrl::~PlayerFightDataCtrl() {
    ForEachEvent([](GameEventID id, const auto& handler) { GameEventCenter::Instance().UnRegisterEvent(id, handler); });
}

void PlayerFightDataCtrl::Init(std::shared_ptr<const BattleData> battleData) {
    for (const auto& [playerId, info] : battleData->multiPlayerInfos) {
        if (!playerInfos.ContainsKey(playerId)) {
            playerInfos.Add(playerId, std::make_unique<PlayerFightInfo>(*info, battleData));
        }
    }
    ForEachEvent([](GameEventID id, const auto& handler) { GameEventCenter::Instance().RegisterEvent(id, handler); });
}

PlayerFightInfo* PlayerFightDataCtrl::GetPlayer(int64_t playerId) const {
    const std::unique_ptr<PlayerFightInfo>* found = playerInfos.Find(playerId);
    return found ? found->get() : nullptr;
}

PlayerFightInfo* PlayerFightDataCtrl::GetPlayer() const {
    return GetPlayer(Player::PlayerManager::Instance().GetPlayerID());
}

std::vector<EntityFightData*> PlayerFightDataCtrl::GetDefenseFightDatas() const {
    PlayerFightInfo* self = GetPlayer();
    return self ? self->entityFightDataLst() : std::vector<EntityFightData*>{};
}

std::vector<PlayerFightInfo*> PlayerFightDataCtrl::DefensePlayers() const {
    std::vector<PlayerFightInfo*> players;
    for (const auto& [playerId, player] : playerInfos) {
        if (player->multiPlayerInfo && player->multiPlayerInfo->factionType == EFactionType::Defense) {
            players.push_back(player.get());
        }
    }
    return players;
}

int64_t PlayerFightDataCtrl::GetDefenseDamageValue() const {
    int64_t damage = 0;
    for (const PlayerFightInfo* player : DefensePlayers()) {
        damage += player->damageValue;
    }
    return damage;
}

void PlayerFightDataCtrl::RefreshReloadTime(uint32_t shipSrl, uint32_t cannonSrl, int32_t reloadTime) {
    for (PlayerFightInfo* player : DefensePlayers()) {
        player->RefreshReloadTime(shipSrl, cannonSrl, reloadTime);
    }
}

void PlayerFightDataCtrl::Dispose() {
    for (const auto& [playerId, player] : playerInfos) {
        player->Clear();
    }
    playerInfos.Clear();
    ForEachEvent([](GameEventID id, const auto& handler) { GameEventCenter::Instance().UnRegisterEvent(id, handler); });
}

void PlayerFightDataCtrl::UpdateShip(uint32_t srl, int32_t value,
                                     void (PlayerFightInfo::*update)(uint32_t, int32_t)) const {
    const IFightDataSource* source = IFightDataSource::Current();
    const std::optional<FightDataShip> ship = source ? source->FindAirShip(srl) : std::nullopt;
    if (PlayerFightInfo* owner = ship ? GetPlayer(ship->PlayerId) : nullptr) (owner->*update)(srl, value);
}

void PlayerFightDataCtrl::UpdatePlane(uint32_t srl, int32_t value,
                                      void (PlayerFightInfo::*update)(uint32_t, int32_t)) const {
    const IFightDataSource* source = IFightDataSource::Current();
    const std::optional<int64_t> ownerId = source ? source->FindPlaneOwner(srl) : std::nullopt;
    if (PlayerFightInfo* owner = ownerId ? GetPlayer(*ownerId) : nullptr) (owner->*update)(srl, value);
}

void PlayerFightDataCtrl::OnAirShipHpChanged(uint32_t srl, int32_t value) {
    UpdateShip(srl, value, &PlayerFightInfo::UpdateAirShipHp);
}
void PlayerFightDataCtrl::OnAirShipShieldChanged(uint32_t srl, int32_t value) {
    UpdateShip(srl, value, &PlayerFightInfo::UpdateAirShipShield);
}
void PlayerFightDataCtrl::OnAirShipMaxHpChanged(uint32_t srl, int32_t value) {
    UpdateShip(srl, value, &PlayerFightInfo::UpdateAirShipMaxHp);
}
void PlayerFightDataCtrl::OnAirShipMaxShieldChanged(uint32_t srl, int32_t value) {
    UpdateShip(srl, value, &PlayerFightInfo::UpdateAirShipMaxShield);
}
void PlayerFightDataCtrl::OnMechaHpChanged(uint32_t srl, int32_t value) {
    UpdatePlane(srl, value, &PlayerFightInfo::UpdatePlaneHp);
}

}  // namespace game
