/*
 * Fills the three kinds of challenge-target item from their records and acts on a press of their
 * button. OnRefreshShowById finds the record in the lists of GalaxyPlayerManager and hands it to
 * OnRefreshShow, which stores the target's id and writes the labels. OnClickBattle works from that
 * stored id alone, so a press concerns the target of the last refresh that got a record. A refresh
 * that finds none logs it and leaves the earlier id and texts in place. An id of 0 stands for an
 * item not filled yet.
 */
#include "ui/galaxy/GalaxyBattleItemViews.h"

#include <iterator>
#include <string_view>

#include <fmt/format.h>

#include "config/CSVGlobalParam.h"
#include "config/tables/CSVGalaxyPortConfig.h"
#include "config/tables/CSVStarEventConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/ui/GameTools.h"
#include "core/util/NumberParse.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "network/BattleServerProxy.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/ui/Button.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/galaxy/IStarPortScreensWorld.h"
#include "ui/galaxy/StarPortScreensMethodNumbers.h"

namespace UI {
namespace {

using game::GameTools::GameTools;
using PortMethod = game::methods::UIGalaxyBattleItemView;
using GensMethod = game::methods::UIGensGalaxyBattleItemView;
using PlayerMethod = game::methods::UIPlayerBattleItemView;

// The iType of a star event whose sParam is read as a port id; OnClickBattle finishes an entrust
// only when its row has this type.
constexpr std::int32_t kEntrustOfStarPort = 2;

// The lambda runs during static initialization, so the three names are registered without a call
// from elsewhere; the bool only gives the initializer something to set.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGalaxyBattleItemView>("UIGalaxyBattleItemView");
    engine::ComponentFactory::Register<UIGensGalaxyBattleItemView>("UIGensGalaxyBattleItemView");
    engine::ComponentFactory::Register<UIPlayerBattleItemView>("UIPlayerBattleItemView");
    return true;
}();

// An unset label is skipped, so an item with one text missing still shows the others.
void SetText(const engine::Ref<engine::Text>& label, std::string text) {
    if (label) label->SetText(std::move(text));
}

// The own union's unique id matches; false without an own record.
bool IsOwnUnion(std::int64_t unionUnique) {
    const auto& own = game::GalaxyPlayerManager::Instance().MyFightInfo;
    // Until the own record is there, a port of the own union reads as hostile too.
    return own != nullptr && own->unionUnique() == unionUnique;
}

// The button of the item wired to `handler`; nothing without one.
template <class Item>
void WireBattleButton(Item* item, void (Item::*handler)()) {
    // Each call adds one more listener and removes none, so it belongs in Start, once per item; a
    // second call would run the handler twice per press.
    engine::Transform* node = item->transform()->Find(kBattleItemButton);
    auto* button = node != nullptr ? node->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr) return;
    // The listener keeps a Ref and tests it at the press, so the handler runs only while the Ref
    // still holds the item.
    button->onClick().AddListener([item = engine::Ref<Item>(item), handler] {
        if (item) (item.get()->*handler)();
    });
}

// The first record of `list` whose `key` is `id`, or null; the unknown id is logged.
template <class List, class Key, class Id>
auto FindRecord(const List& list, Key key, Id id, const char* what) -> decltype(&*std::begin(list)) {
    // A linear scan in which `key` is a pointer to the record's getter, so one function serves
    // ports by id, union ports by srlId and fighters by playerId. The result points into `list`,
    // so it holds only while the list is unchanged; the callers use it at once and keep just the
    // id.
    for (const auto& record : list)
        if ((record.*key)() == id) return &record;
    // Port id 7 missing from the list logs "挑战目标: 没有 星港 7".
    game::Log::err(fmt::format("挑战目标: 没有 {0} {1}", what, id));
    return nullptr;
}

