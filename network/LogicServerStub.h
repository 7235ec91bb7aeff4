#pragma once

#include "network/ILogicBattleHandlers.h"
#include "network/ILogicGalaxyHandlers.h"
#include "network/LogicServerStub_Base.h"

namespace game {

// The compiled handlers of the logic server's messages; a message whose
// handler is not overridden here is left to the Lua scripts. The battle
// messages go to the installed battle handlers; without them they are logged
// and dropped; the galaxy messages go to the installed galaxy handlers in the
// same way. The settlement result and the carried galaxy skills keep the
// base's empty handlers.
class LogicServerStub : public LogicServerStub_Base {
public:
    // `handlers` must outlive its installation; null uninstalls.
    static void InstallBattleHandlers(ILogicBattleHandlers* handlers) { s_BattleHandlers = handlers; }
    static ILogicBattleHandlers* BattleHandlers() { return s_BattleHandlers; }
    static void InstallGalaxyHandlers(ILogicGalaxyHandlers* handlers) { s_GalaxyHandlers = handlers; }
    static ILogicGalaxyHandlers* GalaxyHandlers() { return s_GalaxyHandlers; }

    void OnS2CEnterFight(int32_t code, pb::S2CEnterFight& message) override;
    void OnS2CEnterDungeon(int32_t code, pb::S2CEnterDungeon& message) override;
    void OnS2CDungeonFightResult(int32_t code, pb::S2CDungeonFightResult& message) override;
    void OnS2CTowerFightResult(int32_t code, pb::S2CTowerFightResult& message) override;
    void OnS2CPing(int32_t code, pb::S2CPing& message) override;
    void OnS2CPictureRecordInfo(int32_t code, pb::S2CPictureRecordInfo& message) override;
    void OnS2CPictureRecordChange(int32_t code, pb::S2CPictureRecordChange& message) override;
    void OnS2CPullFightInfo(int32_t code, pb::S2CPullFightInfo& message) override;
    void OnS2CNotifyBattleResult(int32_t code, pb::S2CNotifyBattleResult& message) override;
    void OnS2CChallengeChapter(int32_t code, pb::S2CChallengeChapter& message) override;
    void OnS2CJJCFight(int32_t code, pb::S2CJJCFight& message) override;
    void OnS2CFriendBattle(int32_t code, pb::S2CFriendBattle& message) override;
    void OnS2CChallengeGensBoss(int32_t code, pb::S2CChallengeGensBoss& message) override;
    void OnS2CChallengeFreeBattleChapter(int32_t code, pb::S2CChallengeFreeBattleChapter& message) override;
    void OnS2CPickFlotsam(int32_t code, pb::S2CPickFlotsam& message) override;
    void OnS2CMonsterDead(int32_t code, pb::S2CMonsterDead& message) override;
    void OnS2CGetChapterInfo(int32_t code, pb::S2CGetChapterInfo& message) override;
    void OnS2CGetAllGalaxyInfo(int32_t code, pb::S2CGetAllGalaxyInfo& message) override;
    void OnS2CNotifyEnterGalaxyRoom(int32_t code, pb::S2CNotifyEnterGalaxyRoom& message) override;
    void OnS2CRoomStart(int32_t code, pb::S2CRoomStart& message) override;
    void OnS2CNotifyDoubleChallengeResult(int32_t code, pb::S2CNotifyDoubleChallengeResult& message) override;
    void OnS2CGetAllGalaxyDoors(int32_t code, pb::S2CGetAllGalaxyDoors& message) override;
    void OnS2CGetGalaxyStarPortInfo(int32_t code, pb::S2CGetGalaxyStarPortInfo& message) override;
    void OnS2CShipList(int32_t code, pb::S2CShipList& message) override;
    void OnS2CShipDurabilityChange(int32_t code, pb::S2CShipDurabilityChange& message) override;
    void OnS2CGetStarPortEntrustInfo(int32_t code, pb::S2CGetStarPortEntrustInfo& message) override;
    void OnS2CAcceptEntrust(int32_t code, pb::S2CAcceptEntrust& message) override;
    void OnS2CCostShipPrepare(int32_t code, pb::S2CCostShipPrepare& message) override;
    void OnS2CGetAllGalaxySunGens(int32_t code, pb::S2CGetAllGalaxySunGens& message) override;
    void OnS2CGetGensGalaxyPorts(int32_t code, pb::S2CGetGensGalaxyPorts& message) override;
    void OnS2CGalaxyMark(int32_t code, pb::S2CGalaxyMark& message) override;
    void OnS2CGetMarkGalaxy(int32_t code, pb::S2CGetMarkGalaxy& message) override;
    void OnS2CBeginCompareData(int32_t code, pb::S2CBeginCompareData& message) override;

private:
    // Runs `handle` on the installed battle handlers, or logs that `message` is dropped.
    template <class Handle>
    static void WithBattleHandlers(const char* message, Handle&& handle);
    // The same with the galaxy handlers.
    template <class Handle>
    static void WithGalaxyHandlers(const char* message, Handle&& handle);

    static inline ILogicBattleHandlers* s_BattleHandlers = nullptr;
    static inline ILogicGalaxyHandlers* s_GalaxyHandlers = nullptr;
};

}  // namespace game
