#pragma once

// A keyed tree under a root of key 0, which the first AddNode creates. Nodes are
// found by key depth first; a parent named by an AddNode that does not exist yet is
// created under the root.

#include <cstdint>
#include <memory>
#include <utility>

#include "core/util/MTreeNode.h"

namespace game::Gameplay {

template <class T>
class MultiTree {
public:
    using Node = MTreeNode<T>;

    // The new node, or null when its parent already has a child with `key`.
    Node* AddNode(std::int32_t key, T nodeData, std::int32_t parentNodeKey, T parentNodeData) {
        if (!Root) {
            Root = std::make_unique<Node>(0, T{}, nullptr, AddChildAct, RemoveChildAct);
        }
        Node* parent = parentNodeKey == 0 ? Root.get() : GetNode(parentNodeKey);
        if (parent == nullptr) {
            parent = AddNode(parentNodeKey, std::move(parentNodeData), 0, T{});
        }
        return parent->AddNode(key, std::move(nodeData));
    }

    // Removing key 0 drops the whole tree, root included.
    void RemoveNode(std::int32_t key) {
        Node* node = GetNode(key);
        if (node == nullptr) {
            return;
        }
        if (node == Root.get()) {
            Root->Clear();
            Root.reset();
            return;
        }
        node->Parent->RemoveNode(key);
    }

    Node* GetNode(std::int32_t key) const {
        if (!Root) {
            return nullptr;
        }
        return key == Root->Key ? Root.get() : Root->GetNode(key);
    }

    // Empties the tree but keeps its root.
    void Clear() {
        if (Root) {
            Root->Clear();
        }
    }

    std::unique_ptr<Node> Root;
    typename Node::ChildAct AddChildAct;
    typename Node::ChildAct RemoveChildAct;
};

}  // namespace game::Gameplay
