/*
 * Projects a world point through the scene camera and places the "shadow" child there. Awake must
 * have fetched the camera before OnInit runs, as OnInit gives up without it.
 */
#include "ui/battle/UIShadowMarkTips.h"

#include <any>

#include "core/log/Log.h"
#include "core/util/CameraExtensions.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/UiBattlePopsMethodNumbers.h"
#include "ui/framework/UIRoot.h"

namespace UI {
namespace {

using Method = game::methods::UIShadowMarkTips;

// The constant exists for its initialiser, which registers the component under its name during
// static initialisation.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIShadowMarkTips>("UIShadowMarkTips");
    return true;
}();

}  // namespace

engine::RectTransform* UIShadowMarkTips::rect() {
    if (!m_rect) {
        engine::Transform* shadow = transform()->Find("shadow");
        // Null when the child is missing or has no RectTransform; the search is then repeated at
        // the next call, while a found one is kept.
        m_rect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(shadow));
    }
    return m_rect.get();
}

void UIShadowMarkTips::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    game::UIRoot* root = game::UIRoot::GetInstance();
    curCamera = engine::Ref<engine::Camera>(root != nullptr ? root->GetSceneCamera() : nullptr);
}

void UIShadowMarkTips::OnInit(const game::ScreenParams& data) {
    HOTFIX_HOOK(Method::OnInit, void, this, hotfix::Opaque(&data));
    game::UITipsBase::OnInit(data);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The match
    // is exact: an int 1 does not pass as the bool flag.
    const auto* point = data.empty() ? nullptr : std::any_cast<engine::Vector3>(&data[0]);
    const auto* offset = data.size() > 1 ? std::any_cast<bool>(&data[1]) : nullptr;
    if (point == nullptr || offset == nullptr || !curCamera) {
        game::Log::err("UIShadowMarkTips: needs a world point, an offset flag and the UI root's scene camera");
        return;
    }
    targetPos = *point;
    needOffset = *offset;
    std::tie(x, y, z) = game::CameraExtensions::WorldToScreenPointScale(curCamera.get(), targetPos);
    if (engine::RectTransform* shadow = rect()) {
        // The offset is negative, so adding it lowers the mark: y 200 becomes 168.88.
        shadow->SetAnchoredPosition3D({x, needOffset ? y + offsetY : y, z});
    }
}

}  // namespace UI
