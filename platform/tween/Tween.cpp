/*
 * Keeps one process-wide list of running tweens and moves them forward from a runner component's
 * Update. Launch adds a tween to the list and makes the runner if needed; UpdateAll passes each
 * active tween its frame time, and Advance turns that into delay, loops and a fraction for
 * ApplyAt. Killing only clears m_Active, and the next UpdateAll takes the tween out of the list.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Time.h"

namespace tween {
namespace {

std::vector<std::shared_ptr<Tween>>& Running() {
    static auto* running = new std::vector<std::shared_ptr<Tween>>();  // never destroyed: tweens may end at exit
    return *running;
}

// Drives the tweens from the frame loop; lives on a persistent object made by the
// first tween. Its end (the engine torn down) drops every tween.
class TweenRunner final : public engine::Behaviour {
public:
    void Update() override { Tween::UpdateAll(engine::Time::deltaTime(), engine::Time::unscaledDeltaTime()); }
    void OnDestroy() override { Tween::ClearAll(); }
};

engine::Ref<TweenRunner>& Runner() {
    static auto* runner = new engine::Ref<TweenRunner>();
    return *runner;
}

void EnsureRunner() {
    if (Runner()) return;
    engine::GameObject* host = engine::GameObject::Create("[Tweens]");
    engine::Object::DontDestroyOnLoad(host);
    Runner() = host->AddComponent<TweenRunner>();
}

}  // namespace

Tween::Tween(float duration) : m_Duration(duration > 0.0f ? duration : 0.0f) {}

// A second call for the same tween would list it twice and advance it twice per frame.
void Tween::Launch(const std::shared_ptr<Tween>& tween) {
    EnsureRunner();
    Running().push_back(tween);
}

Tween& Tween::SetEase(Ease ease) {
    m_Ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Once the start value has been read a new delay is ignored; before that, it restarts the wait
    // in full.
    if (!m_Begun) {
        m_Delay = seconds > 0.0f ? seconds : 0.0f;
        m_DelayLeft = m_Delay;
    }
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    m_Loops = loops < 0 ? -1 : std::max(loops, 1);
    m_LoopType = type;
    return *this;
}

Tween& Tween::SetUpdate(bool ignoreTimeScale) {
    m_IgnoreTimeScale = ignoreTimeScale;
    return *this;
}

Tween& Tween::SetTarget(const engine::Object* target) {
    m_HasTarget = target != nullptr;
    m_TargetObject = target;
    m_Target = target != nullptr ? target->Life() : nullptr;
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    m_OnComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    m_OnUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    m_OnKill = std::move(callback);
    return *this;
}

// The weak life record answers this without touching m_TargetObject, which may point to a
// destroyed object.
bool Tween::TargetGone() const {
    if (!m_HasTarget) return false;
    const auto life = m_Target.lock();
    return !life || life->object == nullptr;
}

// Needs a tween owned by a shared_ptr. m_Active is cleared before the callbacks, so a Kill made
// inside them returns at once and OnKill runs a single time.
void Tween::Kill(bool complete) {
    if (!m_Active) return;
    const auto self = shared_from_this();  // callbacks may drop the last outside holder
    if (complete && !TargetGone()) {
        if (!m_Begun) {
            m_Begun = true;
            Begin();
        }
        // An endless tween completes its current loop, others jump to their last: with 3 loops,
        // lastLoop is 2. It is stored before ApplyAt, which takes the Yoyo direction and the loop
        // number from m_CompletedLoops.
        const int32_t lastLoop = m_Loops < 0 ? m_CompletedLoops : m_Loops - 1;
        m_CompletedLoops = lastLoop;
        ApplyAt(1.0f);
        m_CompletedLoops = lastLoop + 1;
        m_Completed = true;
        m_Active = false;
        if (m_OnComplete) m_OnComplete();
    }
    m_Active = false;
    if (m_OnKill) m_OnKill();
}

void Tween::ApplyAt(float fraction) {
    // The fraction is mirrored before easing, so a way back retraces the same curve: 0.25 into an
    // odd loop evaluates the ease at 0.75.
    const bool backwards = m_LoopType == LoopType::Yoyo && m_CompletedLoops % 2 == 1;
    Apply(Evaluate(m_Ease, backwards ? 1.0f - fraction : fraction), m_CompletedLoops);
}

void Tween::Advance(float seconds) {
    // Checked before the pause, so a paused tween also ends with its target.
    if (TargetGone()) {
        Kill(false);
        return;
    }
    if (!m_Playing) return;
    if (m_DelayLeft > 0.0f) {
        if (seconds < m_DelayLeft) {
            m_DelayLeft -= seconds;
            return;
        }
        // Time beyond the delay counts towards the first loop: 0.25 s with 0.1 s left starts it at
        // 0.15 s.
        seconds -= m_DelayLeft;
        m_DelayLeft = 0.0f;
    }
    if (!m_Begun) {
        m_Begun = true;
        Begin();
    }
    m_Elapsed += seconds;
    // One long frame can finish several loops: 2.5 s elapsed of an endless 1 s tween leaves 0.5 s
    // and two more completed loops. A zero duration completes at once, even when endless, which
    // also keeps the division below valid.
    while (m_Active && (m_Duration <= 0.0f || m_Elapsed >= m_Duration)) {
        const bool lastLoop = m_Loops >= 0 && m_CompletedLoops + 1 >= m_Loops;
        if (lastLoop || m_Duration <= 0.0f) {
            m_Elapsed = m_Duration;
            Kill(true);
            return;
        }
        m_Elapsed -= m_Duration;
        ++m_CompletedLoops;
    }
    ApplyAt(m_Duration > 0.0f ? m_Elapsed / m_Duration : 1.0f);
    if (m_OnUpdate) m_OnUpdate();
}

void Tween::UpdateAll(float deltaTime, float unscaledDeltaTime) {
    auto& running = Running();
    const size_t count = running.size();
    // The count is fixed up front to leave out tweens launched by callbacks, and the size is
    // tested again because a callback may call ClearAll. The shared_ptr copy keeps the tween alive
    // if the list grows or empties meanwhile.
    for (size_t i = 0; i < count && i < running.size(); ++i) {
        const std::shared_ptr<Tween> tween = running[i];
        if (tween->m_Active) tween->Advance(tween->m_IgnoreTimeScale ? unscaledDeltaTime : deltaTime);
    }
    std::erase_if(running, [](const std::shared_ptr<Tween>& tween) { return !tween->m_Active; });
}

int32_t Tween::ActiveCount() {
    const auto& running = Running();
    return static_cast<int32_t>(
        std::count_if(running.begin(), running.end(), [](const auto& t) { return t->m_Active; }));
}

int32_t Tween::KillAll(const engine::Object* target, bool complete) {
    if (target == nullptr) return 0;
    // Matches are collected first because callbacks of Kill may launch tweens and reallocate the
    // list.
    std::vector<std::shared_ptr<Tween>> matching;
    for (const auto& tween : Running()) {
        if (tween->m_Active && tween->m_HasTarget && tween->m_TargetObject == target) matching.push_back(tween);
    }
    for (const auto& tween : matching) tween->Kill(complete);
    return static_cast<int32_t>(matching.size());
}

void Tween::ClearAll() {
    // The list is emptied before the tweens are released, so code run by their destructors finds
    // it empty.
    auto running = std::move(Running());
    Running().clear();
    for (const auto& tween : running) tween->m_Active = false;
}

}  // namespace tween
