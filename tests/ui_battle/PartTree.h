#pragma once

// Object templates for a screen part's tests, written as a list of node paths: each entry
// is "path/to/node" followed by ":" and its component types ("Text", "Button,Image"), a
// leading "!" marks the node inactive, and "=" after the types gives the component fields
// of the last type as JSON. Parents are made as the paths need them. The tree is built
// from a real template, so its nodes can be cloned as row templates are.

#include <initializer_list>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/GameObject.h"
#include "platform/engine/template/ObjectTemplate.h"

namespace uibattletest {

inline nlohmann::json& ChildNode(nlohmann::json& parent, const std::string& name) {
    nlohmann::json& children = parent["children"];
    if (!children.is_array()) children = nlohmann::json::array();
    for (auto& child : children) {
        if (child["name"] == name) return child;
    }
    children.push_back({{"name", name}, {"rectTransform", {{"sizeDelta", {100, 40}}}}});
    return children.back();
}

// The template text of the tree, for a screen that the window manager loads.
inline std::string PartTreeJson(const std::string& rootName, const std::vector<std::string>& entries) {
    nlohmann::json root = {{"name", rootName}, {"rectTransform", {{"sizeDelta", {400, 400}}}}};
    for (std::string entry : entries) {
        std::string fields;
        if (const size_t eq = entry.find('='); eq != std::string::npos) {
            fields = entry.substr(eq + 1);
            entry.resize(eq);
        }
        const bool inactive = !entry.empty() && entry[0] == '!';
        if (inactive) entry.erase(0, 1);
        std::string types;
        if (const size_t colon = entry.find(':'); colon != std::string::npos) {
            types = entry.substr(colon + 1);
            entry.resize(colon);
        }
        nlohmann::json* node = &root;
        size_t start = 0;
        while (start <= entry.size() && !entry.empty()) {
            const size_t slash = entry.find('/', start);
            node = &ChildNode(*node, entry.substr(start, slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        if (inactive) (*node)["active"] = false;
        size_t typeStart = 0;
        while (typeStart < types.size()) {
            const size_t comma = types.find(',', typeStart);
            nlohmann::json component = {{"type", types.substr(typeStart, comma - typeStart)}};
            if (comma == std::string::npos && !fields.empty()) component["fields"] = nlohmann::json::parse(fields);
            (*node)["components"].push_back(component);
            if (comma == std::string::npos) break;
            typeStart = comma + 1;
        }
    }
    return root.dump();
}

inline engine::Transform* BuildPartTree(const std::string& rootName, const std::vector<std::string>& entries) {
    std::string error;
    engine::ObjectTemplate* part = engine::ObjectTemplate::FromJson(PartTreeJson(rootName, entries), error);
    return part != nullptr ? part->Instantiate()->transform() : nullptr;
}

inline engine::Transform* BuildPartTree(const std::string& rootName, std::initializer_list<std::string> entries) {
    return BuildPartTree(rootName, std::vector<std::string>(entries));
}

}  // namespace uibattletest
