/*
 * Remembers, per image instance id, the sprite last reported for it, and passes a sprite to one
 * static queue when a later report replaces it or the screen is removed. The queue is shared by
 * all recorders and holds references; nothing is freed here.
 */
#include "ui/framework/UIAssetsRecorder.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIAssetsRecorder>("UIAssetsRecorder");
    return true;
}();

}  // namespace

void UIAssetsRecorder::RecordSpriteChange(int32_t imageInstanceId, engine::Sprite* sprite) {
    HOTFIX_HOOK(methods::UIAssetsRecorder::RecordSpriteChange, void, this, imageInstanceId, sprite);
    if (sprite == nullptr) return;
    if (engine::Ref<engine::Sprite>* shown = recordedSprites.Find(imageInstanceId)) {
        // The old sprite is queued before the assignment below overwrites the entry. If image 7
        // reports A and then B, A is queued now and B when Remove runs.
        UnloadAssetsRecordor::Add2NeedUnloadAssets(shown->get());
        *shown = sprite;
    } else {
        recordedSprites.Add(imageInstanceId, sprite);
    }
}

void UIAssetsRecorder::Remove() {
    HOTFIX_HOOK(methods::UIAssetsRecorder::Remove, void, this);
    for (const auto& [imageId, sprite] : recordedSprites) UnloadAssetsRecordor::Add2NeedUnloadAssets(sprite.get());
    // With the records emptied, a second Remove queues nothing.
    recordedSprites.Clear();
}

void UnloadAssetsRecordor::Add2NeedUnloadAssets(engine::Object* asset) {
    HOTFIX_HOOK(methods::UnloadAssetsRecordor::Add2NeedUnloadAssets, void, asset);
    if (asset != nullptr) s_NeedUnloadAssets.emplace_back(asset);
}

}  // namespace game

LUA_BINDING(UIAssetsRecorder) {
    using game::UIAssetsRecorder;
    lua::Class<UIAssetsRecorder, engine::Behaviour>(state, "UIAssetsRecorder")
        .Method<&UIAssetsRecorder::RecordSpriteChange>("RecordSpriteChange")
        .Method<&UIAssetsRecorder::Remove>("Remove");
    // Lua can add to the queue through this function, but its contents are not bound.
    lua::Class<game::UnloadAssetsRecordor>(state, "UnloadAssetsRecordor")
        .StaticFunction<&game::UnloadAssetsRecordor::Add2NeedUnloadAssets>("Add2NeedUnloadAssets");
}
