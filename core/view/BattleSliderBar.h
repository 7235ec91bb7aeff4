#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/MaterialPropertyBlock.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/template/SerializedFields.h"

namespace game {

// A bar drawn by a mesh and its shader (battle health and progress bars): colours and
// a fill amount handed to the shader through the renderer's property block.
class BattleSliderBar : public engine::Behaviour, public engine::ISerializedFields {
public:
    // Makes the property block and looks up the shader property ids.
    void Awake() override;

    // Into the block; nothing reaches the renderer before SetPropertyBlock. The colours
    // the block holds already are not written again.
    void SetColor(engine::Color frontColor, engine::Color backColor);
    // value / maxValue (unclamped) when both are above 0, else 0.
    void SetValue(int32_t value, int32_t maxValue);
    void SetFillAmount(float fillAmount);
    void SetPropertyBlock();
    void Show();
    void Hide();

    float fillAmount() const { return m_FillAmount; }

    // {"m_Mesh": {"object": path}}: the bar's renderer.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    // The bar's renderer; null, with an error in the log, when it has none.
    engine::MeshRenderer* Mesh();
    void SetShown(bool shown);

    engine::Ref<engine::MeshRenderer> m_Mesh;
    engine::Color m_FrontColor;
    engine::Color m_BackColor;
    // Whether the block holds m_FrontColor and m_BackColor.
    bool m_ColorsInBlock = false;
    float m_FillAmount = 0.0f;
    int32_t m_FrontColorID = 0;
    int32_t m_BackColorID = 0;
    int32_t m_FillAmountID = 0;
    engine::MaterialPropertyBlock m_Block;
};

}  // namespace game
