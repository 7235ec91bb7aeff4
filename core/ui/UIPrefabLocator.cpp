/*
 * Replaces the list of object templates with the one in the serialized fields, or keeps it when
 * the field is absent.
 */
#include "core/ui/UIPrefabLocator.h"

namespace game::Tesk::widget {

void UIPrefabLocator::ReadFields(const engine::FieldReader& fields) {
    if (!fields.Has("Prefabs")) return;
    Prefabs.clear();
    for (engine::ObjectTemplate* prefab : fields.AssetListField<engine::ObjectTemplate>("Prefabs")) {
        Prefabs.emplace_back(prefab);
    }
}

}  // namespace game::Tesk::widget
