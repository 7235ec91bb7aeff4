#pragma once

// The client's copy of the signed-in player's galaxy economy: the own fighter record
// the battle server sends with nearly every galaxy reply, the room's star ports and
// mines, the derived buy-price table, the sun ownership table, the record of whatever
// map object the player is next to, and the map's one proximity-notice holder
// (`trigger`). A process singleton with no per-frame work: room entries, server replies,
// proximity notices and Lua calls change it. Clear does nothing: the next room entry
// and replies overwrite the state.
//
// Lists handed over by a room or a reply are kept, not copied (SharedList): after a room
// entry OreInfos is the room record's `mineInfos` itself and moneyList the own record's
// `moneys`, as the screens and the managers expect. Records are shared the same way.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "core/util/Dictionary.h"
#include "galaxy/objects/GalaxyRoomInfo.h"
#include "galaxy/objects/ITrigger.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/math/Vector2.h"
#include "protocol/messages/common.pb.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "protocol/messages/galaxy_fleet.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"
#include "protocol/messages/galaxy_planet.pb.h"
#include "protocol/messages/galaxy_trade.pb.h"

namespace game {

template <class T>
using SharedList = std::shared_ptr<std::vector<T>>;

class GalaxyPlayerManager : public TSingletonComponent<GalaxyPlayerManager>, public IClear {
public:
    static constexpr std::string_view TypeName() { return "GalaxyPlayerManager"; }

    // Pop-up kinds passed to the Lua side with each notice.
    enum NoticeKind : std::int32_t {
        Ore = 1,
        Planet = 2,
        StarPort = 3,
        PlayerBattle = 4,
        NpcBattle = 5,
        GensPort = 6,
        Stellar = 7,
        SunMonster = 8,
        PlayerPort = 9,
    };

    void Awake() override;
    void OnDestroy() override;
    void Clear() override;

    // Setters and mergers.
    void EnterRoom(std::shared_ptr<GalaxyRoomInfo> roomInfo);
    void SetMineFightInfo(std::shared_ptr<pb::ProtoFighterInfo> fighterInfo);
    void SetBuyShopInfo(const std::vector<pb::Int2Int>& priceList, const std::vector<pb::Int2Int>& numList);
    // Keeps the list and sorts it in place by currency id.
    void SetMoneyList(SharedList<pb::Int2Long> moneys);
    void SetStarPortInfos(SharedList<pb::ProtoStarPortInfo> listInfo, bool isCheck);
    void SetOreInfos(SharedList<pb::ProtoGalaxyMineInfo> listInfo, bool isCheck);
    void OnSetDisposeOre(const pb::ProtoGalaxyMineInfo& info, std::int32_t change);
    void SetOtherFightInfos(SharedList<pb::ProtoFighterInfo> listInfo);
    void SetStartPortInfos(std::vector<pb::ProtoStarPortInfo> list);
    void SetGensGalaxyPortInfos(std::vector<pb::ProtoStarPortGensInfo> list);
    void SetIsHaveFinishEvent(bool isHave);
    void RefreshPlanetLootCount(const pb::ProtoFighterInfo* info);
    void ParseGalaxySunGens(const pb::S2CGetAllGalaxySunGens* ret);
    void SunInfoChange(const std::vector<pb::ProtoSunInfo>& sunInfos);

    // Attack and challenge rules (GalaxyPlayerAttack.cpp). A refusal toasts the text of
    // its language key and sends nothing. The galaxy world's own attack guard calls
    // SendGalaxyPlayerAttack too, so the rules live here once.
    void SendGalaxyPlayerAttack(std::int64_t playerID, float GalaxyFailGuardTime);
    void SendChallengeBattleSunMonster();
    void StopDeclareBattleSun();
    // The language key of the first rule that refuses the attack, or empty. The fail guard
    // refuses while the game clock is before the target's challenge time; the guard time
    // argument is not read (the challenge time already holds the guard's end).
    std::optional<std::string> AttackRefusal(std::int64_t playerID, float GalaxyFailGuardTime) const;
    // Sends C2SFinishEntrust for an id above 0; logs and sends nothing otherwise.
    void SendC2SFinishEntrust(std::int32_t id);
    // Finishes the current task when it is the trip (type 2) to this galaxy's port, then
    // opens the port's battle panel.
    void SendGalaxyPort(std::int32_t galaxyId);

