/*
 * Builds the ready-made tweens for transforms and colored objects. Most of them hand a getter, a
 * setter and an end value to To, then bind the result to an owner object through Targeted, so that
 * the tween is killed once that owner is destroyed. World rotation has its own Tween subclass,
 * because its end angles depend on the start angles read in Begin.
 */
#include "platform/tween/Tweeners.h"

#include "platform/engine/math/Mathf.h"

namespace tween {
namespace {

template <class T>
std::shared_ptr<Tweener<T>> Targeted(std::shared_ptr<Tweener<T>> tweener, const engine::Object* target) {
    // SetTarget returns a plain Tween&, so this helper hands back the typed shared_ptr instead.
    tweener->SetTarget(target);
    return tweener;
}

}  // namespace

std::shared_ptr<Tweener<engine::Vector3>> DOMove(engine::Transform& transform, engine::Vector3 end, float duration) {
    // The lambdas capture this Ref by value, since they run in later frames, after the function
    // has returned.
    engine::Ref<engine::Transform> t(&transform);
    return Targeted(To<engine::Vector3>([t] { return t->position(); }, [t](engine::Vector3 v) { t->SetPosition(v); },
                                        end, duration),
                    &transform);
}

std::shared_ptr<Tweener<engine::Vector3>> DOLocalMove(engine::Transform& transform, engine::Vector3 end,
                                                      float duration) {
    engine::Ref<engine::Transform> t(&transform);
    return Targeted(To<engine::Vector3>([t] { return t->localPosition(); },
                                        [t](engine::Vector3 v) { t->SetLocalPosition(v); }, end, duration),
                    &transform);
}

std::shared_ptr<Tweener<engine::Vector3>> DOLocalRotate(engine::Transform& transform, engine::Vector3 endEuler,
                                                        float duration) {
    engine::Ref<engine::Transform> t(&transform);
    // The end angles are passed on as given, without the DeltaAngle step that RotateTweener takes
    // in Fast mode.
    return Targeted(To<engine::Vector3>([t] { return t->localEulerAngles(); },
                                        [t](engine::Vector3 v) { t->SetLocalEulerAngles(v); }, endEuler, duration),
                    &transform);
}

std::shared_ptr<Tweener<engine::Vector3>> DOScale(engine::Transform& transform, engine::Vector3 end, float duration) {
    engine::Ref<engine::Transform> t(&transform);
    return Targeted(To<engine::Vector3>([t] { return t->localScale(); },
                                        [t](engine::Vector3 v) { t->SetLocalScale(v); }, end, duration),
                    &transform);
}

std::shared_ptr<Tweener<engine::Vector3>> DOScale(engine::Transform& transform, float end, float duration) {
    return DOScale(transform, engine::Vector3(end, end, end), duration);
}

// m_Target here holds the requested angles; the base class has a private member of the same name
// for the target's life record, which SetTarget fills.
RotateTweener::RotateTweener(engine::Transform& transform, engine::Vector3 endEuler, float duration, RotateMode mode)
    : Tween(duration), m_Transform(&transform), m_Target(endEuler), m_Mode(mode) {
    SetTarget(&transform);
}

// Runs when the delay is over, so rotation changes made during the delay are part of the start.
void RotateTweener::Begin() {
    m_Start = m_Transform ? m_Transform->eulerAngles() : engine::Vector3();
    m_End = m_Target;
    if (m_Mode == RotateMode::Fast) {
        // The end is placed relative to the start, axis by axis, and may leave the usual range:
        // from 350 to a target of 10, a difference of 20 gives an end of 370, so the turn goes
        // forward through 360. Other modes keep the angles as requested.
        m_End = m_Start + engine::Vector3(engine::Mathf::DeltaAngle(m_Start.x, m_Target.x),
                                          engine::Mathf::DeltaAngle(m_Start.y, m_Target.y),
                                          engine::Mathf::DeltaAngle(m_Start.z, m_Target.z));
    }
}

void RotateTweener::Apply(float eased, int32_t loop) {
    if (!m_Transform) return;
    // Each Incremental loop moves both ends by one full change: from 0 to 90, loop 2 has a shift
    // of 180 and runs from 180 to 270.
    const engine::Vector3 shift =
        (m_End - m_Start) * static_cast<float>(GetLoopType() == LoopType::Incremental ? loop : 0);
    m_Transform->SetEulerAngles(Interpolate(m_Start + shift, m_End + shift, eased));
}

std::shared_ptr<RotateTweener> DORotate(engine::Transform& transform, engine::Vector3 endEuler, float duration,
                                        RotateMode mode) {
    auto tweener = std::make_shared<RotateTweener>(transform, endEuler, duration, mode);
    // This tween is not made by To, so it has to be launched here to be advanced.
    Tween::Launch(tweener);
    return tweener;
}

std::shared_ptr<Tweener<engine::Color>> DOColor(IColored& colored, engine::Color end, float duration) {
    // The lambdas hold a raw pointer, so the colored object must live as long as the tween can
    // run; the tween's end is tied to ColorOwner, not to this pointer.
    IColored* c = &colored;
    return Targeted(
        To<engine::Color>([c] { return c->GetColor(); }, [c](engine::Color v) { c->SetColor(v); }, end, duration),
        colored.ColorOwner());
}

std::shared_ptr<Tweener<float>> DOFade(IColored& colored, float endAlpha, float duration) {
    IColored* c = &colored;
    return Targeted(To<float>([c] { return c->GetColor().a; },
                              [c](float alpha) {
                                  // The color is read afresh at every step and only alpha is
                                  // replaced, so red, green and blue changes made elsewhere during
                                  // the fade are kept.
                                  engine::Color color = c->GetColor();
                                  color.a = alpha;
                                  c->SetColor(color);
                              },
                              endAlpha, duration),
                    colored.ColorOwner());
}

}  // namespace tween
