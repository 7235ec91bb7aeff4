// The conversion of one ship of a battle-start message.

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/ProtoData2ClientData.h"
#include "battle/core/RequireRow.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVCrewAttrConfig.h"
#include "config/tables/CSVEquipCultivateConfig.h"
#include "config/tables/CSVRobotAirShipConfig.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "protocol/messages/common.pb.h"

namespace game {

namespace {

// Entries without equipment are dropped, so the result can be shorter than the message and an
// index here need not match the index there. Every turret kept is built with the same attack
// value, the one the caller took from the ship.
std::vector<FortInfo> MakeFortList(const std::vector<pb::ProtoFortInfo>& fortInfos, int32_t attack) {
    std::vector<FortInfo> forts;
    for (const pb::ProtoFortInfo& fort : fortInfos) {
        if (fort.equipInfo()) forts.emplace_back(fort, attack);
    }
    return forts;
}

// One card per development of every turret's equipment, turret by turret.
std::vector<CardInfo> MakeTurretCards(const std::vector<FortInfo>& forts) {
    std::vector<CardInfo> cards;
    for (const FortInfo& fort : forts) {
        for (const EquipDevelop& develop : fort.EquipData.EquipDevelops) {
            // A development id without a cultivation row raises out of the whole ship conversion.
            // No card is skipped quietly.
            const int32_t cardId = RequireRow<CSV::CSVEquipCultivateConfig>(develop.developID)->iCardId;
            cards.emplace_back(fort.FortId, cardId, develop.upNum);
        }
    }
    return cards;
}

// A robot ship takes its initial values from its robot row, which replaces the ship row's list and
// is not merged with it. Either list may be absent, and that absence is passed on as an empty
// optional.
std::optional<std::vector<int32_t>> InitialAttrList(const pb::ProtoBattleShipInfo& shipInfo,
                                                    const CSV::CSVAirShipConfig& ship) {
    if (shipInfo.robotShipId() > 0)
        return RequireRow<CSV::CSVRobotAirShipConfig>(shipInfo.robotShipId())->iListInitialValue;
    return ship.iListInitialValue;
}

// Floors a hit-point or shield value (single precision) into the ship's 32 bits.
int32_t Floor(float value) { return engine::Mathf::FloorToInt(value); }

// Reads Attack, AttrData, SkinID and PlayerId from the mother ship, so those must be set before
// the call.
void AddSubShips(AirShipInfo& mother, const std::vector<pb::ProtoSubShipInfo>& subShips) {
    for (size_t i = 0; i < subShips.size(); ++i) {
        auto sub = std::make_unique<AirShipInfo>();
        sub->Attack = mother.Attack;
        // Shares the mother's attribute store instead of copying it. Bonuses that crew and super
        // weapons add to the store later are therefore seen by the sub-ships too.
        sub->AttrData = mother.AttrData;
        sub->SkinID = mother.SkinID;
        sub->PlayerId = mother.PlayerId;
        sub->ShipID = subShips[i].shipId();
        // The position is the order in the message: the first sub-ship gets 0, the second 1.
        sub->PosIndex = static_cast<int32_t>(i);
        sub->FortList = MakeFortList(subShips[i].fortInfos(), mother.Attack);
        sub->CardList = MakeTurretCards(sub->FortList);
        mother.SubAirShips.push_back(std::move(sub));
    }
}

// A filter of 0 or less accepts every ship, and one mismatch is enough to reject. With a ship type
// filter of 2 and a force filter of 0, a ship of type 2 passes whatever its force, while type 3 is
// rejected.
bool FilteredOut(const CSV::CSVCrewAttrConfig& crewAttr, const AirShipInfo& ship) {
    return (crewAttr.iFilterShipType > 0 && crewAttr.iFilterShipType != ship.ShipType) ||
           (crewAttr.iFilterForce > 0 && crewAttr.iFilterForce != ship.ForceType);
}

// The crew's bonuses that fit the ship: their attributes and their cards.
void AddCrew(AirShipInfo& ship, const std::vector<pb::ProtoCrewInfo>& crewInfos) {
    for (const pb::ProtoCrewInfo& crew : crewInfos) {
        for (const pb::ProtoAttrInfo& attrInfo : crew.attrs()) {
            const auto crewAttr = RequireRow<CSV::CSVCrewAttrConfig>(attrInfo.id());
            // Rejecting the row skips both its attributes and its cards; the crew member's other
            // rows are still tried.
            if (FilteredOut(*crewAttr, ship)) continue;
            for (const pb::PBAttrValue& attr : attrInfo.attrs())
                ship.AttrData->AddAttr(static_cast<EAttrType>(attr.type()), attr.value());
            // A row without cultivations has already given its attributes by now, so only the
            // cards are skipped.
            if (!crewAttr->iListEquipCultivateId) continue;
            const std::vector<int32_t>& cultivates = *crewAttr->iListEquipCultivateId;
            if (cultivates.size() % 2 != 0) {
                engine::Debug::LogError(fmt::format(
                    "CSVCrewAttrConfig {0}: EquipCultivateId has an odd count {1}; the last entry is ignored",
                    crewAttr->iID, cultivates.size()));
            }
            // The list holds pairs of cultivation id and count. {501, 2, 502, 1} gives two cards;
            // with a fifth entry the loop stops at i = 4, because 5 < 5 is false, and never reads
            // past the end.
            for (size_t i = 0; i + 1 < cultivates.size(); i += 2) {
                const int32_t cardId = RequireRow<CSV::CSVEquipCultivateConfig>(cultivates[i])->iCardId;
                // The first argument is where turret cards carry their FortId; crew cards pass 0
                // there.
                ship.CardList.emplace_back(0, cardId, cultivates[i + 1]);
            }
        }
    }
}

void AddSuperWeapons(AirShipInfo& ship, const std::vector<pb::ProtoSingGirlInfo>& singGirls) {
    for (const pb::ProtoSingGirlInfo& singGirl : singGirls)
        ship.SuperWeaponInfos.push_back(std::make_unique<SuperWeaponInfo>(singGirl, ship));
    // A second loop, so that all the weapons are constructed before any of their attributes are
    // added to the store here.
    for (const auto& weapon : ship.SuperWeaponInfos) {
        // A weapon without attributes is logged but stays in the ship's list.
        if (weapon->BattleAttrs.empty()) {
            engine::Debug::LogError("超武的战斗属性为null!!!");
            continue;
        }
        for (const pb::PBAttrValue& attr : weapon->BattleAttrs)
            ship.AttrData->AddAttr(static_cast<EAttrType>(attr.type()), attr.value());
    }
}

// A ship without an entry in the fleet record keeps Free with nothing to follow.
void SetTactics(AirShipInfo& ship, const pb::ProtoShipTeamInfo* team) {
    if (!team) return;
    const auto& tacticses = team->shipTacticses();
    // Matches on the server's serial, not on the design id, so ShipSeverSrl must be set first. If
    // a serial is repeated, the first entry wins.
    const auto entry = std::find_if(tacticses.begin(), tacticses.end(), [&](const pb::ProtoShipTactics& tactics) {
        return tactics.shipSrl() == ship.ShipSeverSrl;
    });
    if (entry == tacticses.end()) return;
    ship.Tactics = static_cast<EShipTactics>(entry->tactics());
    ship.TacticsFollowShipSrl = entry->followShipSrl();
}

}  // namespace

// The order of the steps matters: the attribute store comes first, then the values read from it,
// then turrets and sub-ships that use those values, and last the bonuses. A missing row raises
// midway, and the unique_ptr then frees the partly built ship.
std::unique_ptr<AirShipInfo> ProtoData2ClientData::GetAirShipInfo(EBattleType battleType,
                                                                  const pb::ProtoBattlePlayerInfo& playerInfo,
                                                                  const pb::ProtoBattleShipInfo& shipInfo,
                                                                  EFactionType faction, int64_t playerId,
                                                                  bool isGalaxyFight) {
    // Scales only the maximum hit points and shield, and only in PVP. With a parameter of 2, an
    // Hp_Max of 1000 gives a MaxHp of 2000, while a current Hp of 600 stays 600.
    const float hpScale = battleType == EBattleType::PVP ? CSV::CSVGlobalParam::GetNumberByKey("PvPHPParam") : 1.0f;
    const auto row = RequireRow<CSV::CSVAirShipConfig>(shipInfo.shipId());
    auto ship = std::make_unique<AirShipInfo>();

    ship->AttrData = std::make_shared<OutsideAttrData>();
    ship->AttrData->Init(shipInfo.allAttrs(), InitialAttrList(shipInfo, *row), row->iLevelGroup, shipInfo.level());
    const OutsideAttrData& attrs = *ship->AttrData;

    ship->MechaNum = row->iMechaNum;
    ship->PlayerId = playerId;
    ship->ShipSeverSrl = shipInfo.shipSrl();
    ship->ShipID = shipInfo.shipId();
    ship->SkinID = shipInfo.skinId();
    ship->ShieldRecover = attrs.GetAttrTotalValue(EAttrType::Shield_Recover);
    ship->Attack = attrs.GetAttrTotalValue(EAttrType::Attack);
    ship->MaxHp = Floor(hpScale * static_cast<float>(attrs.GetAttrTotalValue(EAttrType::Hp_Max)));
    const float hp = attrs.GetAttrValue(EAttrType::Hp);
    // An Hp of 0 counts as not given, and the ship starts at its scaled maximum. The shield below
    // follows the same rule.
    ship->Hp = hp != 0.0f ? Floor(hp) : ship->MaxHp;
    ship->MaxShield = Floor(hpScale * static_cast<float>(attrs.GetAttrTotalValue(EAttrType::Shield_Max)));
    const float shield = attrs.GetAttrValue(EAttrType::Shield);
    ship->Shield = shield != 0.0f ? Floor(shield) : ship->MaxShield;

    ship->FortList = MakeFortList(shipInfo.fortInfos(), ship->Attack);
    ship->CardList = MakeTurretCards(ship->FortList);
    for (const pb::ProtoPlaneInfo& plane : shipInfo.planes()) ship->MechaInfos.emplace_back(plane, playerId);
    // Stable, so planes with equal positions keep their message order.
    std::stable_sort(ship->MechaInfos.begin(), ship->MechaInfos.end(),
                     [](const MechaInfo& a, const MechaInfo& b) { return a.Position() < b.Position(); });

    ship->PosIndex = shipInfo.position();
    ship->FactionType = faction;
    ship->IsMain = shipInfo.mainShip();
    AddSubShips(*ship, shipInfo.subShips());
    ship->Name = shipInfo.name();
    // Type and force must be set before AddCrew, whose filter compares against them.
    ship->ShipType = row->iShipType;
    ship->ForceType = row->iForce;

    // Crew and super weapons reach the battle through the attribute store only:
    // attack, hit points and shield were taken above.
    AddCrew(*ship, playerInfo.crewInfos());
    AddSuperWeapons(*ship, shipInfo.singGirls());
    // The galaxy flag alone picks the fleet record; the battle type plays no part.
    SetTactics(*ship, isGalaxyFight ? playerInfo.galaxyTeam() : playerInfo.chapterTeam());
    return ship;
}

}  // namespace game