    // Economy requests (GalaxyEconomy.cpp): each sends its message whatever the state;
    // those that wait for a reply first forget the last reply of their kind.
    void SendC2SBuyStarPortItem(std::int32_t m_portID, std::int32_t m_shopID, std::int32_t m_buyNum);
    void SendC2SGetStarPortShopItemInfo();
    void SendC2SGetPlanetShopItemInfo();
    void SendC2SGetGalaxyEntrustInfo();
    void SendC2SGetStarPortEntrustInfo(std::int32_t portId);
    void SendC2SAcceptEntrus(std::int32_t group);
    void SendC2SForgiveEntrust(std::int32_t entrustId);
    void SendC2SChooseGalaxyRoom(std::int32_t line);
    void SendPlanetAllInfo(std::int64_t id);
    void SendPlanetChallenge(std::int64_t id, std::int32_t nType);
    void SendPlanetDefendHistory(std::int64_t id);
    void SendPlanetSetting(std::int64_t planetSrlId, std::int32_t selfRate, std::int32_t otherRate,
                           const std::vector<std::int32_t>& types);
    void SendPlanetItemLeveUp(std::int64_t planetSrlId, std::int32_t productId);
    void SendPlanetItemBuy(std::int64_t planetSrlId, std::int32_t productId, std::int32_t num);
    void SendPlanetChangeName(std::int64_t planetSrlId, const std::string& name);
    void SendGalaxyUnionPort(std::int64_t srlId);
    void SendRecycleOne(std::int32_t id, std::int32_t num);
    // Each listed id once, with its whole bag count; nothing is sent when none is in the bag.
    void SendRecycleAll(const std::vector<std::int32_t>& list);
    void SendGalaxyMine(std::int64_t srlId);
    // Goes to the logic server.
    void RequestGalaxySunGens();
    // Kept for the scripts; they send nothing.
    void SendC2SRefreshGalaxyEntrust(std::int32_t type);
    void SendC2SGiveUpEntrust(std::int32_t pos);
    void OnRefreshOre(bool bShow);
    // The recycle list of the last recycle request.
    pb::ProtoItem* FindTempRecycleID(std::int32_t itemID);
    void ReduceTempRecycle(std::int32_t itemID, std::int32_t reduce);

    // Economy replies, called by the handlers of their messages.
    void RefreshBuyStarPort(const pb::S2CBuyStarPortItem& info);
    void RefreshOreInfo(const pb::S2CGalaxyMine& info);
    void ReceivePlanetAllInfo(const pb::S2CGetGalaxyPlanetInfo& info);
    void ReceivePlanetChallengeResult(const pb::S2CGalaxyPlanetChallengeResult& info);
    void ReceivePlanetDefendHistory(const pb::S2CGetGalaxyPlanetDefendHistory& info);
    void ReceivePlanetItemLeveUp(const pb::S2CPlanetItemLevelUp& info);
    void ReceivePlanetItemBuy(const pb::S2CBuyPlanetItem& info);
    void ReceiveRecycle(const pb::S2CRecycleMine& info);

    // Reads; a missing record or list reads as empty.
    std::int64_t PlayerId() const;
    std::int32_t GetPriceByID(std::int32_t ID) const;
    std::int64_t GetMoneyInfoByKey(std::int32_t key) const;
    std::int32_t GetMyGalaxyCntValue(std::int32_t key) const;
    std::int32_t GetBagItemCount(std::int32_t itemId) const;
    float GetShipResidueLoad() const;
    const Dictionary<std::int32_t, std::int32_t>& BuyShopInfoDic() const { return m_buyShopInfoDic; }

    // The notice holder; the triggers read and write it, and so may Lua.
    ITrigger* trigger() const;
    void SetTrigger(ITrigger* value);
    // A holder that is destroyed stops being the holder (ITrigger's destructor).
    static void ForgetTrigger(const ITrigger* gone);

