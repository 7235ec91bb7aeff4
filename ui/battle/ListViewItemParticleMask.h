#pragma once

// The small components of the battle screens' templates: the particle clip of a list
// cell's effects, the press report of the screen-off overlay and its slider.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Slider.h"

namespace UI {

// Clips the particle effects inside a scrolling list cell to the list's visible area: the
// mask above the cell gives a rectangle in world space that every material of the
// particle renderers below this object gets as "_MaskArea", again whenever the mask
// moves. The mask is the first ray-cast filter (an image, a mask or a rectangular mask)
// above, of the kind `maskType` asks for.
class ListViewItemParticleMask : public engine::Behaviour {
public:
    enum class MaskType : int32_t { All = 0, Mask = 1, RectMask2D = 2, ImageMask = 3 };

    engine::Ref<engine::Behaviour> m_Mask;
    engine::Vector4 m_MaskArea;
    std::vector<engine::Ref<engine::Renderer>> m_Renders;
    engine::Vector3 m_MaskLastPos;
    MaskType maskType = MaskType::All;

    void OnEnable() override;
    void Update() override;
    void AddMask();
    void AddMask(MaskType type);

private:
    engine::Behaviour* GetMaskInParent() const;
    void CalMaskArea();
    void ApplyArea();
    bool m_RendersFound = false;
};

// Reports each new press of the screen to the scripts once (the screen-off overlay).
class MouseDownHandle : public engine::Behaviour {
public:
    bool mouseDown = false;
    void Update() override;
};

// The screen-off overlay's slider: calls back when the finger is released on it, and
// reads the battery level.
class ScreenOffSlider : public engine::Slider, public engine::IPointerUpHandler {
public:
    static constexpr const char* kBatteryFile = "/sys/class/power_supply/battery/capacity";

    void SetPointerUp(std::function<void()> pointerUp);
    void OnPointerUp(engine::PointerEventData& eventData) override;
    // The percent in the battery file; 100 when it cannot be read.
    int32_t GetBatteryLevel() const;
    // The file read by GetBatteryLevel (tests point it elsewhere).
    static void SetBatteryFileForTests(std::string path);

private:
    std::function<void()> pointerUp;
};

}  // namespace UI
