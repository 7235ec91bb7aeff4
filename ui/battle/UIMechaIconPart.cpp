/*
 * Shows the signed-in player's planes as a row of icons with refill progress or health.
 * UIMechaIconPart::Init collects the planes' serials and clones one item for each; the battle time
 * event then drives RefreshShow, which resolves each serial to its plane and reads the plane's
 * timing from the owning ship. The item turns that into either a refill display or attribute bars,
 * and health and shield events update the bars between refreshes. Both the part and its progress
 * bars subscribe in Init, so Dispose must run before they are destroyed.
 */
#include "ui/battle/UIMechaIconPart.h"

#include <algorithm>
#include <cmath>

#include "battle/core/FighterDepartures.h"
#include "battle/units/AirShipLogic.h"
#include "battle/units/PlaneLogic.h"
#include "battle/units/PlaneManager.h"
#include "config/tables/CSVMechaConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/pool/ListRecycle.h"
#include "core/view/MaterialExtensions.h"
#include "network/PlayerManager.h"
#include "platform/engine/ExactCast.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/HudFighters.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers.h"
#include "ui/battle/UiBattleMethodNumbers4.h"

namespace UI {
namespace {

using game::GameEventCenter;
using game::GameEventID;

// The filled image "progress" below a bar.
engine::Ref<engine::Image> FillOf(const engine::Ref<engine::GameObject>& bar) {
    return bar ? ComponentAt<engine::Image>(bar->transform(), "progress") : engine::Ref<engine::Image>();
}

void SetFill(const engine::Ref<engine::Image>& image, float value) {
    if (image) image->SetFillAmount(value);
}

// Switches the object only when its state must change.
void Switch(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// A maximum of 0 gives an empty bar instead of a division by zero; 30 of 120 gives 0.25.
float Ratio(int32_t value, int32_t maximum) {
    return maximum != 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

constexpr float kRefreshIntervalMs = 100.0f;

int64_t SignedInPlayer() { return game::Player::PlayerManager::Instance().GetPlayerID(); }

// All three values must agree, so a serial that comes to stand for another mecha or player counts
// as a change and reloads the icon.
bool SameMecha(const game::MechaInfo& a, const game::MechaInfo& b) {
    return a.PlaneSrl() == b.PlaneSrl() && a.PlayerId() == b.PlayerId() && a.MechaId() == b.MechaId();
}

// The signed-in player's plane of the serial in the running battle, or null.
game::PlaneLogic* OwnPlane(uint32_t srl) {
    auto* plane = engine::ExactCast<game::PlaneLogic>(FighterOf(srl));
    const game::PlaneData* data = plane != nullptr ? plane->PlaneData() : nullptr;
    const game::MechaInfo* mecha = data != nullptr ? data->GetMechaInfo() : nullptr;
    return mecha != nullptr && mecha->PlayerId() == SignedInPlayer() ? plane : nullptr;
}

}  // namespace

float MechaRefillProgress(int32_t lastTime, int32_t countTime) {
    HOTFIX_HOOK(game::methods::UIMechaIconItem::RefillProgress, float, lastTime, countTime);
    // A duration of zero or less counts as finished. Otherwise 3000 of 12000 gives 0.25, and time
    // past the end is capped at 1.
    if (countTime <= 0) return 1.0f;
    return std::min(static_cast<float>(lastTime) / static_cast<float>(countTime), 1.0f);
}

std::string MechaRefillText(float progress) {
    HOTFIX_HOOK(game::methods::UIMechaIconItem::RefillText, std::string, progress);
    if (progress >= 1.0f) return "就绪";
    // Rounding down keeps an unfinished refill from reading as complete: 0.999 shows 99%, and only
    // a full 1 shows the ready word.
    return std::to_string(engine::Mathf::ToInt32Truncate(std::floor(progress * 100.0f))) + "%";
}

// ---- UIMechaProgressPart

void UIMechaProgressPart::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIMechaProgressPart::Init, void, this);
    m_PartTrans = node;
    go_ShieldProgress = ObjectAt(node, "shieldProgress");
    go_HpProgress = ObjectAt(node, "hpProgress");
    go_PrepareProgress = ObjectAt(node, "prepareProgress");
    img_HpProgress = FillOf(go_HpProgress);
    img_ShieldProgress = FillOf(go_ShieldProgress);
    img_PrepareProgress = FillOf(go_PrepareProgress);
    // These events are not tied to one plane: each part hears them for any serial, and the
    // handlers drop those that differ from m_PlaneSrl.
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::MechaHpChanged, ENGINE_DELEGATE(this, &UIMechaProgressPart::HpChanged));
    events.RegisterEvent(GameEventID::MechaShieldChanged, ENGINE_DELEGATE(this, &UIMechaProgressPart::ShieldChanged));
}

