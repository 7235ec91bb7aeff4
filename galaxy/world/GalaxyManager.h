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
#include <optional>
#include <string>
#include <vector>

#include "config/tables/CSVGalaxyBuffConfig.h"
#include "config/tables/CSVStarEventConfig.h"
#include "core/boot/TSingletonComponent.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "galaxy/world/IGalaxySceneSeams.h"
#include "galaxy/world/IGalaxyTaskCommands.h"
#include "network/C2SNet.h"
#include "platform/engine/math/Vector2.h"
#include "platform/lua/Ref.h"
#include "platform/tasks/Task.h"

namespace game::pb {
class ProtoBattleRoomInfo;
class ProtoGalaxyRoomInfo;
class ProtoPlayerStarPortInfo;
class ProtoShipEnergyInfo;
class ProtoStarPortGensInfo;
class S2CBattleSunFinished;
class S2CBattleSunMonsterChange;
class S2CChallengeMonsterMineResult;
class S2CEnterGalaxyRoom;
class S2CExitGalaxyRoom;
class S2CGalaxyNPCChallengeResult;
class S2CGetAllGalaxyDoors;
class S2CGetAllGalaxyInfo;
class S2CNotifyGalaxyBattleResult;
class S2CStarPortGensChallengeResult;
class S2CStarPortGensChange;
class S2CStartBattleSun;
}  // namespace game::pb

