#include "platform/engine/template/TemplateBuilder.h"

#include <cstddef>
#include <typeinfo>
#include <vector>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/detail/Lifecycle.h"

namespace engine {
namespace {

// The component's serialised-fields interface, or null. The cast across the class tree
// costs several hundred instructions a component; where the interface sits in an object
// depends only on the object's type, so it is found once a type (a battle screen's 69
// components are of a dozen types) and the place kept for the thread's later builds.
ISerializedFields* SerializedFieldsOf(Component& component) {
    struct Place {
        const std::type_info* type;
        bool found;
        std::ptrdiff_t offset;  // from the component to the interface
    };
    constexpr std::size_t kMaxPlaces = 64;
    thread_local std::vector<Place> places;
    const std::type_info* type = &typeid(component);
    char* base = reinterpret_cast<char*>(&component);
    for (const Place& place : places) {
        if (place.type == type) {
            return place.found ? reinterpret_cast<ISerializedFields*>(base + place.offset) : nullptr;
        }
    }
    auto* fields = dynamic_cast<ISerializedFields*>(&component);
    if (places.size() < kMaxPlaces) {
        places.push_back({type, fields != nullptr, fields != nullptr ? reinterpret_cast<char*>(fields) - base : 0});
    }
    return fields;
}

}  // namespace

TemplateBuilder::TemplateBuilder(std::shared_ptr<const PreparedTemplate> document, FieldReader::AssetResolver assets)
    : m_Document(std::move(document)), m_Assets(std::move(assets)) {}

GameObject* TemplateBuilder::Build(const TemplateSource* node, Transform* parent, std::string_view rootNameSuffix) {
    if (node == nullptr) {
        Debug::LogErrorFormat("{0}: an object template is a JSON object", m_Document->where());
        return nullptr;
    }
    m_Pending.clear();
    GameObject* root = BuildObject(*node, parent, true);
    if (!rootNameSuffix.empty()) root->SetName(root->name() + std::string(rootNameSuffix));
    for (const PendingFields& pending : m_Pending) {
        ISerializedFields* reader = SerializedFieldsOf(*pending.component);
        if (reader == nullptr) {
            Debug::LogErrorFormat("{0}: the component takes no serialised fields", pending.entry->where);
            continue;
        }
        reader->ReadFields(FieldReader(*pending.entry->fields, *root, pending.entry->where, m_Assets));
    }
    m_Pending.clear();
    root->SetActive(node->active);
    return root;
}

GameObject* TemplateBuilder::BuildObject(const TemplateSource& node, Transform* parent, bool isRoot) {
    // Each object is made in its place under its parent. Nothing of the instance wakes
    // before the root is done: the root is made inactive and everything else is made
    // under it, taking its own flag there.
    GameObject* object =
        node.isRect ? GameObject::Create<RectTransform>(node.name, parent) : GameObject::Create(node.name, parent);
    if (isRoot || !node.active) object->SetActive(false);
    object->SetTemplateSource(std::shared_ptr<const TemplateSource>(m_Document, &node));

    if (node.tag) object->SetTag(*node.tag);
    if (node.layer) {
        object->SetLayer(*node.layer);
    } else if (node.layerIsNoNumber) {
        Debug::LogErrorFormat("{0}: the layer is no number", node.where);
    }
    ApplyTransform(node, *object);

    TransformAccess::ReserveChildren(*object->transform(), node.children.size());
    for (const std::unique_ptr<TemplateSource>& child : node.children) {
        if (child == nullptr) {
            Debug::LogErrorFormat("{0}: a child is no object", node.where);
            continue;
        }
        BuildObject(*child, object->transform(), false);
    }

    for (const TemplateComponent& entry : node.components) {
        if (!entry.namesType) {
            Debug::LogErrorFormat("{0}: a component entry names no type", node.where);
            continue;
        }
        Component* component =
            entry.creator != nullptr ? (*entry.creator)(*object) : ComponentFactory::Create(*object, entry.type);
        if (component == nullptr) continue;
        if (auto* behaviour = component->AsBehaviour(); behaviour != nullptr && entry.enabled) {
            behaviour->SetEnabled(*entry.enabled);
        }
        if (entry.fields) m_Pending.push_back({component, &entry});
    }
    return object;
}

void TemplateBuilder::ApplyTransform(const TemplateSource& node, GameObject& object) {
    using Setter = TransformStep::Setter;
    Transform& transform = *object.transform();
    // A rectangle's fields are gathered and laid out once: the object has no children
    // and no behaviours yet, so the steps between would place nothing and tell no one.
    auto* rect = node.isRect ? static_cast<RectTransform*>(&transform) : nullptr;
    RectLayout layout = rect != nullptr ? rect->layout() : RectLayout();
    bool layoutChanged = false;
    for (const TransformStep& step : node.transform) {
        if (step.misread) {
            FieldReader::LogMisread(node.transformWhere, step.field, step.expected);
            continue;
        }
        const Vector2 xy(step.value.x, step.value.y);
        switch (step.setter) {
            case Setter::Rotation: transform.SetLocalRotation(step.rotation); continue;
            case Setter::Scale: transform.SetLocalScale(step.value); continue;
            case Setter::Position: transform.SetLocalPosition(step.value); continue;
            case Setter::AnchorMin: layout.anchorMin = xy; break;
            case Setter::AnchorMax: layout.anchorMax = xy; break;
            case Setter::Pivot: layout.pivot = xy; break;
            case Setter::SizeDelta: layout.sizeDelta = xy; break;
            case Setter::AnchoredPosition: layout.anchoredPosition = xy; break;
        }
        layoutChanged = true;
    }
    if (layoutChanged) rect->SetLayout(layout);
}

}  // namespace engine
