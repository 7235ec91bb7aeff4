/*
 * Turns plane sorties and lost ships into short broadcast lines and plays them through a fixed set
 * of slots. An event handler looks up its table row and Enqueue puts the front and back lines at
 * the end of a queue; nothing shows until a battle-time event, where UICICPart first ages the
 * slots and then hands the oldest line to a free one. The slot is reserved at once, loads its
 * portrait in a detached task and becomes visible in ShowSlot. Battle time in milliseconds, not
 * real time, drives both the spacing and the expiry.
 */
#include "ui/battle/UICICPart.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVCicConfig.h"
#include "config/tables/CSVCrewConfig.h"
#include "config/tables/CSVMechaConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/events/GameEventCenter.h"
#include "core/lua/LuaScriptManager.h"
#include "core/util/GameObjectExtensions.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using ItemMethod = game::methods::UICICItem;
using PartMethod = game::methods::UICICPart;
using game::GameEventCenter;
using game::GameEventID;

constexpr int32_t kShowDurationMs = 8000;

// A missing or short list reads as 0, so a row without offsets places its portrait at the holder's
// origin.
float ListAt(const std::optional<std::vector<float>>& list, std::size_t index) {
    return list && index < list->size() ? (*list)[index] : 0.0f;
}

// The name of the signed-in player's entity of the serial; empty when none.
std::string DefenseEntityName(uint32_t srl) {
    auto* statistics =
        dynamic_cast<game::PlayerFightDataCtrl*>(game::AirShipBattleMgr::Instance().GetPlayerFightDataCtrl());
    if (statistics == nullptr) return {};
    for (const game::EntityFightData* data : statistics->GetDefenseFightDatas()) {
        if (data != nullptr && data->srl == srl) return data->entityName();
    }
    return {};
}

}  // namespace

void UICICItem::Init(engine::Transform* itemTrans) {
    HOTFIX_HOOK(ItemMethod::Init, void, this);
    m_ItemTrans = itemTrans;
    if (itemTrans == nullptr) return;
    if (engine::Transform* icon = itemTrans->Find("mechaIcon")) img_MechaIcon = icon->GetComponent<engine::Image>();
    if (engine::Transform* text = itemTrans->Find("msgTex")) tex_MsgText = text->GetComponent<engine::Text>();
    mechaSkeleton = itemTrans->Find("mechaSkeleton");
}

void UICICItem::SetActive(bool isActive) {
    HOTFIX_HOOK(ItemMethod::SetActive, void, this, isActive);
    if (m_ItemTrans) m_ItemTrans->gameObject()->SetActive(isActive);
}

bool UICICItem::Active() const {
    HOTFIX_HOOK(ItemMethod::Active, bool, this);
    return m_ItemTrans && m_ItemTrans->gameObject()->activeSelf();
}

void UICICItem::Refresh(int32_t battleDurTime) {
    HOTFIX_HOOK(ItemMethod::Refresh, void, this, battleDurTime);
    // A start time of 0 turns aging off, which covers a reserved slot whose portrait is still
    // loading. The comparison is strict: a line stamped 20000 is still there at 28000 and goes
    // with the first update after that.
    if (m_ShowTime == 0 || battleDurTime - m_ShowTime <= kShowDurationMs) return;
    m_ShowTime = 0;
    SetActive(false);
    // Nothing else clears this flag; from here on CheckShowCIC may pick the slot again.
    m_InUse = false;
}

void UICICItem::Dispose() {
    HOTFIX_HOOK(ItemMethod::Dispose, void, this);
    m_ShowTime = 0;
}

void UICICItem::Show(const UICICInfo2& uiCicInfo, int32_t battleDurTime) {
    HOTFIX_HOOK(ItemMethod::Show, void, this, battleDurTime);
    if (!mechaSkeleton) return;
    // Takes away the previous line's model, which would otherwise sit beside the new one.
    game::GameObjectExtensions::RemoveAllChildren(mechaSkeleton->gameObject());
    // Set before the load starts, so the next CheckShowCIC passes over this slot although it is
    // still hidden.
    m_InUse = true;
    // shared_from_this needs an item owned by a shared pointer, which UICICPart::Init provides
    // with make_shared.
    tasks::Forget(ShowAsync(shared_from_this(), uiCicInfo, battleDurTime));
}

