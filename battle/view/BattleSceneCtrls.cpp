/*
 * Sets up the scene of a chapter level, a ranked match or a free battle: each Init settles which
 * map to load and awaits InitScene with it. The two controllers with a dungeon ID then choose
 * between map music and level music by the level's barrier type. Their PlayMapBgm overrides take
 * no level argument, so they look the type up again through AirShipBattleMgr's current dungeon,
 * which has to be the one given to Init for both choices to agree.
 */
#include "battle/view/BattleSceneCtrls.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleSceneMethodNumbers.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/SceneRows.h"
#include "config/tables/CSVFreedomBattleDungeon.h"
#include "config/tables/CSVRankConfig.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/bundle/Material.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

constexpr int32_t NO_MUSIC_BARRIER = 4;
constexpr int32_t LEVEL_MUSIC_BARRIER = 3;

// The barrier type of the current battle's level; nullopt without its row.
std::optional<int32_t> CurrentBarrierType() {
    // Looked up afresh on each call, so the answer follows the battle manager's dungeon and not
    // the ID an Init was given.
    const CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(AirShipBattleMgr::Instance().DungeonID());
    return level ? std::optional<int32_t>(level->iBarrierType) : std::nullopt;
}

}  // namespace

// The row is fetched before the first suspension and its shared pointer lives in the coroutine
// frame, so it is still valid after the load.
tasks::Task<> PVESceneCtrl::Init(int32_t dungeonID, tasks::CancellationToken token) {
    const CSV::CSVLevelDataConfig::Ptr levelConfig = RequireSceneRow<CSV::CSVLevelDataConfig>(dungeonID);
    co_await InitScene(levelConfig->iRoomId, token);
    // A load cancelled while it was awaited must not go on to touch the background or start the
    // level's music.
    if (token.IsCancellationRequested()) co_return;
    InitBgSpeed(*levelConfig);
    PlayLevelBgm(*levelConfig);
}

void PVESceneCtrl::InitBgSpeed(const CSV::CSVLevelDataConfig& levelConfig) {
    HOTFIX_HOOK(methods::PVESceneCtrl::InitBgSpeed, void, this, levelConfig);
    const std::optional<std::vector<float>>& speeds = levelConfig.fListBackgroundSpeed;
    engine::GameObject* background = go_SceneBg.get();
    if (!speeds || speeds->size() != 2 || background == nullptr) return;
    // Speed 0 goes to child 0 and speed 1 to child 1; a missing child, sprite or material skips
    // that part alone.
    for (int32_t child = 0; child < 2; ++child) {
        engine::Transform* part = background->transform()->GetChild(child);
        auto* sprite = part != nullptr ? part->GetComponent<engine::SpriteRenderer>() : nullptr;
        engine::Material* material = sprite != nullptr ? sprite->sharedMaterial() : nullptr;
        // The shared material is changed, so the value reaches whatever else is drawn with that
        // material.
        if (material != nullptr) material->SetFloat("_Noies1Param3", (*speeds)[static_cast<size_t>(child)]);
    }
}

void PVESceneCtrl::PlayLevelBgm(const CSV::CSVLevelDataConfig& levelConfig) {
    HOTFIX_HOOK(methods::PVESceneCtrl::PlayLevelBgm, void, this, levelConfig);
    if (levelConfig.iBarrierType == NO_MUSIC_BARRIER || levelConfig.iBgmID <= 0) return;
    BattleViewServices::Sound().PlayBGM(levelConfig.iBgmID);
}

void PVESceneCtrl::PlayMapBgm() {
    HOTFIX_HOOK(methods::PVESceneCtrl::PlayMapBgm, void, this);
    const std::optional<int32_t> barrier = CurrentBarrierType();
    // Without a level row the map's music stays off too, as it does for type 4.
    if (barrier && *barrier != NO_MUSIC_BARRIER) SceneCtrlBase::PlayMapBgm();
}

tasks::Task<> PVPSceneCtrl::Init(tasks::CancellationToken token) { co_await InitScene(PickMapId(), token); }

int32_t PVPSceneCtrl::PickMapId() {
    HOTFIX_HOOK(methods::PVPSceneCtrl::PickMapId, int32_t, this);
    AirShipBattleMgr& battle = AirShipBattleMgr::Instance();
    const CSV::CSVRankConfig::Ptr rank =
        CSV::CSVRankConfig::GetConfigByTypeAndRank(battle.PVPFightType(), battle.MyPVPRank());
    // A missing row, a missing list and an empty list all end here, so the draw below has at least
    // one map.
    if (rank == nullptr || !rank->iListMapId || rank->iListMapId->empty()) {
        throw KeyNotFoundException("CSVRankConfig has no map for fight type " + std::to_string(battle.PVPFightType()) +
                                   " and rank " + std::to_string(battle.MyPVPRank()) +
                                   "; the battle scene cannot load");
    }
    const std::vector<int32_t>& maps = *rank->iListMapId;
    // The size is the upper bound, so this relies on Range excluding it: three maps give index 0,
    // 1 or 2.
    return maps[static_cast<size_t>(engine::Random::Range(0, static_cast<int32_t>(maps.size())))];
}

tasks::Task<> FreedomSceneCtrl::Init(int32_t dungeonID, int32_t freeBattleId, tasks::CancellationToken token) {
    const CSV::CSVLevelDataConfig::Ptr levelConfig = RequireSceneRow<CSV::CSVLevelDataConfig>(dungeonID);
    // An ID of 0 or less counts as not given: 0 takes the level's iFreeBattleId, 7 stays 7.
    const int32_t freeBattle = freeBattleId < 1 ? levelConfig->iFreeBattleId : freeBattleId;
    const CSV::CSVFreedomBattleDungeon::Ptr dungeon = RequireSceneRow<CSV::CSVFreedomBattleDungeon>(freeBattle);
    co_await InitScene(dungeon->iRoomId, token);
    PlayLevelBgm(*levelConfig);
}

void FreedomSceneCtrl::PlayLevelBgm(const CSV::CSVLevelDataConfig& levelConfig) {
    HOTFIX_HOOK(methods::FreedomSceneCtrl::PlayLevelBgm, void, this, levelConfig);
    // The mirror of PlayMapBgm below: type 3 gets the level's track and no map music, another type
    // the reverse.
    if (levelConfig.iBarrierType == LEVEL_MUSIC_BARRIER && levelConfig.iBgmID > 0) {
        BattleViewServices::Sound().PlayBGM(levelConfig.iBgmID);
    }
}

void FreedomSceneCtrl::PlayMapBgm() {
    HOTFIX_HOOK(methods::FreedomSceneCtrl::PlayMapBgm, void, this);
    const std::optional<int32_t> barrier = CurrentBarrierType();
    // An unknown level type plays nothing, since neither rule can be applied.
    if (barrier && *barrier != LEVEL_MUSIC_BARRIER) SceneCtrlBase::PlayMapBgm();
}

}  // namespace game
