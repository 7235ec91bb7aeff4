/*
 * Keeps one statistics record per player and feeds it from battle events. Init creates the records
 * and registers five handlers. Each handler gets a unit's serial and a new value, finds the unit's
 * owner through the current IFightDataSource and calls the matching update on that player's
 * record. Dispose clears the records and unregisters the handlers, and the queries in between hand
 * out pointers that the controller still owns.
 */
#include "battle/core/PlayerFightDataCtrl.h"

#include "battle/core/BattleData.h"
#include "battle/core/IFightDataSource.h"
#include "core/events/GameEventCenter.h"
#include "network/PlayerManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

// The one list of events and their handlers. Registering and unregistering both go through it, so
// an event added here is covered by both.
template <class Action>
void PlayerFightDataCtrl::ForEachEvent(Action&& action) {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::ForEachEvent, void, this, action);
    action(GameEventID::AirShipHpChanged, ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnAirShipHpChanged));
    action(GameEventID::AirShipShieldChanged, ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnAirShipShieldChanged));
    action(GameEventID::AirShipMaxHpChanged, ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnAirShipMaxHpChanged));
    action(GameEventID::AirShipMaxShieldChanged,
           ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnAirShipMaxShieldChanged));
    action(GameEventID::MechaHpChanged, ENGINE_DELEGATE(this, &PlayerFightDataCtrl::OnMechaHpChanged));
}

// Covers a controller destroyed without Dispose, whose handlers would otherwise be called on a
// dead object. After Dispose it unregisters a second time, so UnRegisterEvent has to accept
// handlers that are already gone.
PlayerFightDataCtrl::~PlayerFightDataCtrl() {
    ForEachEvent([](GameEventID id, const auto& handler) { GameEventCenter::Instance().UnRegisterEvent(id, handler); });
}

void PlayerFightDataCtrl::Init(std::shared_ptr<const BattleData> battleData) {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::Init, void, this, battleData);
    for (const auto& [playerId, info] : battleData->multiPlayerInfos) {
        // A player who already has a record keeps it, with the values gathered so far. The records
        // are created before the handlers are registered, so the first event already finds its
        // player.
        if (!playerInfos.ContainsKey(playerId)) {
            playerInfos.Add(playerId, std::make_unique<PlayerFightInfo>(*info, battleData));
        }
    }
    ForEachEvent([](GameEventID id, const auto& handler) { GameEventCenter::Instance().RegisterEvent(id, handler); });
}

// Null for an unknown player. The record stays owned by playerInfos, so the pointer must not be
// used after Dispose.
PlayerFightInfo* PlayerFightDataCtrl::GetPlayer(int64_t playerId) const {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::GetPlayer, PlayerFightInfo*, const_cast<PlayerFightDataCtrl*>(this),
                playerId);
    const std::unique_ptr<PlayerFightInfo>* found = playerInfos.Find(playerId);
    return found ? found->get() : nullptr;
}

PlayerFightInfo* PlayerFightDataCtrl::GetPlayer() const {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::GetPlayer2, PlayerFightInfo*, const_cast<PlayerFightDataCtrl*>(this));
    return GetPlayer(Player::PlayerManager::Instance().GetPlayerID());
}

// Covers the local player's entities alone and does not check the faction, unlike the queries
// built on DefensePlayers. The list is empty when the local player has no record.
std::vector<EntityFightData*> PlayerFightDataCtrl::GetDefenseFightDatas() const {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::GetDefenseFightDatas, std::vector<EntityFightData*>,
                const_cast<PlayerFightDataCtrl*>(this));
    PlayerFightInfo* self = GetPlayer();
    return self ? self->entityFightDataLst() : std::vector<EntityFightData*>{};
}

std::vector<PlayerFightInfo*> PlayerFightDataCtrl::DefensePlayers() const {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::DefensePlayers, std::vector<PlayerFightInfo*>,
                const_cast<PlayerFightDataCtrl*>(this));
    std::vector<PlayerFightInfo*> players;
    for (const auto& [playerId, player] : playerInfos) {
        // A record without player information is left out, as its faction is unknown.
        if (player->multiPlayerInfo && player->multiPlayerInfo->factionType == EFactionType::Defense) {
            players.push_back(player.get());
        }
    }
    return players;
}

