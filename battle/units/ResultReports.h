#pragma once

// The result messages of the ship-against-ship and freedom battles, each built from the
// battle's data, its registry, the fight statistics and the galaxy room's kept challenge
// replies, and sent to the logic or the battle server (ResultServers). One sender per
// message, shared by every controller that reports it. Integer `result` fields carry 1 for
// a win and 0 for a loss. A report that needs a kept reply the room does not hold is
// logged and not sent.

#include <cstdint>

namespace game {

class BattleData;
class FighterLogicColletion;

class ResultReports {
public:
    // The arena settlement view in Lua, then C2SNotifyJJCResult.
    static void SendArenaResult(bool isWin);
    static void SendFriendResult(bool isWin);
    static void SendGalaxyBattleResult(bool isWin, const BattleData& battleData);
    static void SendStarPortResult(bool isWin);
    // After the log line, which differs between the callers.
    static void SendPlanetResult(bool isWin, const char* logLine);

    static void SendNormalFreedomResult(bool isWin, const BattleData& battleData);
    static void SendUnionBossResult(const BattleData& battleData, const FighterLogicColletion* registry);
    static void SendEntrustResult(bool isWin);
    static void SendMultiPlayerResult(bool isWin, const BattleData& battleData);
    static void SendGensGalaxyPortResult(bool isWin, const BattleData& battleData,
                                         const FighterLogicColletion* registry);
    static void SendGalaxyNPCResult(bool isWin);
    static void SendGalaxyMineResult(bool isWin);
    static void SendGalaxySunMonsterResult(bool isWin, const BattleData& battleData,
                                           const FighterLogicColletion* registry);

    // What the boss of a boss fight lost: max(h0 - h, 0) and max(s, 0), with h0 the hp of
    // the first Attacker ship of the data (and a main ship when `mainOnly`), h and s the hp
    // and shield of the first registered Attacker air ship when that is a mother ship (else
    // 0). A data without such a ship gives h0 = 0 with a log.
    static void BossValues(const BattleData& battleData, const FighterLogicColletion* registry, bool mainOnly,
                           int64_t& reduceHp, int64_t& shield);
    // The local player's share of the Defense players' damage, in percent, from its ratio
    // rounded to 3 decimals (halves to even); 0 when they dealt none.
    static float DamagePercent(int64_t playerDamage, int64_t defenseDamage);
};

}  // namespace game
