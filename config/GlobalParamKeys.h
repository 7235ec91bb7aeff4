#pragma once

// The global parameters that compiled code reads, with the kind of value its
// reader takes. An absent number reads 0 and an absent text or list null
// (CSVGlobalParam); the keys below with required items have no fallback:
// their readers take that many items, so the content must define them.

#include "config/CSVGlobalParam.h"

#include <string>
#include <vector>

namespace game::CSV {

struct GlobalParamKey {
    using Type = CSVGlobalParam::EGlobleValueType;
    const char* name;
    Type kind;
    // Items the reader takes; 0 when the key may be absent (a required text counts 1).
    int32_t requiredItems;
};

inline constexpr GlobalParamKey kGlobalParamKeys[] = {
    {"AcidtoHp", GlobalParamKey::Type::Number, 0},
    {"AcidtoShield", GlobalParamKey::Type::Number, 0},
    {"AirShipHpShowRule", GlobalParamKey::Type::StringList, 3},
    {"BattleSpeedScale", GlobalParamKey::Type::NumberList, 2},
    {"BlurBgColor", GlobalParamKey::Type::String, 0},
    {"CBARangeParam", GlobalParamKey::Type::NumberList, 2},
    {"CameraSizeShift", GlobalParamKey::Type::NumberList, 2},
    {"CannontoHp", GlobalParamKey::Type::Number, 0},
    {"CannontoShield", GlobalParamKey::Type::Number, 0},
    {"DiggingInsectMines", GlobalParamKey::Type::Number, 0},
    {"Disengage", GlobalParamKey::Type::Number, 0},
    {"EggsParameter", GlobalParamKey::Type::NumberList, 5},
    {"ExplosivetoHp", GlobalParamKey::Type::Number, 0},
    {"ExplosivetoShield", GlobalParamKey::Type::Number, 0},
    {"FleetFollowingLevel", GlobalParamKey::Type::Number, 0},
    {"FleetFollowingRequestRange", GlobalParamKey::Type::Number, 0},
    {"FleetSourceSpeedBonus", GlobalParamKey::Type::Number, 0},
    {"FollowTheLateralOffset", GlobalParamKey::Type::Number, 0},
    {"FollowTheVerticalOffset", GlobalParamKey::Type::Number, 0},
    {"GalaxyCameraViewHeight", GlobalParamKey::Type::Number, 0},
    {"GalaxyCargoLoadNum", GlobalParamKey::Type::Number, 0},
    {"GalaxyChangeCameraSize", GlobalParamKey::Type::Number, 0},
    {"GalaxyChangeCameraSize2", GlobalParamKey::Type::Number, 0},
    {"GalaxyFailGuardTime", GlobalParamKey::Type::Number, 0},
    {"GalaxyShipFuelRestore", GlobalParamKey::Type::Number, 0},
    {"GalaxyShipFuelTransform", GlobalParamKey::Type::String, 1},
    {"GalaxyShipSaveTime", GlobalParamKey::Type::Number, 0},
    {"GuildMaxRoleNum", GlobalParamKey::Type::Number, 0},
    {"InitialCollectionMining", GlobalParamKey::Type::Number, 0},
    {"InitialGalaxyID", GlobalParamKey::Type::Number, 0},
    {"InsectMineralColor", GlobalParamKey::Type::StringList, 2},
    {"InsectShipAvatar", GlobalParamKey::Type::String, 0},
    {"IsDataCheck", GlobalParamKey::Type::Number, 0},
    {"ItemBoom", GlobalParamKey::Type::StringList, 1},
    {"ItemBoomId", GlobalParamKey::Type::Number, 0},
    {"LasertoHp", GlobalParamKey::Type::Number, 0},
    {"LasertoShield", GlobalParamKey::Type::Number, 0},
    {"MainGridNum", GlobalParamKey::Type::NumberList, 2},
    {"MechaOutOfWar", GlobalParamKey::Type::Number, 0},
    {"MineInteractiveCD", GlobalParamKey::Type::Number, 0},
    {"NewAccountBattle", GlobalParamKey::Type::NumberList, 1},
    {"NewChapterParameter", GlobalParamKey::Type::NumberList, 2},
    {"NpcAttackMaxNum", GlobalParamKey::Type::Number, 0},
    {"PvPHPParam", GlobalParamKey::Type::Number, 0},
    {"PvPHPParamMecha", GlobalParamKey::Type::Number, 0},
    {"PvPVelocityConvertTimeParam", GlobalParamKey::Type::Number, 0},
    {"QuickBattleClosePanelTime", GlobalParamKey::Type::Number, 0},
    {"ShipMoveSynTime", GlobalParamKey::Type::Number, 0},
    {"SkipFreeBattleDamageParam", GlobalParamKey::Type::Number, 0},
    {"SkipFreeBattleTime", GlobalParamKey::Type::Number, 0},
    {"SpineShipAnimaSpeed", GlobalParamKey::Type::Number, 0},
    {"StarGuideDeclareTime", GlobalParamKey::Type::Number, 0},
    {"TutorialLevelId", GlobalParamKey::Type::Number, 0},
    {"TutorialMechaCD", GlobalParamKey::Type::Number, 0},
    {"UITunnelRangeLimit", GlobalParamKey::Type::Number, 0},
};

// What the blurred background takes when "BlurBgColor" is absent or empty.
inline constexpr const char* kBlurBgColorDefault = "#4B4B4B";

// The required keys that the loaded table lacks or holds with too few items
// (or of another kind), in catalogue order.
std::vector<std::string> MissingGlobalParams();

}  // namespace game::CSV
