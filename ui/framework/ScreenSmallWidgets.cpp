/*
 * Implements the small components and registers them by class name, first with the component
 * factory and at the end with the Lua state. Motion comes from two sources. UIBallRotate counts
 * its own timers down in Update, while page turns, the sliding bar and the endless swing are
 * tweens held in a member. Such a tween is killed before another replaces it and when its
 * component is destroyed. Private steps such as TurnTo and StepBreathe carry no patch hook of
 * their own and are reached through hooked methods.
 */
#include "ui/framework/ScreenSmallWidgets.h"

#include <cmath>

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Bindings.h"
#include "platform/tween/Tweeners.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/WidgetsIIMethodNumbers.h"

namespace game {
namespace {

namespace methods = game::methods;

// The registrations run as a side effect of initialising this constant; its value is not read. The
// strings are the names the factory knows the types by, so renaming a class does not rename it
// there.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<BloodImage>("BloodImage");
    engine::ComponentFactory::Register<ScrollViewTool>("ScrollViewTool");
    engine::ComponentFactory::Register<UIBallRotate>("UIBallRotate");
    engine::ComponentFactory::Register<UICommonResMove>("UICommonResMove");
    engine::ComponentFactory::Register<UIMechaLine>("UIMechaLine");
    engine::ComponentFactory::Register<UIMechaEffectShow>("UIMechaEffectShow");
    engine::ComponentFactory::Register<UIMechaShowGet>("UIMechaShowGet");
    return true;
}();

// Reads the colour back first so that only the opacity changes. The alpha is on the 0 to 1 scale.
void SetAlpha(engine::Graphic& graphic, float alpha) {
    engine::Color color = graphic.color();
    color.a = alpha;
    graphic.SetColor(color);
}

// Takes the pointer by reference, so the caller's member ends up null. Null is accepted, and a
// tween that is no longer active is simply dropped.
void KillTween(std::shared_ptr<tween::Tween>& running) {
    if (running && running->IsActive()) running->Kill();
    running = nullptr;
}

}  // namespace

// --- BloodImage -------------------------------------------------------------------------

void BloodImage::Awake() {
    HOTFIX_HOOK(methods::BloodImage::Awake, void, this);
    // The slider is sought exactly two levels up. If either ancestor is missing the reference is
    // left alone, and without a slider a resize does not crop the texture.
    engine::Transform* parent = transform()->parent();
    engine::Transform* grandParent = parent != nullptr ? parent->parent() : nullptr;
    if (grandParent != nullptr) _BloodSlider = grandParent->GetComponent<engine::Slider>();
}

// The slider is read when this rectangle changes size, not when its value changes. At a value of
// 0.4 the texture is cut to its left 40%, which matches a bar shrunk to 40% of its width, so the
// picture is not squeezed. The value is used unscaled as a texture fraction, so it is meant to lie
// between 0 and 1.
void BloodImage::OnRectTransformDimensionsChange() {
    HOTFIX_HOOK(methods::BloodImage::OnRectTransformDimensionsChange, void, this);
    engine::RawImage::OnRectTransformDimensionsChange();
    if (_BloodSlider) SetUvRect(engine::Rect(0.0f, 0.0f, _BloodSlider->value(), 1.0f));
}

// --- ScrollViewTool ---------------------------------------------------------------------

void ScrollViewTool::Awake() {
    HOTFIX_HOOK(methods::ScrollViewTool::Awake, void, this);
    // A list that is already set wins over the one on this object.
    if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
}

void ScrollViewTool::OnDestroy() {
    HOTFIX_HOOK(methods::ScrollViewTool::OnDestroy, void, this);
    // The tween moves the list, which can be on another object, so it is stopped here rather than
    // left running after the pager is gone.
    KillTween(m_Tween);
}

// Puts the list on a page at once, without a tween and without calling the script. The table and
// its function are taken only while m_isLua is off; since the last line turns it on, later calls
// refresh just the page and the count.
void ScrollViewTool::InitIndex(const lua::Table& table, int32_t page, int32_t pageCount,
                               const std::string& functionName) {
    HOTFIX_HOOK(methods::ScrollViewTool::InitIndex, void, this, table, page, pageCount, functionName);
    if (!m_isLua) {
        m_table = table;
        eventCall = table.RawGet<lua::Function>(functionName);
    }
    // The count has to be stored before PageValue is called below, because PageValue divides by
    // it.
    totalItemNum = pageCount;
    currenIndex = page;
    curscrollIndex = static_cast<ScrollData>(page);
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(PageValue(page));
    m_isLua = true;
}

