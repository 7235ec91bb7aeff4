/*
 * Walks a template's JSON depth first and turns each object into a TemplateSource node that a
 * build can follow without key lookups. PrepareObject recurses through the children and passes the
 * path down, so that each node carries its own error text. Optional sections of the wrong type are
 * treated as absent, whereas a bad layer, child or component entry leaves a mark in the tree for
 * the build to report. The nodes point back to the PreparedTemplate that owns them, and their
 * field sets point into the JSON document it shares.
 */
#include "platform/engine/template/PreparedTemplate.h"

#include <span>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A missing key and a value of another type look the same to the caller: an array under
// "transform" is skipped without an error. The pointer leads into `node` and lives no longer than
// it.
const nlohmann::json* Section(const nlohmann::json& node, const char* key, nlohmann::json::value_t type) {
    auto found = node.find(key);
    return found != node.end() && found->type() == type ? &*found : nullptr;
}

std::string NameOf(const nlohmann::json& node) {
    auto found = node.find("name");
    return found != node.end() && found->is_string() ? found->get<std::string>() : std::string("GameObject");
}

// Only an explicit false makes an object inactive; a missing flag or a value such as 0 counts as
// active.
bool ActiveFlagOf(const nlohmann::json& node) {
    auto found = node.find("active");
    return found == node.end() || !found->is_boolean() || found->get<bool>();
}

// The transform fields a build applies, in its order; the reading of each is the one
// FieldReader gives a vector of that size.
std::vector<TransformStep> PrepareTransform(const nlohmann::json& values, bool isRect) {
    using Setter = TransformStep::Setter;
    struct Wanted {
        Setter setter;
        const char* field;
        uint8_t count;
        const char* expected;
    };
    // The order of the rows is the order in which a build applies the steps, whatever order the
    // JSON has. A key without a row is ignored silently, for instance "position" in a rectangle.
    static constexpr Wanted kPlain[] = {{Setter::Rotation, "rotation", 3, "[x, y, z]"},
                                        {Setter::Scale, "scale", 3, "[x, y, z]"},
                                        {Setter::Position, "position", 3, "[x, y, z]"}};
    static constexpr Wanted kRect[] = {{Setter::Rotation, "rotation", 3, "[x, y, z]"},
                                       {Setter::Scale, "scale", 3, "[x, y, z]"},
                                       {Setter::AnchorMin, "anchorMin", 2, "[x, y]"},
                                       {Setter::AnchorMax, "anchorMax", 2, "[x, y]"},
                                       {Setter::Pivot, "pivot", 2, "[x, y]"},
                                       {Setter::SizeDelta, "sizeDelta", 2, "[x, y]"},
                                       {Setter::AnchoredPosition, "anchoredPosition", 2, "[x, y]"}};
    // This set may end with the function because the steps copy the numbers out of it, and their
    // texts point to the literals of the static tables.
    const FieldSet fields(values);
    std::vector<TransformStep> steps;
    for (const Wanted& wanted : isRect ? std::span<const Wanted>(kRect) : std::span<const Wanted>(kPlain)) {
        const FieldValue* field = fields.Find(wanted.field);
        if (field == nullptr) continue;
        TransformStep step;
        step.setter = wanted.setter;
        step.field = wanted.field;
        step.expected = wanted.expected;
        // The count must match exactly: "scale": [1, 2] has 2 numbers instead of 3, and a value
        // that is no array has kNoNumbers, which equals neither 2 nor 3. The step is still added,
        // since the build logs the error from it.
        step.misread = field->numberCount != wanted.count;
        if (!step.misread) {
            step.value = Vector3(field->numbers[0], field->numbers[1], wanted.count == 3 ? field->numbers[2] : 0.0f);
            // Euler angles are converted here once, so repeated builds only copy the quaternion.
            if (wanted.setter == Setter::Rotation) step.rotation = Quaternion::Euler(step.value);
        }
        steps.push_back(step);
    }
    return steps;
}

