#pragma once

#include <cstdint>
#include <string_view>

namespace game {

// The kind of a battle-view entity; the entity centre keeps one root per member.
enum class EEntityType : int32_t {
    Base = 0,
    AirShip = 1,
    Turret = 2,
    Monster = 3,
    Bullet = 4,
    Effect = 5,
    CarrierBaseAircraft = 6,
    Summon = 7,
};

inline constexpr EEntityType kEntityTypes[] = {
    EEntityType::Base,
    EEntityType::AirShip,
    EEntityType::Turret,
    EEntityType::Monster,
    EEntityType::Bullet,
    EEntityType::Effect,
    EEntityType::CarrierBaseAircraft,
    EEntityType::Summon,
};

// The member's name, as logs and the root objects show it.
constexpr std::string_view EEntityTypeName(EEntityType type) {
    constexpr std::string_view names[] = {
        "Base", "AirShip", "Turret", "Monster", "Bullet", "Effect", "CarrierBaseAircraft", "Summon"};
    const auto index = static_cast<int32_t>(type);
    return index >= 0 && index < 8 ? names[index] : std::string_view("Unknown");
}

// How far an entity's scene object has come.
enum class EBattleEntityState : int32_t {
    None = 0,            // never loaded
    LoadingEntity = 1,   // object requested
    LoadedEntity = 2,    // object held
    WaitingRecycle = 3,  // marked for removal
    Recycle = 4,         // object given back
};

}  // namespace game
