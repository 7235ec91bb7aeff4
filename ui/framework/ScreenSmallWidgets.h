#pragma once

// Small components of the Lua screens' templates: the health bar that crops its texture
// to a slider, the two-page pager of a horizontal list, the blink / turn / breathe
// animator, the slide-out resource bar, the line between two points and the two index
// holders of the mecha screens.

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/RawImage.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/Lua.h"
#include "platform/tween/Tween.h"

namespace game {

// A raw image that shows the left part of its texture in proportion to the value of
// the slider it belongs to (two levels up), instead of squeezing the whole texture.
class BloodImage : public engine::RawImage {
public:
    engine::Ref<engine::Slider> _BloodSlider;

    void Awake() override;
    void OnRectTransformDimensionsChange() override;
};

// Two pages of a horizontal list: a swipe turns the page and tweens the list there, and
// the script's function hears the new page.
class ScrollViewTool : public engine::Behaviour, public engine::IBeginDragHandler, public engine::IEndDragHandler {
public:
    enum class ScrollData : int32_t { First = 1, Second = 2, Third = 3, Fourth = 4, FifTh = 5, Sixth = 6 };

    engine::Ref<engine::ScrollRect> scrollRect;
    int32_t totalItemNum = 0;
    int32_t currenIndex = 1;
    ScrollData curscrollIndex = ScrollData::First;
    float beginMousePositionX = 0.0f;
    float endMousePositionX = 0.0f;
    lua::Function eventCall;
    lua::Table m_table;
    bool m_isLua = false;

    void Awake() override;
    void OnDestroy() override;
    void InitIndex(const lua::Table& table, int32_t page, int32_t pageCount, const std::string& functionName);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    // The list's horizontal position of a page.
    float PageValue(int32_t page);

private:
    void TurnTo(int32_t page);
    float PointerReading(const engine::PointerEventData& eventData) const;

    std::shared_ptr<tween::Tween> m_Tween;
};

// Blinks, fades once, turns and breathes its own image, text and transform.
class UIBallRotate : public engine::Behaviour, public engine::ISerializedFields {
public:
    float RoutateSpeed = 180.0f;
    bool IsRotate = false;
    bool IsClockwise = false;

    bool m_isAlpha = false;
    float m_speedTime = 0.0f;
    float m_initSpeedTime = 0.0f;
    engine::Ref<engine::Image> m_img;
    float m_Alpha = 255.0f;

    bool m_isAlphaOne = false;
    float m_speedTimeOne = 0.0f;
    float m_initSpeedTimeOne = 0.0f;
    engine::Ref<engine::Image> m_imgOne;

    bool m_isTxtAlpha = false;
    float m_speedTxtTime = 0.0f;
    float m_initSpeedTxtTime = 0.0f;
    engine::Ref<engine::Text> m_txt;

    bool m_isTxtAlphaOne = false;
    float m_speedTxtTimeOne = 0.0f;
    float m_initSpeedTxtTimeOne = 0.0f;
    engine::Ref<engine::Text> m_txtOne;

    float MinScale = 1.0f;
    float MaxScale = 1.0f;
    float BreatheSpeed = 1.0f;
    engine::Vector3 targetScale;
    bool isScalingUp = true;
    bool m_isBreathe = false;
    float scaleChange = 0.0f;
    float m_showTime = -1.0f;

    // {"RoutateSpeed", "IsRotate", "IsClockwise", "MinScale", "MaxScale", "BreatheSpeed"}.
    void ReadFields(const engine::FieldReader& fields) override;
    void Update() override;
    void OnDestroy() override;
    void SetImgAlpha(bool on, float interval, float alpha);
    void SetImgShowOne(bool show, float seconds);
    void SetTxtAlpha(bool on, float interval);
    void SetTxtAlphaOne(bool show, float seconds);
    void SetBreatheShow(bool on, float seconds);
    void SetRotating();
    void SetRotateSpeeed();

private:
    void StepBreathe();

    std::shared_ptr<tween::Tween> m_RotateTween;
};

// A resource bar that slides open and closed between two reference points, with the
// open and close buttons swapped.
class UICommonResMove : public engine::Behaviour, public engine::ISerializedFields {
public:
    engine::Ref<engine::Transform> m_openTrans;
    engine::Ref<engine::Transform> m_closeTrans;
    engine::Ref<engine::Transform> m_initPos;
    engine::Ref<engine::Transform> m_endPos;
    engine::Ref<engine::Transform> m_item;

    // The five references by their names.
    void ReadFields(const engine::FieldReader& fields) override;
    void OnDestroy() override;
    void SetInitPos();
    void SetBtnShow(bool show);
    void SetMove(bool open);

private:
    std::shared_ptr<tween::Tween> m_Tween;
};

// Stretches a line rectangle between two points.
class UIMechaLine : public engine::Behaviour {
public:
    engine::Vector3 touchPos;
    bool isPress = false;

    void SetLine(engine::RectTransform* line, engine::Vector3 start, engine::Vector3 end);
    void Set_Line(engine::RectTransform* line, engine::Vector3 start, engine::Vector3 end, float scale, float height);
    // Signed degrees from the x axis to end - start: positive when it points up.
    float GetAngle(engine::Vector3 start, engine::Vector3 end);
    float GetDistance(engine::Vector3 start, engine::Vector3 end);
};

// The index holders of the mecha screens: the scripts give them an index, a target
// rectangle and a callback (`OnGetEndDis`); they keep them.
class UIMechaEffectShow : public engine::Behaviour {
public:
    lua::Function onGetEndDis;
    engine::Ref<engine::RectTransform> endRect;
    engine::Ref<engine::RectTransform> thisRect;
    int32_t m_index = 0;
    engine::Ref<engine::ParticleSystem> _ParticleSystem;
    bool m_isActive = false;

    void InitSetIndex(int32_t index);
};

class UIMechaShowGet : public engine::Behaviour {
public:
    lua::Function onGetEndDis;
    engine::Ref<engine::RectTransform> endRect;
    engine::Ref<engine::RectTransform> thisRect;
    int32_t m_index = 0;

    void InitSetIndex(int32_t index);
};

}  // namespace game
