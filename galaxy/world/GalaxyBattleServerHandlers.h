#pragma once

// The battle server's galaxy messages as the galaxy world answers them. The challenge
// replies run their battle's prelude on the installed battle road, keep the reply in the
// current room (where the battle's result reports find it), convert it and start the
// battle; the room, view, object, skill and energy messages go to the galaxy manager, the
// room's object managers and the player's galaxy state. A handler that needs the room and
// finds none does nothing; a reply naming a fleet, port, mine or sun the room does not hold
// is logged and changes nothing. Installed on BattleServerStub. Main thread.
//
// The definitions are split by kind: GalaxyBattleStartHandlers.cpp,
// GalaxyRoomViewHandlers.cpp, GalaxyChallengeResultHandlers.cpp, GalaxyShipHandlers.cpp.

#include "galaxy/world/IGalaxyBattleRoad.h"
#include "network/IBattleServerHandlers.h"

namespace game {

class GalaxyFleetManager;
class GalaxyNpcManager;
class GalaxyRoom;

class GalaxyBattleServerHandlers final : public IBattleServerHandlers {
public:
#define GAME_GALAXY_HANDLER_DECLARE_(Name) void On##Name(pb::Name& message) override;
    BATTLE_SERVER_GALAXY_MESSAGES(GAME_GALAXY_HANDLER_DECLARE_)
#undef GAME_GALAXY_HANDLER_DECLARE_

    // `road` must outlive its installation; null uninstalls.
    void InstallRoad(IGalaxyBattleRoad* road);

    // The process's one instance, installed on BattleServerStub with `road`.
    static GalaxyBattleServerHandlers& Install(IGalaxyBattleRoad* road);

private:
    // The road of a challenge reply, or null (logged as `handler` dropped).
    IGalaxyBattleRoad* RoadFor(const char* handler) const;
    // The prelude of a galaxy battle up to the kept reply: pause, then `keep` on the room.
    template <class Keep>
    void PauseAndKeep(IGalaxyBattleRoad& road, Keep&& keep);
    // The prelude after the kept reply: close, leave, dispose, hide.
    static void LeaveForBattle(IGalaxyBattleRoad& road);

    IGalaxyBattleRoad* m_Road = nullptr;
};

// The current room, or null; the room is "on" when it exists and its IsOn holds.
GalaxyRoom* CurrentGalaxyRoom();
GalaxyRoom* CurrentGalaxyRoomOn();
// The room's fleet and NPC managers behind its fleets, or null (a stand-in has none).
GalaxyFleetManager* RoomFleetManager(const GalaxyRoom& room);
GalaxyNpcManager* RoomNpcManager(const GalaxyRoom& room);

}  // namespace game