namespace game {

enum class ESkillBuffType : std::int32_t;
enum class GalaxyTaskType : std::int32_t;
class FloydShortestPath;
class GalaxyBuffComp;
class GalaxyExitProcedure;
class GalaxyFleetMain;
class GalaxyFleetManager;
class GalaxyFollow;
class GalaxyRoom;
class GalaxyRunMgr;
class GalaxySceneBuff;
class GalaxyTask;
class GalaxyTaskMgr;

class GalaxyManager final : public TSingletonComponent<GalaxyManager>,
                            public IClear,
                            public IGalaxyWorld,
                            public IGalaxySceneMode,
                            public IMainFleetShips,
                            public IGalaxyTaskCommands {
public:
    // How long a second StartEnterGalaxy is refused, in game seconds.
    static constexpr float ENTER_PROTECT_SECONDS = 2.0f;

    // Out of line: the companions, the room and the exit are only declared here.
    GalaxyManager();
    ~GalaxyManager() override;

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

    // Opens the star-port shop of that port ("star/galaxyShopPop") without waiting for it;
    // called from Lua. Nothing while no screen registered the shop.
    void OpenGalaxyShopPop(int32_t portID);
    // Go-to commands: the own ship to an object of this galaxy, or a run to another one.
    void GotoPort(int32_t portId, int32_t targetGalaxyId) override;
    void GotoGensGalaxyPort(int64_t slrId) override;
    void GotoPlayerPort(int64_t slrId) override;
    void GotoPortal(int32_t portalId);
    void GotoSun(int32_t sunId);
    void GotoSunById(int32_t sunId, int32_t targetGalaxyId) override;
    void GotoPlanet(int64_t slrId);
    void GotoPlanetById(int32_t planetId, int32_t targetGalaxyId);
    void GotoMine(int32_t mineId, int32_t targetGalaxyId) override;
    void GotoTargetGalaxy(int32_t targetGalaxyId) override;
    void SetAutoRunto(int32_t tgtGalaxyId, engine::Vector2 tgtCoord);

    // Tasks.
    // False, with nothing started, within the enter guard; otherwise the errand of that
    // kind starts from the current galaxy (false, logged, for a kind without one).
    bool DoTask(GalaxyTaskType taskType, int64_t tarObjectId, int32_t tarGalaxyId);
    // The ring task of that id becomes current: GalaxyTaskRefreshShow, then Task.Init.
    void SetTask(int32_t taskId);
    // The ring task runs when it has a row.
    void GotoFinishTask();
    void SetCurrTaskId(int32_t taskId);

    // Marks.
    void AddGalaxyMark(int32_t galaxyId);
    void RemoveGalaxyMark(int32_t galaxyId);
    void SetGalaxyMark(const std::vector<int32_t>& data);

    // Ports.
    void ChallengePort(int32_t portId);
    void DefendPort(int32_t portId);
    void GetGalaxyDefendInfo();
    void GetSelfPlayerStarPort();
    void StartChallengeGensPort(int64_t srlId);
    void PlaceGalaxyPortReq(int64_t galaxyPortSrlId, int32_t portId);
    void PlacePlayerPort(int64_t srlId);
    bool CheckCanPlaceGensGalaxyPort();
    bool CheckNewGensGalaxyPortExist();
    void PlaceNewGensPort(const pb::ProtoStarPortGensInfo& data);
    void PlacePlayerPort(const pb::ProtoPlayerStarPortInfo& data);
    void RecycleGensPort(int64_t srlId);
    void UpdateGensPortData(const pb::ProtoStarPortGensInfo& data);
    void GensPortTransportSkip(int32_t fromGensPortSrlId, int64_t targetGensPortSrlId, int32_t targetGalaxyId,
                               int32_t targetStarPortId);

    // Battle suns.
    void DeclareStellar();
    void DecalareInStellar(const pb::S2CStartBattleSun& ret);
    void StellarBattleSunFinished(const pb::S2CBattleSunFinished& ret);
    void OnBattleSunMonsterChange(const pb::S2CBattleSunMonsterChange& proto);

    // Fight results that protect a player (the battle server's replies).
    void SetChallengeLose(bool lose);
    void OnGalaxyNpcChallengeResult(const pb::S2CGalaxyNPCChallengeResult& ret);
    void OnChallengeMonsterMineResult(const pb::S2CChallengeMonsterMineResult& ret);
    void OnStarPortGensChallengeResult(const pb::S2CStarPortGensChallengeResult& ret);
    void OnStarPortGensChange(const pb::S2CStarPortGensChange& ret);

    // The own fleet's skills and figures; 0, false or (0, 0) outside an entered room.
    void MainShipAddNewPassiveSkill(int32_t skillId, int32_t level);
    void MainShipUpgradePassiveSkill(int32_t skillId, int32_t newLevel);
    int32_t GetGalaxySkillBuffValue(int32_t buffType, int32_t conditionValue = 0) const;
    static int32_t ESkillBuffTypeValue(ESkillBuffType buffType);
    int32_t GetMiningTimeReducePer() const;
    int32_t GetMiningTimeAddPer() const;
    void ChangeGalaxyRing(int64_t playerId, int32_t ringId);
    engine::Vector2 GetMainShipPos() const;
    engine::Vector2 GetMainShipDir() const;
    float GetMainShipAngle() const;
    bool IsEnergyEnough() const;
    std::vector<pb::ProtoShipEnergyInfo> GetMyTotalShipEnergyData() const;
    int32_t GetCurGalaxyBagLoad() const;

    // Routes.
    std::vector<int32_t> GalaxyFindPath(int32_t srcGalaxyId, int32_t targetGalaxyId) const override;
    int32_t FindGensPortPathDistance(int32_t srcGalaxyId, int32_t targetGalaxyId) const;
    using TransPaths = std::map<int32_t, std::vector<int32_t>>;
    TransPaths GetTotalGensPortTransPath() const;

    // Follow.
    void CancelFollow();
    bool CheckInviteDistance(int64_t playerId) const;
    bool CheckFollowingLevel(int64_t playerId) const;
    bool CheckFollowPlayers() const;
    bool CheckFollowLeader() const;

    // The Lua models the compiled side asks.
    void SetPlayerData(const lua::Table& table);
    void SetUnionModelLuaTable(const lua::Table& table);
    void SetGalaxyPortModelLuaTable(const lua::Table& table);
    void SetGalaxySkillModelLuaTable(const lua::Table& table);
    int32_t GetCurrencyNum(int32_t ID);
    bool CheckUnionAuthority(int32_t unionOpRight);

    lua::Table playerModel;
    lua::Table unionModelLua;
    lua::Table galaxyPortModelLua;
    lua::Table galaxySkillModelLua;

    // Display.
    bool CheckDeviceLandscape() const;
    bool CheckWidescreenDevice() const;
    // The chosen size, else the follow camera row's size of the current scene's map (0 without one).
    float RoomCameraSize() const;
    void SetRoomCameraSize(float size) { roomCameraSize = size; }
    float UniverseCameraSize() const;
    void SetUniverseCameraSize(float size) { universeCameraSize = size; }
    int64_t PlayerId() const;

    // The galaxy-wide buff of the room, made on the first call; an id without a row
    // switches it off.
    void SetGalaxyBuff(int32_t buffId);
    // The scene buff's row while the galaxy scene is shown, else null.
    CSV::CSVGalaxyBuffConfig::Ptr GalaxyBuffConfig() const;
    GalaxySceneBuff* SceneBuff() const { return mGalaxySceneBuff.get(); }

    GalaxyRoom* Room() const { return m_Room.get(); }
    GalaxyExitProcedure* ExitProcedure() const { return galaxyExitProcedure.get(); }
    int32_t EnteringGalaxyId() const { return m_enteringGalaxyId; }

    // The galaxy objects' world.
    bool HasRoom() const override { return m_Room != nullptr; }
    void ResetRoomFighterInfo(const std::shared_ptr<pb::ProtoFighterInfo>& fighterInfo) override;
    void RecreateRoomMine(const pb::ProtoGalaxyMineInfo& info) override;
    void RemoveRoomMine(int32_t mineId) override;
    int32_t GetMaxGalaxyBagLoad() const override;
    float GetChallangeTime(int64_t playerId) const override;
    std::optional<int32_t> FleetMainShipStatus(int64_t playerId) const override;
    bool CheckSelfFleetBuffExist(int32_t buffType) const override;
    bool CheckOtherFleetBuffExist(int64_t playerId, int32_t buffType) const override;
    int32_t CurrentSunId() const override;
    void RefreshRoomMineDayData() override;
    void TickRoomMineMove() override;
    GalaxyMineManager* RoomMines() const override;
    GalaxyPlanetManager* RoomPlanets() const override;
    std::optional<engine::Vector2> FleetMainShipTop(int64_t playerId) const override;
    std::optional<int32_t> RoomGalaxyId() const override;
    // The current ring task's id, -1 for none, and its row (Task.Conf).
    int32_t CurrTaskId() const override;
    CSV::CSVStarEventConfig::Ptr CurrTaskConf() const override;
    int64_t FollowLeaderPlayerId() const override;
    void OpenCancelFollowTip() override;
    // The galaxy scene's camera takes (true) or drops its view-buffed default view.
    void BuffChangeDefaultCameraSetting(bool buffed) override;
    // The serials of the own fleet's battle ships (the requests' IMainFleetShips).
    std::optional<std::vector<int64_t>> MainFleetShipSrls() const override;

    // The own fleet's bag grids (its GetMaxGalaxyBagGridNum), 0 without one.
    int32_t GetMaxGalaxyBagItemGridNum() const;
    CSV::CSVGalaxyBuffConfig::Ptr CurrentGalaxyBuff() const override;
    float GetBuffValue(int32_t buffType, float value) const override;

    // The scene manager's mode.
    bool HasRoom() override { return m_Room != nullptr; }
    void ExitRoom(bool breakEffect) override;
    void LockRoomCamera(bool lockCamera, float cameraSize) override;

    int32_t curGalaxyId = 0;
    int32_t curSunId = 0;

private:
    struct Companions;
    // Holds the companions the references below name; declared before them, so it is made first.
    std::unique_ptr<Companions> m_Companions;

public:
    // The companions, made in this order and never replaced.
    GalaxyTask& Task;
    GalaxyRunMgr& RunMgr;
    FloydShortestPath& FloydFindPathMgr;
    GalaxyTaskMgr& galaxyTaskMgr;
    GalaxyBuffComp& galaxyBuffComp;
    GalaxyFollow& galaxyFollow;
    std::vector<int32_t> GalaxyMarkList;

private:
    // The enter guard runs: set, and the game time still below its end.
    bool IsEnterGuarded() const;
    void InitGalaxyRoom(const pb::S2CEnterGalaxyRoom& res);
    void switch2Galaxy(int32_t sunId);
    void switch2Universal();
    void SendC2SAddToScreen();
    // The own fleet takes the passive skills that the Lua skill model lists as unlocked.
    void loadAllUnlockedSkill();
    // The portal effect, then the enter request when the effect played to its end.
    void PlayPortalThenEnter(int32_t galaxyId, int64_t targetGensPortSrlId, int32_t targetStarPortId);
    // The follow camera row's size of the current scene's map, 0 without one.
    static float SceneMapCameraSize();
    // A go-to: a run to `targetGalaxyId` at `remote` when that is another galaxy, else an
    // auto-move of the own ship to `local` stopping below `sqrDistance`; RunFindPath is
    // posted after the move starts, or before it with `announceFirst` (the mines' order).
    void GoTo(int32_t targetGalaxyId, engine::Vector2 local, float sqrDistance, engine::Vector2 remote,
              const std::string& text, bool announceFirst = false);
    // Places a union port (`gensPortId` set) or a player port at the own ship.
    void PlacePortAtShip(int64_t srlId, std::optional<int32_t> gensPortId);
    // The room's fleet manager, null without a room or its fleets.
    GalaxyFleetManager* FleetManager() const;
    // The own fleet of an entered room (room on, own ship present), else null.
    GalaxyFleetMain* OwnFleet() const;

    int32_t m_enteringGalaxyId = 0;
    int32_t m_lastGalaxyId = 0;
    bool backSkipGalaxy = false;
    int32_t campGalaxyId = 0;
    std::unique_ptr<GalaxyExitProcedure> galaxyExitProcedure;
    std::unique_ptr<GalaxyRoom> m_Room;
    float m_enterProtectTime = 0.0f;
    int32_t m_CurrTaskId = -1;
    float roomCameraSize = 0.0f;
    float universeCameraSize = 0.0f;
    std::map<int64_t, float> challangeDict;
    lua::Function getCurrencyNum;
    lua::Function getCheckUnionAuthority;
    lua::Function getCheckPlaceNewPortExit;
    lua::Function getGalaxyPassiveSkillList;
    std::unique_ptr<GalaxySceneBuff> mGalaxySceneBuff;
};

}  // namespace game
