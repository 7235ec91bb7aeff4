#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/template/SerializedFields.h"

namespace engine {

class PreparedTemplate;

// One component entry of a prepared object.
struct TemplateComponent {
    bool namesType = false;  // false: the entry is no object or its "type" is no text
    std::string type;
    // Null when the type was not registered when the template was prepared: the build
    // then asks the factory by name, which reports a type that is still unknown.
    const ComponentFactory::Creator* creator = nullptr;
    std::optional<bool> enabled;  // what "enabled" sets on a behaviour, when given
    std::optional<FieldSet> fields;
    std::string where;  // the object's place and the type, for error texts
};

// One transform field of a prepared object, in the order a build applies them:
// rotation, scale, then the position or the rectangle's anchors, pivot, size and
// anchored position. A field of the wrong form is reported by every build.
struct TransformStep {
    enum class Setter : uint8_t { Rotation, Scale, Position, AnchorMin, AnchorMax, Pivot, SizeDelta, AnchoredPosition };

    Setter setter = Setter::Rotation;
    const char* field = nullptr;
    const char* expected = nullptr;  // the form, for the error text
    bool misread = false;
    Vector3 value;  // the setters of two numbers take x and y
    Quaternion rotation;
};

// One object of a prepared template, with what a build does for it decided once: its
// name, transform kind and active flag, tag and layer, the transform's fields, its
// children and its components in the template's order. A built object records the node
// it came from (GameObject::templateSource), which keeps the whole prepared template
// alive, so it can be copied after the template asset is gone.
struct TemplateSource {
    const PreparedTemplate* document = nullptr;
    std::string name;
    std::string where;  // "<template>:<path>", for error texts
    bool isRect = false;
    bool active = true;
    std::optional<std::string> tag;
    std::optional<int32_t> layer;
    bool layerIsNoNumber = false;
    std::vector<TransformStep> transform;
    std::string transformWhere;
    std::vector<std::unique_ptr<TemplateSource>> children;  // null for an entry that is no object
    std::vector<TemplateComponent> components;
};

// An object template decoded once into the tree a build walks (format in
// TemplateBuilder.h), so building reads no JSON and looks no section up by its key.
// The faults a build reports (a layer that is no number, a child or a component entry
// that is no object) are kept in place and reported by every build, as when each
// build read the JSON. The prepared form shares the JSON document, which the fields
// of components with their own kinds still read.
class PreparedTemplate {
public:
    // `where` names the template in error texts.
    static std::shared_ptr<const PreparedTemplate> Prepare(std::shared_ptr<const nlohmann::json> document,
                                                           std::string where);

    // Null when the document is no JSON object.
    const TemplateSource* root() const { return m_Root.get(); }
    const std::string& where() const { return m_Where; }

private:
    PreparedTemplate(std::shared_ptr<const nlohmann::json> document, std::string where);
    std::unique_ptr<TemplateSource> PrepareObject(const nlohmann::json& node, const std::string& path) const;

    std::shared_ptr<const nlohmann::json> m_Document;
    std::string m_Where;
    std::unique_ptr<TemplateSource> m_Root;
};

}  // namespace engine
