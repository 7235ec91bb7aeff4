#pragma once

// The galaxy map mode: takes the player from the main screens into a galaxy room held by
// the battle server, moves between galaxies, the stellar-warfare scene and the universe
// map, pauses the room for a battle and restores it after, and leaves either to the main
// screens (the battle-server room kept for a while, GalaxyExitProcedure) or to the
// universe map. It owns the room, made at the first enter reply and kept for the process,
// and steps it with its companions once per frame. It is the galaxy objects' world and
// the scene manager's mode, and installs itself as both on Awake. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/TSingletonComponent.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "galaxy/world/GalaxyExitProcedure.h"
#include "galaxy/world/GalaxyRoom.h"
#include "galaxy/world/IGalaxySceneSeams.h"
#include "platform/tasks/Task.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_entry.pb.h"

namespace game {

class GalaxyManager final : public TSingletonComponent<GalaxyManager>,
                            public IClear,
                            public IGalaxyWorld,
                            public IGalaxySceneMode {
public:
    // How long a second StartEnterGalaxy is refused, in game seconds.
    static constexpr float ENTER_PROTECT_SECONDS = 2.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void Clear() override;

    // Entering.
    // False, with nothing sent, within the enter guard.
    bool StartEnterGalaxy(int32_t campGalaxyId);
    void Ready();
    void ResGetAllInfo(const pb::S2CGetAllGalaxyInfo& ret);
    void ReqEnterRoomFromMain();
    // The one enter request of every road into a room; Ready must have run.
    void ReqEnterRoom(int32_t tgtGalaxyId, int64_t targetGensPortSrlId, int32_t targetStarPortId, int32_t battleSunId,
                      bool backSkipGalaxy);
    void SetGalalxyRoom(const pb::ProtoBattleRoomInfo& galaxyRoom);
    void ResEnterRoom(const pb::S2CEnterGalaxyRoom& res);
    void ResGetAllDoors(const pb::S2CGetAllGalaxyDoors& ret);
    void OnEnterGalaxyScene() override;
    void RefreshRoomInfo(const pb::S2CEnterGalaxyRoom& res);
    void RefreshRoomInfo(const pb::ProtoGalaxyRoomInfo& roomInfo);

    // Switching. TransportToGalaxy answers the notice key for the caller, always empty.
    std::string TransportToGalaxy(int32_t galaxyId, int64_t targetGensPortSrlId, int32_t targetStarPortId,
                                  bool protalSkip);
    void GalaxyOneKeyTrailer(int32_t targetGalaxyId);
    void EnterStellarScene();
    void StellarSceneToGalaxy();
    tasks::Task<> EnterSelectGalaxyFactions();

    // Leaving.
    void ReqExitRoom2Main();
    void ResExitRoom(const pb::S2CExitGalaxyRoom& ret);
    void ReqExitRoom2Universal();
    void OnEnterUniverseScene() override;
    void ReqEnterRoomFromUniversal();

    // Battles.
    void Pause();
    void Resume();
    void BattleResultToGalaxy();
    void BattleResultToStellarScene();
    void OnChallangeGalaxyEnemy(const pb::S2CNotifyGalaxyBattleResult& ret);
    // The protection of a player from challenges until game time plus the global
    // "GalaxyFailGuardTime" (lost) or "MineInteractiveCD" (not lost), both milliseconds.
    void SetChallengeTime(int64_t losePlayerId, bool lose);

    // The galaxy-wide buff of the room (0: none) and the galaxies the player marked; the
    // marks post the mark-refresh event.
    void SetGalaxyBuff(int32_t buffId);
    void SetGalaxyMark(std::vector<int32_t> markGalaxyIds);

    // Display.
    bool CheckDeviceLandscape() const;
    bool CheckWidescreenDevice() const;
    // The chosen size, else the follow camera row's size of the current scene's map (0 without one).
    float RoomCameraSize() const;
    void SetRoomCameraSize(float size) { roomCameraSize = size; }
    float UniverseCameraSize() const;
    void SetUniverseCameraSize(float size) { universeCameraSize = size; }
    int64_t PlayerId() const;

    GalaxyRoom* Room() const { return m_Room.get(); }
    GalaxyExitProcedure* ExitProcedure() const { return galaxyExitProcedure.get(); }
    int32_t EnteringGalaxyId() const { return m_enteringGalaxyId; }

    // The galaxy objects' world.
    bool HasRoom() const override { return m_Room != nullptr; }
    void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>& fighterInfo) override;
    void RecreateRoomMine(const pb::ProtoGalaxyMineInfo& info) override;
    void RemoveRoomMine(int32_t mineId) override;
    // 0 until the own fleet's bag is reachable.
    int32_t GetMaxGalaxyBagLoad() const override;
    float GetChallangeTime(int64_t playerId) const override;
    CSV::CSVGalaxyBuffConfig::Ptr CurrentGalaxyBuff() const override;

    // The scene manager's mode.
    bool HasRoom() override { return m_Room != nullptr; }
    void ExitRoom(bool breakEffect) override;
    void LockRoomCamera(bool lockCamera, float cameraSize) override;

    int32_t curGalaxyId = 0;
    int32_t curSunId = 0;
    int32_t galaxyBuffId = 0;
    std::vector<int32_t> GalaxyMarkList;

private:
    void InitGalaxyRoom(const pb::S2CEnterGalaxyRoom& res);
    void switch2Galaxy(int32_t sunId);
    void switch2Universal();
    void SendC2SAddToScreen();
    // The portal effect, then the enter request when the effect played to its end.
    void PlayPortalThenEnter(int32_t galaxyId, int64_t targetGensPortSrlId, int32_t targetStarPortId);
    // The follow camera row's size of the current scene's map, 0 without one.
    static float SceneMapCameraSize();

    int32_t m_enteringGalaxyId = 0;
    int32_t m_lastGalaxyId = 0;
    bool backSkipGalaxy = false;
    int32_t campGalaxyId = 0;
    std::unique_ptr<GalaxyExitProcedure> galaxyExitProcedure;
    std::unique_ptr<GalaxyRoom> m_Room;
    float m_enterProtectTime = 0.0f;
    float roomCameraSize = 0.0f;
    float universeCameraSize = 0.0f;
    std::map<int64_t, float> challangeDict;
};

}  // namespace game
