/*
 * Keeps the state of one load request, a serial and two flags, which GameObjectPool checks when a
 * load completes to decide between delivering and parking the instance.
 */
#include "core/pool/AsssetHandler.h"

#include "core/pool/PoolMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"

namespace game::BrennoAsset {

using Method = methods::AsssetHandler;

void AsssetHandler::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    // A load begun under serial 5 that finds 6 here parks its instance. The flags stay as they
    // are, so a cancelled handle needs Clear first.
    Srl = GenSrl();
}

std::uint32_t AsssetHandler::GenSrl() {
    HOTFIX_HOOK(Method::GenSrl, std::uint32_t);
    return ++m_GenSrlRecord;
}

void AsssetHandler::Cancel() {
    HOTFIX_HOOK(Method::Cancel, void, this);
    // The load itself runs on; its instance is parked on arrival.
    IsCanceled = true;
}

void AsssetHandler::Loaded() {
    HOTFIX_HOOK(Method::Loaded, void, this);
    IsLoaded = true;
}

void AsssetHandler::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // ClassPool hands instances out unreset, so a flag left set would reach the next request.
    IsCanceled = false;
    IsLoaded = false;
    Srl = 0;
}

}  // namespace game::BrennoAsset

LUA_BINDING(AsssetHandler) {
    using game::BrennoAsset::AsssetHandler;
    lua::Class<AsssetHandler>(state, "BrennoAsset.AsssetHandler")
        .Field("IsCanceled", &AsssetHandler::IsCanceled)
        .Field("IsLoaded", &AsssetHandler::IsLoaded)
        .Field("Srl", &AsssetHandler::Srl)
        .Method<&AsssetHandler::Init>("Init")
        .Method<&AsssetHandler::Cancel>("Cancel")
        .Method<&AsssetHandler::Loaded>("Loaded")
        .Method<&AsssetHandler::Clear>("Clear")
        .StaticFunction<&AsssetHandler::GenSrl>("GenSrl");
}
