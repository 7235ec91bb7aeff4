#pragma once

// The galaxy objects' fleets and ships as the galaxy screens see them (IHudFleet,
// IHudShip). A view reads its fleet or ship at the time of each question, so one view per
// fleet address serves whichever fleet the pools put there next, and a fleet's main-ship
// view follows the fleet's main ship; the views live as long as their HudFleetViews.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ui/galaxy/GalaxyHudServices.h"

namespace game {

class GalaxyFleet;
class GalaxyFleetManager;
class GalaxyNpcManager;
class GalaxyShip;

class HudShipView final : public IHudShip {
public:
    // Its ship from now on; the questions need one.
    void Bind(const GalaxyShip& ship) { m_Ship = &ship; }
    std::int64_t UID() const override;
    engine::Vector2 Pos() const override;
    engine::Quaternion Rotation() const override;
    const pb::ProtoFighterInfo* Data() const override;
    CSV::CSVNPCConfig::Ptr NpcConf() const override;
    std::string CircleColor() const override;
    bool IsOwnMainShip() const override;

private:
    const GalaxyShip* m_Ship = nullptr;
};

class HudFleetView final : public IHudFleet {
public:
    explicit HudFleetView(const GalaxyFleet& fleet) : m_Fleet(fleet) {}
    // The view of the fleet's main ship now; null while it has none.
    IHudShip* Main() const override;
    float TotalCircleSize() const override;

private:
    const GalaxyFleet& m_Fleet;
    mutable HudShipView m_Main;
};

class HudFleetViews {
public:
    // The view of `fleet`, the same one for every question about it; null for null.
    IHudFleet* Of(const GalaxyFleet* fleet);
    // The manager's fleets by player id, in its order.
    HudFleetList Fleets(const GalaxyFleetManager& fleets);
    std::vector<IHudFleet*> Npcs(const GalaxyNpcManager& npcs);

private:
    std::unordered_map<const GalaxyFleet*, std::unique_ptr<HudFleetView>> m_Views;
};

}  // namespace game
