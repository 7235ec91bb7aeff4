#include "platform/engine/template/TemplateBuilder.h"

#include <nlohmann/json.hpp>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RectTransform.h"

namespace engine {
namespace {

const nlohmann::json& Section(const nlohmann::json& node, const char* key, nlohmann::json::value_t type) {
    static const nlohmann::json none;
    auto found = node.find(key);
    return found != node.end() && found->type() == type ? *found : none;
}

std::string NameOf(const nlohmann::json& node) {
    auto found = node.find("name");
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string("GameObject");
}

bool ActiveFlagOf(const nlohmann::json& node) {
    auto found = node.find("active");
    return found == node.end() || !found->is_boolean() || found->get<bool>();
}

}  // namespace

TemplateBuilder::TemplateBuilder(std::string where, FieldReader::AssetResolver assets,
                                 std::shared_ptr<const nlohmann::json> document)
    : m_Where(std::move(where)), m_Assets(std::move(assets)), m_Document(std::move(document)) {}

GameObject* TemplateBuilder::Build(const nlohmann::json& node, Transform* parent, std::string_view rootNameSuffix) {
    if (!node.is_object()) {
        Debug::LogErrorFormat("{0}: an object template is a JSON object", m_Where);
        return nullptr;
    }
    m_Pending.clear();
    GameObject* root = BuildObject(node, parent, "");
    if (!rootNameSuffix.empty()) root->SetName(root->name() + std::string(rootNameSuffix));
    for (const PendingFields& pending : m_Pending) {
        auto* reader = dynamic_cast<ISerializedFields*>(pending.component);
        if (reader == nullptr) {
            Debug::LogErrorFormat("{0}: the component takes no serialised fields", pending.where);
            continue;
        }
        reader->ReadFields(FieldReader(*pending.fields, *root, pending.where, m_Assets));
    }
    m_Pending.clear();
    root->SetActive(ActiveFlagOf(node));
    return root;
}

GameObject* TemplateBuilder::BuildObject(const nlohmann::json& node, Transform* parent, const std::string& path) {
    const std::string name = NameOf(node);
    const bool isRect = node.contains("rectTransform");
    GameObject* object = isRect ? GameObject::Create<RectTransform>(name) : GameObject::Create(name);
    object->SetActive(false);  // nothing of the instance wakes before the root is done
    if (parent != nullptr) object->transform()->SetParent(parent, false);
    const std::string where = m_Where + ":" + (path.empty() ? name : path);
    if (m_Document) object->SetTemplateSource(std::make_shared<TemplateSource>(TemplateSource{m_Document, &node, where}));

    if (const auto& tag = Section(node, "tag", nlohmann::json::value_t::string); tag.is_string()) {
        object->SetTag(tag.get<std::string>());
    }
    if (node.contains("layer")) {
        if (node["layer"].is_number_integer()) {
            object->SetLayer(node["layer"].get<int32_t>());
        } else {
            Debug::LogErrorFormat("{0}: the layer is no number", where);
        }
    }
    ApplyTransform(node, *object, where);

    for (const auto& child : Section(node, "children", nlohmann::json::value_t::array)) {
        if (!child.is_object()) {
            Debug::LogErrorFormat("{0}: a child is no object", where);
            continue;
        }
        const std::string childPath = path.empty() ? NameOf(child) : path + "/" + NameOf(child);
        BuildObject(child, object->transform(), childPath)->SetActive(ActiveFlagOf(child));
    }

    for (const auto& entry : Section(node, "components", nlohmann::json::value_t::array)) {
        if (!entry.is_object() || !entry.value("type", nlohmann::json()).is_string()) {
            Debug::LogErrorFormat("{0}: a component entry names no type", where);
            continue;
        }
        const std::string type = entry["type"].get<std::string>();
        Component* component = ComponentFactory::Create(*object, type);
        if (component == nullptr) continue;
        if (auto* behaviour = component->AsBehaviour(); behaviour != nullptr && entry.contains("enabled")) {
            behaviour->SetEnabled(!entry["enabled"].is_boolean() || entry["enabled"].get<bool>());
        }
        if (const auto& fields = Section(entry, "fields", nlohmann::json::value_t::object); fields.is_object()) {
            m_Pending.push_back({component, &fields, where + " " + type});
        }
    }
    return object;
}

void TemplateBuilder::ApplyTransform(const nlohmann::json& node, GameObject& object, const std::string& where) {
    const bool isRect = node.contains("rectTransform");
    const nlohmann::json& values =
        Section(node, isRect ? "rectTransform" : "transform", nlohmann::json::value_t::object);
    if (values.is_null()) return;
    FieldReader reader(values, object, where + (isRect ? " rectTransform" : " transform"), m_Assets);
    Transform& transform = *object.transform();
    Vector3 v3;
    Quaternion rotation;
    if (reader.Read("rotation", rotation)) transform.SetLocalRotation(rotation);
    if (reader.Read("scale", v3)) transform.SetLocalScale(v3);
    if (!isRect) {
        if (reader.Read("position", v3)) transform.SetLocalPosition(v3);
        return;
    }
    auto& rect = static_cast<RectTransform&>(transform);
    Vector2 v2;
    if (reader.Read("anchorMin", v2)) rect.SetAnchorMin(v2);
    if (reader.Read("anchorMax", v2)) rect.SetAnchorMax(v2);
    if (reader.Read("pivot", v2)) rect.SetPivot(v2);
    if (reader.Read("sizeDelta", v2)) rect.SetSizeDelta(v2);
    if (reader.Read("anchoredPosition", v2)) rect.SetAnchoredPosition(v2);
}

}  // namespace engine
