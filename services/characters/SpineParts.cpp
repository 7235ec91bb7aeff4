#include "services/characters/SpineParts.h"

#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "services/DeviceMethodNumbers.h"
#include "services/characters/SkeletonRenderTexture.h"
#include "services/characters/SpineItemBase.h"

namespace game {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<Empty4Raycast>("Empty4Raycast");
    engine::ComponentFactory::Register<SpinePartClick>("SpinePartClick");
    engine::ComponentFactory::Register<SkeletonGraphicRenderTexture>("SkeletonGraphicRenderTexture");
    return true;
}();

}  // namespace

void SpinePartClick::OnPointerClick(engine::PointerEventData&) {
    HOTFIX_HOOK(methods::SpinePartClick::OnPointerClick, void, this);
    int32_t groupId = 0;
    if (!TryParseInt(name(), groupId)) {
        Log::err("groupName转groupId失败  groupName: " + name());
        return;
    }
    if (const auto item = spineItem.lock()) item->PlayAnimByGroup(groupId);
}

}  // namespace game