// Pages count from 1, and a normalized position runs from 0 at the left end to 1 at the right.
// Page 1 gives 0; page 2 of 2 gives 1 / (2 - 1) = 1.
float ScrollViewTool::PageValue(int32_t page) {
    HOTFIX_HOOK(methods::ScrollViewTool::PageValue, float, this, page);
    if (page != static_cast<int32_t>(ScrollData::Second)) return 0.0f;
    // A single page would make the divisor below zero, so it is logged and the list stays at its
    // start.
    if (totalItemNum - 1 == 0) {
        Log::err("ScrollViewTool on " + name() + ": one page has no second page");
        return 0.0f;
    }
    return 1.0f / static_cast<float>(totalItemNum - 1);
}

// Both ends of a drag are read through here so that they are compared on the same axis: x once a
// script has set the pager up, y before that. The two members are named for x in either case.
float ScrollViewTool::PointerReading(const engine::PointerEventData& eventData) const {
    return m_isLua ? eventData.position().x : eventData.position().y;
}

void ScrollViewTool::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::ScrollViewTool::OnBeginDrag, void, this, &eventData);
    beginMousePositionX = PointerReading(eventData);
}

void ScrollViewTool::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::ScrollViewTool::OnEndDrag, void, this, &eventData);
    endMousePositionX = PointerReading(eventData);
    // A positive difference is a swipe to the left: from x 500 to x 300 gives 200 and turns to the
    // next page, while 300 to 500 gives -200 and turns back.
    if (beginMousePositionX - endMousePositionX > 0.0f) {
        // On the last page a forward swipe ends here, with no tween and no call to the script.
        if (currenIndex == totalItemNum) return;
        TurnTo(currenIndex + 1);
    } else {
        // Page 1 has no page before it.
        if (currenIndex < 2) return;
        TurnTo(currenIndex - 1);
    }
}

// Records the page in both members in every case, but only a pager set up by a script goes on to
// move the list and report the page.
void ScrollViewTool::TurnTo(int32_t page) {
    currenIndex = page;
    curscrollIndex = static_cast<ScrollData>(page);
    if (!m_isLua) return;
    // A second swipe can come within the one-second tween. Without the kill, two tweens would
    // write the same position; the new one starts from wherever the list stands by then.
    KillTween(m_Tween);
    if (scrollRect) {
        // The callbacks hold their own reference to the list and test it on each call, so they do
        // not depend on this component and skip a list that is gone.
        engine::Ref<engine::ScrollRect> list = scrollRect;
        m_Tween = tween::To<float>([list] { return list ? list->horizontalNormalizedPosition() : 0.0f; },
                                   [list](float value) {
                                       if (list) list->SetHorizontalNormalizedPosition(value);
                                   },
                                   PageValue(page), 1.0f);
        m_Tween->SetTarget(scrollRect.get());
    }
    // The script hears the page as the tween starts, not when the list arrives, and also when
    // there is no list to move.
    CallLua(eventCall, "ScrollViewTool.eventCall", m_table, page);
}

// --- UIBallRotate -----------------------------------------------------------------------

void UIBallRotate::ReadFields(const engine::FieldReader& fields) {
    fields.Read("RoutateSpeed", RoutateSpeed);
    fields.Read("IsRotate", IsRotate);
    fields.Read("IsClockwise", IsClockwise);
    fields.Read("MinScale", MinScale);
    fields.Read("MaxScale", MaxScale);
    fields.Read("BreatheSpeed", BreatheSpeed);
}

