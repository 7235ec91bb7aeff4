#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/template/SerializedFields.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Where a built object came from: its node inside a template document that the source
// keeps alive, so the object can be copied after the template asset is gone.
struct TemplateSource {
    std::shared_ptr<const nlohmann::json> document;
    const nlohmann::json* node = nullptr;
    std::string where;
};

// Builds scene objects from the JSON of an object template:
//   {"name": text, "tag": text, "layer": 0-31, "active": bool,
//    "transform": {"position": [x,y,z], "rotation": [x,y,z], "scale": [x,y,z]}
//    or "rectTransform": {"anchorMin", "anchorMax", "pivot", "anchoredPosition",
//                         "sizeDelta": [x,y], "rotation", "scale": [x,y,z]},
//    "components": [{"type": registered name, "enabled": bool, "fields": {...}}],
//    "children": [object, ...]}
// Every key may be left out. The tree is built inactive, every component's fields
// are read once the whole tree stands (so references reach any object of it), and
// only then the root takes its own active flag: Awake sees the fields.
class TemplateBuilder {
public:
    // `where` names the template in error texts. With a `document`, every built object
    // records its node of it (GameObject::templateSource).
    TemplateBuilder(std::string where, FieldReader::AssetResolver assets,
                    std::shared_ptr<const nlohmann::json> document = nullptr);

    // The new root under `parent` (keeping its local placement), or a root of the
    // active scene, its name followed by `rootNameSuffix`; null (logged) when `node`
    // is no object.
    GameObject* Build(const nlohmann::json& node, Transform* parent, std::string_view rootNameSuffix = {});

private:
    struct PendingFields {
        Component* component;
        const nlohmann::json* fields;
        std::string where;
    };

    GameObject* BuildObject(const nlohmann::json& node, Transform* parent, const std::string& path);
    void ApplyTransform(const nlohmann::json& node, GameObject& object, const std::string& path);

    std::string m_Where;
    FieldReader::AssetResolver m_Assets;
    std::vector<PendingFields> m_Pending;
    std::shared_ptr<const nlohmann::json> m_Document;
};

}  // namespace engine
