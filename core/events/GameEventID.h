/*
 * Expands a single macro table into the enum here and into the name table and order check of
 * GameEventID.cpp, so a row added once reaches all three. GameEventCenter uses the values directly
 * as array indices, and GameEventIDCount sizes both its array and the name table. That is why the
 * values have to run from 0 without gaps. The count is kept by hand and compared with the table
 * when GameEventID.cpp is compiled.
 */
#pragma once

// The ids of the game's events. One table below gives every id its name and value.

#include <cstdint>
#include <string_view>

namespace game {

// Each row calls X with a name and a value; the user passes a macro that picks what it needs and
// undefines it afterwards. A new row goes at the end with the next value, now 128, the row before
// it gets a trailing backslash, and GameEventIDCount rises to 129. A row inserted in the middle
// renumbers all rows after it, which changes their meaning wherever an id is held as a plain
// number. The spelling matters as well: it is both the enum member and the text that ToString
// returns.
#define GAME_EVENT_IDS(X)                 \
    X(None, 0)                            \
    X(RemoveRenderObject, 1)              \
    X(DisconnectBattleServer, 2)          \
    X(IsExitGame, 3)                      \
    X(HotUpdateFinish, 4)                 \
    X(RepairFinish, 5)                    \
    X(CheckResProgress, 6)                \
    X(DownLoadResProgress, 7)             \
    X(CopyStream2PersistentProgress, 8)   \
    X(UpdaterStateChanged, 9)             \
    X(AirShipUpLevel, 10)                 \
    X(AirShipBirth, 11)                   \
    X(AirShipDead, 12)                    \
    X(MonsterDead, 13)                    \
    X(PlaneDead, 14)                      \
    X(MonsterHpChanged, 15)               \
    X(MonsterShieldChanged, 16)           \
    X(MonsterBuffShieldChanged, 17)       \
    X(BossBron, 18)                       \
    X(BossDead, 19)                       \
    X(AirShipViewChanged, 20)             \
    X(AirShipHpChanged, 21)               \
    X(AirShipMaxHpChanged, 22)            \
    X(AirShipShieldChanged, 23)           \
    X(AirShipBuffShieldChanged, 24)       \
    X(AirShipMaxShieldChanged, 25)        \
    X(BattleSPChange, 26)                 \
    X(BattleCoinChange, 27)               \
    X(RoundStart, 28)                     \
    X(BulletTargetChanged, 29)            \
    X(SuperWeaponDead, 30)                \
    X(MechaHpChanged, 31)                 \
    X(MechaShieldChanged, 32)             \
    X(KillTarget, 33)                     \
    X(CbaHitOutTimeChanged, 34)           \
    X(PlaneSortie, 35)                    \
    X(ShowSelectMechaCards, 36)           \
    X(MechaCardTakeEffect, 37)            \
    X(CannonUnlock, 38)                   \
    X(UpdateBattleDurTime, 39)            \
    X(CardUnlockCannon, 40)               \
    X(AidProgressChanged, 41)             \
    X(AidNumChanged, 42)                  \
    X(MechaDamageChanged, 43)             \
    X(ShipDamageChanged, 44)              \
    X(CannonDamageChanged, 45)            \
    X(TotalKillCountChanged, 46)          \
    X(AirShipPVEBattleEnd, 47)            \
    X(AirShipPVPBattleEnd, 48)            \
    X(FreedomBattleEnd, 49)               \
    X(UsedCard, 50)                       \
    X(RefreshShowSelecMechatCards, 51)    \
    X(SelectedMechaCard, 52)              \
    X(SelectedAirship, 53)                \
    X(LevelProgressChanged, 54)           \
    X(BattleGuideEnableMecha, 55)         \
    X(NpcBattleShow, 56)                  \
    X(PlayerBattleShow, 57)               \
    X(GalaxyBattleShow, 58)               \
    X(GensGalaxyBattleShow, 59)           \
    X(GalaxyProtalShow, 60)               \
    X(GalaxyTaskRefreshShow, 61)          \
    X(GalaxyOreShow, 62)                  \
    X(GalaxyEventShow, 63)                \
    X(GalaxyEnd, 64)                      \
    X(UniversalEnd, 65)                   \
    X(ChallengePlayerOpen, 66)            \
    X(ChallengePlayerClose, 67)           \
    X(ChallengePortOpen, 68)              \
    X(ChallengePortClose, 69)             \
    X(NpcBattleHide, 70)                  \
    X(PlayerBattleHide, 71)               \
    X(GalaxyBattleHide, 72)               \
    X(GensGalaxyBattleHide, 73)           \
    X(GalaxyProtalHide, 74)               \
    X(GalaxyOreHide, 75)                  \
    X(GalaxyEventHide, 76)                \
    X(RefreshBranching, 77)               \
    X(RefreshEnergy, 78)                  \
    X(RefreshSelectShow, 79)              \
    X(RefreshProtShopDesShow, 80)         \
    X(RefreshProtShopOpenOrCloseShow, 81) \
    X(GalaxyPortAddShip, 82)              \
    X(GalaxyPortDelShip, 83)              \
    X(GalaxyPortAddNpc, 84)               \
    X(GalaxyPortDelNpc, 85)               \
    X(SunMonsterAdd, 86)                  \
    X(SunMonsterRemove, 87)               \
    X(SunMonsterSync, 88)                 \
    X(GalaxyMineDel, 89)                  \
    X(FollowCameraSizeChanged, 90)        \
    X(StartPlayPortalMoveEffect, 91)      \
    X(BreakPlayPortalMoveEffect, 92)      \
    X(HideGalaxyBuyShop, 93)              \
    X(OpenGalaxyShopID, 94)               \
    X(RefreshGalaxyBagShow, 95)           \
    X(RefreshOreShow, 96)                 \
    X(ResetOreShow, 97)                   \
    X(SetGalaxyNameActive, 98)            \
    X(SetConstellationNameActive, 99)     \
    X(SetUnionNameActive, 100)            \
    X(GalaxyPlanetShow, 101)              \
    X(GalaxyPlanetHide, 102)              \
    X(DungeonTime, 103)                   \
    X(LockCameraChanged, 104)             \
    X(Switch2Universal, 105)              \
    X(Switch2Galaxy, 106)                 \
    X(RefreshGensGalaxyPort, 107)         \
    X(GalaxyBackToMain, 108)              \
    X(UpdateGalaxySkill, 109)             \
    X(GalaxyPortInfo, 110)                \
    X(AirShipDeadCic, 111)                \
    X(SwitchGalaxyCompleted, 112)         \
    X(RunFindPathCompleted, 113)          \
    X(RunFindPath, 114)                   \
    X(RunFindPathCancel, 115)             \
    X(GalaxySunGensCompleted, 116)        \
    X(PlayerStarPortAdd, 117)             \
    X(PlayerStarPortRemove, 118)          \
    X(PlayerStarPortSync, 119)            \
    X(FollowCancel, 120)                  \
    X(FollowTip, 121)                     \
    X(DisconnecFollow, 122)               \
    X(OnS2CGetGensGalaxyPorts, 123)       \
    X(OnS2CGetSelfPlayerStarPort, 124)    \
    X(GalaxyMarkRefresh, 125)             \
    X(StartDeclareBattle, 126)            \
    X(StopDeclareBattle, 127)

// The fixed underlying type lets any int32_t be cast to GameEventID, even a number without a
// member. GameEventCenter allows for that by comparing the value as unsigned with the count: 127
// uses its array, while 128 and -1 (4294967295 as unsigned) go to its dictionary. None is an
// ordinary member here, so it has an array slot too.
enum class GameEventID : int32_t {
// Uses both columns: the row X(RoundStart, 28) becomes the member RoundStart = 28.
#define GAME_EVENT_ID_MEMBER(name, value) name = value,
    GAME_EVENT_IDS(GAME_EVENT_ID_MEMBER)
#undef GAME_EVENT_ID_MEMBER
};

// One more than the last value, 127, since numbering starts at 0. It is a plain int outside the
// enum, so it can size arrays and bound an index without becoming an event id itself. Change it
// together with the table: if the two disagree, GameEventID.cpp does not compile.
inline constexpr int GameEventIDCount = 128;

// The member's name, or "" for a value that names no member.
std::string_view ToString(GameEventID id);

}  // namespace game