void UIMechaProgressPart::RefreshPlaneData(uint32_t srl, int32_t shield, int32_t maxShield, int32_t hp, int32_t maxHp) {
    HOTFIX_HOOK(game::methods::UIMechaProgressPart::RefreshPlaneData, void, this, srl, shield, maxShield, hp, maxHp);
    m_PlaneSrl = srl;
    m_CurShieldNum = shield;
    m_MaxShieldNum = maxShield;
    m_CurHpNum = hp;
    m_MaxHpNum = maxHp;
    // Only the health fill is set here. The shield's fill and the choice of the visible bar belong
    // to ShowAttrBar, which works from the numbers kept above.
    SetFill(img_HpProgress, Ratio(hp, maxHp));
}

void UIMechaProgressPart::RefreshPrepareData(float progress) {
    HOTFIX_HOOK(game::methods::UIMechaProgressPart::RefreshPrepareData, void, this, progress);
    SetFill(img_PrepareProgress, progress);
}

void UIMechaProgressPart::SetPrepareActive(bool active) {
    HOTFIX_HOOK(game::methods::UIMechaProgressPart::SetPrepareActive, void, this, active);
    if (active) {
        Switch(go_ShieldProgress, false);
        Switch(go_HpProgress, false);
        Switch(go_PrepareProgress, true);
        return;
    }
    Switch(go_PrepareProgress, false);
    // Leaving the refill display does not simply bring both bars back; the kept shield value
    // decides which one appears.
    ShowAttrBar();
}

void UIMechaProgressPart::ShowAttrBar() {
    HOTFIX_HOOK(game::methods::UIMechaProgressPart::ShowAttrBar, void, this);
    // One attribute bar shows at a time. With a shield of 40 out of 100 the shield bar shows at
    // 0.4; once the shield is 0 the health bar takes its place, filled from the kept health.
    const bool shieldGone = m_CurShieldNum <= 0;
    Switch(go_HpProgress, shieldGone);
    Switch(go_ShieldProgress, !shieldGone);
    if (shieldGone) {
        SetFill(img_HpProgress, Ratio(m_CurHpNum, m_MaxHpNum));
    } else {
        SetFill(img_ShieldProgress, Ratio(m_CurShieldNum, m_MaxShieldNum));
    }
}

void UIMechaProgressPart::HpChanged(uint32_t srl, int32_t hp) {
    HOTFIX_HOOK(game::methods::UIMechaProgressPart::HpChanged, void, this, srl, hp);
    if (srl != m_PlaneSrl) return;
    m_CurHpNum = hp;
    ShowAttrBar();
}

void UIMechaProgressPart::ShieldChanged(uint32_t srl, int32_t shield) {
    HOTFIX_HOOK(game::methods::UIMechaProgressPart::ShieldChanged, void, this, srl, shield);
    if (srl != m_PlaneSrl) return;
    m_CurShieldNum = shield;
    ShowAttrBar();
}

void UIMechaProgressPart::Dispose() {
    HOTFIX_HOOK(game::methods::UIMechaProgressPart::Dispose, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::MechaHpChanged, ENGINE_DELEGATE(this, &UIMechaProgressPart::HpChanged));
    events.UnRegisterEvent(GameEventID::MechaShieldChanged, ENGINE_DELEGATE(this, &UIMechaProgressPart::ShieldChanged));
}

// ---- UIMechaIconItem

void UIMechaIconItem::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIMechaIconItem::Init, void, this);
    trans_ItemTrans = node;
    img_icon = ComponentAt<engine::Image>(node, "Image");
    img_CDMask = ComponentAt<engine::Image>(node, "cdMask");
    tex_PercentTex = ComponentAt<engine::Text>(node, "percentTex");
    // The progress part subscribes to events even when its node is null, so the item needs its
    // Dispose in that case too.
    com_MechaProgressPart.Init(NodeAt(node, "progressPart"));
}