// The effects are independent and can run together. Everything here runs on scaled time, so it
// slows with the game's time scale; only the breathing time limit counts real time.
void UIBallRotate::Update() {
    HOTFIX_HOOK(methods::UIBallRotate::Update, void, this);
    const float dt = engine::Time::deltaTime();
    if (m_isAlpha) {
        m_speedTime -= dt;
        if (m_speedTime < 0.0f) {
            // The timer restarts from the full interval, so the overshoot of a long frame is
            // dropped rather than carried over.
            m_speedTime = m_initSpeedTime;
            // Flips between invisible and the chosen opacity. m_Alpha is on the 0 to 255 scale, so
            // 51 becomes 0.2.
            if (m_img) SetAlpha(*m_img, m_img->color().a <= 0.0f ? m_Alpha / 255.0f : 0.0f);
        }
    }
    if (m_isAlphaOne) {
        m_speedTimeOne -= dt;
        if (m_speedTimeOne < 0.0f) {
            // The image is a component of this same object, so the whole object is switched off,
            // not just the picture. The flag is cleared right after, which makes this happen once
            // per SetImgShowOne call.
            if (m_imgOne) m_imgOne->gameObject()->SetActive(false);
            m_isAlphaOne = false;
            m_speedTimeOne = m_initSpeedTimeOne;
        }
    }
    if (m_isTxtAlpha) {
        m_speedTxtTime -= dt;
        if (m_speedTxtTime < 0.0f) {
            m_speedTxtTime = m_initSpeedTxtTime;
            if (m_txt) SetAlpha(*m_txt, m_txt->color().a <= 0.0f ? 1.0f : 0.0f);
        }
    }
    if (m_isTxtAlphaOne) {
        m_speedTxtTimeOne -= dt;
        if (m_speedTxtTimeOne < 0.0f) {
            m_speedTxtTimeOne = m_initSpeedTxtTimeOne;
            // This timer keeps restarting while its flag is on, so the alpha test spares later
            // rounds from rewriting a text that is already hidden.
            if (m_txtOne && m_txtOne->color().a > 0.0f) SetAlpha(*m_txtOne, 0.0f);
        }
    }
    if (IsRotate) {
        const engine::Vector3 axis =
            IsClockwise ? engine::Vector3(0.0f, 0.0f, 1.0f) : engine::Vector3(0.0f, 0.0f, -1.0f);
        // RoutateSpeed is in degrees per second: 180 over a frame of 1/60 s turns the object by 3
        // degrees.
        transform()->Rotate(axis, RoutateSpeed * dt);
    }
    if (m_isBreathe) StepBreathe();
}

// Moves the scale towards MaxScale or MinScale and turns round on arrival. BreatheSpeed is
// measured along the scale vector, not per axis: from 0.9 to 1.1 the distance is 0.2 x sqrt(3),
// about 0.35, which takes about 1.7 s at a speed of 0.2.
void UIBallRotate::StepBreathe() {
    // Exactly -1 means no time limit. A countdown is caught in the same step in which it reaches
    // zero or less, so an overshoot cannot be mistaken for -1 on the next frame.
    if (m_showTime != -1.0f) {
        m_showTime -= engine::Time::unscaledDeltaTime();
        if (m_showTime <= 0.0f) {
            m_showTime = -1.0f;
            m_isBreathe = false;
            isScalingUp = false;
            transform()->SetLocalScale(engine::Vector3::one());
            return;
        }
    }
    const float target = isScalingUp ? MaxScale : MinScale;
    targetScale = engine::Vector3(target, target, target);
    const engine::Vector3 scale =
        engine::Vector3::MoveTowards(transform()->localScale(), targetScale, BreatheSpeed * engine::Time::deltaTime());
    transform()->SetLocalScale(scale);
    // MoveTowards does not step past its target, so the tolerance only absorbs rounding. With
    // equal limits, as by default, the direction flips on every step and the size stays put.
    if ((scale - targetScale).sqrMagnitude() < 1e-10f) isScalingUp = !isScalingUp;
}

void UIBallRotate::OnDestroy() {
    HOTFIX_HOOK(methods::UIBallRotate::OnDestroy, void, this);
    // The swing loops without end, so it does not finish by itself and has to be stopped here.
    KillTween(m_RotateTween);
}

// The interval is in seconds and the alpha on the 0 to 255 scale. The first flip comes after one
// full interval; until then the image keeps its present opacity.
void UIBallRotate::SetImgAlpha(bool on, float interval, float alpha) {
    HOTFIX_HOOK(methods::UIBallRotate::SetImgAlpha, void, this, on, interval, alpha);
    m_img = GetComponent<engine::Image>();
    m_isAlpha = on;
    m_initSpeedTime = interval;
    m_speedTime = interval;
    m_Alpha = alpha;
}