// "交互关系: " with the friendly or hostile word, as the three items show it.
std::string GalaxyRelationText(bool friendly) {
    // The colour is written as rich-text tags, green for friendly and red for hostile, so the
    // label has to interpret rich text.
    return friendly ? "交互关系: <color=#5FAF6E>友好</color>" : "交互关系: <color=#D45245>敌对</color>";
}

}  // namespace

// Takes one of two paths: a port with an owner shows the union's name and the summed power of its
// defenders, a port without one shows the configured power, the text of language key 1204 and the
// hostile relation.
void UIGalaxyBattleItemView::OnRefreshShow(const game::pb::ProtoStarPortInfo* info) {
    HOTFIX_HOOK(PortMethod::OnRefreshShow, void, this, info);
    if (info == nullptr) {
        game::Log::err("星港信息空的");
        return;
    }
    // Stored before the row is looked up, so the button works for a port without a config row;
    // only the name label then keeps its earlier text.
    m_galaxyID = info->id();
    const auto row = game::CSV::CSVGalaxyPortConfig::Get(m_galaxyID);
    if (row) SetText(m_txt_galaxyName, Lang(row->iName));
    SetText(m_txt_camp, "军团");
    if (const game::pb::ProtoGalaxyUnionInfo* owner = info->unionInfo()) {
        // Summed in 64 bits: defenders of 1200 and 800 give 2000, and an owned port without
        // defenders shows 0 rather than the row's iFight.
        std::int64_t power = 0;
        for (const game::pb::ProtoBattlePlayerInfo& defender : info->defendPlayerInfos()) power += defender.power();
        SetText(m_txt_guildPower, "星港战力: " + GameTools::FormatNumber(power));
        SetText(m_txt_guildName, "星港归属: " + owner->unionName().value_or(""));
        SetText(m_txt_noGuild, GalaxyRelationText(IsOwnUnion(owner->unionUnique())));
        return;
    }
    SetText(m_txt_guildName, "星港归属: " + Lang(1204));
    if (row) SetText(m_txt_guildPower, "星港战力: " + GameTools::FormatNumber(row->iFight));
    SetText(m_txt_noGuild, GalaxyRelationText(false));
}

void UIGalaxyBattleItemView::Start() {
    HOTFIX_HOOK(PortMethod::Start, void, this);
    WireBattleButton(this, &UIGalaxyBattleItemView::OnClickBattle);
}

void UIGalaxyBattleItemView::OnRefreshShowById(std::int32_t portId) {
    HOTFIX_HOOK(PortMethod::OnRefreshShowById, void, this, portId);
    const auto& ports = game::GalaxyPlayerManager::Instance().StarPortInfos;
    // A list that is absent altogether gets its own log line, apart from the one FindRecord writes
    // when the list lacks the port.
    if (!ports) {
        game::Log::err(fmt::format("挑战目标: 没有星港列表, 星港 {0}", portId));
        return;
    }
    if (const auto* info = FindRecord(*ports, &game::pb::ProtoStarPortInfo::id, portId, "星港")) OnRefreshShow(info);
}

// Finishes the current entrust when it concerns this very port, then opens the battle screen
// whether or not there was one.
void UIGalaxyBattleItemView::OnClickBattle() {
    HOTFIX_HOOK(PortMethod::OnClickBattle, void, this);
    if (m_galaxyID == 0) {
        game::Log::err("星港挑战目标还没有填入星港, 不打开战斗界面");
        return;
    }
    const IStarPortScreensWorld* world = IStarPortScreensWorld::Get();
    // Without a world the id is -1, which skips the entrust check just as having no task does.
    const std::int32_t taskId = world != nullptr ? world->CurrTaskId() : -1;
    if (taskId != -1) {
        const auto task = game::CSV::CSVStarEventConfig::Get(taskId);
        std::int32_t portId = 0;
        // The order matters: portId is compared only after the parse has succeeded. With iType 2
        // and sParam "15", a press on port 15 sends the finish request, while a press on port 16
        // just opens the screen.
        if (task && task->iType == kEntrustOfStarPort && game::TryParseInt(task->sParam.value_or(""), portId) &&
            portId == m_galaxyID) {
            game::GalaxyPlayerManager::Instance().SendC2SFinishEntrust(taskId);
        }
    }
    game::Gameplay::CSCalLuaEventCenter::Instance().CallOpenGalaxyBattleUI(true, m_galaxyID);
}

