#pragma once

#include <functional>
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/tween/Tween.h"

namespace tween {

// Unclamped interpolation, so that overshooting eases overshoot the value too.
inline float Interpolate(float a, float b, float t) { return a + (b - a) * t; }
inline engine::Vector2 Interpolate(engine::Vector2 a, engine::Vector2 b, float t) {
    return engine::Vector2::LerpUnclamped(a, b, t);
}
inline engine::Vector3 Interpolate(engine::Vector3 a, engine::Vector3 b, float t) {
    return engine::Vector3::LerpUnclamped(a, b, t);
}
inline engine::Color Interpolate(engine::Color a, engine::Color b, float t) {
    return engine::Color::LerpUnclamped(a, b, t);
}

// A tween of a value of type T between the value its getter reads when the tween
// begins and `end`.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), m_Getter(std::move(getter)), m_Setter(std::move(setter)), m_End(end) {}

    const T& StartValue() const { return m_Start; }
    const T& EndValue() const { return m_End; }

protected:
    void Begin() override { m_Start = m_Getter(); }
    void Apply(float eased, int32_t loop) override {
        // Incremental loops shift both ends by the change once per finished loop.
        const T shift = (m_End - m_Start) * static_cast<float>(GetLoopType() == LoopType::Incremental ? loop : 0);
        m_Setter(Interpolate(m_Start + shift, m_End + shift, eased));
    }

private:
    Getter m_Getter;
    Setter m_Setter;
    T m_Start{};
    T m_End;
};

// The value tween: any value that has a getter and a setter.
template <class T>
std::shared_ptr<Tweener<T>> To(std::function<T()> getter, std::function<void(T)> setter, T end, float duration) {
    auto tweener = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    Tween::Launch(tweener);
    return tweener;
}

// Something with a colour: UI graphics, render-texture quads, sprites.
class IColored {
public:
    virtual ~IColored() = default;
    virtual engine::Color GetColor() const = 0;
    virtual void SetColor(engine::Color color) = 0;
    // The engine object the colour belongs to; tweens of the colour die with it.
    virtual const engine::Object* ColorOwner() const = 0;
};

// Transform shortcuts; each tween's target is the transform.
std::shared_ptr<Tweener<engine::Vector3>> DOMove(engine::Transform& transform, engine::Vector3 end, float duration);
std::shared_ptr<Tweener<engine::Vector3>> DOLocalMove(engine::Transform& transform, engine::Vector3 end,
                                                      float duration);
// Euler angles, interpolated component by component from the current local angles.
std::shared_ptr<Tweener<engine::Vector3>> DOLocalRotate(engine::Transform& transform, engine::Vector3 endEuler,
                                                        float duration);
std::shared_ptr<Tweener<engine::Vector3>> DOScale(engine::Transform& transform, engine::Vector3 end, float duration);
std::shared_ptr<Tweener<engine::Vector3>> DOScale(engine::Transform& transform, float end, float duration);

// How a rotation tween reaches its Euler angles: by the shortest turn of each angle
// from where it starts, or exactly as written, so that 720 turns twice.
enum class RotateMode : int32_t {
    Fast = 0,
    FastBeyond360 = 1,
};

// A tween of a transform's world Euler angles, each angle interpolated on its own from
// the angles read when the tween begins; incremental loops add the turn again each loop.
class RotateTweener final : public Tween {
public:
    RotateTweener(engine::Transform& transform, engine::Vector3 endEuler, float duration, RotateMode mode);

    // The angles the tween runs between (set when it begins).
    engine::Vector3 StartValue() const { return m_Start; }
    engine::Vector3 EndValue() const { return m_End; }

protected:
    void Begin() override;
    void Apply(float eased, int32_t loop) override;

private:
    engine::Ref<engine::Transform> m_Transform;
    engine::Vector3 m_Target;
    RotateMode m_Mode;
    engine::Vector3 m_Start;
    engine::Vector3 m_End;
};

std::shared_ptr<RotateTweener> DORotate(engine::Transform& transform, engine::Vector3 endEuler, float duration,
                                        RotateMode mode = RotateMode::Fast);

// Colour shortcuts; the tween's target is the colour's owner.
std::shared_ptr<Tweener<engine::Color>> DOColor(IColored& colored, engine::Color end, float duration);
// The alpha channel alone.
std::shared_ptr<Tweener<float>> DOFade(IColored& colored, float endAlpha, float duration);

}  // namespace tween