// Showing activates the object at once and starts the countdown that Update ends; passing false
// hides it at once and cancels a running countdown.
void UIBallRotate::SetImgShowOne(bool show, float seconds) {
    HOTFIX_HOOK(methods::UIBallRotate::SetImgShowOne, void, this, show, seconds);
    m_imgOne = GetComponent<engine::Image>();
    m_isAlphaOne = show;
    m_initSpeedTimeOne = seconds;
    m_speedTimeOne = seconds;
    if (m_imgOne) m_imgOne->gameObject()->SetActive(show);
}

void UIBallRotate::SetTxtAlpha(bool on, float interval) {
    HOTFIX_HOOK(methods::UIBallRotate::SetTxtAlpha, void, this, on, interval);
    m_txt = GetComponent<engine::Text>();
    m_isTxtAlpha = on;
    m_initSpeedTxtTime = interval;
    m_speedTxtTime = interval;
    // Blinking may be stopped in its transparent half, so the text is made fully opaque again.
    if (!on && m_txt) SetAlpha(*m_txt, 1.0f);
}

void UIBallRotate::SetTxtAlphaOne(bool show, float seconds) {
    HOTFIX_HOOK(methods::UIBallRotate::SetTxtAlphaOne, void, this, show, seconds);
    m_txtOne = GetComponent<engine::Text>();
    m_isTxtAlphaOne = show;
    m_initSpeedTxtTimeOne = seconds;
    m_speedTxtTimeOne = seconds;
    if (m_txtOne) SetAlpha(*m_txtOne, show ? 1.0f : 0.0f);
}

// Pass -1 seconds to breathe until told to stop. Turning it off restores scale 1 and leaves the
// direction at shrinking, so the next start heads for MinScale first. Turning it on again midway
// goes on from the present size.
void UIBallRotate::SetBreatheShow(bool on, float seconds) {
    HOTFIX_HOOK(methods::UIBallRotate::SetBreatheShow, void, this, on, seconds);
    m_isBreathe = on;
    m_showTime = seconds;
    if (!on) {
        isScalingUp = false;
        transform()->SetLocalScale(engine::Vector3::one());
    }
}

void UIBallRotate::SetRotating() {
    HOTFIX_HOOK(methods::UIBallRotate::SetRotating, void, this);
    KillTween(m_RotateTween);
    // Read after the old swing is stopped, so the new one is measured from the angle where the
    // object stands: from 30 degrees it goes to 150 and back, two seconds each way.
    const engine::Vector3 euler = transform()->localEulerAngles();
    m_RotateTween = tween::DOLocalRotate(*transform(), euler + engine::Vector3(0.0f, 0.0f, 120.0f), 2.0f);
    m_RotateTween->SetEase(tween::Ease::InOutSine).SetLoops(-1, tween::LoopType::Yoyo);
}

void UIBallRotate::SetRotateSpeeed() { HOTFIX_HOOK(methods::UIBallRotate::SetRotateSpeeed, void, this); }

// --- UICommonResMove --------------------------------------------------------------------

void UICommonResMove::ReadFields(const engine::FieldReader& fields) {
    // The serialized fields name game objects, while the members hold their transforms. A field
    // that is absent or empty leaves its member untouched, which is why the methods below test
    // each reference.
    const auto read = [&fields](const char* field, engine::Ref<engine::Transform>& into) {
        if (!fields.Has(field)) return;
        if (engine::GameObject* object = fields.ObjectField(field)) into = object->transform();
    };
    read("m_openTrans", m_openTrans);
    read("m_closeTrans", m_closeTrans);
    read("m_initPos", m_initPos);
    read("m_endPos", m_endPos);
    read("m_item", m_item);
}

void UICommonResMove::OnDestroy() {
    HOTFIX_HOOK(methods::UICommonResMove::OnDestroy, void, this);
    KillTween(m_Tween);
}

void UICommonResMove::SetInitPos() {
    HOTFIX_HOOK(methods::UICommonResMove::SetInitPos, void, this);
    // Copies the whole position of the closed point, whereas SetMove changes x alone.
    if (m_item && m_initPos) m_item->SetLocalPosition(m_initPos->localPosition());
    SetBtnShow(false);
}

void UICommonResMove::SetBtnShow(bool show) {
    HOTFIX_HOOK(methods::UICommonResMove::SetBtnShow, void, this, show);
    // The two buttons are opposites: the close button shows while the bar is out, the open button
    // while it is in.
    if (m_closeTrans) m_closeTrans->gameObject()->SetActive(show);
    if (m_openTrans) m_openTrans->gameObject()->SetActive(!show);
}