// Static, with its arguments by value, because the task can outlive the call that started it: its
// frame has to own both the item and the line, as the caller's copy is gone by then.
tasks::Task<> UICICItem::ShowAsync(std::shared_ptr<UICICItem> self, UICICInfo2 info, int32_t battleDurTime) {
    if (info.Type == 3 || info.Type == 4) {
        std::string text = Lang(info.LangId);
        if (info.Type == 3) text = FormatLang(text, DefenseEntityName(info.Srl));
        if (self->tex_MsgText) self->tex_MsgText->SetText(text);
        // ShowCrewPortrait takes info by reference and uses the bare item; both stay valid because
        // this frame holds them until the awaited call ends.
        co_await self->ShowCrewPortrait(info.IconId, info);
        // Null keeps the text that was set above, before the portrait load.
        self->ShowSlot(battleDurTime, nullptr);
        co_return;
    }
    if (const auto asset = game::CSV::CSVAssetConfig::Get(info.IconId)) {
        engine::Ref<engine::GameObject> model = co_await game::AssetsManager::Instance().LoadPrefab(
            asset->sPath.value_or(""), self->mechaSkeleton.get(), 0);
        self->PlaceModel(model.get(), info);
    }
    const std::string text = Lang(info.LangId);
    // battleDurTime is the moment the line left the queue, not the end of the load, so loading
    // uses up part of the display time: taken at 20000 and loaded at 21500, the line is visible
    // for about 6.5 seconds.
    self->ShowSlot(battleDurTime, &text);
}

void UICICItem::Show(const game::CSV::CSVMechaConfig::Ptr& mechaConfig, const std::string& msgText,
                     int32_t battleDurTime) {
    HOTFIX_HOOK(ItemMethod::ShowMecha, void, this, msgText, battleDurTime);
    if (!mechaConfig) {
        game::Log::err("UICICItem: a mecha line without its mecha row");
        return;
    }
    if (mechaSkeleton) game::GameObjectExtensions::RemoveAllChildren(mechaSkeleton->gameObject());
    tasks::Forget(ShowMechaAsync(shared_from_this(), mechaConfig, msgText, battleDurTime));
}

tasks::Task<> UICICItem::ShowMechaAsync(std::shared_ptr<UICICItem> self, game::CSV::CSVMechaConfig::Ptr mechaConfig,
                                        std::string msgText, int32_t battleDurTime) {
    if (const auto asset = game::CSV::CSVAssetConfig::Get(mechaConfig->iCastIcon)) {
        engine::Ref<engine::GameObject> model = co_await game::AssetsManager::Instance().LoadPrefab(
            asset->sPath.value_or(""), self->mechaSkeleton.get(), 0);
        // Serves only to carry the offsets and the scale, the fields PlaceModel reads.
        UICICInfo2 placement;
        placement.OffsetX = ListAt(mechaConfig->fListCastIconPos, 0);
        placement.OffsetY = ListAt(mechaConfig->fListCastIconPos, 1);
        placement.Scale = mechaConfig->fCastIconSize;
        self->PlaceModel(model.get(), placement);
    } else {
        co_await self->ShowIconSprite(mechaConfig->sIcon.value_or(""));
    }
    self->ShowSlot(battleDurTime, &msgText);
}

tasks::Task<> UICICItem::ShowCrewPortrait(int32_t crewId, const UICICInfo2& info) {
    // Crew id 0 gives a line of text alone; both portrait holders are hidden so that an earlier
    // portrait does not linger.
    if (crewId == 0) {
        if (mechaSkeleton) mechaSkeleton->gameObject()->SetActive(false);
        if (img_MechaIcon) img_MechaIcon->gameObject()->SetActive(false);
        co_return;
    }
    const auto crew = game::CSV::CSVCrewConfig::Get(crewId);
    if (!crew) {
        game::Log::err("UICICItem: no crew row " + std::to_string(crewId));
        // Ends only the portrait: ShowAsync goes on to ShowSlot, so the line still appears with
        // its text.
        co_return;
    }
    // A crew with a model id takes this branch for good. The sprite is used when iUiMode is 0, not
    // as a fallback for a missing asset row.
    if (crew->iUiMode != 0) {
        if (const auto asset = game::CSV::CSVAssetConfig::Get(crew->iUiMode)) {
            engine::Ref<engine::GameObject> model =
                co_await game::AssetsManager::Instance().LoadPrefab(asset->sPath.value_or(""), mechaSkeleton.get(), 0);
            PlaceModel(model.get(), info);
        }
        co_return;
    }
    co_await ShowIconSprite(crew->sIcon.value_or(""));
}

