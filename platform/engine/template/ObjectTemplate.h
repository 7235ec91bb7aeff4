#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/engine/Object.h"

namespace engine {

class GameObject;
class PreparedTemplate;
class Transform;

// An object template (a prefab): the JSON description of a tree of scene objects
// (format in TemplateBuilder.h). Instantiating builds a new tree each time; asset
// references in component fields are looked up in the loaded bundles. The JSON is
// decoded into a PreparedTemplate at the first build and built from from then on;
// a template loaded anew is a new asset and is prepared anew.
class ObjectTemplate : public Object {
public:
    explicit ObjectTemplate(nlohmann::json root);
    ~ObjectTemplate() override;

    // A new engine-owned template, or null with `error` saying why the text is no
    // JSON object.
    static ObjectTemplate* FromJson(std::string_view text, std::string& error);

    const nlohmann::json& root() const { return *m_Root; }

    // Error texts of builds name the template by its name, so a new name prepares
    // the template again at its next build.
    void SetName(std::string name) override;

    // A new instance under `parent` (keeping the template's local placement), or a
    // root of the active scene; the root's name gets "(Clone)" appended.
    GameObject* Instantiate(Transform* parent = nullptr) const;

    // A copy of an object built from a template, as its template node describes it
    // (the changes made to the original since are not copied), under `parent` keeping
    // the node's local placement, its name followed by "(Clone)". Null, with an error,
    // for an object made in code. Component references of the copy resolve inside it.
    static GameObject* Clone(const GameObject& original, Transform* parent);

private:
    const std::shared_ptr<const PreparedTemplate>& Prepared() const;

    std::shared_ptr<const nlohmann::json> m_Root;
    mutable std::shared_ptr<const PreparedTemplate> m_Prepared;
};

}  // namespace engine
