#pragma once

// Presses a node of a screen as a player does: a finger goes down and up at the centre of
// the node's rectangle through the engine's pointer input, and the next frame's event
// step delivers the press, release and click (to the node or its nearest handler above).
// The screens' test templates lay every node over the same spot, so for the press the
// graphics outside the node let rays through, as if nothing else were drawn there.

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/PointerInput.h"

namespace game::testing {

// A full-screen overlay canvas for screens built outside the window manager.
inline engine::GameObject* PressCanvas() {
    auto* canvas = engine::GameObject::Create<engine::RectTransform>("PressCanvas");
    auto* rect = static_cast<engine::RectTransform*>(canvas->transform());
    rect->SetPivot({0.0f, 0.0f});
    rect->SetSizeDelta({1920.0f, 1080.0f});
    canvas->AddComponent<engine::Canvas>();
    return canvas;
}

// Lets only `node`'s graphics take rays while it lives; the spot to press is its centre.
class OnlyNodeTakesRays {
public:
    explicit OnlyNodeTakesRays(engine::Transform* node) {
        engine::Transform* top = node;
        while (top->parent() != nullptr) top = top->parent();
        for (engine::Graphic* graphic : top->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
            if (graphic->transform()->IsChildOf(node) || !graphic->raycastTarget()) continue;
            graphic->SetRaycastTarget(false);
            m_Silenced.emplace_back(graphic);
        }
        const auto corners = static_cast<engine::RectTransform*>(node)->GetWorldCorners();
        spot = {(corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f};
    }
    ~OnlyNodeTakesRays() {
        for (engine::Ref<engine::Graphic>& graphic : m_Silenced)
            if (graphic) graphic->SetRaycastTarget(true);
    }
    engine::Vector2 spot;

private:
    std::vector<engine::Ref<engine::Graphic>> m_Silenced;
};

// Holds a finger on the node (the next frame delivers the press), runs `whileDown`, then
// lifts it.
template <class WhileDown>
void HoldNode(engine::Transform* node, WhileDown whileDown) {
    ASSERT_NE(node, nullptr);
    OnlyNodeTakesRays only(node);
    engine::PointerInput::Down(0, only.spot);
    engine::Engine::Frame(0.02f);
    whileDown();
    engine::PointerInput::Up(0, only.spot);
    engine::Engine::Frame(0.02f);
}

inline void PressNode(engine::Transform* node) {
    ASSERT_NE(node, nullptr);
    OnlyNodeTakesRays only(node);
    engine::PointerInput::Down(0, only.spot);
    engine::PointerInput::Up(0, only.spot);
    engine::Engine::Frame(0.02f);
}

inline void Press(engine::Transform* root, const std::string& path) {
    ASSERT_NE(root, nullptr);
    engine::Transform* node = root->Find(path);
    ASSERT_NE(node, nullptr) << path;
    PressNode(node);
}

}  // namespace game::testing