tasks::Task<> UICICItem::ShowIconSprite(std::string path) {
    engine::Ref<engine::Sprite> sprite = co_await game::AssetsManager::Instance().GetSpriteNative(path);
    // Tested after the wait, because the image may have been destroyed while the sprite was
    // loading.
    if (!img_MechaIcon) co_return;
    if (mechaSkeleton) mechaSkeleton->gameObject()->SetActive(false);
    img_MechaIcon->gameObject()->SetActive(true);
    img_MechaIcon->SetSprite(sprite.get());
}

void UICICItem::PlaceModel(engine::GameObject* model, const UICICInfo2& info) {
    HOTFIX_HOOK(ItemMethod::PlaceModel, void, this);
    if (model == nullptr || !m_ItemTrans || !mechaSkeleton) return;
    // Holder and icon are switched in opposite directions here and in ShowIconSprite, so a slot
    // shows either a model or a sprite.
    mechaSkeleton->gameObject()->SetActive(true);
    if (img_MechaIcon) img_MechaIcon->gameObject()->SetActive(false);
    game::GameObjectExtensions::SetParent(model, mechaSkeleton.get());
    // Scale and position are local, that is relative to the holder, so they are set after the
    // parenting.
    model->transform()->SetLocalScale(engine::Vector3(info.Scale, info.Scale, info.Scale));
    model->transform()->SetLocalPosition(engine::Vector3(info.OffsetX, info.OffsetY, 0.0f));
}

void UICICItem::ShowSlot(int32_t battleDurTime, const std::string* text) {
    HOTFIX_HOOK(ItemMethod::ShowSlot, void, this, battleDurTime);
    if (!m_ItemTrans) return;
    SetActive(true);
    m_ShowTime = battleDurTime;
    // Last in child order puts the newest line at the end of a layout and draws it over its
    // siblings.
    m_ItemTrans->SetAsLastSibling();
    if (text != nullptr && tex_MsgText) tex_MsgText->SetText(*text);
}

void UICICPart::Init(engine::Transform* partTrans) {
    HOTFIX_HOOK(PartMethod::Init, void, this);
    m_PartTransform = partTrans;
    for (int32_t i = 1; i <= m_MaxItemNum; ++i) {
        auto item = std::make_shared<UICICItem>();
        // Child names count from 1, "cicItem1" to "cicItem6". A missing child still yields an
        // item, one without a node.
        item->Init(partTrans != nullptr ? partTrans->Find("cicItem" + std::to_string(i)) : nullptr);
        m_CICItems.push_back(std::move(item));
    }
    Register();
}

void UICICPart::Dispose() {
    HOTFIX_HOOK(PartMethod::Dispose, void, this);
    // Comes first, so no battle event reaches the part while its slots are being cleared.
    Unregister();
    for (const auto& item : m_CICItems) item->Dispose();
    m_CICItems.clear();
}

void UICICPart::SetActive(bool isActive) {
    HOTFIX_HOOK(PartMethod::SetActive, void, this, isActive);
    if (m_PartTransform) m_PartTransform->gameObject()->SetActive(isActive);
}

void UICICPart::Register() {
    HOTFIX_HOOK(PartMethod::Register, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::UpdateBattleDurTime, ENGINE_DELEGATE(this, &UICICPart::UpdateBattleDurTime));
    events.RegisterEvent(GameEventID::PlaneSortie, ENGINE_DELEGATE(this, &UICICPart::PlaneSortie));
    events.RegisterEvent(GameEventID::PlaneDead, ENGINE_DELEGATE(this, &UICICPart::OnPlaneDead));
    events.RegisterEvent(GameEventID::AirShipDeadCic, ENGINE_DELEGATE(this, &UICICPart::OnAirShipDeadCic));
}

void UICICPart::Unregister() {
    HOTFIX_HOOK(PartMethod::Unregister, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::UpdateBattleDurTime, ENGINE_DELEGATE(this, &UICICPart::UpdateBattleDurTime));
    events.UnRegisterEvent(GameEventID::PlaneSortie, ENGINE_DELEGATE(this, &UICICPart::PlaneSortie));
    events.UnRegisterEvent(GameEventID::PlaneDead, ENGINE_DELEGATE(this, &UICICPart::OnPlaneDead));
    events.UnRegisterEvent(GameEventID::AirShipDeadCic, ENGINE_DELEGATE(this, &UICICPart::OnAirShipDeadCic));
}

