/*
 * Supplies hook numbers in the same way as UiBattleMethodNumbers.h, into the same namespace, so an
 * enum name must not be defined in both headers. Each group writes its first value and lets the
 * others count up, which makes the order of names part of the numbering.
 */
#pragma once

// Method numbers of the patch hooks of the battle screens' fast-fight, bar, tutorial,
// guide-pop and multiplayer classes (docs/hotfix.md): block 1340000-1349999, 100 per
// class, appended, never reused.

#include <cstdint>

namespace game::methods {

// Runs from 1340001 to OnBattleDurTimeChanged at 1340010, so the next method added takes 1340011.
enum class BarProgressItem : std::int32_t {
    Init = 1340001,
    Clear,
    ShowBar,
    HideBar,
    ReadValues,
    HpChanged,
    ShieldChanged,
    MaxHpChanged,
    MaxShieldChanged,
    OnBattleDurTimeChanged,
};

enum class MechaCountdown : std::int32_t {
    Start = 1340101,
    Tick,
};

enum class GuideSubShipItem : std::int32_t {
    SetPlaneEnable = 1340201,
    SetIconActive,
    StartTimeDown,
    UpdateBattleDurTime,
    ItemClick,
    ShowCount,
    Dispose,
    MechaConfigId,
    Awake,
};

enum class BattleGuidePanel : std::int32_t {
    OnShow = 1340301,
    OnClose,
    StartMechaSelect,
    LevelProgressChanged,
    BattleGuideEnableMecha,
    SkipClick,
    MakeMechaItem,
};

enum class GuideSelectItem : std::int32_t {
    Awake = 1340401,
    SetItemEnable,
    OnClick,
};

enum class GuildeSelectPop : std::int32_t {
    SetGuideData = 1340501,
    OnItemClickHandler,
    PrefsKey,
};

enum class MultipPlayerItem : std::int32_t {
    SetPlayerInfo = 1340601,
    ShowDamageInfo,
    ShowDamageInfoTotal,
    SetHead,
    UnloadAsset,
};

enum class MultipPlayerItemResult : std::int32_t {
    ShowDamageInfoTotal = 1340701,
    ShowHurtInfo,
};

enum class UIMultiplayerInfo : std::int32_t {
    OnInit = 1340801,
    OnShow,
    OnClose,
    UpdateBattleDurTime,
};

enum class UIFightFastResult : std::int32_t {
    SetParam = 1340901,
    OnShow,
    OnUpdate,
    ShowLeftTIme,
    CloseUI,
    OnReplay,
    ShowRewards,
};

enum class ResultFastAirshipItem : std::int32_t {
    Update = 1341001,
    Dispose,
};

enum class FastAirshipItem : std::int32_t {
    Update = 1341101,
    Dispose,
};

enum class AirShipGroupItem : std::int32_t {
    Update = 1341201,
    Dispose,
};

enum class FightFastPlayerItem : std::int32_t {
    SetPlayerInfo = 1341301,
    Update,
    CreateShipGroupItem,
    Dispose,
};

enum class UIFightFastMain : std::int32_t {
    OnShow = 1341401,
    OnUpdate,
    OnClose,
    CloseUI,
};

enum class UIChallenge : std::int32_t {
    SetParam = 1341501,
    OnInit,
    OnShow,
    OnClose,
    Challenge,
};

// Lies outside the block named at the top, so look beyond 1349999 before giving out a number near
// it. The enumerator may repeat its enum's name because the enum is scoped.
enum class OneDecimalText : std::int32_t {
    OneDecimalText = 1362001,
};

// Takes the hundred after OneDecimalText; the next one, 1362201, is already used by
// LootDropDisplay in UiBattleMethodNumbers4.h.
enum class NodeLookup : std::int32_t {
    CloneRow = 1362101,
};

}  // namespace game::methods
