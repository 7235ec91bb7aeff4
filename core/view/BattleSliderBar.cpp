/*
 * Gathers a bar's two colours and its fill amount in a property block and passes that block to the
 * mesh renderer only in SetPropertyBlock. Awake has to run before the setters, because it makes
 * the block and looks up the ids they write under. Several changes can therefore be collected and
 * handed over in one call. Showing and hiding switch the renderer itself and leave the block
 * untouched.
 */
#include "core/view/BattleSliderBar.h"

#include "core/log/Log.h"
#include "core/view/ViewMethodNumbers.h"
#include "platform/engine/Shader.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::BattleSliderBar;

namespace {

// Channel by channel: the colour's own == allows a small distance.
bool SameChannels(engine::Color a, engine::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

}  // namespace

void BattleSliderBar::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    m_Block = engine::MaterialPropertyBlock();
    // The new block holds no colours yet; with the flag left set, SetColor could take equal
    // colours for already written and skip them.
    m_ColorsInBlock = false;
    m_FrontColorID = engine::Shader::PropertyToID("_FrontColor");
    m_BackColorID = engine::Shader::PropertyToID("_BackColor");
    m_FillAmountID = engine::Shader::PropertyToID("_FillAmount");
}

void BattleSliderBar::SetColor(engine::Color frontColor, engine::Color backColor) {
    HOTFIX_HOOK(Method::SetColor, void, this, frontColor, backColor);
    // A bar is coloured again at each change of its value, by the property's name.
    if (m_ColorsInBlock && SameChannels(frontColor, m_FrontColor) && SameChannels(backColor, m_BackColor)) return;
    m_FrontColor = frontColor;
    m_BackColor = backColor;
    m_Block.SetColor(m_FrontColorID, frontColor);
    m_Block.SetColor(m_BackColorID, backColor);
    m_ColorsInBlock = true;
}

void BattleSliderBar::SetValue(int32_t value, int32_t maxValue) {
    HOTFIX_HOOK(Method::SetValue, void, this, value, maxValue);
    // Both operands are cast because an integer division would drop the fraction: 30 of 120 gives
    // 0.25, and 150 of 120 gives 1.25. A maximum of 0 gives an empty bar instead of a division by
    // zero.
    SetFillAmount(value > 0 && maxValue > 0 ? static_cast<float>(value) / static_cast<float>(maxValue) : 0.0f);
}

void BattleSliderBar::SetFillAmount(float fillAmount) {
    HOTFIX_HOOK(Method::SetFillAmount, void, this, fillAmount);
    m_FillAmount = fillAmount;
    m_Block.SetFloat(m_FillAmountID, fillAmount);
}

void BattleSliderBar::SetPropertyBlock() {
    HOTFIX_HOOK(Method::SetPropertyBlock, void, this);
    if (engine::MeshRenderer* mesh = Mesh()) mesh->SetPropertyBlock(m_Block);
}

void BattleSliderBar::Show() {
    HOTFIX_HOOK(Method::Show, void, this);
    SetShown(true);
}

void BattleSliderBar::Hide() {
    HOTFIX_HOOK(Method::Hide, void, this);
    SetShown(false);
}

void BattleSliderBar::ReadFields(const engine::FieldReader& fields) {
    // Without the key the present renderer reference stays as it is.
    if (fields.Has("m_Mesh")) m_Mesh = fields.ComponentField<engine::MeshRenderer>("m_Mesh");
}

engine::MeshRenderer* BattleSliderBar::Mesh() {
    if (!m_Mesh) Log::err("BattleSliderBar: " + name() + " has no mesh renderer");
    return m_Mesh.get();
}

void BattleSliderBar::SetShown(bool shown) {
    engine::MeshRenderer* mesh = Mesh();
    if (mesh != nullptr && mesh->enabled() != shown) mesh->SetEnabled(shown);
}

}  // namespace game
