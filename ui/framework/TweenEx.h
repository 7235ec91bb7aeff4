#pragma once

// The Lua screens' tweens: one call starts one tween of a widget with the options the
// screens need (loops, ease, delay, a completion callback), and value tweens report each
// step to a Lua function. Only the scripts call these. A callback that raises a Lua error
// is logged and the tween runs on; a missing target is logged and starts nothing.

#include <cstdint>
#include <memory>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/Image.h"
#include "platform/lua/Lua.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace game {

class TweenEx : public TSingleton<TweenEx>, public IClear {
public:
    using TweenPtr = std::shared_ptr<tween::Tween>;

    void Clear() override;

    // Value tweens from `start` to `to`: func(value) at every step, complete() at the end.
    TweenPtr To(float start, float to, float duration, const lua::Function& func, const lua::Function& complete,
                float delay);
    TweenPtr ToInt(int32_t start, int32_t to, float duration, const lua::Function& func, const lua::Function& complete,
                   float delay);
    // Eases in exponentially.
    TweenPtr ToFloat(float start, float to, float duration, const lua::Function& func, const lua::Function& complete,
                     float delay);

    void ScaleTo(engine::Transform* node, float scale, float duration, const lua::Function& complete, float delay);
    void LoopScaleTo(engine::Transform* node, float scale, float duration);
    void LoopDoLocalMoveY(engine::Transform* node, float to, float duration);
    void LoopDoLocalMoveX(engine::Transform* node, float to, float duration);
    // Turns by the angles, again every loop, linearly, for ever.
    TweenPtr LoopDoRotate(engine::Transform* node, float x, float y, float z, float duration);
    void DoLocalMoveY(engine::Transform* node, float to, float duration, const lua::Function& complete);
    void DoLocalMove(engine::Transform* node, float x, float y, float z, float duration, const lua::Function& complete);
    // Moves to where `toTarget` stands at the call.
    void DoMoveToTarget(engine::Transform* sourceTarget, engine::Transform* toTarget, float duration,
                        const lua::Function& endCall);
    // Rotations to the angles as written: 720 turns twice.
    void TweenRotate(engine::Transform* sourceTarget, float x, float y, float z, float duration,
                     const lua::Function& endCall);
    void TweenRotateZ(engine::Transform* sourceTarget, float z, float duration, const lua::Function& endCall,
                      float delay);
    void LoopDoFade(engine::Graphic* graphic, float endValue, float duration);
    void FadeTo(engine::Image* image, float endValue, float duration, float deley, const lua::Function& endCall);
    void ScaleToV3(engine::Transform* sourceTarget, float x, float y, float z, float duration, float deley,
                   const lua::Function& endCall);
    void AnchorPosXTo(engine::RectTransform* rectangle, float to, float duration, float deley,
                      const lua::Function& endCall);
    void AnchorPosYTo(engine::RectTransform* rectangle, float to, float duration, float deley,
                      const lua::Function& endCall);
    // `ease` is the scripts' ease number (EaseOfNumber).
    void AnchorPosYToEase(engine::RectTransform* rectangle, float to, float duration, float deley, int32_t ease,
                          const lua::Function& endCall);
    void DoLocalMoveX(engine::RectTransform* rectangle, float to, float duration, const lua::Function& complete);
    // The height stays what it is at the call.
    void DoWidthBySizeDelta(engine::RectTransform* rectangle, float width, float duration,
                            const lua::Function& endCall);
    void FillAmountTo(engine::Image* image, float endValue, float duration);

    // The scripts' ease numbers: 1 linear, 2-10 sine, quad and cubic (in, out, in-out),
    // 17 and 19 exponential in and in-out, 21 circular out, 26-28 back; 0 and any
    // other number the default ease (any other logged).
    static tween::Ease EaseOfNumber(int32_t number);

private:
    friend class TSingleton<TweenEx>;
    TweenEx() = default;
};

}  // namespace game

namespace UI {

// Two shortcuts for rectangles.
class TweenUtils {
public:
    static void DoSizeDelta(engine::RectTransform* rectangle, float x, float y, float time);
    static void AnchorPos3DTo(engine::RectTransform* rectangle, float x, float y, float z, float time);
};

}  // namespace UI
