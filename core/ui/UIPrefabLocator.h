#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/template/SerializedFields.h"

namespace game::Tesk::widget {

// Object templates listed on an object template for the scripts to read.
class UIPrefabLocator : public engine::Behaviour, public engine::ISerializedFields {
public:
    std::vector<engine::Ref<engine::ObjectTemplate>> Prefabs;

    // {"Prefabs": [{"asset": path}, ...]}.
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace game::Tesk::widget
