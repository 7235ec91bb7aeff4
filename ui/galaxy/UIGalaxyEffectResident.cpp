/*
 * Plays the full-screen jump effect of a galaxy room and reports its end. The resident listens for
 * a start and a break event between OnShow and OnClose and hands both to its effect view, which
 * holds the state of a run: a playing flag, a countdown and one callback. SetPlayEffect arms them,
 * Update counts down, and OnClearEffect ends the run, whether it ran out or was broken off. Init
 * has to come before the first start, since it finds the particle systems and sets the length.
 */
#include "ui/galaxy/UIGalaxyEffectResident.h"

#include "config/CSVGlobalParam.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/ui/GameTools.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/GalaxyHudServices.h"
#include "ui/galaxy/UiGalaxyMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIGalaxyEffectResident;
using EffectMethod = methods::UIGalaxyPortalEffectItemView;

// The initialiser is what matters here: it runs during static initialisation and makes both
// components and the screen known by name.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGalaxyEffectResident>("UIGalaxyEffectResident");
    engine::ComponentFactory::Register<UIGalaxyPortalEffectItemView>("UIGalaxyPortalEffectItemView");
    UIScreenTable::Register<UIGalaxyEffectResident>(UIGalaxyEffectResident::kTemplateName);
    return true;
}();

// A reference that is not set is skipped, so a template lacking one of the systems still runs the
// countdown and the callback.
void Show(const engine::Ref<engine::ParticleSystem>& system, bool shown) {
    if (system) system->gameObject()->SetActive(shown);
}

}  // namespace

// ---- the effect

void UIGalaxyPortalEffectItemView::ReadFields(const engine::FieldReader& fields) {
    HOTFIX_HOOK(EffectMethod::ReadFields, void, this, &fields);
    img_Mask = fields.ComponentField<engine::Image>("img_Mask");
}

// The particle systems are looked up by node name under this object, while img_Mask comes from
// ReadFields. Both systems start hidden.
void UIGalaxyPortalEffectItemView::Init() {
    HOTFIX_HOOK(EffectMethod::Init, void, this);
    CSV::CSVGlobalParam::NumberList parameters = CSV::CSVGlobalParam::GetNumberListByKey("NewChapterParameter");
    if (parameters && parameters->size() > 1) {
        // The table holds milliseconds and the countdown runs in seconds: 4000 becomes 4.0.
        // Reading index 1 needs at least two entries, hence the size test; without them the
        // default length stays.
        m_portalMoveEffectInitTime = (*parameters)[1] / 1000.0f;
    } else {
        Log::err("The jump effect's length (entry 1 of NewChapterParameter) is missing");
    }
    m_portalMoveEffectTime = m_portalMoveEffectInitTime;
    m_particleSystem2 = UI::ComponentAt<engine::ParticleSystem>(transform(), "e_scence_yueqian_2");
    m_particleSystem3 = UI::ComponentAt<engine::ParticleSystem>(transform(), "e_scence_yueqian_3");
    Show(m_particleSystem2, false);
    Show(m_particleSystem3, false);
}

// A start during a running effect takes it over: the countdown begins again and the new callback
// replaces the old one, which is then not called.
void UIGalaxyPortalEffectItemView::SetPlayEffect(std::int32_t galaxyPortalID, std::function<void()> finishedCallback) {
    HOTFIX_HOOK(EffectMethod::SetPlayEffect, void, this, galaxyPortalID);
    Log::d("显示特效");
    mEffectFinishedCallback = std::move(finishedCallback);
    m_isPlayPortalMoveEffecting = true;
    if (img_Mask) img_Mask->gameObject()->SetActive(true);
    m_portalMoveEffectTime = m_portalMoveEffectInitTime;
    // A draw above 5 plays the third system, any other draw the second.
    const bool third = engine::Random::Range(1, 10) > 5;
    engine::Ref<engine::ParticleSystem>& played = third ? m_particleSystem3 : m_particleSystem2;
    // A run taken over midway may have left the other system showing, so it is hidden before the
    // chosen one appears.
    Show(third ? m_particleSystem2 : m_particleSystem3, false);
    Show(played, true);
    if (played) played->Play();
}

// The frame that brings the countdown to zero or below ends the run: with 0.01 s left, a frame of
// 0.016 s does it. The flag keeps idle frames from counting.
void UIGalaxyPortalEffectItemView::Update() {
    HOTFIX_HOOK(EffectMethod::Update, void, this);
    if (!m_isPlayPortalMoveEffecting) return;
    m_portalMoveEffectTime -= engine::Time::unscaledDeltaTime();
    if (m_portalMoveEffectTime <= 0.0f) OnClearEffect();
}

