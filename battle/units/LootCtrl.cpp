/*
 * Collects a record for each monster reported dead and sends the records to the logic server in
 * batches. The MonsterDead event drives the collecting and the on-screen drop, while Update
 * measures frame time and triggers Send. Both sides share deadInfos, which Send empties. Init has
 * to run before deaths are counted, and Dispose or the destructor ends the subscriptions.
 */
#include "battle/units/LootCtrl.h"

#include <string>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/units/BattleLogicServer.h"
#include "battle/core/ILootDropDisplay.h"
#include "battle/units/MonsterLogic.h"
#include "battle/units/WaveMethodNumbers.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "network/LogicServerProxy.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::LootCtrl;

// The barrier type of the main-line levels, whose drops are shown.
constexpr int32_t kMainLineBarrierType = 4;

}  // namespace

// The event centre holds delegates bound to this object, so they have to go before it does, even
// if Dispose was not called.
LootCtrl::~LootCtrl() { UnRegisterEvents(); }

void LootCtrl::SetDropDisplay(ILootDropDisplay* display) {
    HOTFIX_HOOK(Method::SetDropDisplay, void, display);
    s_DropDisplay = display;
}

void LootCtrl::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    elapsedTime = 0.0f;
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::MonsterDead, ENGINE_DELEGATE(this, &LootCtrl::OnMonsterDead));
    events.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(this, &LootCtrl::OnRoundStart));
}

void LootCtrl::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    UnRegisterEvents();
}

void LootCtrl::UnRegisterEvents() {
    HOTFIX_HOOK(Method::UnRegisterEvents, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::MonsterDead, ENGINE_DELEGATE(this, &LootCtrl::OnMonsterDead));
    events.UnRegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(this, &LootCtrl::OnRoundStart));
}

void LootCtrl::OnRoundStart(int32_t roundID) { HOTFIX_HOOK(Method::OnRoundStart, void, this, roundID); }

void LootCtrl::OnMonsterDead(uint32_t monsterSrl) {
    HOTFIX_HOOK(Method::OnMonsterDead, void, this, monsterSrl);
    FighterLogicColletion* registry = AirShipBattleMgr::Instance().GetFighterLogicCollection();
    IFighter* fighter = nullptr;
    // The event carries only the serial number, so the fighter must still be in the registry when
    // it arrives; a death that cannot be looked up leaves no record.
    if (registry == nullptr || !registry->TryGetFighter(monsterSrl, fighter)) {
        return;
    }
    auto* monster = dynamic_cast<MonsterLogic*>(fighter);
    if (monster == nullptr) {
        return;
    }
    // Has to come before LootId and LootCnt are read below, since the drop is rolled here.
    monster->OnLoot();
    pb::ProtoMonsterDead& record = deadInfos.emplace_back();
    record.SetMonsterId(monster->ConfigID());
    // A record without a drop keeps an empty item list, so the server still learns of the death.
    if (monster->LootId() > 0 && monster->LootCnt() > 0) {
        pb::Int2Int& drop = record.dropItems().emplace_back();
        drop.SetKey(monster->LootId());
        drop.SetValue(monster->LootCnt());
    }
    ShowDrop(*monster);
}

void LootCtrl::ShowDrop(const MonsterLogic& monster) {
    HOTFIX_HOOK(Method::ShowDrop, void, this, const_cast<MonsterLogic*>(&monster));
    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    // The cheap tests come first: with no drops left to show or no display installed, the level
    // row is not looked up.
    if (mgr.leftMonsterDropCnt <= 0 || s_DropDisplay == nullptr) {
        return;
    }
    const CSV::CSVLevelDataConfig::Ptr level = CSV::CSVLevelDataConfig::Get(mgr.DungeonID());
    engine::Vector2 screenPoint;
    // The conversion is tried last and fills screenPoint; when it fails there is no place on the
    // screen to show the drop.
    if (!level || level->iBarrierType != kMainLineBarrierType ||
        !s_DropDisplay->WorldToScreenPoint(monster.Pos(), screenPoint)) {
        return;
    }
    const int32_t iconCount = DropIconCount(monster.LootCnt());
    const int32_t itemId = engine::Mathf::ToInt32Truncate(CSV::CSVGlobalParam::GetNumberByKey("ItemBoomId"));
    if (itemId > 0) {
        s_DropDisplay->ShowMonsterDeathDropItem(screenPoint.x, screenPoint.y, itemId, iconCount);
    }
}

int32_t LootCtrl::DropIconCount(int32_t lootCnt) const {
    HOTFIX_HOOK(Method::DropIconCount, int32_t, const_cast<LootCtrl*>(this), lootCnt);
    int32_t iconCount = 1;
    const CSV::CSVGlobalParam::StringList entries = CSV::CSVGlobalParam::GetStringListByKey("ItemBoom");
    if (!entries) {
        return iconCount;
    }
    for (const std::string& entry : *entries) {
        const std::vector<std::string> parts = Split(entry, '#');
        int32_t min = 0;
        int32_t max = 0;
        int32_t count = 0;
        // All three parts must be whole numbers. A bad entry is logged and passed over, and the
        // other entries still count.
        if (parts.size() < 3 || !TryParseInt(parts[0], min) || !TryParseInt(parts[1], max) ||
            !TryParseInt(parts[2], count)) {
            Log::err(fmt::format("ItemBoom entry \"{0}\" is not min#max#count; it is skipped", entry));
            continue;
        }
        // Both ends belong to the range. With entries 1#5#2 and 6#-1#4, a drop of 5 gives 2 icons
        // and a drop of 10 gives 4, as -1 opens the second range upward. The loop does not stop at
        // a match, which is how a later one replaces it.
        if ((min <= lootCnt && lootCnt <= max) || (max == -1 && lootCnt >= min)) {
            iconCount = count;
        }
    }
    return iconCount;
}

void LootCtrl::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    elapsedTime += engine::Time::deltaTime();
    if (elapsedTime > Interval) {
        // Subtracting keeps the rest instead of starting from 0. A frame of 0.5 s sends once and
        // leaves 0.3 s, so the next frame is again past 0.2 s and triggers Send once more.
        elapsedTime -= Interval;
        Send();
    }
}

void LootCtrl::Send() {
    HOTFIX_HOOK(Method::Send, void, this);
    // A quiet interval sends no empty message.
    if (deadInfos.empty()) {
        return;
    }
    pb::C2SMonsterDead request;
    if (const CSV::CSVLevelDataConfig::Ptr level =
            CSV::CSVLevelDataConfig::Get(AirShipBattleMgr::Instance().DungeonID())) {
        request.SetChapterId(level->iBarrierID);
    } else {
        // A missing level row does not hold the deaths back; only the chapter id is left unset.
        Log::err(fmt::format("{0} has no row {1}; the monster deaths go without their chapter",
                             CSV::CSVLevelDataConfig::TypeName(), AirShipBattleMgr::Instance().DungeonID()));
    }
    request.deadInfos() = std::move(deadInfos);
    // A moved-from vector is valid but its content is unspecified, so it is cleared to make sure
    // that no record is sent twice.
    deadInfos.clear();
    if (LogicServerProxy* proxy = BattleLogicServer::Proxy()) {
        proxy->C2SMonsterDead(request);
    }
}

}  // namespace game
