#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/template/SerializedFields.h"

namespace game {

// Sets the drawing order of its object's mesh when it starts. Object templates name
// it "meshrenderlayer" with the field "OrderInlayer".
class meshrenderlayer : public engine::Behaviour, public engine::ISerializedFields {
public:
    int32_t OrderInlayer = 0;

    void Start() override;
    void ReadFields(const engine::FieldReader& fields) override;
};

}  // namespace game
