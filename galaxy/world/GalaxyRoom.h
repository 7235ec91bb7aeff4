#pragma once

// One galaxy room on the client: the galaxy's design row, the room record of the last
// enter reply, the gate table of all galaxies (parsed once) and the object managers. The
// galaxy manager makes one room at its first enter reply and refills it on every later
// one. Enter turns the managers on, Exit off; Pause and Resume bracket a battle; Update
// ticks them each frame while not paused and while the own ship exists. Every operation
// that reaches all managers walks them in their fixed order: fleets, star ports, union
// ports, gates, statics, mines, nebulas, planets, rock belts, suns, NPC fleets, sun
// monsters, player star ports. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "battle/units/IGalaxyRoomChallenges.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "galaxy/objects/IGalaxyRoom.h"
#include "galaxy/world/IGalaxyRoomFleets.h"
#include "platform/engine/math/Vector2.h"
#include "protocol/messages/galaxy_entry.pb.h"

namespace game {

// The object managers are only declared here: a user of one includes its header.
class GalaxyDoors;
class GalaxyMineManager;
class GalaxyNebulaManager;
class GalaxyPlanetManager;
class GalaxyPortManager;
class GalaxyPortalManager;
class GalaxyRockbeltManager;
class GalaxyStaticManager;
class GalaxySunManager;
class GensGalaxyPortManager;
class PlayerStarPortManager;
class SunMonsterManager;

class GalaxyRoom final : public IGalaxyRoom, public IGalaxyRoomChallenges {
public:
    GalaxyRoom();
    ~GalaxyRoom() override;
    GalaxyRoom(const GalaxyRoom&) = delete;
    GalaxyRoom& operator=(const GalaxyRoom&) = delete;

    // The fleet and NPC-fleet managers of the rooms made from now on; empty makers leave
    // a room without them.
    static void InstallFleetMakers(GalaxyFleetsMaker fleets, GalaxyNpcsMaker npcs);

    // Makes the gate table and the managers.
    void Init();
    // Refills the room record from a full enter reply, then the mines' day data.
    void InitRoomData(const pb::S2CEnterGalaxyRoom& res);
    // The galaxy's row; a null row is logged and kept (the next Enter shows what it can).
    void SetConf(CSV::CSVGalaxyConfig::Ptr conf);
    void Enter();
    void Exit(bool breakEffect);
    void Pause();
    void Resume();
    void Update();
    void Refresh();
    // The scene of a room that stayed on was rebuilt: selection marks and the notice go.
    void OnViewOpen();
    void RefreshRoomData(const pb::ProtoGalaxyRoomInfo& roomInfo);
    void RefreshRoomData(const pb::S2CEnterGalaxyRoom& res);
    // Keeps the own record and lets the mines recompute the day's counts from it.
    void ResetMyFinghtInfo(std::shared_ptr<pb::ProtoFighterInfo> fighterInfo);

    // The follow camera of the galaxy scene on the own ship; nothing without a scene or ship.
    void InitGalaxyCamera();
    void InitUniversal();
    void InitUniversalCamera();
    void UniversalLocate();
    // Does nothing: the camera-size controls call it on every change.
    void LockCamera(bool lockCamera, float cameraSize);
    // True when `pos` lies outside the protect distance of every star port, planet, union
    // port, gate, sun and player star port; asks in that order and stops at the first no.
    bool CheckSafeDistanceForGensPort(engine::Vector2 pos) const;

    // What the object managers ask of their room.
    IGalaxyMapShip* Fighter() const override { return OwnShip(); }
    const GalaxyRoomInfo* RoomData() const override { return GalaxyRoomData.get(); }
    // The own fleet's value of that buff type at condition 0; 0 without the fleet.
    float OwnFleetExtraSkillBuffValue(std::int32_t buffType) const override;
    std::vector<pb::ProtoGalaxyDoorInfo> Doors() const override;

    // The challenge replies kept for the fight in progress.
    const pb::S2CStarPortChallenge* s2CStarPortChallenge() const override { return Kept(starPortChallenge); }
    const pb::S2CGalaxyPlanetChallenge* s2CGalaxyPlanetChallenge() const override { return Kept(planetChallenge); }
    const pb::S2CChallengeEntrustChapter* s2CChallengeEntrustChapter() const override { return Kept(entrustChallenge); }
    const pb::S2CStarPortGensChallenge* s2CStarPortGensChallenge() const override { return Kept(gensPortChallenge); }
    const pb::S2CGalaxyNPCChallenge* s2CGalaxyNPCChallenge() const override { return Kept(npcChallenge); }
    const pb::S2CChallengeMonsterMine* s2CChallengeMonsterMine() const override { return Kept(mineChallenge); }

    IGalaxyOwnShip* OwnShip() const;
    // The gate table of all galaxies (the design's `Doors`); null before Init.
    GalaxyDoors* DoorTable() const { return m_Doors.get(); }
    int32_t GalaxyId() const { return Conf ? Conf->iGalaxyID : 0; }

    std::shared_ptr<GalaxyRoomInfo> GalaxyRoomData;
    CSV::CSVGalaxyConfig::Ptr Conf;
    bool IsPaused = false;
    bool IsOn = false;
    std::unique_ptr<IGalaxyRoomFleets> Fleets;
    std::unique_ptr<GalaxyPortManager> Ports;
    std::unique_ptr<GensGalaxyPortManager> GensPorts;
    std::unique_ptr<GalaxyPortalManager> Portals;
    std::unique_ptr<GalaxyStaticManager> Statics;
    std::unique_ptr<GalaxyMineManager> Mines;
    std::unique_ptr<GalaxyNebulaManager> Nebulas;
    std::unique_ptr<GalaxyPlanetManager> Planets;
    std::unique_ptr<GalaxyRockbeltManager> Rockbelts;
    std::unique_ptr<GalaxySunManager> Suns;
    std::unique_ptr<IGalaxyRoomNpcs> Npcs;
    std::unique_ptr<SunMonsterManager> sunMonsters;
    std::unique_ptr<PlayerStarPortManager> playerPorts;
    // From a galaxy fight's result notice until the player is back in the galaxy.
    bool LockRoom = false;

    std::optional<pb::S2CStarPortChallenge> starPortChallenge;
    std::optional<pb::S2CGalaxyPlanetChallenge> planetChallenge;
    std::optional<pb::S2CChallengeEntrustChapter> entrustChallenge;
    std::optional<pb::S2CStarPortGensChallenge> gensPortChallenge;
    std::optional<pb::S2CGalaxyNPCChallenge> npcChallenge;
    std::optional<pb::S2CChallengeMonsterMine> mineChallenge;

private:
    template <class T>
    static const T* Kept(const std::optional<T>& kept) {
        return kept ? &*kept : nullptr;
    }
    // Closes the three object pop-ups of the player state.
    static void CloseObjectPops();

    std::unique_ptr<GalaxyDoors> m_Doors;
    std::vector<IGalaxyBaseManager*> mgrs;
};

}  // namespace game
