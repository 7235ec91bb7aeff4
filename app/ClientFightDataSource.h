#pragma once

#include "battle/core/IFightDataSource.h"

namespace app {

// The fight statistics' view of the running battle: the current battle's registry and
// clock as the battle manager has them. Nothing is found while no battle has a registry.
class ClientFightDataSource final : public game::IFightDataSource {
public:
    std::optional<game::FightDataShip> FindAirShip(uint32_t srl) const override;
    std::optional<int64_t> FindPlaneOwner(uint32_t srl) const override;
    int32_t GetBattleDurTime() const override;
};

}  // namespace app
