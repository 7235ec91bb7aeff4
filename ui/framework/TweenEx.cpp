/*
 * Starts tweens on transforms, graphics and plain numbers for the Lua scripts. A typical method
 * checks its target with Present, builds the tween through a helper or the tween library, sets
 * delay, ease or loops, and attaches the script's callback with CompleteWith. To, ToInt, ToFloat
 * and LoopDoRotate return the tween so that a script can stop or pause it; the others drop their
 * pointer and leave the running tween to the tween library. No method here looks for an earlier
 * tween, so starting a second one on the same value does not itself stop the first.
 */
#include "ui/framework/TweenEx.h"

#include <string>

#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tween/Tweeners.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/WidgetsMethodNumbers.h"

namespace game {
namespace {

using Method = methods::TweenEx;
using engine::Vector2;
using engine::Vector3;

// A tween of one value of `target`, read and written through `get` and `set`; it dies
// with the target.
template <class T, class Obj, class Get, class Set>
std::shared_ptr<tween::Tweener<T>> Animate(Obj* target, Get get, Set set, T end, float duration) {
    // Both lambdas test this Ref: once the object is gone, reads give a zero value and writes do
    // nothing. SetTarget below also ties the tween to the object.
    engine::Ref<Obj> ref(target);
    auto tweener = tween::To<T>([ref, get] { return ref ? get(*ref) : T{}; },
                                [ref, set](T value) {
                                    if (ref) set(*ref, value);
                                },
                                end, duration);
    tweener->SetTarget(target);
    return tweener;
}

// Reads the whole position at each step and replaces y alone, so x and z changed by other code or
// by a LocalMoveX on the same node survive.
auto LocalMoveY(engine::Transform* node, float to, float duration) {
    return Animate<float>(
        node, [](const engine::Transform& t) { return t.localPosition().y; },
        [](engine::Transform& t, float y) {
            Vector3 p = t.localPosition();
            p.y = y;
            t.SetLocalPosition(p);
        },
        to, duration);
}

auto LocalMoveX(engine::Transform* node, float to, float duration) {
    return Animate<float>(
        node, [](const engine::Transform& t) { return t.localPosition().x; },
        [](engine::Transform& t, float x) {
            Vector3 p = t.localPosition();
            p.x = x;
            t.SetLocalPosition(p);
        },
        to, duration);
}

// `axis` indexes the anchored position, 0 for x and 1 for y. The other axis is read afresh and
// written back at each step, so an x and a y tween can run side by side.
auto AnchorPos(engine::RectTransform* rect, int axis, float to, float duration) {
    return Animate<float>(
        rect, [axis](const engine::RectTransform& r) { return r.anchoredPosition()[axis]; },
        [axis](engine::RectTransform& r, float value) {
            Vector2 p = r.anchoredPosition();
            p[axis] = value;
            r.SetAnchoredPosition(p);
        },
        to, duration);
}

// Writes both components at each step, unlike AnchorPos: a change that other code makes to either
// one during the tween is overwritten.
auto SizeDelta(engine::RectTransform* rect, Vector2 to, float duration) {
    return Animate<Vector2>(
        rect, [](const engine::RectTransform& r) { return r.sizeDelta(); },
        [](engine::RectTransform& r, Vector2 size) { r.SetSizeDelta(size); }, to, duration);
}

// Only alpha is animated; the rest of the colour is read at each step, so a tint set meanwhile is
// kept.
auto Fade(engine::Graphic* graphic, float to, float duration) {
    return Animate<float>(
        graphic, [](const engine::Graphic& g) { return g.color().a; },
        [](engine::Graphic& g, float alpha) {
            engine::Color c = g.color();
            c.a = alpha;
            g.SetColor(c);
        },
        to, duration);
}

// Turns a call with a missing object into a logged error before the pointer is dereferenced. The
// callers return at once on false, so no tween starts and no completion callback comes.
bool Present(const void* target, const char* method) {
    if (target != nullptr) return true;
    Log::err(std::string(method) + ": no target");
    return false;
}

// complete() from the scripts once the tween completes, when they gave one.
void CompleteWith(tween::Tween& tween, const lua::Function& complete, const char* method) {
    // `method` is captured as a pointer, not as a copy of the text, so it must outlive the tween;
    // the callers pass string literals.
    if (!complete) return;
    tween.OnComplete([complete, method] { CallLua(complete, std::string("TweenEx.") + method); });
}

// A value tween whose every step hands `report(value)` to `func`.
template <class Report>
TweenEx::TweenPtr ValueTween(float start, float to, float duration, const lua::Function& func,
                             const lua::Function& complete, float delay, const char* method, Report report) {
    // There is no object to read from, so the getter always gives `start` and the running value
    // goes only to `func`. No target is set either: the tween is not tied to an object's life, and
    // the returned pointer is the caller's means to stop it.
    auto tweener = tween::To<float>(
        [start] { return start; },
        [func, method, report](float value) { CallLua(func, std::string("TweenEx.") + method, report(value)); }, to,
        duration);
    tweener->SetDelay(delay);
    CompleteWith(*tweener, complete, method);
    return tweener;
}

}  // namespace

void TweenEx::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

TweenEx::TweenPtr TweenEx::To(float start, float to, float duration, const lua::Function& func,
                              const lua::Function& complete, float delay) {
    HOTFIX_HOOK(Method::To, TweenPtr, this, start, to, duration, func, complete, delay);
    return ValueTween(start, to, duration, func, complete, delay, "To", [](float value) { return value; });
}

// Tweens as floats and rounds at each step, so `func` gets whole numbers and can get the same one
// several times in a row: going from 0 to 3, 1.2 and 1.4 both report 1.
TweenEx::TweenPtr TweenEx::ToInt(int32_t start, int32_t to, float duration, const lua::Function& func,
                                 const lua::Function& complete, float delay) {
    HOTFIX_HOOK(Method::ToInt, TweenPtr, this, start, to, duration, func, complete, delay);
    return ValueTween(static_cast<float>(start), static_cast<float>(to), duration, func, complete, delay, "ToInt",
                      [](float value) { return engine::Mathf::RoundToInt(value); });
}

TweenEx::TweenPtr TweenEx::ToFloat(float start, float to, float duration, const lua::Function& func,
                                   const lua::Function& complete, float delay) {
    HOTFIX_HOOK(Method::ToFloat, TweenPtr, this, start, to, duration, func, complete, delay);
    TweenPtr tweener =
        ValueTween(start, to, duration, func, complete, delay, "ToFloat", [](float value) { return value; });
    // The difference from To: InExpo starts slowly and speeds up towards the end.
    tweener->SetEase(tween::Ease::InExpo);
    return tweener;
}

void TweenEx::ScaleTo(engine::Transform* node, float scale, float duration, const lua::Function& complete,
                      float delay) {
    HOTFIX_HOOK(Method::ScaleTo, void, this, node, scale, duration, complete, delay);
    if (!Present(node, "TweenEx.ScaleTo")) return;
    auto tweener = tween::DOScale(*node, scale, duration);
    tweener->SetDelay(delay);
    CompleteWith(*tweener, complete, "ScaleTo");
}

// Restart jumps back to the starting scale after each run. -1 loops without end, so the tween
// never completes by itself and there is no callback to take.
void TweenEx::LoopScaleTo(engine::Transform* node, float scale, float duration) {
    HOTFIX_HOOK(Method::LoopScaleTo, void, this, node, scale, duration);
    if (!Present(node, "TweenEx.LoopScaleTo")) return;
    tween::DOScale(*node, scale, duration)->SetLoops(-1, tween::LoopType::Restart);
}

// Yoyo runs to `to` and back again, so the node swings between its starting y and `to` without a
// jump.
void TweenEx::LoopDoLocalMoveY(engine::Transform* node, float to, float duration) {
    HOTFIX_HOOK(Method::LoopDoLocalMoveY, void, this, node, to, duration);
    if (!Present(node, "TweenEx.LoopDoLocalMoveY")) return;
    LocalMoveY(node, to, duration)->SetLoops(-1, tween::LoopType::Yoyo);
}

void TweenEx::LoopDoLocalMoveX(engine::Transform* node, float to, float duration) {
    HOTFIX_HOOK(Method::LoopDoLocalMoveX, void, this, node, to, duration);
    if (!Present(node, "TweenEx.LoopDoLocalMoveX")) return;
    LocalMoveX(node, to, duration)->SetLoops(-1, tween::LoopType::Yoyo);
}

// Incremental starts each loop where the last one ended: from 0 with z = 90 the loops end at 90,
// 180, 270. Linear keeps the speed even across the joins. A missing node gives a null tween, which
// the caller has to expect.
TweenEx::TweenPtr TweenEx::LoopDoRotate(engine::Transform* node, float x, float y, float z, float duration) {
    HOTFIX_HOOK(Method::LoopDoRotate, TweenPtr, this, node, x, y, z, duration);
    if (!Present(node, "TweenEx.LoopDoRotate")) return nullptr;
    auto tweener = tween::DORotate(*node, {x, y, z}, duration, tween::RotateMode::Fast);
    tweener->SetLoops(-1, tween::LoopType::Incremental).SetEase(tween::Ease::Linear);
    return tweener;
}

void TweenEx::DoLocalMoveY(engine::Transform* node, float to, float duration, const lua::Function& complete) {
    HOTFIX_HOOK(Method::DoLocalMoveY, void, this, node, to, duration, complete);
    if (!Present(node, "TweenEx.DoLocalMoveY")) return;
    // The pointer from LocalMoveY is a temporary that lives to the end of this statement, long
    // enough to attach the callback.
    CompleteWith(*LocalMoveY(node, to, duration), complete, "DoLocalMoveY");
}

// Animates the whole local position, so it competes with a DoLocalMoveX or DoLocalMoveY running on
// the same node.
void TweenEx::DoLocalMove(engine::Transform* node, float x, float y, float z, float duration,
                          const lua::Function& complete) {
    HOTFIX_HOOK(Method::DoLocalMove, void, this, node, x, y, z, duration, complete);
    if (!Present(node, "TweenEx.DoLocalMove")) return;
    CompleteWith(*tween::DOLocalMove(*node, {x, y, z}, duration), complete, "DoLocalMove");
}

void TweenEx::DoMoveToTarget(engine::Transform* sourceTarget, engine::Transform* toTarget, float duration,
                             const lua::Function& endCall) {
    HOTFIX_HOOK(Method::DoMoveToTarget, void, this, sourceTarget, toTarget, duration, endCall);
    if (!Present(sourceTarget, "TweenEx.DoMoveToTarget") || !Present(toTarget, "TweenEx.DoMoveToTarget")) return;
    // The destination is the world position at the time of the call; the node does not follow
    // `toTarget` if that moves later.
    CompleteWith(*tween::DOMove(*sourceTarget, toTarget->position(), duration), endCall, "DoMoveToTarget");
}

void TweenEx::TweenRotate(engine::Transform* sourceTarget, float x, float y, float z, float duration,
                          const lua::Function& endCall) {
    HOTFIX_HOOK(Method::TweenRotate, void, this, sourceTarget, x, y, z, duration, endCall);
    if (!Present(sourceTarget, "TweenEx.TweenRotate")) return;
    // FastBeyond360 lets the turn exceed a full circle, so a z of 720 from 0 turns twice instead
    // of being cut short.
    CompleteWith(*tween::DORotate(*sourceTarget, {x, y, z}, duration, tween::RotateMode::FastBeyond360), endCall,
                 "TweenRotate");
}

void TweenEx::TweenRotateZ(engine::Transform* sourceTarget, float z, float duration, const lua::Function& endCall,
                           float delay) {
    HOTFIX_HOOK(Method::TweenRotateZ, void, this, sourceTarget, z, duration, endCall, delay);
    if (!Present(sourceTarget, "TweenEx.TweenRotateZ")) return;
    // The end value is a full set of angles, so x and y turn to 0 along with z.
    auto tweener = tween::DORotate(*sourceTarget, {0.0f, 0.0f, z}, duration, tween::RotateMode::FastBeyond360);
    tweener->SetDelay(delay);
    CompleteWith(*tweener, endCall, "TweenRotateZ");
}

void TweenEx::LoopDoFade(engine::Graphic* graphic, float endValue, float duration) {
    HOTFIX_HOOK(Method::LoopDoFade, void, this, graphic, endValue, duration);
    if (!Present(graphic, "TweenEx.LoopDoFade")) return;
    Fade(graphic, endValue, duration)->SetLoops(-1, tween::LoopType::Yoyo);
}

// The delay comes before the callback here, as in ScaleToV3 and the AnchorPos methods, while
// ScaleTo and TweenRotateZ take the callback first. Scripts pass both by position, so the order
// matters.
void TweenEx::FadeTo(engine::Image* image, float endValue, float duration, float deley, const lua::Function& endCall) {
    HOTFIX_HOOK(Method::FadeTo, void, this, image, endValue, duration, deley, endCall);
    if (!Present(image, "TweenEx.FadeTo")) return;
    auto tweener = Fade(image, endValue, duration);
    tweener->SetDelay(deley);
    CompleteWith(*tweener, endCall, "FadeTo");
}

void TweenEx::ScaleToV3(engine::Transform* sourceTarget, float x, float y, float z, float duration, float deley,
                        const lua::Function& endCall) {
    HOTFIX_HOOK(Method::ScaleToV3, void, this, sourceTarget, x, y, z, duration, deley, endCall);
    if (!Present(sourceTarget, "TweenEx.ScaleToV3")) return;
    auto tweener = tween::DOScale(*sourceTarget, Vector3(x, y, z), duration);
    tweener->SetDelay(deley);
    CompleteWith(*tweener, endCall, "ScaleToV3");
}

void TweenEx::AnchorPosXTo(engine::RectTransform* rectangle, float to, float duration, float deley,
                           const lua::Function& endCall) {
    HOTFIX_HOOK(Method::AnchorPosXTo, void, this, rectangle, to, duration, deley, endCall);
    if (!Present(rectangle, "TweenEx.AnchorPosXTo")) return;
    auto tweener = AnchorPos(rectangle, 0, to, duration);
    tweener->SetDelay(deley);
    CompleteWith(*tweener, endCall, "AnchorPosXTo");
}

void TweenEx::AnchorPosYTo(engine::RectTransform* rectangle, float to, float duration, float deley,
                           const lua::Function& endCall) {
    HOTFIX_HOOK(Method::AnchorPosYTo, void, this, rectangle, to, duration, deley, endCall);
    if (!Present(rectangle, "TweenEx.AnchorPosYTo")) return;
    auto tweener = AnchorPos(rectangle, 1, to, duration);
    tweener->SetDelay(deley);
    CompleteWith(*tweener, endCall, "AnchorPosYTo");
}

void TweenEx::AnchorPosYToEase(engine::RectTransform* rectangle, float to, float duration, float deley, int32_t ease,
                               const lua::Function& endCall) {
    HOTFIX_HOOK(Method::AnchorPosYToEase, void, this, rectangle, to, duration, deley, ease, endCall);
    if (!Present(rectangle, "TweenEx.AnchorPosYToEase")) return;
    auto tweener = AnchorPos(rectangle, 1, to, duration);
    // `ease` is a number from the scripts; one that EaseOfNumber does not know still gives a
    // running tween, with the default ease.
    tweener->SetDelay(deley).SetEase(EaseOfNumber(ease));
    CompleteWith(*tweener, endCall, "AnchorPosYToEase");
}

// Moves the local position, not the anchored one as AnchorPosXTo does, and at an even speed;
// DoLocalMoveY leaves the ease at the tween's default.
void TweenEx::DoLocalMoveX(engine::RectTransform* rectangle, float to, float duration, const lua::Function& complete) {
    HOTFIX_HOOK(Method::DoLocalMoveX, void, this, rectangle, to, duration, complete);
    if (!Present(rectangle, "TweenEx.DoLocalMoveX")) return;
    auto tweener = LocalMoveX(rectangle, to, duration);
    tweener->SetEase(tween::Ease::Linear);
    CompleteWith(*tweener, complete, "DoLocalMoveX");
}

void TweenEx::DoWidthBySizeDelta(engine::RectTransform* rectangle, float width, float duration,
                                 const lua::Function& endCall) {
    HOTFIX_HOOK(Method::DoWidthBySizeDelta, void, this, rectangle, width, duration, endCall);
    if (!Present(rectangle, "TweenEx.DoWidthBySizeDelta")) return;
    // The height is read once here and becomes part of the end value: from (200, 60) with a width
    // of 300 the tween goes to (300, 60).
    auto tweener = SizeDelta(rectangle, {width, rectangle->sizeDelta().y}, duration);
    tweener->SetEase(tween::Ease::Linear);
    CompleteWith(*tweener, endCall, "DoWidthBySizeDelta");
}

void TweenEx::FillAmountTo(engine::Image* image, float endValue, float duration) {
    HOTFIX_HOOK(Method::FillAmountTo, void, this, image, endValue, duration);
    if (!Present(image, "TweenEx.FillAmountTo")) return;
    Animate<float>(
        image, [](const engine::Image& i) { return i.fillAmount(); },
        [](engine::Image& i, float amount) { i.SetFillAmount(amount); }, endValue, duration);
}

// Maps the scripts' ease numbers to eases. The numbers have gaps: 11 to 16, 18, 20 and 22 to 25
// reach the default branch, which logs the number and returns the same ease that 0 gives silently.
// A further number needs its own case here.
tween::Ease TweenEx::EaseOfNumber(int32_t number) {
    using tween::Ease;
    switch (number) {
        case 0: return tween::kDefaultEase;
        case 1: return Ease::Linear;
        case 2: return Ease::InSine;
        case 3: return Ease::OutSine;
        case 4: return Ease::InOutSine;
        case 5: return Ease::InQuad;
        case 6: return Ease::OutQuad;
        case 7: return Ease::InOutQuad;
        case 8: return Ease::InCubic;
        case 9: return Ease::OutCubic;
        case 10: return Ease::InOutCubic;
        case 17: return Ease::InExpo;
        case 19: return Ease::InOutExpo;
        case 21: return Ease::OutCirc;
        case 26: return Ease::InBack;
        case 27: return Ease::OutBack;
        case 28: return Ease::InOutBack;
        default:
            Log::w("TweenEx: ease number " + std::to_string(number) + " is not known; the default ease is used");
            return tween::kDefaultEase;
    }
}

}  // namespace game

