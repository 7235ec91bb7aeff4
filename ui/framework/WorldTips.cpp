/*
 * Runs a world tip from template load to parking. Begin stores the data and requests the object;
 * LoadedCall attaches and places it, then calls OnInt to find the child widgets and OnShow to fill
 * them. A reused tip goes through Show, which skips OnInt because the widgets are already known.
 * Timed kinds start a life-time tween that hides them through the manager, so they land in its
 * queue.
 */
#include "ui/framework/WorldTips.h"

#include <any>

#include <fmt/format.h>

#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/CameraExtensions.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tween/Tweeners.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"
#include "ui/framework/WorldTipManager.h"

namespace game {
namespace {

using Method = methods::WorldTipBase;
using Pools = BrennoAsset::ObjectPoolManager;

// A text argument: std::string or a string literal; empty for anything else.
std::string TextArgument(const std::any& value) {
    // The pointer form of any_cast yields null on a type mismatch instead of throwing.
    if (const auto* text = std::any_cast<std::string>(&value)) return *text;
    if (const auto* text = std::any_cast<const char*>(&value)) return *text;
    return {};
}

// Both lambdas test the target, since the tween can outlast the widget. The setter rereads the
// colour each time and changes only alpha: from 1 to 0 over 1 second, alpha is 0.5 at half a
// second.
std::shared_ptr<tween::Tween> FadeTo(engine::Graphic* graphic, float alpha, float duration) {
    engine::Ref<engine::Graphic> target(graphic);
    auto fade = tween::To<float>([target] { return target ? target->color().a : 0.0f; },
                                 [target](float value) {
                                     if (!target) return;
                                     engine::Color color = target->color();
                                     color.a = value;
                                     target->SetColor(color);
                                 },
                                 alpha, duration);
    fade->SetTarget(graphic);
    fade->SetEase(tween::Ease::Linear);
    return fade;
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
    engine::Color color = graphic->color();
    color.a = alpha;
    graphic->SetColor(color);
}

// The parameters are held by value or weakly because the coroutine outlives its caller and must
// not keep the tip alive. After the wait the tip may be gone, hidden or without its object, and
// then the sprite is dropped.
tasks::Task<> ShowIconWhenLoaded(std::weak_ptr<WorldTipBase> owner, engine::Ref<engine::Image> icon, std::string path) {
    engine::Ref<engine::Sprite> sprite =
        co_await AssetsManager::Instance().LoadAsset<engine::Sprite>(path, icon.get(), 0);
    std::shared_ptr<WorldTipBase> tip = owner.lock();
    if (!tip || !tip->Go || !tip->Go->activeSelf() || !icon) co_return;
    icon->SetSprite(sprite.get());
}

}  // namespace

engine::Transform* WorldTipBase::ParetnTrans() const { return UIBatteManager::Instance().TipsLayer(); }

void WorldTipBase::Begin(engine::Vector3 position, ScreenParams args) {
    mData = std::move(args);
    mWorldPos = position;
    UIRoot* root = UIRoot::GetInstance();
    curCamera = root != nullptr ? root->mSceneCamera.get() : nullptr;
    m_AsssetHandler =
        Pools::Instance().SpawnGameObjectSync(Path(), [weak = weak_from_this()](engine::GameObject* loaded) {
            if (std::shared_ptr<WorldTipBase> tip = weak.lock()) tip->LoadedCall(loaded);
        });
}

void WorldTipBase::LoadedCall(engine::GameObject* loaded) {
    HOTFIX_HOOK(Method::LoadedCall, void, this, loaded);
    Go = loaded;
    if (!Go) return;
    loaded->transform()->SetParent(ParetnTrans(), false);
    mTrans = loaded->transform();
    loaded->SetActive(true);
    mTrans->SetLocalScale({1.0f, 1.0f, 1.0f});
    // SetPos writes only x and y, and nothing at all without a camera, so this reset decides z and
    // the fallback place.
    mTrans->SetLocalPosition({0.0f, 0.0f, 0.0f});
    mRect = dynamic_cast<engine::RectTransform*>(mTrans.get());
    SetPos();
    // The order matters: OnShow writes to the widgets OnInt finds, and the gain tip's rise starts
    // from the place SetPos has set.
    OnInt();
    OnShow();
}

void WorldTipBase::SetPos() {
    HOTFIX_HOOK(Method::SetPos, void, this);
    if (!Go || !mRect) return;
    if (!curCamera) {
        if (!mUnplacedLogged)
            Log::w(fmt::format("world tip {0}: no scene camera places it; it stays where it is", Path()));
        mUnplacedLogged = true;
        return;
    }
    const auto [x, y, z] = CameraExtensions::WorldToScreenPointScale(curCamera.get(), mWorldPos);
    (void)z;
    mRect->SetAnchoredPosition({x, y});
}

void WorldTipBase::RefreshPos(engine::Vector3 position) {
    HOTFIX_HOOK(Method::RefreshPos, void, this, position);
    mWorldPos = position;
    SetPos();
}

void WorldTipBase::Show(engine::Vector3 position, ScreenParams args) {
    HOTFIX_HOOK(Method::Show, void, this, position);
    mData = std::move(args);
    mWorldPos = position;
    // Before the object arrives, the newest position and arguments simply replace the old ones,
    // and LoadedCall shows those.
    if (!Go) return;
    if (!Go->activeSelf()) Go->SetActive(true);
    SetPos();
    OnShow();
}

void WorldTipBase::Hide() {
    HOTFIX_HOOK(Method::Hide, void, this);
    if (!Go) return;
    if (Go->activeSelf()) Go->SetActive(false);
    // Runs even if ChangeActive had already switched the object off, so a gain tip's tweens are
    // still stopped.
    OnHide();
}

// Toggles visibility only: OnShow and OnHide are not called, and the life-time tween is left as it
// is.
void WorldTipBase::ChangeActive(bool active) {
    HOTFIX_HOOK(Method::ChangeActive, void, this, active);
    if (Go && Go->activeSelf() != active) Go->SetActive(active);
}

void WorldTipBase::Remove() {
    HOTFIX_HOOK(Method::Remove, void, this);
    // The handle is given back even when no object has arrived; clearing it keeps a second call
    // from returning it twice.
    if (m_AsssetHandler != nullptr) {
        Pools::Instance().DespawnClass(m_AsssetHandler);
        m_AsssetHandler = nullptr;
    }
    if (!Go) return;
    if (mTween) mTween->Kill();
    mTween = nullptr;
    Pools::Instance().DespawnObject(Path(), Go.get());
    Go = nullptr;
}

void WorldTipBase::StartLifeTime(float seconds) {
    if (!mTrans) return;
    if (mTween) mTween->Kill();
    // LoadedCall set the scale to 1, so scaling to 1 changes nothing visible and serves as a
    // timer. Killing the previous tween restarts the count: shown at 0 s and again at 0.6 s, a
    // one-second tip hides at 1.6 s.
    mTween = tween::DOScale(*mTrans, 1.0f, seconds);
    mTween->SetEase(tween::Ease::Linear);
    // The tween keeps the tip alive until it is done: a tip the manager forgot (Clear)
    // still hides itself and is queued then. Done or killed, it lets the tip go.
    mTween->OnComplete([tip = shared_from_this()] {
        // Cleared first, so that a later StartLifeTime or Remove does not kill a finished tween.
        tip->mTween = nullptr;
        WorldTipManager::Instance().Hide(tip);
    });
}

// Null when there is no object, no such child or no Text on it; callers test the stored result
// before use.
engine::Text* WorldTipBase::LabelAt(const std::string& path) const {
    engine::Transform* node = mTrans ? mTrans->Find(path) : nullptr;
    return node != nullptr ? node->gameObject()->GetComponent<engine::Text>() : nullptr;
}

void GainWorldTips::OnInt() {
    HOTFIX_HOOK(methods::GainWorldTips::OnInt, void, this);
    mTip = LabelAt("LabTip");
    // The icon is looked up under the label, so without a label there is no icon either.
    engine::Transform* icon = mTip ? mTip->transform()->Find("ImgIcon") : nullptr;
    mImgIcon = icon != nullptr ? icon->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void GainWorldTips::OnShow() {
    HOTFIX_HOOK(methods::GainWorldTips::OnShow, void, this);
    if (mData.size() == 2) {
        if (mTip) mTip->SetText(TextArgument(mData[1]));
        if (mImgIcon) tasks::Forget(ShowIconWhenLoaded(weak_from_this(), mImgIcon, TextArgument(mData[0])));
    }
    // Timer, rise and fades share mTime, so the tip is hidden as it turns fully transparent.
    StartLifeTime(mTime);
    // The previous showing may have faded to 0, and FadeTo starts from the current alpha, so it
    // must be back at 1 first.
    if (mTip) SetAlpha(mTip.get(), 1.0f);
    if (mImgIcon) SetAlpha(mImgIcon.get(), 1.0f);
    KillSequence();
    // The rise is relative to the current place: y = 120 ends at 170.
    auto rise = tween::DOLocalMove(*mTrans, mTrans->localPosition() + engine::Vector3(0.0f, 50.0f, 0.0f), mTime);
    rise->SetEase(tween::Ease::Linear);
    mSequence.push_back(rise);
    if (mTip) mSequence.push_back(FadeTo(mTip.get(), 0.0f, mTime));
    if (mImgIcon) mSequence.push_back(FadeTo(mImgIcon.get(), 0.0f, mTime));
}

void GainWorldTips::OnHide() {
    HOTFIX_HOOK(methods::GainWorldTips::OnHide, void, this);
    KillSequence();
}

void GainWorldTips::KillSequence() {
    for (const auto& part : mSequence) part->Kill();
    mSequence.clear();
}

void TextWorldTips::OnInt() {
    HOTFIX_HOOK(methods::TextWorldTips::OnInt, void, this);
    mTip = LabelAt("LabTip");
}

void TextWorldTips::OnShow() {
    HOTFIX_HOOK(methods::TextWorldTips::OnShow, void, this);
    // Without arguments, neither the text nor the timer is touched.
    if (mData.empty()) return;
    if (mTip) mTip->SetText(TextArgument(mData[0]));
    StartLifeTime(mTime);
}

engine::Transform* MineInfoResidentTips::ParetnTrans() const { return UIBatteManager::Instance().BattleTipsLayer(); }

// The text is not stored in mData, so the next OnShow with arguments puts mData[0] back.
void MineInfoResidentTips::SetTip(const std::string& tip) {
    HOTFIX_HOOK(methods::MineInfoResidentTips::SetTip, void, this, tip);
    if (mTip) mTip->SetText(tip);
}

void MineInfoResidentTips::OnInt() {
    HOTFIX_HOOK(methods::MineInfoResidentTips::OnInt, void, this);
    mTip = LabelAt("Root/LabTip");
}

// Starts no life-time tween, so nothing here hides the tip by itself.
void MineInfoResidentTips::OnShow() {
    HOTFIX_HOOK(methods::MineInfoResidentTips::OnShow, void, this);
    if (!mData.empty()) SetTip(TextArgument(mData[0]));
}

}  // namespace game
