#include "ui/battle/UIMechaIconPart.h"

#include <algorithm>
#include <cmath>

#include "core/events/GameEventCenter.h"
#include "core/view/MaterialExtensions.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers.h"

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

float Ratio(int32_t value, int32_t maximum) {
    return maximum != 0 ? static_cast<float>(value) / static_cast<float>(maximum) : 0.0f;
}

}  // namespace

float MechaRefillProgress(int32_t lastTime, int32_t countTime) {
    HOTFIX_HOOK(game::methods::UIMechaIconItem::RefillProgress, float, lastTime, countTime);
    if (countTime <= 0) return 1.0f;
    return std::min(static_cast<float>(lastTime) / static_cast<float>(countTime), 1.0f);
}

std::string MechaRefillText(float progress) {
    HOTFIX_HOOK(game::methods::UIMechaIconItem::RefillText, std::string, progress);
    if (progress >= 1.0f) return "就绪";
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
    ShowAttrBar();
}

void UIMechaProgressPart::ShowAttrBar() {
    HOTFIX_HOOK(game::methods::UIMechaProgressPart::ShowAttrBar, void, this);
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
    com_MechaProgressPart.Init(NodeAt(node, "progressPart"));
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
    const float progress = MechaRefillProgress(lastTime, countTime);
    if (img_CDMask) img_CDMask->SetFillAmount(progress);
    if (tex_PercentTex) tex_PercentTex->SetText(MechaRefillText(progress));
    com_MechaProgressPart.RefreshPrepareData(progress);
}

void UIMechaIconItem::Dispose() {
    HOTFIX_HOOK(game::methods::UIMechaIconItem::Dispose, void, this);
    com_MechaProgressPart.Dispose();
}

}  // namespace UI