namespace UI {

using TweenUtilsMethod = game::methods::TweenUtils;

// Static, so its hook takes no `this`. The helpers in the unnamed namespace of `game` can be
// reached as game:: because they are in the same source file. The tween runs with the default ease
// and reports nothing back.
void TweenUtils::DoSizeDelta(engine::RectTransform* rectangle, float x, float y, float time) {
    HOTFIX_HOOK(TweenUtilsMethod::DoSizeDelta, void, rectangle, x, y, time);
    if (!game::Present(rectangle, "TweenUtils.DoSizeDelta")) return;
    game::SizeDelta(rectangle, {x, y}, time);
}

void TweenUtils::AnchorPos3DTo(engine::RectTransform* rectangle, float x, float y, float z, float time) {
    HOTFIX_HOOK(TweenUtilsMethod::AnchorPos3DTo, void, rectangle, x, y, z, time);
    if (!game::Present(rectangle, "TweenUtils.AnchorPos3DTo")) return;
    // Writes all three components at each step, so an AnchorPosXTo or AnchorPosYTo on the same
    // rectangle at the same time would work against it.
    game::Animate<engine::Vector3>(
        rectangle, [](const engine::RectTransform& r) { return r.anchoredPosition3D(); },
        [](engine::RectTransform& r, engine::Vector3 p) { r.SetAnchoredPosition3D(p); }, engine::Vector3(x, y, z),
        time);
}

}  // namespace UI

