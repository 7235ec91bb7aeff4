/*
 * Drives one mecha button from battle-time events. Awake finds the widgets, and Init then attaches
 * the plane, subscribes to the battle time, loads the sprites and finally accepts clicks.
 * StartTimeDown covers the button and sets the countdown, which UpdateBattleDurTime lowers until
 * the cover goes and the ready effect plays. A click does not unlock the plane itself: it posts
 * the mecha's id as an event, and the lock changes through SetPlaneEnable. Dispose ends the
 * subscription.
 */
#include "ui/battle/GuideSubShipItem.h"

#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/IGuideMecha.h"
#include "config/tables/CSVMechaConfig.h"
#include "config/tables/CSVMechaRarityConfig.h"
#include "core/events/GameEventCenter.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers3.h"

namespace UI {
namespace {

using Method = game::methods::GuideSubShipItem;
using CountdownMethod = game::methods::MechaCountdown;
using game::GameEventCenter;
using game::GameEventID;

constexpr int32_t kTickMs = 1000;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<GuideSubShipItem>("GuideSubShipItem");
    return true;
}();

void PlayEffect(const engine::Ref<engine::ParticleSystem>& effect, bool play) {
    if (!effect) return;
    if (play) {
        effect->gameObject()->SetActive(true);
        effect->Play();
    } else {
        effect->Stop();
        effect->gameObject()->SetActive(false);
    }
}

}  // namespace

// Battle time is in milliseconds, the count in seconds. With timeDown 10 at battle time 3400, an
// initial start takes off the 3 seconds already gone and counts from 3000: 7 is left and the next
// step is due at 4000. A restart keeps the full 10 and is due at 4400.
void MechaCountdown::Start(int32_t timeDown, bool isInit, int32_t battleDurTime) {
    HOTFIX_HOOK(CountdownMethod::Start, void, this, timeDown, isInit, battleDurTime);
    if (isInit) {
        m_TimeDownCount = timeDown - battleDurTime / kTickMs;
        m_LastRefreshTime = battleDurTime / kTickMs * kTickMs;
    } else {
        m_TimeDownCount = timeDown;
        m_LastRefreshTime = battleDurTime;
    }
}

// Takes off at most one second per event, however far the time has jumped, and measures the next
// second from this event: after a step at 4016 the next needs 5016. A count at 0 reports no
// change, so the caller does not replay the ready effect.
bool MechaCountdown::Tick(int32_t battleDurTime) {
    HOTFIX_HOOK(CountdownMethod::Tick, bool, this, battleDurTime);
    if (m_TimeDownCount <= 0 || battleDurTime - m_LastRefreshTime < kTickMs) return false;
    m_TimeDownCount -= 1;
    m_LastRefreshTime = battleDurTime;
    return true;
}

tasks::Task<> GuideSubShipItem::Init(game::IGuideMecha* planeLogic) {
    m_PlaneLogic = planeLogic;
    // Needs m_PlaneLogic set above: without a plane, SetPlaneEnable records the flag but sends no
    // filling time.
    SetPlaneEnable(false);
    // Keeps a repeated Init from subscribing twice; Dispose clears the flag.
    if (!m_Registered) {
        GameEventCenter::Instance().RegisterEvent(GameEventID::UpdateBattleDurTime,
                                                  ENGINE_DELEGATE(this, &GuideSubShipItem::UpdateBattleDurTime));
        m_Registered = true;
    }
    engine::Ref<GuideSubShipItem> self(this);
    const auto mecha = game::CSV::CSVMechaConfig::Get(MechaConfigId());
    const auto rarity = mecha ? game::CSV::CSVMechaRarityConfig::Get(mecha->iRarityID) : nullptr;
    if (rarity) co_await LoadSpriteInto(img_SubShipOpenBg, rarity->sQualityBg.value_or(""));
    // The button may be destroyed while a sprite loads, so self is checked after each wait before
    // members are used again.
    if (!self) co_return;
    if (mecha) co_await LoadSpriteInto(img_SubShipIcon, mecha->sIcon.value_or(""));
    if (!self) co_return;
    // The icon replaces the placeholder only when both loads have ended, and clicks are accepted
    // last. A missing mecha or rarity row skips its sprite but still gets this far.
    SetIconActive(true);
    if (btn_ItemBtn) btn_ItemBtn->onClick().AddListener(ENGINE_DELEGATE(this, &GuideSubShipItem::ItemClick));
}

