#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/template/PreparedTemplate.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

class Component;
class GameObject;
class Transform;

// Builds scene objects from a prepared object template, whose JSON is:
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
    TemplateBuilder(std::shared_ptr<const PreparedTemplate> document, FieldReader::AssetResolver assets);

    // The new root under `parent` (keeping its local placement), or a root of the
    // active scene, its name followed by `rootNameSuffix`; every built object records
    // its node. Null (logged) when the document is no JSON object.
    GameObject* Build(const TemplateSource* node, Transform* parent, std::string_view rootNameSuffix = {});

private:
    struct PendingFields {
        Component* component;
        const TemplateComponent* entry;
    };

    GameObject* BuildObject(const TemplateSource& node, Transform* parent, bool isRoot);
    void ApplyTransform(const TemplateSource& node, GameObject& object);

    std::shared_ptr<const PreparedTemplate> m_Document;
    FieldReader::AssetResolver m_Assets;
    std::vector<PendingFields> m_Pending;
};

}  // namespace engine
