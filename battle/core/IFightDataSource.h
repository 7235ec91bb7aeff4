#pragma once

// What the fight statistics read of the running battle: the fighters of the current
// battle's registry and the battle manager's clock. The battle manager installs its
// answers; before that nothing is found and the battle time is 0.

#include <cstdint>
#include <optional>
#include <string>

namespace game {

// An air ship as its ship data names it.
struct FightDataShip {
    int64_t PlayerId = 0;
    std::string Name;
};

class IFightDataSource {
public:
    virtual ~IFightDataSource() = default;

    // The air ship registered under `srl`; nullopt when no fighter or another kind has it.
    virtual std::optional<FightDataShip> FindAirShip(uint32_t srl) const = 0;
    // The player of the mecha info of the plane registered under `srl`; nullopt when no plane has it.
    virtual std::optional<int64_t> FindPlaneOwner(uint32_t srl) const = 0;
    // The elapsed battle time in ms.
    virtual int32_t GetBattleDurTime() const = 0;

    static const IFightDataSource* Current() { return s_Current; }
    // Not owned; null removes it.
    static void Install(const IFightDataSource* source) { s_Current = source; }

private:
    static inline const IFightDataSource* s_Current = nullptr;
};

}  // namespace game