// The strings are the names the scripts call by, so renaming one breaks the scripts that use it.
LUA_BINDING(TweenEx) {
    using game::TweenEx;
    // What the scripts do with a tween they were handed: stop it, finish it, pause it.
    lua::Class<tween::Tween>(state, "Tween")
        .Method<&tween::Tween::Kill>("Kill")
        .Method<&tween::Tween::Complete>("Complete")
        .Method<&tween::Tween::Pause>("Pause")
        .Method<&tween::Tween::Play>("Play")
        .Method<&tween::Tween::IsActive>("IsActive")
        .Method<&tween::Tween::IsPlaying>("IsPlaying");
    lua::Class<TweenEx>(state, "TweenEx")
        .StaticProperty("Instance", [] { return &TweenEx::Instance(); })
        .Method<&TweenEx::To>("To")
        .Method<&TweenEx::ToInt>("ToInt")
        .Method<&TweenEx::ToFloat>("ToFloat")
        .Method<&TweenEx::ScaleTo>("ScaleTo")
        .Method<&TweenEx::LoopScaleTo>("LoopScaleTo")
        .Method<&TweenEx::LoopDoLocalMoveY>("LoopDoLocalMoveY")
        .Method<&TweenEx::LoopDoLocalMoveX>("LoopDoLocalMoveX")
        .Method<&TweenEx::LoopDoRotate>("LoopDoRotate")
        .Method<&TweenEx::DoLocalMoveY>("DoLocalMoveY")
        .Method<&TweenEx::DoLocalMove>("DoLocalMove")
        .Method<&TweenEx::DoMoveToTarget>("DoMoveToTarget")
        .Method<&TweenEx::TweenRotate>("TweenRotate")
        .Method<&TweenEx::TweenRotateZ>("TweenRotateZ")
        .Method<&TweenEx::LoopDoFade>("LoopDoFade")
        .Method<&TweenEx::FadeTo>("FadeTo")
        .Method<&TweenEx::ScaleToV3>("ScaleToV3")
        .Method<&TweenEx::AnchorPosXTo>("AnchorPosXTo")
        .Method<&TweenEx::AnchorPosYTo>("AnchorPosYTo")
        .Method<&TweenEx::AnchorPosYToEase>("AnchorPosYToEase")
        .Method<&TweenEx::DoLocalMoveX>("DoLocalMoveX")
        .Method<&TweenEx::DoWidthBySizeDelta>("DoWidthBySizeDelta")
        .Method<&TweenEx::FillAmountTo>("FillAmountTo");
    lua::Class<UI::TweenUtils>(state, "UI.TweenUtils")
        .StaticFunction<&UI::TweenUtils::DoSizeDelta>("DoSizeDelta")
        .StaticFunction<&UI::TweenUtils::AnchorPos3DTo>("AnchorPos3DTo");
}