void UIMechaIconItem::Refresh(const game::PlaneLogic& plane, const game::PlaneTimeStateData& state) {
    HOTFIX_HOOK(game::methods::UIMechaIconItemRefresh::Refresh, void, this, const_cast<game::PlaneLogic*>(&plane));
    const game::PlaneData* data = plane.PlaneData();
    const game::MechaInfo* mecha = data != nullptr ? data->GetMechaInfo() : nullptr;
    const game::MechaAttrData* attr = data != nullptr ? data->MechaAttrData() : nullptr;
    // A plane without its data leaves the icon showing what it last showed.
    if (mecha == nullptr || attr == nullptr) return;
    const auto showPlaneData = [&] {
        com_MechaProgressPart.RefreshPlaneData(plane.Srl(), attr->Shield(), attr->MaxShield(), attr->Hp(),
                                               attr->MaxHp());
    };
    // Refresh runs many times a second, so the config lookup and the sprite load are done only
    // when the mecha differs from the last one, or on the first call.
    if (!m_MechaInfo || !SameMecha(*m_MechaInfo, *mecha)) {
        m_MechaInfo = *mecha;
        showPlaneData();
        const auto row = game::CSV::CSVMechaConfig::Get(mecha->MechaId());
        // The load is started and not waited for, so the rest of the refresh goes on before the
        // sprite is there. With no config row the previous sprite stays.
        if (row && img_icon) tasks::Forget(LoadSpriteInto(img_icon, row->sIcon.value_or("")));
    }
    // Greying and bar switching happen only when the state changes. The comparison needs the
    // previous state, so it must come before the assignment below.
    if (state.State != m_LastPlaneTimeStateData.State) {
        RefreshState(state.State == game::PlaneUsingState::InCache);
        showPlaneData();
    }
    m_LastPlaneTimeStateData = state;
    switch (state.State) {
        // Only the refill state needs work on each refresh, as its progress moves with time. A
        // plane in use gets its bar changes from the events.
        case game::PlaneUsingState::InCache: RefreshByInCache(state.CountTime, state.LastTime); break;
        case game::PlaneUsingState::InUse: break;
        default: game::Log::err("没有处理的类型!"); break;
    }
}

void UIMechaIconItem::RefreshState(bool refilling) {
    HOTFIX_HOOK(game::methods::UIMechaIconItem::RefreshState, void, this, refilling);
    if (img_icon) game::MaterialExtensions::SetImageGrey(img_icon.get(), refilling);
    SetShown(img_CDMask, refilling);
    SetShown(tex_PercentTex, refilling);
    com_MechaProgressPart.SetPrepareActive(refilling);
}

void UIMechaIconItem::RefreshByInCache(int32_t countTime, int32_t lastTime) {
    HOTFIX_HOOK(game::methods::UIMechaIconItem::RefreshByInCache, void, this, countTime, lastTime);
    // The argument order flips here: this method takes the duration first, MechaRefillProgress the
    // elapsed time first. Both are int32_t, so a mix-up would compile.
    const float progress = MechaRefillProgress(lastTime, countTime);
    if (img_CDMask) img_CDMask->SetFillAmount(progress);
    if (tex_PercentTex) tex_PercentTex->SetText(MechaRefillText(progress));
    com_MechaProgressPart.RefreshPrepareData(progress);
}

void UIMechaIconItem::Dispose() {
    HOTFIX_HOOK(game::methods::UIMechaIconItem::Dispose, void, this);
    com_MechaProgressPart.Dispose();
}

// ---- UIMechaIconPart

void UIMechaIconPart::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UIMechaIconPart::Init, void, this);
    trans_MechaPart = node;
    // The list comes from a pool and is used only within this method; the serials are copied out
    // of it.
    game::ListRecycle<game::IFighter*> planes;
    if (game::FighterLogicColletion* registry = game::AirShipBattleMgr::Instance().GetFighterLogicCollection()) {
        registry->GetPlaneLogicByFaction(game::EFactionType::Defense, planes);
    }
    for (game::IFighter* fighter : planes.List()) {
        // Serials are kept instead of pointers because a plane can be freed while the part is
        // still alive.
        if (OwnPlane(fighter->Srl()) != nullptr) m_PlaneLogics.push_back(fighter->Srl());
    }
    // m_KeptPlanes, m_PlaneLogics and m_MechaItems share one index, so their order must stay the
    // same. The set is fixed here: a plane that joins later gets no item.
    m_KeptPlanes.resize(m_PlaneLogics.size());
    go_MechaItem = ObjectAt(node, "mechaItem");
    trans_RectContent = NodeAt(node, "Scroll View/Viewport/Content");
    rect_ScrollRect = ComponentAt<engine::ScrollRect>(node, "Scroll View");
    tex_NoMecha = ComponentAt<engine::Text>(node, "noMechaTex");
    if (m_PlaneLogics.empty()) {
        SetShown(tex_NoMecha, true);
    } else {
        for (std::size_t i = 0; i < m_PlaneLogics.size(); ++i) {
            engine::GameObject* copy = CloneRow(go_MechaItem.get(), trans_RectContent.get());
            auto& item = m_MechaItems.emplace_back(std::make_unique<UIMechaIconItem>());
            // If the clone fails, the item is still added with a null node, which keeps the later
            // items in step with their serials.
            item->Init(copy != nullptr ? copy->transform() : nullptr);
        }
    }
    GameEventCenter::Instance().RegisterEvent(GameEventID::UpdateBattleDurTime,
                                              ENGINE_DELEGATE(this, &UIMechaIconPart::UpdateBattleDurTime));
}

