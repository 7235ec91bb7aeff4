/*
 * Three separate UI widgets and their script bindings: one hands its rectangle to the particle
 * materials below it, one turns an image to an angle, one animates a research icon. The first and
 * the last work in Update, the mask only after a move. The rotator is driven by a tween instead,
 * and `_currentRotation` is the angle each turn starts from and writes back.
 */
#include "ui/framework/SmallWidgets.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "platform/tween/Tweeners.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

namespace methods = game::methods;

// The lambda runs during static initialisation; the bool exists only to give it something to
// initialise. The strings are the names the factory knows the components by.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<ParticleClipMask>("ParticleClipMask");
    engine::ComponentFactory::Register<ImageRotator>("ImageRotator");
    engine::ComponentFactory::Register<UIResearch>("UIResearch");
    return true;
}();

engine::Transform* ChildNamed(engine::Transform* parent, const char* name) { return parent->Find(name); }

}  // namespace

void ParticleClipMask::Awake() {
    HOTFIX_HOOK(methods::ParticleClipMask::Awake, void, this);
    CalMaskArea();
}

// Gets the edges as (min x, min y, max x, max y) from the pivot's position, with the root canvas's
// x scale for both axes. At scale 0.01, a 200 x 100 element with pivot (0.5, 0.5) at (3, 2) gives
// (2, 1.5, 4, 2.5). Without a RectTransform or root canvas the previous area stays.
void ParticleClipMask::CalMaskArea() {
    HOTFIX_HOOK(methods::ParticleClipMask::CalMaskArea, void, this);
    const auto* rect = dynamic_cast<const engine::RectTransform*>(transform());
    game::UIRoot* root = game::UIRoot::GetInstance();
    if (rect == nullptr || root == nullptr || root->GetRootCanvas() == nullptr) return;
    const float s = root->GetRootCanvas()->transform()->localScale().x;
    const engine::Vector2 size = rect->rect().size();
    const engine::Vector2 pivot = rect->pivot();
    const engine::Vector3 p = transform()->position();
    m_Area = {p.x - s * size.x * pivot.x, p.y - s * size.y * pivot.y, p.x + s * size.x * (1 - pivot.x),
              p.y + s * size.y * (1 - pivot.y)};
}

// Searches the children anew on each call, so effects added since the last one are found. It
// passes on `m_Area` as it stands, so CalMaskArea has to run before it.
void ParticleClipMask::InitParticleMaskArea() {
    HOTFIX_HOOK(methods::ParticleClipMask::InitParticleMaskArea, void, this);
    m_Renders.clear();
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>(true)) {
        for (engine::Renderer* renderer : particles->GetComponents<engine::Renderer>())
            m_Renders.emplace_back(renderer);
    }
    for (const auto& renderer : m_Renders) {
        if (engine::Material* material = renderer->sharedMaterial()) material->SetVector("_MaskArea", m_Area);
    }
}

void ParticleClipMask::Update() {
    HOTFIX_HOOK(methods::ParticleClipMask::Update, void, this);
    const engine::Vector3 position = transform()->position();
    // A squared distance of 1e-10 is a move of 0.00001 units. `m_LastPos` changes only past that
    // limit, so a slow drift adds up until it counts.
    if ((position - m_LastPos).sqrMagnitude() < 1e-10f) return;
    m_LastPos = position;
    CalMaskArea();
    InitParticleMaskArea();
}

void ImageRotator::Init(float initialAngle) {
    HOTFIX_HOOK(methods::ImageRotator::Init, void, this, initialAngle);
    _currentRotation = initialAngle;
    Apply(initialAngle);
}

void ImageRotator::RotateToAngle(float targetAngle, float duration) {
    HOTFIX_HOOK(methods::ImageRotator::RotateToAngle, void, this, targetAngle, duration);
    if (_activeTween) _activeTween->Kill();
    // The lambdas hold a Ref and test it, so a step after the component is gone does nothing.
    engine::Ref<ImageRotator> self(this);
    _activeTween = tween::To<float>([self] { return self ? self->_currentRotation : 0.0f; },
                                    [self](float angle) {
                                        if (!self) return;
                                        self->_currentRotation = angle;
                                        self->Apply(angle);
                                    },
                                    targetAngle, duration);
    _activeTween->SetEase(tween::Ease::OutQuad);
    _activeTween->SetTarget(this);
}

// Adds to the angle reached so far, not to the target of a running turn: at 40 on the way to 90,
// adding 90 turns to 130. Angles are not wrapped, so 350 plus 20 heads for 370.
void ImageRotator::RotateByAngle(float addAngle, float duration) {
    HOTFIX_HOOK(methods::ImageRotator::RotateByAngle, void, this, addAngle, duration);
    RotateToAngle(_currentRotation + addAngle, duration);
}

void ImageRotator::OnDestroy() {
    HOTFIX_HOOK(methods::ImageRotator::OnDestroy, void, this);
    if (_activeTween) _activeTween->Kill();
    _activeTween = nullptr;
}

void ImageRotator::Apply(float angle) {
    if (_targetImage) _targetImage->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

void UIResearch::Awake() {
    HOTFIX_HOOK(methods::UIResearch::Awake, void, this);
    m_bg = ChildNamed(transform(), "img_iconBg");
    m_imgUp = ChildNamed(transform(), "img_levelUp");
}

void UIResearch::Start() {
    HOTFIX_HOOK(methods::UIResearch::Start, void, this);
    if (!m_imgUp) return;
    initV3UpY = m_imgUp->localPosition().y + 5.0f;
    initV3DownY = m_imgUp->localPosition().y - 5.0f;
}

void UIResearch::Update() {
    HOTFIX_HOOK(methods::UIResearch::Update, void, this);
    if (m_bg && m_bg->gameObject()->activeSelf()) {
        vector3 = m_bg->localRotation();
        vector3.z -= 0.01f;
        if (vector3.z <= -0.5f) vector3.z = 0.0f;
        m_bg->SetLocalRotation(vector3);
    }
    if (m_imgUp && m_imgUp->gameObject()->activeSelf()) {
        vector31 = m_imgUp->localPosition();
        // The arrow turns round on the first step that reaches a limit: from 0 with limits at 5
        // and -5, the 13th step gives 5.2 and sends it down.
        vector31.y += isUp ? 0.4f : -0.4f;
        if (vector31.y >= initV3UpY) isUp = false;
        if (vector31.y <= initV3DownY) isUp = true;
        m_imgUp->SetLocalPosition(vector31);
    }
}

}  // namespace UI

LUA_BINDING(SmallWidgets) {
    using namespace UI;
    lua::Class<ParticleClipMask, engine::Behaviour>(state, "UI.ParticleClipMask")
        .Method<&ParticleClipMask::InitParticleMaskArea>("InitParticleMaskArea");
    lua::Class<ImageRotator, engine::Behaviour>(state, "UI.ImageRotator")
        .Method<&ImageRotator::Init>("Init")
        .Method<&ImageRotator::RotateToAngle>("RotateToAngle")
        .Method<&ImageRotator::RotateByAngle>("RotateByAngle")
        .Property(
            "_targetImage", [](const ImageRotator& rotator) { return rotator._targetImage.get(); },
            [](ImageRotator& rotator, engine::RectTransform* image) { rotator._targetImage = image; });
    lua::Class<UIResearch, engine::Behaviour>(state, "UI.UIResearch");
}
