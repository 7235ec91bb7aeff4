/*
 * Carries a finished load from Init to its callback in Execute, then lets go of the asset and
 * callback in Dispose so the object can be reused.
 */
#include "core/assets/ActionRequest.h"

#include <fmt/format.h>

#include "core/assets/AssetsMethodNumbers.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ActionRequest;

void ActionRequest::Init(std::string path, std::string assetName, engine::Object* asset, AssetAction action,
                         bool counted) {
    // The hook needs the arguments before the moves below empty them.
    HOTFIX_HOOK(Method::Init, void, this, path, assetName, asset, action, counted);
    m_Path = std::move(path);
    m_AssetName = std::move(assetName);
    m_Obj = asset;
    m_Action = std::move(action);
    m_Counted = counted;
}

void ActionRequest::Execute(bool reportMissing) {
    HOTFIX_HOOK(Method::Execute, void, this, reportMissing);
    engine::Object* asset = m_Obj.get();
    if (asset == nullptr && reportMissing) {
        Log::err(fmt::format("The load of {0} ({1}) delivered no asset", m_Path, m_AssetName));
    }
    // The callback runs even for a null asset, so it must handle null.
    if (m_Action) m_Action(asset);
}

void ActionRequest::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // The paths and the counted flag stay until the next Init overwrites them.
    m_Obj = nullptr;
    m_Action = nullptr;
}

}  // namespace game
