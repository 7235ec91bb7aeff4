#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"

namespace tween {

enum class LoopType : int32_t {
    Restart = 0,      // every loop runs from the start value to the end value
    Yoyo = 1,         // odd loops run back from the end to the start
    Incremental = 2,  // every loop adds the change once more
};

// One running animation of a value. Tweens are made by the functions of
// Tweeners.h, start by themselves and advance once per frame (on scaled time
// unless SetUpdate(true)): first the delay, then `duration` seconds per loop. The
// start value is read when the delay is over. At the end of the last loop the end
// value is applied, OnComplete runs and the tween is killed. A tween with a target
// object is killed, without completing, once that object is destroyed. Setters
// return the tween so that they chain. Main thread only.
class Tween : public std::enable_shared_from_this<Tween> {
public:
    using Callback = std::function<void()>;

    virtual ~Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    // loops: how many times the tween runs (-1: endlessly; 0 counts as 1).
    Tween& SetLoops(int32_t loops, LoopType type = LoopType::Restart);
    Tween& SetUpdate(bool ignoreTimeScale);
    Tween& SetTarget(const engine::Object* target);
    Tween& OnComplete(Callback callback);
    Tween& OnUpdate(Callback callback);
    Tween& OnKill(Callback callback);

    // Stops the tween where it is; with `complete`, first jumps to the end value and
    // runs OnComplete. OnKill runs in both cases. Nothing for a tween already killed.
    void Kill(bool complete = false);
    // Kill(true).
    void Complete() { Kill(true); }
    void Pause() { m_Playing = false; }
    void Play() { m_Playing = true; }

    bool IsActive() const { return m_Active; }
    bool IsPlaying() const { return m_Active && m_Playing; }
    bool IsComplete() const { return m_Completed; }
    float Duration() const { return m_Duration; }
    float Delay() const { return m_Delay; }
    Ease GetEase() const { return m_Ease; }
    LoopType GetLoopType() const { return m_LoopType; }
    int32_t CompletedLoops() const { return m_CompletedLoops; }
    // Seconds into the current loop.
    float Elapsed() const { return m_Elapsed; }

    // Advances every active tween by one frame; the frame loop's runner calls it.
    // Tweens made during the pass start with the next one.
    static void UpdateAll(float deltaTime, float unscaledDeltaTime);
    // Tweens made and not yet killed.
    static int32_t ActiveCount();
    // Kills every tween of a target (with `complete`, as Kill does); answers how many.
    static int32_t KillAll(const engine::Object* target, bool complete = false);
    // Drops every tween without callbacks (the runner's end, tests).
    static void ClearAll();

    // Starts a tween just made: the functions that make tweens call it once.
    static void Launch(const std::shared_ptr<Tween>& tween);

protected:
    explicit Tween(float duration);

    // Reads the start value.
    virtual void Begin() = 0;
    // Sets the value at the eased fraction of loop `loop` (0-based).
    virtual void Apply(float eased, int32_t loop) = 0;

private:
    void Advance(float seconds);
    void ApplyAt(float fraction);
    bool TargetGone() const;

    float m_Duration;
    float m_Delay = 0.0f;
    float m_DelayLeft = 0.0f;
    float m_Elapsed = 0.0f;
    Ease m_Ease = kDefaultEase;
    int32_t m_Loops = 1;
    LoopType m_LoopType = LoopType::Restart;
    int32_t m_CompletedLoops = 0;
    bool m_IgnoreTimeScale = false;
    bool m_Active = true;
    bool m_Playing = true;
    bool m_Begun = false;
    bool m_Completed = false;
    bool m_HasTarget = false;
    std::weak_ptr<engine::detail::ObjectLife> m_Target;
    const engine::Object* m_TargetObject = nullptr;
    Callback m_OnComplete;
    Callback m_OnUpdate;
    Callback m_OnKill;
};

}  // namespace tween
