#include "core/ui/UIPrefabLocator.h"

#include "platform/engine/ComponentFactory.h"
#include "platform/lua/Lua.h"

namespace game::Tesk::widget {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIPrefabLocator>("UIPrefabLocator");
    return true;
}();

}  // namespace

void UIPrefabLocator::ReadFields(const engine::FieldReader& fields) {
    if (!fields.Has("Prefabs")) return;
    Prefabs.clear();
    for (engine::ObjectTemplate* prefab : fields.AssetListField<engine::ObjectTemplate>("Prefabs")) {
        Prefabs.emplace_back(prefab);
    }
}

}  // namespace game::Tesk::widget

LUA_BINDING(UIPrefabLocator) {
    using game::Tesk::widget::UIPrefabLocator;
    lua::Class<UIPrefabLocator, engine::Behaviour>(state, "Tesk.widget.UIPrefabLocator")
        .Field("Prefabs", &UIPrefabLocator::Prefabs);
}
