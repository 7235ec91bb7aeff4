/*
 * Shows a player's head, either as one sprite or as a head model with an optional frame model.
 * Both SetHead() overloads start their loads without waiting for them; the result is put in place
 * when the asset arrives, by LoadSprite() itself or by LoadModel() through HeadArrived() or
 * FrameArrived() and then Place(). UnloadAsset() gives back the templates held and destroys the
 * copies made from them.
 */
#include "ui/framework/UIHead.h"

#include <fmt/format.h>

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVHeadFrameConfig.h"
#include "config/tables/CSVPlayerHeadConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "platform/engine/Debug.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Renderer.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/HeadWidgetsMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UIHead;

// Head models draw above the screen's own particle effects.
constexpr int32_t kHeadParticleSorting = 801;

// A missing item, node or component yields an empty reference, which the later code checks for. A
// Transform is the node itself, so that case needs no component lookup.
template <class T>
engine::Ref<T> Below(engine::Transform* item, const char* path) {
    engine::Transform* node = item != nullptr ? item->Find(path) : nullptr;
    if constexpr (std::is_same_v<T, engine::Transform>) {
        return engine::Ref<T>(node);
    } else {
        return engine::Ref<T>(node != nullptr ? node->GetComponent<T>() : nullptr);
    }
}

template <class T>
void Show(const engine::Ref<T>& widget, bool shown) {
    if (widget) widget->gameObject()->SetActive(shown);
}

}  // namespace

UIHead::UIHead(engine::Transform* item)
    : img_head(Below<engine::Image>(item, "head_ClickBtn/img_icon")),
      head_point(Below<engine::Transform>(item, "head_ClickBtn/head_point")),
      img_frame(Below<engine::Image>(item, "head_ClickBtn/frame_point/frame_img")),
      frame_point(Below<engine::Transform>(item, "head_ClickBtn/frame_point")) {}

void UIHead::SetHead(const std::string& spritePath) {
    HOTFIX_HOOK(Method::SetHeadSprite, void, this, spritePath);
    tasks::Forget(LoadSprite(m_Alive, spritePath));
}

tasks::Task<> UIHead::LoadSprite(std::shared_ptr<bool> alive, std::string spritePath) {
    if (!img_head) co_return;
    engine::Ref<engine::Image> image = img_head;
    engine::Ref<engine::Sprite> sprite =
        co_await game::AssetsManager::Instance().LoadAsset<engine::Sprite>(std::move(spritePath), image.get(), 0);
    // The flag is tested before any member is used: the coroutine holds its own share of it, so it
    // stays readable even when this object is gone.
    if (!*alive || !image || !sprite) co_return;
    image->SetSprite(sprite.get());
    // Visibility is switched on arrival, so whatever was shown before stays up while the sprite
    // loads, and also when the load fails.
    Show(img_head, true);
    Show(head_point, false);
    Show(img_frame, false);
    Show(frame_point, false);
}

void UIHead::SetHead(int32_t headId, int32_t frameId, const std::string& playerName) {
    HOTFIX_HOOK(Method::SetHead, void, this, headId, frameId, playerName);
    const auto head = game::CSV::CSVPlayerHeadConfig::Get(headId);
    // An unknown head id leaves the widgets as they were, and the frame is not tried either.
    if (!head) {
        engine::Debug::LogError(fmt::format("头像id错误，iconid ={0}", headId));
        return;
    }
    Show(img_head, false);
    Show(head_point, false);
    tasks::Forget(LoadModel(m_Alive, head_point, head->iNewModel, false));
    const auto frame = game::CSV::CSVHeadFrameConfig::Get(frameId);
    // Checked before anything is hidden: a frame id without a row, or one whose model has no asset
    // row, leaves the frame widgets untouched while the head still loads.
    if (!frame || !game::CSV::CSVAssetConfig::Get(frame->iModel)) return;
    Show(img_frame, false);
    Show(frame_point, false);
    tasks::Forget(LoadModel(m_Alive, frame_point, frame->iModel, true));
}

tasks::Task<> UIHead::LoadModel(std::shared_ptr<bool> alive, engine::Ref<engine::Transform> holder, int32_t assetId,
                                bool frame) {
    const auto asset = game::CSV::CSVAssetConfig::Get(assetId);
    if (!asset) {
        game::Log::err(fmt::format("UIHead: no asset row {0} for a head model", assetId));
        co_return;
    }
    if (!holder) co_return;
    engine::Ref<engine::ObjectTemplate> model =
        co_await game::AssetsManager::Instance().LoadAsset<engine::ObjectTemplate>(asset->sPath.value_or(""),
                                                                                   holder.get(), 0);
    if (!*alive || !holder || !model) co_return;
    if (frame) {
        FrameArrived(model.get());
    } else {
        HeadArrived(model.get());
    }
}

// The holder, hidden by SetHead(), is turned on here, so it appears together with its model. Scale
// applies to x and y while z stays 1, and the copy is recorded in gos so that UnloadAsset() can
// destroy it.
engine::GameObject* UIHead::Place(engine::ObjectTemplate* model, engine::Transform* holder, float scale) {
    holder->gameObject()->SetActive(true);
    engine::GameObject* copy = model->Instantiate(holder);
    if (copy == nullptr) return nullptr;
    AddParticleSystemSorting(copy->transform(), kHeadParticleSorting);
    copy->transform()->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
    copy->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    gos.emplace_back(copy);
    return copy;
}

void UIHead::HeadArrived(engine::ObjectTemplate* model) {
    HOTFIX_HOOK(Method::HeadArrived, void, this, model);
    // Stored before the copy is made, so UnloadAsset() can release the template even when Place()
    // returns null.
    asset1 = engine::Ref<engine::ObjectTemplate>(model);
    Place(model, head_point.get(), 1.0f);
}

void UIHead::FrameArrived(engine::ObjectTemplate* model) {
    HOTFIX_HOOK(Method::FrameArrived, void, this, model);
    asset2 = engine::Ref<engine::ObjectTemplate>(model);
    engine::GameObject* copy = Place(model, frame_point.get(), 50.0f);
    if (copy == nullptr) return;
    // Looks at the copy's root object alone; a frame without a particle system there is simply
    // left as instantiated.
    if (auto* effect = copy->GetComponent<engine::ParticleSystem>()) effect->Play();
}

void UIHead::UnloadAsset() {
    HOTFIX_HOOK(Method::UnloadAsset, void, this);
    game::AssetsManager& assets = game::AssetsManager::Instance();
    if (asset1) assets.UnloadAsset(asset1.get());
    if (asset2) assets.UnloadAsset(asset2.get());
    for (const auto& copy : gos) {
        // A copy may already have been destroyed together with its holder, in which case its
        // reference is empty.
        if (copy) engine::Object::Destroy(copy.get());
    }
    gos.clear();
    // Emptied so that a second UnloadAsset() does not release the same templates again.
    asset1 = {};
    asset2 = {};
}

// Adds to each order instead of setting it, so the layers within a model keep their relative
// order: 0 and 2 become 801 and 803 with the head amount. Inactive children are included. Each
// call adds again, so a copy should pass through once, as it does in Place().
void UIHead::AddParticleSystemSorting(engine::Transform* transform, int32_t amount) {
    HOTFIX_HOOK(Method::AddParticleSystemSorting, void, transform, amount);
    if (transform == nullptr) return;
    for (engine::ParticleSystem* particles : transform->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        for (engine::Renderer* renderer : particles->GetComponents<engine::Renderer>()) {
            renderer->SetSortingOrder(renderer->sortingOrder() + amount);
        }
    }
}

}  // namespace UI