void UICICPart::UpdateBattleDurTime(int32_t battleDurTime) {
    HOTFIX_HOOK(PartMethod::UpdateBattleDurTime, void, this, battleDurTime);
    // While the part is hidden its clock stands still: no slot ages and no line is taken, but the
    // other events go on filling the queue.
    if (!m_PartTransform || !m_PartTransform->gameObject()->activeInHierarchy()) return;
    m_CurBattleDurTime = battleDurTime;
    // Aging runs before CheckShowCIC, so a slot freed by this update can take a line in the same
    // update.
    for (const auto& item : m_CICItems) item->Refresh(battleDurTime);
    CheckShowCIC();
}

void UICICPart::PlaneSortie(int32_t mechaId) {
    HOTFIX_HOOK(PartMethod::PlaneSortie, void, this, mechaId);
    const auto mecha = game::CSV::CSVMechaConfig::Get(mechaId);
    if (!mecha || AttackedIds.Contains(mechaId)) return;
    // Remembered before the broadcast row is looked up, so a mecha without a row is not tried
    // again. The key is the mecha id, not the type group: two mechas of one group each queue their
    // lines.
    AttackedIds.Add(mechaId);
    const auto* row = game::CSV::CSVCicConfig::m_CicConfigDicType1.Find(mecha->iTypeGroup);
    if (row == nullptr || !*row) return;
    Enqueue(**row, 1, (*row)->iBroadcastIcon, 0);
}

// Queues no line; the hook is the whole body.
void UICICPart::OnPlaneDead(int32_t mechaId) { HOTFIX_HOOK(PartMethod::OnPlaneDead, void, this, mechaId); }

void UICICPart::OnAirShipDeadCic(uint32_t srl) {
    HOTFIX_HOOK(PartMethod::OnAirShipDeadCic, void, this, srl);
    const auto& row = game::CSV::CSVCicConfig::m_CicConfigType3;
    if (!row) {
        game::Log::err("UICICPart: the broadcast table has no row of type 3");
        return;
    }
    // The table's crew id is mapped through the script layer for the front line only. If the
    // mapping gives 0, the line is still queued and shows as text alone.
    const int32_t frontIconId =
        row->iBroadcastIcon > 0 ? game::LuaScriptManager::Instance().GetCrewDressID(row->iBroadcastIcon) : 0;
    Enqueue(*row, 3, frontIconId, srl);
}

void UICICPart::Enqueue(const game::CSV::CSVCicConfig& row, int32_t type, int32_t frontIconId, uint32_t srl) {
    HOTFIX_HOOK(PartMethod::Enqueue, void, this, type, frontIconId, srl);
    // Tests the row's own icon, not frontIconId, so the front line depends on the table and not on
    // the mapped id. With both icons set, the front line is queued first and therefore shows
    // first.
    if (row.iBroadcastIcon > 0) {
        // The values are matched by position, so they must follow the field order of UICICInfo2.
        m_WaitCICInfos.push_back({type, row.iMonitoringEvent, frontIconId, ListAt(row.fListBroadcastIconPos, 0),
                                  ListAt(row.fListBroadcastIconPos, 1), row.fBroadcastIconSize, row.iBroadcast, srl});
    }
    if (row.iBroadcastBackIcon > 0) {
        m_WaitCICInfos.push_back({type, row.iMonitoringEvent, row.iBroadcastBackIcon,
                                  ListAt(row.fListBroadcastBackIconPos, 0), ListAt(row.fListBroadcastBackIconPos, 1),
                                  row.fBroadcastBackIconSize, row.iBroadcastBack, srl});
    }
}

void UICICPart::CheckShowCIC() {
    HOTFIX_HOOK(PartMethod::CheckShowCIC, void, this);
    if (m_WaitCICInfos.empty()) return;
    // A last time of 0 lets the first line through at once. After a line at 5000, an update at
    // 6000 still waits and one at 6001 goes on.
    if (m_LastShowCICTime != 0 && m_CurBattleDurTime - m_LastShowCICTime <= kShowIntervalMs) return;
    // Stamped before a free slot is found: with all slots busy the line stays queued, and the next
    // attempt waits out another interval.
    m_LastShowCICTime = m_CurBattleDurTime;
    for (const auto& item : m_CICItems) {
        if (item->InUse()) continue;
        // Copied, because pop_front destroys the queue's element before Show uses it.
        const UICICInfo2 info = m_WaitCICInfos.front();
        m_WaitCICInfos.pop_front();
        item->Show(info, m_CurBattleDurTime);
        return;
    }
}

}  // namespace UI