void UICommonResMove::SetMove(bool open) {
    HOTFIX_HOOK(methods::UICommonResMove::SetMove, void, this, open);
    const engine::Ref<engine::Transform>& towards = open ? m_endPos : m_initPos;
    if (!m_item || !towards) return;
    // The bar may still be sliding the other way; the old tween has to stop before a new one
    // writes the same x.
    KillTween(m_Tween);
    engine::Ref<engine::Transform> bar = m_item;
    m_Tween = tween::To<float>([bar] { return bar ? bar->localPosition().x : 0.0f; },
                               [bar](float x) {
                                   if (!bar) return;
                                   // The position is read afresh on each step and only x replaced,
                                   // so y and z keep whatever values they have.
                                   engine::Vector3 position = bar->localPosition();
                                   position.x = x;
                                   bar->SetLocalPosition(position);
                               },
                               towards->localPosition().x, 0.5f);
    m_Tween->SetTarget(m_item.get());
    // Opening swaps the buttons as the slide starts. Closing leaves the close button up until the
    // bar has arrived, half a second later.
    if (open) {
        SetBtnShow(true);
        return;
    }
    // The callback runs later, so it holds a reference it can test instead of a bare this pointer.
    engine::Ref<UICommonResMove> self(this);
    m_Tween->OnComplete([self] {
        if (self) self->SetBtnShow(false);
    });
}

// --- UIMechaLine ------------------------------------------------------------------------

float UIMechaLine::GetAngle(engine::Vector3 start, engine::Vector3 end) {
    HOTFIX_HOOK(methods::UIMechaLine::GetAngle, float, this, start, end);
    const engine::Vector3 direction = end - start;
    // Angle gives 0 to 180 without a sign, so the sign is taken from y: towards (1, 1) the result
    // is 45, towards (1, -1) it is -45. A line straight to the left has y = 0 and gives -180.
    const float angle = engine::Vector3::Angle(engine::Vector3(1.0f, 0.0f, 0.0f), direction);
    return direction.y > 0.0f ? angle : -angle;
}

float UIMechaLine::GetDistance(engine::Vector3 start, engine::Vector3 end) {
    HOTFIX_HOOK(methods::UIMechaLine::GetDistance, float, this, start, end);
    return engine::Vector3::Distance(start, end);
}

// With the pivot in the middle of the left edge, the rectangle starts at `start` and turns about
// that point. From (0, 0) to (30, 40) it becomes 50 wide and is turned by about 53 degrees. Its
// height is left alone.
void UIMechaLine::SetLine(engine::RectTransform* line, engine::Vector3 start, engine::Vector3 end) {
    HOTFIX_HOOK(methods::UIMechaLine::SetLine, void, this, line, start, end);
    if (line == nullptr) return;
    line->SetPivot({0.0f, 0.5f});
    line->SetLocalPosition(start);
    line->SetEulerAngles({0.0f, 0.0f, GetAngle(start, end)});
    line->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, GetDistance(start, end));
}

void UIMechaLine::Set_Line(engine::RectTransform* line, engine::Vector3 start, engine::Vector3 end, float scale,
                           float height) {
    HOTFIX_HOOK(methods::UIMechaLine::Set_Line, void, this, line, start, end, scale, height);
    if (line == nullptr) return;
    line->SetLocalScale({scale, scale, scale});
    line->SetPivot({0.0f, 0.5f});
    line->SetLocalPosition(start);
    line->SetEulerAngles({0.0f, 0.0f, GetAngle(start, end)});
    float width = 0.0f;
    if (scale == 0.0f) {
        Log::err("UIMechaLine on " + name() + ": a line of scale 0 gets no width");
    } else {
        // The scale multiplies the width again when the line is drawn, so it is divided out here:
        // points 100 apart at scale 0.5 need a width of 200. The height is not compensated, so the
        // drawn thickness is height x scale.
        width = GetDistance(start, end) / scale;
    }
    line->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width);
    line->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

// --- the mecha index holders ------------------------------------------------------------

