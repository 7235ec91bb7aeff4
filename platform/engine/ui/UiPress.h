#pragma once

#include <string>
#include <string_view>

namespace engine {

class GameObject;

// A player's tap on a named UI object: the first finger goes down and up in the middle of
// the rectangle of `root`'s child at `path` ("" for `root` itself), read by the event
// system in the next frame as any tap is. Refused, with the reason in `why`, when the child
// is missing, inactive in the hierarchy or no rectangle, or when what the ray cast finds
// on top there is not the child or one of its own children (the tap would reach another
// object).
struct UiPress {
    static bool PressChild(GameObject* root, std::string_view path, std::string& why);
};

}  // namespace engine