    // Notice dispatch: the object's kind raises or hides its own pop-up (ITrigger::ShowNotice).
    void ShowGalaxyNotice(bool bShow, ITrigger* info);
    void ShowGalaxyStellar(bool bShow, std::shared_ptr<pb::ProtoSunInfo> info);
    void ShowSunMonster(bool bShow, std::shared_ptr<pb::ProtoBattleSunMonsterInfo> info);
    void ShowPlayerPort(bool bShow, std::shared_ptr<pb::ProtoPlayerStarPortInfo> info);
    void ShowGalaxyPlant(bool bShow, std::shared_ptr<pb::ProtoPlanetInfo> info);
    void ShowNpcBattle(bool bShow, std::shared_ptr<pb::ProtoNPCInfo> info);
    void ShowPlayerBattle(bool bShow, std::shared_ptr<pb::ProtoFighterInfo> info);
    void ShowGalaxyBattle(bool bShow, std::shared_ptr<pb::ProtoStarPortInfo> info);
    void ShowOre(bool bShow, std::shared_ptr<pb::ProtoGalaxyMineInfo> info);
    void ShowGensGalaxyBattle(bool bShow, std::shared_ptr<pb::ProtoStarPortGensInfo> info);
    void ShowOverlappingObject(bool bShow, ITrigger* info);
    void ShowRingTaskExplor(bool bShow);
    // Lays `image` out as a line from `a` to `b` in its parent's space.
    void DrawLine(engine::RectTransform* image, engine::Vector2 a, engine::Vector2 b);
    void OpenGalaxyView();

    // The state, in the order the screens know it.
    std::shared_ptr<GalaxyRoomInfo> roomInfo;
    std::shared_ptr<pb::ProtoFighterInfo> MyFightInfo;
    std::vector<pb::ProtoStarPortShowItemInfo> ShopItemInfos;
    std::vector<pb::ProtoStarPortInfo> StartPortInfos;
    SharedList<pb::ProtoFighterInfo> OtherFighterListInfo;
    SharedList<pb::ProtoStarPortInfo> StarPortInfos;
    std::vector<pb::ProtoStarPortGensInfo> GensGalaxyPortInfos;
    SharedList<pb::ProtoGalaxyMineInfo> OreInfos;
    SharedList<pb::Int2Long> moneyList;
    std::int64_t NextRefreshTime = 0;
    bool IsHaveFinishEvent = false;
    bool IsOreIng = false;
    bool IsLifesavingShip = false;
    std::int32_t GalaxyCampID = 0;
    std::shared_ptr<pb::ProtoPlanetInfo> galaxyPlanetMinInfo;
    std::shared_ptr<pb::ProtoPlanetInfo> galaxyPlanetMaxInfo;
    std::shared_ptr<pb::S2CGetGalaxyPlanetDefendHistory> galaxyPlanetHistory;
    std::shared_ptr<pb::S2CGalaxyPlanetChallengeResult> galaxyPlanetChallengeResult;
    std::shared_ptr<pb::S2CRecycleMine> galaxyRecycleMine;
    std::shared_ptr<pb::S2CPlanetItemLevelUp> galaxyItemLeveUp;
    std::shared_ptr<pb::S2CBuyPlanetItem> galaxyBuyPlanetItem;
    std::shared_ptr<pb::ProtoGalaxyMineInfo> galaxyMineInfo;
    std::shared_ptr<pb::ProtoFighterInfo> galaxyOtherPlayerInfo;
    std::shared_ptr<pb::ProtoStarPortInfo> galaxyStarPortInfo;
    std::shared_ptr<pb::ProtoStarPortGensInfo> galaxyStarPortGensInfo;
    std::shared_ptr<pb::ProtoNPCInfo> galaxyNPCInfo;
    std::shared_ptr<pb::ProtoSunInfo> galaxySunInfo;
    std::shared_ptr<pb::ProtoBattleSunMonsterInfo> galaySunMonster;
    std::shared_ptr<pb::ProtoPlayerStarPortInfo> playerStarPortInfo;
    Dictionary<std::int32_t, pb::ProtoSunInfo> glaxySunGens;
    bool startDeclareBattle = false;
    std::vector<pb::ProtoItem> m_Temp;

private:
    // Stores the record of a notice kind and tells the Lua side; kinds up to 6 forget
    // their record when the notice hides.
    template <class T>
    void Notice(std::shared_ptr<T>& field, NoticeKind kind, bool bShow, std::shared_ptr<T> info);
    void CallOrePositions();

    Dictionary<std::int32_t, std::int32_t> m_buyShopInfoDic;
    ITrigger* m_trigger = nullptr;
    static inline GalaxyPlayerManager* s_Live = nullptr;
};

}  // namespace game