// Unlocking hands the plane the filling time of its config row, or 0 when the row is missing;
// locking hands it -1.
void GuideSubShipItem::SetPlaneEnable(bool isEnable) {
    HOTFIX_HOOK(Method::SetPlaneEnable, void, this, isEnable);
    m_IsPlaneEnable = isEnable;
    if (m_PlaneLogic == nullptr) return;
    int32_t fillingTime = -1;
    if (isEnable) {
        const auto mecha = game::CSV::CSVMechaConfig::Get(MechaConfigId());
        fillingTime = mecha ? mecha->iFillingTime : 0;
    }
    m_PlaneLogic->SetFillingTime(fillingTime);
}

void GuideSubShipItem::SetIconActive(bool isEnable) {
    HOTFIX_HOOK(Method::SetIconActive, void, this, isEnable);
    SetShown(go_TxtMecha, !isEnable);
    SetShown(go_SubShipDefaltBg, !isEnable);
    SetShown(img_SubShipOpenBg, isEnable);
    SetShown(img_SubShipIcon, isEnable);
}

void GuideSubShipItem::StartTimeDown(int32_t timeDown, bool isInit) {
    HOTFIX_HOOK(Method::StartTimeDown, void, this, timeDown, isInit);
    m_Countdown.Start(timeDown, isInit, game::AirShipBattleMgr::Instance().GetBattleDurTime());
    SetShown(go_mask, true);
    SetShown(text_TimeDown, true);
    // Writes the new number at once; otherwise the old text would stay until the first tick.
    ShowCount();
    PlayEffect(ps_CanEnable, false);
}

void GuideSubShipItem::UpdateBattleDurTime(int32_t battleDurTime) {
    HOTFIX_HOOK(Method::UpdateBattleDurTime, void, this, battleDurTime);
    if (!m_Countdown.Tick(battleDurTime)) return;
    ShowCount();
    // Reached only when a tick changed the count, so the cover is lifted and the effect started
    // once per countdown.
    if (m_Countdown.Count() > 0) return;
    SetShown(go_mask, false);
    SetShown(text_TimeDown, false);
    PlayEffect(ps_CanEnable, true);
}

void GuideSubShipItem::ShowCount() {
    HOTFIX_HOOK(Method::ShowCount, void, this);
    if (text_TimeDown) text_TimeDown->SetText(std::to_string(m_Countdown.Count()));
}

// Ignored for a plane already unlocked or while the guide manager allows no choice. The countdown
// itself is not tested here.
void GuideSubShipItem::ItemClick() {
    HOTFIX_HOOK(Method::ItemClick, void, this);
    if (m_IsPlaneEnable || !game::BattleGuideMgr::Instance().IsCanSelectedMecha()) return;
    PlayEffect(ps_CanEnable, false);
    GameEventCenter::Instance().Post(GameEventID::BattleGuideEnableMecha, MechaConfigId());
}

int32_t GuideSubShipItem::MechaConfigId() const {
    HOTFIX_HOOK(Method::MechaConfigId, int32_t, const_cast<GuideSubShipItem*>(this));
    return m_PlaneLogic != nullptr ? m_PlaneLogic->MechaId() : 0;
}

void GuideSubShipItem::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    if (m_Registered) {
        GameEventCenter::Instance().UnRegisterEvent(GameEventID::UpdateBattleDurTime,
                                                    ENGINE_DELEGATE(this, &GuideSubShipItem::UpdateBattleDurTime));
        m_Registered = false;
    }
    if (btn_ItemBtn) btn_ItemBtn->onClick().RemoveAllListeners();
}

void GuideSubShipItem::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    engine::Transform* node = transform();
    go_SubShipDefaltBg = ObjectAt(node, "go_SubShipDefaltBg");
    go_TxtMecha = ObjectAt(node, "go_TxtMecha");
    img_SubShipOpenBg = ComponentAt<engine::Image>(node, "img_SubShipOpenBg");
    img_SubShipIcon = ComponentAt<engine::Image>(node, "img_SubShipIcon");
    btn_ItemBtn = ComponentAt<engine::Button>(node, "btn_ItemBtn");
    go_mask = ObjectAt(node, "go_mask");
    ps_CanEnable = ComponentAt<engine::ParticleSystem>(node, "ps_CanEnable");
    text_TimeDown = ComponentAt<engine::Text>(node, "text_TimeDown");
}

}  // namespace UI