// The strings are the field names in the item template, so they must change together with the
// template and not just with the members.
void UIGalaxyBattleItemView::ReadFields(const engine::FieldReader& fields) {
    m_txt_galaxyName = fields.ComponentField<engine::Text>("m_txt_galaxyName");
    m_txt_camp = fields.ComponentField<engine::Text>("m_txt_camp");
    m_txt_guildName = fields.ComponentField<engine::Text>("m_txt_guildName");
    m_txt_guildPower = fields.ComponentField<engine::Text>("m_txt_guildPower");
    m_txt_noGuild = fields.ComponentField<engine::Text>("m_txt_noGuild");
}

// Differs from the star port item in its power: an owned port shows the row's iPower, not a sum
// over defenders, and a port without an owner shows 0.
void UIGensGalaxyBattleItemView::OnRefreshShow(const game::pb::ProtoStarPortGensInfo* info) {
    HOTFIX_HOOK(GensMethod::OnRefreshShow, void, this, info);
    if (info == nullptr) {
        game::Log::err("星港信息空的");
        return;
    }
    // Two ids are kept: srlId finds the record and goes into the request, gensPortId picks the
    // config row.
    m_srlId = info->srlId();
    m_galaxyPortId = info->gensPortId();
    const auto row = game::CSV::CSVUnionGalaxyPortConfig::Get(m_galaxyPortId);
    SetText(m_txt_camp, "军团");
    if (row) SetText(m_txt_galaxyPortName, Lang(row->iName));
    if (const game::pb::ProtoGalaxyUnionInfo* owner = info->unionInfo()) {
        SetText(m_txt_guildName, "军团星港: " + owner->unionName().value_or(""));
        if (row) SetText(m_txt_galaxyPower, "星港战力: " + GameTools::FormatNumber(row->iPower));
        SetText(m_txt_noGuild, GalaxyRelationText(IsOwnUnion(owner->unionUnique())));
        return;
    }
    // The bare prefix is written on purpose, as it clears the name of an owner shown before.
    SetText(m_txt_guildName, "军团星港: ");
    SetText(m_txt_galaxyPower, "星港战力: 0");
    SetText(m_txt_noGuild, GalaxyRelationText(false));
}

void UIGensGalaxyBattleItemView::Start() {
    HOTFIX_HOOK(GensMethod::Start, void, this);
    WireBattleButton(this, &UIGensGalaxyBattleItemView::OnClickBattle);
}

void UIGensGalaxyBattleItemView::OnRefreshShowById(std::int64_t srlId) {
    HOTFIX_HOOK(GensMethod::OnRefreshShowById, void, this, srlId);
    // This list is not optional like the star ports' one, so an empty list simply ends in
    // FindRecord's log.
    if (const auto* info = FindRecord(game::GalaxyPlayerManager::Instance().GensGalaxyPortInfos,
                                      &game::pb::ProtoStarPortGensInfo::srlId, srlId, "军团星港"))
        OnRefreshShow(info);
}

// Only sends the request for the port's details; nothing here waits for or shows the answer.
void UIGensGalaxyBattleItemView::OnClickBattle() {
    HOTFIX_HOOK(GensMethod::OnClickBattle, void, this);
    if (m_srlId == 0) {
        game::Log::err("军团星港挑战目标还没有填入, 不发送请求");
        return;
    }
    game::BattleServerProxy* proxy = game::GalaxyObjectsServices::BattleProxy();
    // The proxy is null without a battle server connection; the press is then dropped, not queued.
    if (proxy == nullptr) {
        game::Log::err("没有战斗服连接, C2SGetStarPortGensInfo 未发送");
        return;
    }
    game::pb::C2SGetStarPortGensInfo request;
    request.SetSrlId(m_srlId);
    proxy->C2SGetStarPortGensInfo(request);
}