// Two Defense players with 300 and 450 give 750; without Defense players the sum is 0.
int64_t PlayerFightDataCtrl::GetDefenseDamageValue() const {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::GetDefenseDamageValue, int64_t, const_cast<PlayerFightDataCtrl*>(this));
    int64_t damage = 0;
    for (const PlayerFightInfo* player : DefensePlayers()) {
        damage += player->damageValue;
    }
    return damage;
}

// The ship's owner is not looked up here: each Defense player's record gets the call, with the
// ship's serial to tell whether it is concerned.
void PlayerFightDataCtrl::RefreshReloadTime(uint32_t shipSrl, uint32_t cannonSrl, int32_t reloadTime) {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::RefreshReloadTime, void, this, shipSrl, cannonSrl, reloadTime);
    for (PlayerFightInfo* player : DefensePlayers()) {
        player->RefreshReloadTime(shipSrl, cannonSrl, reloadTime);
    }
}

void PlayerFightDataCtrl::Dispose() {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::Dispose, void, this);
    // Each record is cleared before the dictionary destroys it. Since the handlers are
    // unregistered as well, a later Init starts with new records.
    for (const auto& [playerId, player] : playerInfos) {
        player->Clear();
    }
    playerInfos.Clear();
    ForEachEvent([](GameEventID id, const auto& handler) { GameEventCenter::Instance().UnRegisterEvent(id, handler); });
}

// The way from a ship's serial to its player's record, with the update to run passed as a pointer
// to member. If ship 7 belongs to player 42, the update is called on the record of player 42 with
// serial 7. The event is dropped silently when there is no current source, the source does not
// know the ship or the owner has no record.
void PlayerFightDataCtrl::UpdateShip(uint32_t srl, int32_t value,
                                     void (PlayerFightInfo::*update)(uint32_t, int32_t)) const {
    const IFightDataSource* source = IFightDataSource::Current();
    const std::optional<FightDataShip> ship = source ? source->FindAirShip(srl) : std::nullopt;
    if (PlayerFightInfo* owner = ship ? GetPlayer(ship->PlayerId) : nullptr) (owner->*update)(srl, value);
}

// The same way for planes, except that the source gives the owner's ID directly instead of a ship
// record. The same three gaps end it without an effect.
void PlayerFightDataCtrl::UpdatePlane(uint32_t srl, int32_t value,
                                      void (PlayerFightInfo::*update)(uint32_t, int32_t)) const {
    const IFightDataSource* source = IFightDataSource::Current();
    const std::optional<int64_t> ownerId = source ? source->FindPlaneOwner(srl) : std::nullopt;
    if (PlayerFightInfo* owner = ownerId ? GetPlayer(*ownerId) : nullptr) (owner->*update)(srl, value);
}

// The four ship handlers share this form and differ just in the update they pass on.
void PlayerFightDataCtrl::OnAirShipHpChanged(uint32_t srl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::OnAirShipHpChanged, void, this, srl, value);
    UpdateShip(srl, value, &PlayerFightInfo::UpdateAirShipHp);
}
void PlayerFightDataCtrl::OnAirShipShieldChanged(uint32_t srl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::OnAirShipShieldChanged, void, this, srl, value);
    UpdateShip(srl, value, &PlayerFightInfo::UpdateAirShipShield);
}
void PlayerFightDataCtrl::OnAirShipMaxHpChanged(uint32_t srl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::OnAirShipMaxHpChanged, void, this, srl, value);
    UpdateShip(srl, value, &PlayerFightInfo::UpdateAirShipMaxHp);
}
void PlayerFightDataCtrl::OnAirShipMaxShieldChanged(uint32_t srl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::OnAirShipMaxShieldChanged, void, this, srl, value);
    UpdateShip(srl, value, &PlayerFightInfo::UpdateAirShipMaxShield);
}
// Takes the plane route, since the serial here is a plane's and has to be looked up with
// FindPlaneOwner.
void PlayerFightDataCtrl::OnMechaHpChanged(uint32_t srl, int32_t value) {
    HOTFIX_HOOK(methods::PlayerFightDataCtrl::OnMechaHpChanged, void, this, srl, value);
    UpdatePlane(srl, value, &PlayerFightInfo::UpdatePlaneHp);
}

}  // namespace game
