/*
 * Takes a blurred picture for the background of a popup and holds it until told to let go.
 * Capture() starts RunCapture(), which loads the material on first use, gets the texture from
 * GetGaussianBlurRT(), yields once and then shows the image. The command list, texture and
 * callback are members shared by these steps, and Release() ends either just the capture or the
 * picture as well. VertIndexAsUV1 is a separate mesh helper registered alongside.
 */
#include "ui/framework/UIGaussianBlur.h"

#include "config/CSVGlobalParam.h"
#include "core/assets/AssetsManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Shader.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIGaussianBlur;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIGaussianBlur>("UIGaussianBlur");
    engine::ComponentFactory::Register<VertIndexAsUV1>("VertIndexAsUV1");
    return true;
}();

}  // namespace

void UIGaussianBlur::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    if (m_CopyId == 0) {
        m_CopyId = engine::Shader::PropertyToID("_StaticBluredScreen_ScreenCopyId");
        m_EffectId1 = engine::Shader::PropertyToID("_StaticBluredScreen_EffectId1");
        m_EffectId2 = engine::Shader::PropertyToID("_StaticBluredScreen_EffectId2");
    }
    UIRoot* root = UIRoot::GetInstance();
    m_UICamera = root != nullptr ? root->GetUICamera() : nullptr;
}

void UIGaussianBlur::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (engine::Input::GetKeyDown(engine::KeyCode::Space)) Capture(nullptr);
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) Release(true);
}

void UIGaussianBlur::InitImage(engine::RawImage* image) {
    HOTFIX_HOOK(Method::InitImage, void, this, image);
    m_Image = image;
    if (!m_Image) return;
    const std::optional<std::string> configured = CSV::CSVGlobalParam::GetStringByKey("BlurBgColor");
    // A missing or empty setting falls back to the default here; one that is not a valid colour
    // falls back after the failed parse.
    const std::string text = configured && !configured->empty() ? *configured : kDefaultColor;
    engine::Color color;
    if (!engine::ColorUtility::TryParseHtmlString(text, color))
        engine::ColorUtility::TryParseHtmlString(kDefaultColor, color);
    m_Image->SetColor(color);
    m_Image->gameObject()->SetActive(false);
}

void UIGaussianBlur::Capture(std::function<void()> postCallBack) {
    HOTFIX_HOOK(Method::Capture, void, this);
    tasks::Forget(RunCapture(std::move(postCallBack)));
}

tasks::Task<> UIGaussianBlur::RunCapture(std::function<void()> postCallBack) {
    // This reference turns empty when the component is destroyed during a wait, so it is tested
    // after each co_await before any member is touched.
    engine::Ref<UIGaussianBlur> self(this);
    if (!m_Material) {
        engine::Ref<engine::Material> material =
            co_await AssetsManager::Instance().LoadAsset<engine::Material>(kMaterialPath, this, 0);
        if (!self) co_return;
        m_Material = material;
    }
    m_PostCallBack = std::move(postCallBack);
    engine::RenderTexture* texture = GetGaussianBlurRT();
    if (m_Image) m_Image->SetTexture(texture);
    // The image is shown after this wait, so that the capture has its turn before the image covers
    // the screen.
    co_await tasks::Yield();
    if (!self) co_return;
    if (m_Image) m_Image->gameObject()->SetActive(true);
    if (m_PostCallBack) m_PostCallBack();
    Release(false);
}

// With false, the list and the callback go but the texture stays, because the image is still
// showing it. With true, the temporary texture is also handed back, and the image is hidden and
// detached from it, since the pool may give that texture to another user.
void UIGaussianBlur::Release(bool isReleaseRT) {
    HOTFIX_HOOK(Method::Release, void, this, isReleaseRT);
    m_CommandBuffer.reset();
    if (isReleaseRT) {
        if (m_RenderTexture) {
            m_RenderTexture->Release();
            engine::RenderTexture::ReleaseTemporary(m_RenderTexture.get());
            m_RenderTexture = nullptr;
        }
        if (m_Image) {
            m_Image->gameObject()->SetActive(false);
            m_Image->SetTexture(nullptr);
        }
    }
    m_PostCallBack = nullptr;
}

// An existing texture is reused at its old size, so a changed screen size or m_DownSample takes
// effect after Release(true).
engine::RenderTexture* UIGaussianBlur::GetGaussianBlurRT() {
    HOTFIX_HOOK(Method::GetGaussianBlurRT, engine::RenderTexture*, this);
    // A 1366 by 768 screen with m_DownSample at 4 gives 341 by 192, the remainder being dropped.
    // As a divisor, m_DownSample must not be zero.
    const int32_t w = engine::Screen::width() / m_DownSample;
    const int32_t h = engine::Screen::height() / m_DownSample;
    if (!m_CommandBuffer) m_CommandBuffer.emplace();
    if (!m_RenderTexture) {
        m_RenderTexture = engine::RenderTexture::GetTemporary(w, h, 0, engine::RenderTextureFormat::ARGB4444);
        m_RenderTexture->SetFilterMode(engine::FilterMode::Bilinear);
    }
    // Adds to the list's total: with the default 2 iterations a fresh list gets 4 passes, and a
    // second call before Release() brings it to 8.
    m_CommandBuffer->blurPasses += 2 * m_Itorations;
    m_CommandBuffer->attached = true;
    return m_RenderTexture.get();
}

void VertIndexAsUV1::ModifyMesh(engine::Mesh& mesh) {
    HOTFIX_HOOK(methods::VertIndexAsUV1::ModifyMesh, void, this, &mesh);
    if (!isActiveAndEnabled()) return;
    std::vector<engine::Vector2> corners(mesh.vertices().size());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const auto index = static_cast<uint32_t>(i);
        // The index runs on through the whole mesh: vertices 0 to 3 give the four corners, vertex
        // 4 gets (2, 2) and vertex 5 gets (2, 3).
        corners[i] = {static_cast<float>(index >> 1), static_cast<float>((index & 1u) ^ (index >> 1))};
    }
    mesh.SetUV2(corners);
}

}  // namespace game

// Lua's Capture takes no callback; the wrapper passes an empty one.
LUA_BINDING(UIGaussianBlur) {
    using game::UIGaussianBlur;
    lua::Class<UIGaussianBlur, engine::Behaviour>(state, "UIGaussianBlur")
        .Field("m_Itorations", &UIGaussianBlur::m_Itorations)
        .Field("m_DownSample", &UIGaussianBlur::m_DownSample)
        .Method<&UIGaussianBlur::InitImage>("InitImage")
        .Method<[](UIGaussianBlur& blur) { blur.Capture(nullptr); }>("Capture")
        .Method<&UIGaussianBlur::Release>("Release");
}
