/*
 * Turns template JSON into scene objects by handing a prepared node tree to a TemplateBuilder.
 * Instantiate builds from the template's own prepared form, made on first use and dropped on a
 * rename, while Clone starts from the node the original object was built from, so it needs no
 * ObjectTemplate.
 */
#include "platform/engine/template/ObjectTemplate.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/bundle/AssetBundle.h"
#include "platform/engine/template/TemplateBuilder.h"

namespace engine {

ObjectTemplate::ObjectTemplate(nlohmann::json root) : m_Root(std::make_shared<const nlohmann::json>(std::move(root))) {}

ObjectTemplate::~ObjectTemplate() = default;

ObjectTemplate* ObjectTemplate::FromJson(std::string_view text, std::string& error) {
    // With exceptions switched off, malformed text gives a discarded value, which fails the object
    // test below just as an array or a number does.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        error = "an object template is a JSON object";
        return nullptr;
    }
    return NewObject<ObjectTemplate>(std::move(root));
}

void ObjectTemplate::SetName(std::string name) {
    Object::SetName(std::move(name));
    // Only this template's reference goes; objects built earlier hold the old prepared form
    // through their source nodes.
    m_Prepared.reset();
}

const std::shared_ptr<const PreparedTemplate>& ObjectTemplate::Prepared() const {
    if (!m_Prepared)
        m_Prepared = PreparedTemplate::Prepare(m_Root, name().empty() ? std::string("ObjectTemplate") : name());
    return m_Prepared;
}

GameObject* ObjectTemplate::Instantiate(Transform* parent) const {
    const std::shared_ptr<const PreparedTemplate>& prepared = Prepared();
    TemplateBuilder builder(prepared, &AssetBundle::FindLoadedAsset);
    return builder.Build(prepared->root(), parent, "(Clone)");
}

GameObject* ObjectTemplate::Clone(const GameObject& original, Transform* parent) {
    const std::shared_ptr<const TemplateSource>& source = original.templateSource();
    if (!source) {
        Debug::LogErrorFormat("{0}: only objects built from a template can be cloned", original.name());
        return nullptr;
    }
    // The aliasing constructor points at the document but shares ownership with the node.
    TemplateBuilder builder(std::shared_ptr<const PreparedTemplate>(source, source->document),
                            &AssetBundle::FindLoadedAsset);
    return builder.Build(source.get(), parent, "(Clone)");
}

}  // namespace engine
