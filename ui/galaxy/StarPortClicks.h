#pragma once

// The star-port screens' controls, wired to their handlers when a screen or a row is
// initialised: the engine's templates carry no click bindings, so each screen names the
// children whose button calls which handler. A child without a button is left alone (a
// template may leave a control out). The button belongs to the screen's own tree and dies
// with it, so nothing removes the handlers.

#include <initializer_list>
#include <utility>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"

namespace UI {

// For each (path, handler): a click on the button of `root`'s child at the path ("" for
// `root` itself) calls the handler of `owner`, while the owner lives.
template <class Owner>
void WireClicks(Owner* owner, engine::Transform* root,
                std::initializer_list<std::pair<const char*, void (Owner::*)()>> buttons) {
    for (const auto& [path, handler] : buttons) {
        engine::Transform* node = *path == '\0' ? root : (root != nullptr ? root->Find(path) : nullptr);
        auto* button = node != nullptr ? node->gameObject()->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr) continue;
        button->onClick().AddListener([owner = engine::Ref<Owner>(owner), handler = handler] {
            if (Owner* live = owner.get()) (live->*handler)();
        });
    }
}

}  // namespace UI
