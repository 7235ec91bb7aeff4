#include "platform/engine/template/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/template/TemplateBuilder.h"

namespace engine {

ObjectTemplate::ObjectTemplate(nlohmann::json root) : m_Root(std::make_unique<nlohmann::json>(std::move(root))) {}

ObjectTemplate::~ObjectTemplate() = default;

ObjectTemplate* ObjectTemplate::FromJson(std::string_view text, std::string& error) {
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        error = "an object template is a JSON object";
        return nullptr;
    }
    return NewObject<ObjectTemplate>(std::move(root));
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
    TemplateBuilder builder(name().empty() ? std::string("ObjectTemplate") : name(), &AssetBundle::FindLoadedAsset);
    return builder.Build(*m_Root, parent, "(Clone)");
}

}  // namespace engine
