/*
 * Creates list rows from a template and fills images with sprites loaded asynchronously.
 */
#include "ui/battle/NodeLookup.h"

#include "core/assets/AssetsManager.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/UiBattleMethodNumbers3.h"

namespace UI {

engine::GameObject* CloneRow(engine::GameObject* rowTemplate, engine::Transform* parent) {
    HOTFIX_HOOK(game::methods::NodeLookup::CloneRow, engine::GameObject*, rowTemplate, parent);
    if (rowTemplate == nullptr) return nullptr;
    engine::GameObject* row = engine::ObjectTemplate::Clone(*rowTemplate, parent);
    if (row == nullptr) return nullptr;
    // Scale and position are reset after parenting, and the row is activated last, so a hidden
    // template still gives a visible row.
    row->transform()->SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
    row->transform()->SetLocalPosition(engine::Vector3(0.0f, 0.0f, 0.0f));
    row->SetActive(true);
    return row;
}

tasks::Task<bool> LoadSpriteInto(engine::Ref<engine::Image> image, std::string path) {
    if (!image) co_return false;
    engine::Ref<engine::Sprite> sprite =
        co_await game::AssetsManager::Instance().LoadAsset<engine::Sprite>(std::move(path), image.get(), 0);
    // The image may be destroyed during the load, hence the second test. A missing sprite still
    // returns true and leaves the old one in place.
    if (!image) co_return false;
    if (sprite) image->SetSprite(sprite.get());
    co_return true;
}

}  // namespace UI
