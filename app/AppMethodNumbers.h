/*
 * Numbers that app's hook classes pass to HOTFIX_HOOK, one scoped enum for each block. Scoping
 * lets two classes share a method name: PlayBGM is 1100503 in ClientBattleViewSound and 1102001 in
 * ClientBattleGuideActions.
 */
#pragma once

// Method numbers of the patch hooks in app (docs/hotfix.md): a block of 100 per class,
// appended, never reused. The factory's creators hand out owning pointers and carry none.

#include <cstdint>

namespace game::methods {

enum class ClientBattleFieldFactory : std::int32_t {
    MonsterCoin = 1100001,
};

enum class ClientFightDataSource : std::int32_t {
    FindPlaneOwner = 1100101,
    GetBattleDurTime,
};

enum class ClientBattleFieldHooks : std::int32_t {
    // Only the first value is written and the rest count up from it, so CloseFastFightPops is
    // 1100202 and DisposeScreen 1100208. A member put in between would shift every number after
    // it.
    SendBattleCompareData = 1100201,
    CloseFastFightPops,
    SetBusBulletEnable,
    OpenScreen,
    OpenScreenWith,
    CloseScreen,
    CloseAllScreens,
    DisposeScreen,
};

enum class ClientSoundSettings : std::int32_t {
    SetSoundSwitch = 1100301,
    SetSoundVolume,
};

enum class ClientSpineCharacters : std::int32_t {
    CreatSpineInst = 1100401,
    SetAnimation,
    RecycleItem,
};

enum class ClientBattleViewSound : std::int32_t {
    PlaySound = 1100501,
    StopSoundBySrl,
    PlayBGM,
};

enum class ClientBattleGuideActions : std::int32_t {
    PlayBGM = 1102001,
    PlayCameraAnimation,
    OpenSelectPop,
    OpenDialoguePop,
    PlayPlaneSelectHint,
    CallFriendAid,
    WakeShips,
};

// The client's galaxy wiring (block 1101000-1101999).
enum class ClientBattleFieldGalaxyHooks : std::int32_t {
    // ClientBattleFieldHooks draws on this block as well as on its own, so that one class uses
    // numbers from 1100201 and from 1101001.
    PauseGalaxy = 1101001,
    DisposeGalaxySceneBattle,
    ExitGalaxyRoom,
    StopDeclareBattleSun,
};

enum class ClientGalaxyScenes : std::int32_t {
    SceneType = 1101101,
    GetBattleFieldRender,
    LockRoomCamera,
};

enum class ClientGalaxySceneScreens : std::int32_t {
    GetIsCanShow = 1101201,
    CloseUniverseView,
};

enum class ClientGalaxyBattleRoad : std::int32_t {
    PauseGalaxy = 1101501,
    CloseScreens,
    LeaveGalaxyScene,
    DisposeBattle,
    HideLuaScreen,
    Convert,
    StartFriendFight,
    StartFreedom,
    StartFastFight,
    SetBackData,
    CommonDisposeBattle,
    OpenFastFightResult,
};

}  // namespace game::methods