void UIGensGalaxyBattleItemView::ReadFields(const engine::FieldReader& fields) {
    m_txt_galaxyPortName = fields.ComponentField<engine::Text>("m_txt_galaxyPortName");
    m_txt_camp = fields.ComponentField<engine::Text>("m_txt_camp");
    m_txt_guildName = fields.ComponentField<engine::Text>("m_txt_guildName");
    m_txt_galaxyPower = fields.ComponentField<engine::Text>("m_txt_galaxyPower");
    m_txt_noGuild = fields.ComponentField<engine::Text>("m_txt_noGuild");
}

void UIPlayerBattleItemView::Start() {
    HOTFIX_HOOK(PlayerMethod::Start, void, this);
    // Read before the button is wired, so the first press already passes the converted value: 3000
    // in the table becomes 3.0.
    GalaxyFailGuardTime = game::CSV::CSVGlobalParam::GetNumberByKey("GalaxyFailGuardTime") * 0.001f;
    WireBattleButton(this, &UIPlayerBattleItemView::OnClickBattle);
}

void UIPlayerBattleItemView::OnRefreshShowById(std::int64_t playerId) {
    HOTFIX_HOOK(PlayerMethod::OnRefreshShowById, void, this, playerId);
    game::GalaxyPlayerManager& state = game::GalaxyPlayerManager::Instance();
    // The own record is kept apart from the others, so it is tried first and is found even while
    // the list of other fleets is absent.
    if (state.MyFightInfo && state.MyFightInfo->playerId() == playerId) {
        OnRefreshShow(state.MyFightInfo.get());
        return;
    }
    if (!state.OtherFighterListInfo) {
        game::Log::err(fmt::format("挑战目标: 没有舰队列表, 玩家 {0}", playerId));
        return;
    }
    if (const auto* info =
            FindRecord(*state.OtherFighterListInfo, &game::pb::ProtoFighterInfo::playerId, playerId, "玩家"))
        OnRefreshShow(info);
}

void UIPlayerBattleItemView::OnRefreshShow(const game::pb::ProtoFighterInfo* info) {
    HOTFIX_HOOK(PlayerMethod::OnRefreshShow, void, this, info);
    if (info == nullptr) {
        game::Log::err("玩家信息空的");
        return;
    }
    // Stored before the relation is worked out, because the last line compares this field with the
    // own player's id; only the player's own fleet reads as friendly.
    playerID = info->playerId();
    SetText(m_txt_name, "所属军团:" + info->playerName());
    SetText(m_txt_power, "舰队战力:" + GameTools::FormatNumber(info->power()));
    SetText(m_txt_relation, GalaxyRelationText(playerID == game::GalaxyPlayerManager::Instance().PlayerId()));
}

void UIPlayerBattleItemView::OnClickBattle() {
    HOTFIX_HOOK(PlayerMethod::OnClickBattle, void, this);
    if (playerID == 0) {
        game::Log::err("玩家挑战目标还没有填入玩家, 不发起挑战");
        return;
    }
    // Goes out with the guard time in seconds, as Start converted it.
    game::GalaxyPlayerManager::Instance().SendGalaxyPlayerAttack(playerID, GalaxyFailGuardTime);
}

void UIPlayerBattleItemView::ReadFields(const engine::FieldReader& fields) {
    m_txt_name = fields.ComponentField<engine::Text>("m_txt_name");
    m_txt_power = fields.ComponentField<engine::Text>("m_txt_power");
    m_txt_relation = fields.ComponentField<engine::Text>("m_txt_relation");
}

}  // namespace UI
