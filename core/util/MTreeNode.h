#pragma once

// A node of a keyed tree: children sorted by ascending key, keys unique among
// siblings. A node owns its children; removing a child destroys it (after the
// remove callback has seen it). Children inherit both callbacks at creation.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace game::Gameplay {

template <class T>
class MTreeNode {
public:
    // (parent, child key, child)
    using ChildAct = std::function<void(MTreeNode* parent, std::int32_t key, MTreeNode* child)>;

    // Orders nodes by key, smaller first.
    struct MTreeNodeComparer {
        bool operator()(const std::unique_ptr<MTreeNode>& a, const std::unique_ptr<MTreeNode>& b) const {
            return a->Key < b->Key;
        }
    };

    MTreeNode(std::int32_t key, T data, MTreeNode* parent, ChildAct addChildAct, ChildAct removeChildAct)
        : Key(key),
          Data(std::move(data)),
          Parent(parent),
          AddChildAct(std::move(addChildAct)),
          RemoveChildAct(std::move(removeChildAct)) {}
    MTreeNode(const MTreeNode&) = delete;
    MTreeNode& operator=(const MTreeNode&) = delete;

    // The new child, or null (and nothing changes) when a child already has the key.
    MTreeNode* AddNode(std::int32_t key, T data) {
        if (DirectChild(key) != Children.end()) {
            return nullptr;
        }
        Children.push_back(std::make_unique<MTreeNode>(key, std::move(data), this, AddChildAct, RemoveChildAct));
        MTreeNode* child = Children.back().get();
        std::stable_sort(Children.begin(), Children.end(), MTreeNodeComparer{});
        if (AddChildAct) {
            AddChildAct(this, key, child);
        }
        return child;
    }

    void RemoveNode(std::int32_t key) {
        auto found = DirectChild(key);
        if (found == Children.end()) {
            return;
        }
        MTreeNode* cleared = found->get();
        cleared->Clear();
        // The callbacks of the subtree may have changed this node's children.
        found = std::find_if(Children.begin(), Children.end(), [cleared](const auto& c) { return c.get() == cleared; });
        if (found == Children.end()) {
            return;
        }
        std::unique_ptr<MTreeNode> child = std::move(*found);
        Children.erase(found);
        if (RemoveChildAct) {
            RemoveChildAct(this, key, child.get());
        }
    }

    // Depth first over the descendants in child order; this node's own key is not tested.
    MTreeNode* GetNode(std::int32_t key) const {
        for (const auto& child : Children) {
            if (child->Key == key) {
                return child.get();
            }
            if (MTreeNode* found = child->GetNode(key)) {
                return found;
            }
        }
        return nullptr;
    }

    // Detaches this node and drops its whole subtree, telling the remove callback of
    // each child before that child's own subtree goes.
    void Clear() {
        Parent = nullptr;
        for (const auto& child : Children) {
            child->Parent = nullptr;
            if (RemoveChildAct) {
                RemoveChildAct(this, child->Key, child.get());
            }
            child->Clear();
        }
        Children.clear();
    }

    std::int32_t Key;
    T Data;
    MTreeNode* Parent;
    std::vector<std::unique_ptr<MTreeNode>> Children;
    ChildAct AddChildAct;
    ChildAct RemoveChildAct;

private:
    auto DirectChild(std::int32_t key) {
        return std::find_if(Children.begin(), Children.end(), [key](const auto& child) { return child->Key == key; });
    }
};

}  // namespace game::Gameplay