void UIGalaxyPortalEffectItemView::OnClearEffect() {
    HOTFIX_HOOK(EffectMethod::OnClearEffect, void, this);
    Log::d("关闭特效");
    // Lowered before the callback, so that a break raised from inside it returns at once in
    // EffectBreak instead of entering here again.
    m_isPlayPortalMoveEffecting = false;
    if (mEffectFinishedCallback) {
        // The call goes through a copy because the callback may reach SetPlayEffect, which assigns
        // the member; a function must not be replaced while it is running.
        const std::function<void()> callback = mEffectFinishedCallback;
        callback();
    }
    // The mask and the systems go only after the callback has returned, so what it does directly
    // happens while they are still up.
    if (img_Mask) img_Mask->gameObject()->SetActive(false);
    Show(m_particleSystem2, false);
    Show(m_particleSystem3, false);
}

void UIGalaxyPortalEffectItemView::EffectBreak() {
    HOTFIX_HOOK(EffectMethod::EffectBreak, void, this);
    if (!m_isPlayPortalMoveEffecting) return;
    // OnClearEffect calls whatever callback it finds, so this one has to be dropped first for a
    // break to hide the effect without reporting an end.
    mEffectFinishedCallback = nullptr;
    OnClearEffect();
}

// ---- the overlay

UIGalaxyEffectResident::~UIGalaxyEffectResident() { UnRegister(); }

void UIGalaxyEffectResident::ReadFields(const engine::FieldReader& fields) {
    HOTFIX_HOOK(Method::ReadFields, void, this, &fields);
    portalEffectItemView = fields.ComponentField<UIGalaxyPortalEffectItemView>("portalEffectItemView");
}

void UIGalaxyEffectResident::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    if (portalEffectItemView) portalEffectItemView->Init();
}

void UIGalaxyEffectResident::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    if (GalaxyHudServices::World().CheckDeviceLandscape()) GameTools::GameTools::SetBlackMaskEnable(false);
    Register();
}

void UIGalaxyEffectResident::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (!GalaxyHudServices::World().CheckDeviceLandscape()) GameTools::GameTools::SetBlackMaskEnable(true);
    UnRegister();
}

// The flag makes a second call harmless: one handler per event, however often the overlay is
// shown. OnClose and the destructor can both call UnRegister for the same reason.
void UIGalaxyEffectResident::Register() {
    HOTFIX_HOOK(Method::Register, void, this);
    if (m_isRegister) return;
    m_isRegister = true;
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::StartPlayPortalMoveEffect,
                         ENGINE_DELEGATE(this, &UIGalaxyEffectResident::OnPlayPortalMoveEffect));
    events.RegisterEvent(GameEventID::BreakPlayPortalMoveEffect,
                         ENGINE_DELEGATE(this, &UIGalaxyEffectResident::BreakEffect));
}

void UIGalaxyEffectResident::UnRegister() {
    HOTFIX_HOOK(Method::UnRegister, void, this);
    if (!m_isRegister) return;
    m_isRegister = false;
    GameEventCenter& events = GameEventCenter::Instance();
    // The delegates are built anew from the same object and methods as in Register; change a
    // handler in both places together.
    events.UnRegisterEvent(GameEventID::StartPlayPortalMoveEffect,
                           ENGINE_DELEGATE(this, &UIGalaxyEffectResident::OnPlayPortalMoveEffect));
    events.UnRegisterEvent(GameEventID::BreakPlayPortalMoveEffect,
                           ENGINE_DELEGATE(this, &UIGalaxyEffectResident::BreakEffect));
}

void UIGalaxyEffectResident::OnPlayPortalMoveEffect(std::int32_t galaxyPortalID,
                                                    const std::function<void()>& finishedCallback) {
    HOTFIX_HOOK(Method::OnPlayPortalMoveEffect, void, this, galaxyPortalID);
    if (portalEffectItemView) portalEffectItemView->SetPlayEffect(galaxyPortalID, finishedCallback);
}

void UIGalaxyEffectResident::BreakEffect() {
    HOTFIX_HOOK(Method::BreakEffect, void, this);
    if (portalEffectItemView) portalEffectItemView->EffectBreak();
}

}  // namespace game