void UIMechaIconPart::SetActive(bool active) {
    HOTFIX_HOOK(game::methods::UIMechaIconPart::SetActive, void, this, active);
    if (trans_MechaPart) trans_MechaPart->gameObject()->SetActive(active);
    // Time events are ignored while the part is hidden, so its contents may be old and are
    // refreshed as soon as it is shown.
    if (active) RefreshShow();
}

void UIMechaIconPart::UpdateBattleDurTime(int32_t battleDurTime) {
    HOTFIX_HOOK(game::methods::UIMechaIconPart::UpdateBattleDurTime, void, this, battleDurTime);
    if (!trans_MechaPart || !trans_MechaPart->gameObject()->activeInHierarchy()) return;
    const float now = static_cast<float>(battleDurTime);
    // A last time of 0 means no refresh yet and lets the first one through. After a refresh at
    // 5000, an event at 5060 is skipped and one at 5100 refreshes.
    if (m_LastRefershTime != 0.0f && now - m_LastRefershTime < kRefreshIntervalMs) return;
    m_LastRefershTime = now;
    RefreshShow();
}

void UIMechaIconPart::RefreshShow() {
    HOTFIX_HOOK(game::methods::UIMechaIconPart::RefreshShow, void, this);
    // A kept plane passes over the look-ups and the owner's test (each a hooked call), so
    // it is used only while no patch at all is installed.
    const game::FighterLogicColletion* registry = game::AirShipBattleMgr::Instance().GetFighterLogicCollection();
    // The count is read once for the whole pass. If it was 7 when the entries were kept and is now
    // 8, each of them is looked up again, whichever unit left.
    const uint64_t departures = game::ShipAndPlaneDepartures();
    const bool keep = !hotfix::AnyPatchInstalled();
    for (std::size_t i = 0; i < m_MechaItems.size() && i < m_PlaneLogics.size(); ++i) {
        KeptPlane& kept = m_KeptPlanes[i];
        // The plane is read only while the count says it is still registered: one that left
        // may since have been freed with its pool or its registry.
        const bool stillRegistered =
            keep && kept.plane != nullptr && kept.registry == registry && kept.departures == departures;
        const game::PlaneData* keptData = stillRegistered ? kept.plane->PlaneData() : nullptr;
        // A plane that passed to another ship (`PlaneLogic::ResetHanger`) has another owner.
        if (keptData == nullptr || keptData->OwnerSrl() != kept.ownerSrl) {
            // The entry is emptied before the lookups, so an early continue leaves no old pointer
            // behind. The item then keeps its last picture.
            kept = KeptPlane{};
            game::PlaneLogic* plane = OwnPlane(m_PlaneLogics[i]);
            if (plane == nullptr || plane->PlaneData() == nullptr) continue;
            const uint32_t ownerSrl = plane->PlaneData()->OwnerSrl();
            auto* owner = engine::ExactCast<game::AirShipLogic>(FighterOf(ownerSrl));
            // The refill timing is held by the owning ship's plane manager, so a plane whose owner
            // cannot be found is skipped for this pass.
            if (owner == nullptr || owner->PlaneMgr() == nullptr) continue;
            // The registry and the count are stored with the pointers as the proof of their
            // validity; keeping a pointer without them would defeat the test above.
            kept = KeptPlane{registry, departures, plane, ownerSrl, owner->PlaneMgr()};
        }
        m_MechaItems[i]->Refresh(*kept.plane, kept.timing->GetPlaneTimeData(kept.plane->Srl()));
    }
}

void UIMechaIconPart::Dispose() {
    HOTFIX_HOOK(game::methods::UIMechaIconPart::Dispose, void, this);
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::UpdateBattleDurTime,
                                                ENGINE_DELEGATE(this, &UIMechaIconPart::UpdateBattleDurTime));
    m_PlaneLogics.clear();
    m_KeptPlanes.clear();
    // The items must unsubscribe before the vector is cleared, or the event center would keep
    // delegates to destroyed progress parts.
    for (const auto& item : m_MechaItems) item->Dispose();
    m_MechaItems.clear();
    trans_MechaPart = nullptr;
    go_MechaItem = nullptr;
    trans_RectContent = nullptr;
    rect_ScrollRect = nullptr;
    tex_NoMecha = nullptr;
    // Without this reset, a part used again would measure a new battle's low time against the old
    // high one and skip refreshes until the time caught up.
    m_LastRefershTime = 0.0f;
}

}  // namespace UI
