#pragma once

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Shader.h"
#include "platform/engine/template/SerializedFields.h"

namespace game {

// Pins a shader's level-of-detail limit and the global one, every frame.
class ChangeShaderLOD : public engine::Behaviour, public engine::ISerializedFields {
public:
    // Writes the shader's limit as it found it to the engine's debug log.
    void Start() override;
    void Update() override;

    // {"shader": name, "shaderLod": n, "globalShaderLod": n}.
    void ReadFields(const engine::FieldReader& fields) override;

    engine::Ref<engine::Shader> shader;
    int32_t shaderLod = 600;
    int32_t globalShaderLod = 600;
};

}  // namespace game
