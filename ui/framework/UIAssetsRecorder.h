#pragma once

#include <cstdint>
#include <deque>

#include "core/util/Dictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/ui/Image.h"

namespace game {

// The sprites a screen's images showed: each image below the screen reports a change
// of sprite here before it applies it, and the sprite it showed before is queued for
// unloading; when the screen is removed, every sprite it still records is queued.
class UIAssetsRecorder : public engine::Behaviour, public engine::ISpriteChangeRecorder {
public:
    // An image's instance id to the sprite it shows.
    Dictionary<int32_t, engine::Ref<engine::Sprite>> recordedSprites;

    // A null sprite is ignored.
    void RecordSpriteChange(int32_t imageInstanceId, engine::Sprite* sprite) override;
    void Remove();
};

// The assets waiting to be unloaded. Nothing in the client reads the queue: the asset
// layer's sweep of assets nothing references frees them (docs/ui_framework.md).
class UnloadAssetsRecordor {
public:
    // Null is ignored.
    static void Add2NeedUnloadAssets(engine::Object* asset);
    static const std::deque<engine::Ref<engine::Object>>& NeedUnloadAssets() { return s_NeedUnloadAssets; }

private:
    static inline std::deque<engine::Ref<engine::Object>> s_NeedUnloadAssets;
};

}  // namespace game
