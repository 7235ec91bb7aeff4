#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"

namespace game {

class BattleServerProxy;
class LogicServerProxy;

// The serials of the battle ships of the own main fleet, in fleet order; the
// galaxy room installs it. Nothing when there is no room or no main fleet.
class IMainFleetShips {
public:
    virtual ~IMainFleetShips() = default;
    virtual std::optional<std::vector<int64_t>> MainFleetShipSrls() const = 0;
};

// Ready-made galaxy requests for compiled screens and galaxy code. A request
// whose connection was never made is dropped with a warning (and shows no
// busy mask, which no reply would hide).
class C2SNet : public TSingletonComponent<C2SNet>, public IClear {
public:
    void Clear() override;

    static void SetMainFleetShips(const IMainFleetShips* ships) { s_MainFleetShips = ships; }
    // Proxies put in front of the network manager's (tests); null gives each back.
    static void InstallProxiesForTests(LogicServerProxy* logic, BattleServerProxy* battle) {
        s_Logic = logic;
        s_Battle = battle;
    }
    static LogicServerProxy* FrontLogic() { return s_Logic; }
    static BattleServerProxy* FrontBattle() { return s_Battle; }

    void C2SGetAllGalaxyInfo();
    void C2SGetAllGalaxyDoors();
    void C2SGetGensGalaxyPorts();
    void C2SGalaxyMark(const std::vector<int32_t>& galaxyIds);
    void C2SGetMarkGalaxy();
    void C2SCostShipPrepare(int32_t value);
    void C2SRecoveryAllEnergy();
    void C2SRecoveryEnergy(int32_t amount, int32_t isFree);
    void C2SPlanetPullBack(int64_t planetSrlId);
    void C2SGensGalaxyPortSkip(int64_t fromGensPortSrlId, int64_t targetGensPortSrlId, int32_t targetGalaxyId,
                               int32_t targetStarPortId);
    void C2SChallengeMonsterMine(int64_t mineSrlId);
    void C2SChallengeMonsterMineResult(int64_t mineSrlId, int32_t result);
    void C2SGetSelfPlayerStarPort();

private:
    static inline const IMainFleetShips* s_MainFleetShips = nullptr;
    static inline LogicServerProxy* s_Logic = nullptr;
    static inline BattleServerProxy* s_Battle = nullptr;
};

}  // namespace game