TemplateComponent PrepareComponent(const nlohmann::json& entry, const std::string& objectWhere) {
    TemplateComponent component;
    if (!entry.is_object()) return component;
    auto type = entry.find("type");
    if (type == entry.end() || !type->is_string()) return component;
    component.namesType = true;
    component.type = type->get<std::string>();
    component.creator = ComponentFactory::Find(component.type);
    if (auto enabled = entry.find("enabled"); enabled != entry.end()) {
        // A value that is no boolean enables the component. Without the key the optional stays
        // empty, and the build leaves the component's own state alone.
        component.enabled = !enabled->is_boolean() || enabled->get<bool>();
    }
    if (const nlohmann::json* fields = Section(entry, "fields", nlohmann::json::value_t::object)) {
        // The set keeps a pointer to this JSON, which stays valid because the PreparedTemplate
        // holds the document.
        component.fields.emplace(*fields);
    }
    component.where = objectWhere + " " + component.type;
    return component;
}

}  // namespace

PreparedTemplate::PreparedTemplate(std::shared_ptr<const nlohmann::json> document, std::string where)
    : m_Document(std::move(document)), m_Where(std::move(where)) {}

std::shared_ptr<const PreparedTemplate> PreparedTemplate::Prepare(std::shared_ptr<const nlohmann::json> document,
                                                                  std::string where) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<PreparedTemplate> prepared(new PreparedTemplate(std::move(document), std::move(where)));
    // For a null document or one that is no object the root stays null, which
    // TemplateBuilder::Build logs before it returns null.
    if (prepared->m_Document && prepared->m_Document->is_object()) {
        prepared->m_Root = prepared->PrepareObject(*prepared->m_Document, "");
    }
    return prepared;
}

std::unique_ptr<TemplateSource> PreparedTemplate::PrepareObject(const nlohmann::json& node,
                                                                const std::string& path) const {
    auto object = std::make_unique<TemplateSource>();
    // A plain pointer is enough because the document owns the node; a shared one would form a
    // cycle and keep both alive for good.
    object->document = this;
    object->name = NameOf(node);
    // The root's name stands only in its own text, as paths start below it: in template "Hero",
    // root "Body" gives "Hero:Body" and its grandchild gives "Hero:Arm/Hand".
    object->where = m_Where + ":" + (path.empty() ? object->name : path);
    // The key's presence alone decides the kind: "rectTransform": null still makes a rectangle,
    // just one without transform steps.
    object->isRect = node.contains("rectTransform");
    object->active = ActiveFlagOf(node);
    if (const nlohmann::json* tag = Section(node, "tag", nlohmann::json::value_t::string)) {
        object->tag = tag->get<std::string>();
    }
    if (auto layer = node.find("layer"); layer != node.end()) {
        // Numbers written with a fraction, even 2.0, are not integers here and set the flag
        // instead.
        if (layer->is_number_integer()) {
            object->layer = layer->get<int32_t>();
        } else {
            object->layerIsNoNumber = true;
        }
    }
    const char* transformKey = object->isRect ? "rectTransform" : "transform";
    if (const nlohmann::json* values = Section(node, transformKey, nlohmann::json::value_t::object)) {
        object->transform = PrepareTransform(*values, object->isRect);
        object->transformWhere = object->where + " " + transformKey;
    }
    if (const nlohmann::json* children = Section(node, "children", nlohmann::json::value_t::array)) {
        object->children.reserve(children->size());
        for (const nlohmann::json& child : *children) {
            if (!child.is_object()) {
                object->children.push_back(nullptr);
                continue;
            }
            const std::string childName = NameOf(child);
            object->children.push_back(PrepareObject(child, path.empty() ? childName : path + "/" + childName));
        }
    }
    if (const nlohmann::json* components = Section(node, "components", nlohmann::json::value_t::array)) {
        object->components.reserve(components->size());
        // This has to come after `where` is set, because each component's error text is built from
        // it.
        for (const nlohmann::json& entry : *components)
            object->components.push_back(PrepareComponent(entry, object->where));
    }
    return object;
}

}  // namespace engine