void UIMechaEffectShow::InitSetIndex(int32_t index) {
    HOTFIX_HOOK(methods::UIMechaEffectShow::InitSetIndex, void, this, index);
    m_index = index;
    // Becomes null when the object has a plain transform instead of a rectangle.
    thisRect = dynamic_cast<engine::RectTransform*>(transform());
}

void UIMechaShowGet::InitSetIndex(int32_t index) {
    HOTFIX_HOOK(methods::UIMechaShowGet::InitSetIndex, void, this, index);
    m_index = index;
    thisRect = dynamic_cast<engine::RectTransform*>(transform());
}

}  // namespace game

LUA_BINDING(ScreenSmallWidgets) {
    using namespace game;
    // Scripts see BloodImage on top of Graphic, not of its direct C++ base RawImage.
    lua::Class<BloodImage, engine::Graphic>(state, "BloodImage").Field("_BloodSlider", &BloodImage::_BloodSlider);
    // Scripts can write m_isLua too; it decides the drag axis, whether a swipe moves the list, and
    // whether InitIndex takes a new table.
    lua::Class<ScrollViewTool, engine::Behaviour>(state, "ScrollViewTool")
        .Field("scrollRect", &ScrollViewTool::scrollRect)
        .Field("totalItemNum", &ScrollViewTool::totalItemNum)
        .Field("currenIndex", &ScrollViewTool::currenIndex)
        .Field("m_isLua", &ScrollViewTool::m_isLua)
        .Method<&ScrollViewTool::InitIndex>("InitIndex")
        .Method<&ScrollViewTool::OnBeginDrag>("OnBeginDrag")
        .Method<&ScrollViewTool::OnEndDrag>("OnEndDrag");
    // Scripts reach members by these exact strings, so the unusual spellings are part of the
    // interface and cannot be changed here alone.
    lua::Class<UIBallRotate, engine::Behaviour>(state, "UIBallRotate")
        .Field("RoutateSpeed", &UIBallRotate::RoutateSpeed)
        .Field("IsRotate", &UIBallRotate::IsRotate)
        .Field("IsClockwise", &UIBallRotate::IsClockwise)
        .Field("MinScale", &UIBallRotate::MinScale)
        .Field("MaxScale", &UIBallRotate::MaxScale)
        .Field("BreatheSpeed", &UIBallRotate::BreatheSpeed)
        .Method<&UIBallRotate::SetImgAlpha>("SetImgAlpha")
        .Method<&UIBallRotate::SetImgShowOne>("SetImgShowOne")
        .Method<&UIBallRotate::SetTxtAlpha>("SetTxtAlpha")
        .Method<&UIBallRotate::SetTxtAlphaOne>("SetTxtAlphaOne")
        .Method<&UIBallRotate::SetBreatheShow>("SetBreatheShow")
        .Method<&UIBallRotate::SetRotating>("SetRotating")
        .Method<&UIBallRotate::SetRotateSpeeed>("SetRotateSpeeed");
    lua::Class<UICommonResMove, engine::Behaviour>(state, "UICommonResMove")
        .Method<&UICommonResMove::SetInitPos>("SetInitPos")
        .Method<&UICommonResMove::SetBtnShow>("SetBtnShow")
        .Method<&UICommonResMove::SetMove>("SetMove");
    lua::Class<UIMechaLine, engine::Behaviour>(state, "UIMechaLine")
        .Method<&UIMechaLine::SetLine>("SetLine")
        .Method<&UIMechaLine::Set_Line>("Set_Line")
        .Method<&UIMechaLine::GetAngle>("GetAngle")
        .Method<&UIMechaLine::GetDistance>("GetDistance");
    lua::Class<UIMechaEffectShow, engine::Behaviour>(state, "UIMechaEffectShow")
        .Field("onGetEndDis", &UIMechaEffectShow::onGetEndDis)
        .Field("endRect", &UIMechaEffectShow::endRect)
        .Field("m_index", &UIMechaEffectShow::m_index)
        .Method<&UIMechaEffectShow::InitSetIndex>("InitSetIndex");
    lua::Class<UIMechaShowGet, engine::Behaviour>(state, "UIMechaShowGet")
        .Field("onGetEndDis", &UIMechaShowGet::onGetEndDis)
        .Field("endRect", &UIMechaShowGet::endRect)
        .Field("m_index", &UIMechaShowGet::m_index)
        .Method<&UIMechaShowGet::InitSetIndex>("InitSetIndex");
}
