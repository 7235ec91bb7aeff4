/*
 * Applies two level-of-detail limits again in each Update, one to a chosen shader and one
 * globally, so a limit set elsewhere is overwritten at the next Update.
 */
#include "core/view/ChangeShaderLOD.h"

#include <string>

#include "core/log/Log.h"
#include "core/view/ViewMethodNumbers.h"
#include "platform/engine/Debug.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::ChangeShaderLOD;

void ChangeShaderLOD::Start() {
    HOTFIX_HOOK(Method::Start, void, this);
    if (!shader) {
        Log::err("ChangeShaderLOD: " + name() + " names no shader");
        return;
    }
    engine::Debug::Log(std::to_string(shader->maximumLOD()));
}

void ChangeShaderLOD::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    // Without a shader the global limit below is still applied.
    if (shader) shader->SetMaximumLOD(shaderLod);
    engine::Shader::SetGlobalMaximumLOD(globalShaderLod);
}

void ChangeShaderLOD::ReadFields(const engine::FieldReader& fields) {
    std::string shaderName;
    // The lookup runs only when a name was read; otherwise the shader reference keeps its value.
    if (fields.Read("shader", shaderName)) shader = engine::Shader::Find(shaderName);
    fields.Read("shaderLod", shaderLod);
    fields.Read("globalShaderLod", globalShaderLod);
}

}  // namespace game
